#include "cli/file_errors.h"

#include <cerrno>
#include <clocale>
#include <cstring>

#include "calc/cp1252.h"

namespace lingls::cli {
namespace {

bool IsControl(char32_t cp) { return cp < 0x20 || (cp >= 0x7F && cp < 0xA0); }

void AppendEscaped(std::string& out, unsigned char byte)
{
    static constexpr char letters[] = "abtnvfr";  // \a (7) to \r (13)
    out += '\\';
    if (byte >= 7 && byte <= 13) {
        out += letters[byte - 7];
        return;
    }
    out += static_cast<char>('0' + (byte >> 6));
    out += static_cast<char>('0' + ((byte >> 3) & 7));
    out += static_cast<char>('0' + (byte & 7));
}

// The system's text, in the user's language.  Only this text follows the
// locale, so the locale is set up when an error first needs it, not at every
// start (under C.UTF-8 that alone opens some thirty files).
std::string SystemErrorText(int error)
{
    static bool localeSet = false;
    if (!localeSet) {
        std::setlocale(LC_ALL, "");
        localeSet = true;
    }
    return std::strerror(error);
}

}  // namespace

std::string QuotedFileName(std::string_view name)
{
    std::string out = "'";
    bool escaping = false;  // inside $'…'
    std::size_t i = 0;
    while (i < name.size()) {
        char32_t cp = 0;
        const int length = Utf8SequenceAt(name, i, cp);
        if (length == 0 || IsControl(cp)) {
            if (!escaping) out += "'$'";
            escaping = true;
            const std::size_t bytes = length == 0 ? 1 : static_cast<std::size_t>(length);
            for (std::size_t k = 0; k < bytes; ++k) AppendEscaped(out, static_cast<unsigned char>(name[i + k]));
            i += bytes;
            continue;
        }
        if (cp == '\'') {
            out += "'\\''";  // ends either kind of quoting, the quote, a new '…'
        } else {
            if (escaping) out += "''";
            out.append(name, i, static_cast<std::size_t>(length));
        }
        escaping = false;
        i += static_cast<std::size_t>(length);
    }
    out += '\'';
    return out;
}

std::string ReadErrorText(int error)
{
    switch (error) {
    case ENOENT: return "die Datei gibt es nicht";
    case EACCES:
    case EPERM: return "keine Berechtigung";
    case EISDIR: return "das ist ein Ordner, keine Datei";
    case EIO: return "Ein-/Ausgabefehler";
    default: return SystemErrorText(error);
    }
}

}  // namespace lingls::cli
