/*
 * Converts text between UTF-8 and Windows-1252 in both directions. Typed text first loses its byte
 * order mark and the CR of each CR LF, then is decoded one sequence at a time and mapped to single
 * bytes through the table for 0x80 to 0x9F. The way back reads the same table by index and copies
 * ASCII stretches whole. What cannot be mapped leaves a replacement in the output, so no position
 * is silently lost.
 */
#include "calc/cp1252.h"

#include <array>
#include <cstdint>
#include <cstring>

#include "calc/byte_blocks.h"

namespace lingls {
namespace {

// Code points of the bytes 0x80 to 0x9F; 0 where the code page has none.
constexpr std::array<char32_t, 32> highControls = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

char ByteOfCodePoint(char32_t cp)
{
    // Outside 0x80 to 0x9F the code page agrees with the first 256 code points, so the value is
    // the byte.
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<char>(cp);
    for (std::size_t i = 0; i < highControls.size(); ++i)
        if (highControls[i] == cp && cp != 0) return static_cast<char>(0x80 + i);
    return unmappableByte;
}

}  // namespace

// Needs i below text.size(). On a return of 0, cp may hold a half-built value, so test the length
// first. For C3 A4 the lead gives length 2 and cp 3, and the next byte makes it (3 << 6) | 0x24 =
// 0xE4, «ä».
int Utf8SequenceAt(std::string_view text, std::size_t i, char32_t& cp)
{
    const auto lead = static_cast<unsigned char>(text[i]);
    const int length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
    // Also refuses a sequence cut off by the end of the text, which keeps the loop below within
    // bounds.
    if (length == 0 || i + static_cast<std::size_t>(length) > text.size()) return 0;
    cp = length == 1 ? lead : length == 2 ? (lead & 0x1F) : length == 3 ? (lead & 0x0F) : (lead & 0x07);
    for (int k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
        if ((next & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (next & 0x3F);
    }
    // An overlong form («C1 A1» for «a»), a surrogate and a code point
    // beyond U+10FFFF are no UTF-8 either.
    constexpr char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    const bool valid = cp >= smallest[length] && cp <= 0x10FFFF && (cp < 0xD800 || cp > 0xDFFF);
    return valid ? length : 0;
}

std::string Cp1252FromUtf8(std::string_view utf8, std::vector<std::string>* outside)
{
    std::string out;
    out.reserve(utf8.size());
    std::size_t i = 0;
    while (i < utf8.size()) {
        char32_t cp = 0;
        const int length = Utf8SequenceAt(utf8, i, cp);
        if (length == 0) {
            out += unmappableByte;
            if (outside != nullptr) outside->emplace_back("\xEF\xBF\xBD");
            // Skips one byte only, so a good character right after a broken lead is still read: C3
            // 61 gives 0x81 and then «a».
            ++i;
            continue;
        }
        out += ByteOfCodePoint(cp);
        // The table has 0 in the place of 0x81, so no mapped character yields that byte and it
        // marks a loss reliably.
        if (outside != nullptr && out.back() == unmappableByte)
            outside->emplace_back(utf8.substr(i, static_cast<std::size_t>(length)));
        i += static_cast<std::size_t>(length);
    }
    return out;
}

std::string_view WithoutByteOrderMark(std::string_view utf8)
{
    constexpr std::string_view mark = "\xEF\xBB\xBF";
    if (utf8.substr(0, mark.size()) == mark) utf8.remove_prefix(mark.size());
    return utf8;
}

// The lead byte carries the top bits and each following byte six more: U+20AC becomes E2 82 AC.
void AppendCodePoint(std::string& out, char32_t cp)
{
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

void AppendUtf8OfCp1252(std::string& out, unsigned char byte)
{
    if (byte < 0x80) {
        out += static_cast<char>(byte);
        return;
    }
    char32_t cp = byte;
    if (byte < 0xA0) {
        cp = highControls[byte - 0x80];
        if (cp == 0) cp = 0xFFFD;  // a byte the code page leaves undefined
    }
    AppendCodePoint(out, cp);
}

// The loop finishes byte by byte what the block scan leaves over, so the scan may stop early but
// must never run past a non-ASCII byte.
std::size_t AsciiPrefixLength(std::string_view bytes)
{
    // the bytes from 0x80 on are the negative ones
    std::size_t i = UnflaggedLength(bytes, [](ByteBlock block) { return block < 0; });
    while (i < bytes.size() && static_cast<unsigned char>(bytes[i]) < 0x80) ++i;
    return i;
}

// The bytes must not lie in out itself, because appending can move its storage and leave the view
// dangling.
void AppendUtf8OfCp1252(std::string& out, std::string_view bytes)
{
    // Copy the ASCII stretches whole.
    while (!bytes.empty()) {
        const std::size_t ascii = AsciiPrefixLength(bytes);
        out.append(bytes.data(), ascii);
        bytes.remove_prefix(ascii);
        if (bytes.empty()) break;
        AppendUtf8OfCp1252(out, static_cast<unsigned char>(bytes.front()));
        bytes.remove_prefix(1);
    }
}

std::string Utf8FromCp1252(std::string_view bytes)
{
    std::string out;
    // The extra eighth is only an estimate. A byte from 0x80 on takes two or three bytes in UTF-8,
    // and the string grows if there are many.
    out.reserve(bytes.size() + bytes.size() / 8);
    AppendUtf8OfCp1252(out, bytes);
    return out;
}

std::string TypedTextFromUtf8(std::string bytes, std::vector<std::string>* outside)
{
    // The view is used for its length alone, before the bytes under it are moved.
    const std::size_t skip = bytes.size() - WithoutByteOrderMark(bytes).size();
    // Files saved on Windows end their lines with CR LF; the equations know
    // only line feeds.  Done in place: the input may be large.
    std::size_t kept = 0;
    // kept never passes i, so no unread byte is overwritten. Of CR CR LF only the second CR goes,
    // as the first has no line feed right after it.
    for (std::size_t i = skip; i < bytes.size(); ++i)
        if (!(bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n')) bytes[kept++] = bytes[i];
    bytes.resize(kept);
    return Cp1252FromUtf8(bytes, outside);
}

}  // namespace lingls
