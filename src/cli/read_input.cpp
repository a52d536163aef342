#include "cli/read_input.h"

#include <sys/stat.h>

#include <algorithm>

#include "calc/cp1252.h"

namespace lingls::cli {

ReadResult ReadAll(std::FILE* in, std::string& text, std::size_t limit)
{
    // A regular file tells its size: one allocation instead of many.
    struct stat status {};
    if (fstat(fileno(in), &status) == 0 && S_ISREG(status.st_mode) && status.st_size > 0)
        text.reserve(std::min(static_cast<std::size_t>(status.st_size), limit) + 1);

    char buffer[1 << 16];
    while (true) {
        // Never more than one byte beyond the limit: enough to know.
        const std::size_t room = limit + 1 - std::min(text.size(), limit + 1);
        const std::size_t got = std::fread(buffer, 1, std::min(sizeof buffer, room), in);
        if (got == 0) break;
        text.append(buffer, got);
        if (text.size() > limit) return ReadResult::TooLarge;
    }
    return std::ferror(in) == 0 ? ReadResult::Ok : ReadResult::Failed;
}

std::string InputFromUtf8(std::string bytes)
{
    const std::size_t skip = bytes.size() - WithoutByteOrderMark(bytes).size();
    // Files saved on Windows end their lines with CR LF; the equations know
    // only line feeds.  Done in place: the input may be large.
    std::size_t kept = 0;
    for (std::size_t i = skip; i < bytes.size(); ++i)
        if (!(bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n')) bytes[kept++] = bytes[i];
    bytes.resize(kept);
    return Cp1252FromUtf8(bytes);
}

}  // namespace lingls::cli
