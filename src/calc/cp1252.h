// Conversion between UTF-8 (the fields, the terminal) and the Windows-1252
// byte strings that a calculation works on.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace lingls {

// A character that Windows-1252 cannot hold, and every invalid UTF-8 byte,
// becomes the byte 0x81, which is no character of the code page and so is
// refused by the run's character test: nothing typed is ever dropped.
constexpr char unmappableByte = '\x81';

// With outside given, each character that became 0x81 is added to it as it
// stood in utf8 (an invalid byte as U+FFFD), in order.
std::string Cp1252FromUtf8(std::string_view utf8, std::vector<std::string>* outside = nullptr);

// The length of the UTF-8 sequence that starts at position i of the text,
// with its code point in cp; 0 when the bytes there are no UTF-8.
int Utf8SequenceAt(std::string_view text, std::size_t i, char32_t& cp);

// The text without one leading UTF-8 byte order mark (EF BB BF), which
// editors on Windows put at the start of a file and which pasting carries
// along.  Only the first one goes: a second is a character like any other.
std::string_view WithoutByteOrderMark(std::string_view utf8);

// The text that the run gets from typed or read UTF-8, as a Windows editor
// or a terminal writes it: one leading byte order mark skipped, CR LF line
// ends made line feeds, and the whole converted to Windows-1252 (a lone CR
// stays and is refused like any strange character).
std::string TypedTextFromUtf8(std::string bytes, std::vector<std::string>* outside = nullptr);
std::string Utf8FromCp1252(std::string_view bytes);

// The UTF-8 of one code point (U+0000 to U+10FFFF, no surrogate).
void AppendCodePoint(std::string& out, char32_t cp);

// The length of the text's leading stretch of ASCII, which is the same in
// both encodings.
std::size_t AsciiPrefixLength(std::string_view bytes);

// Appends the UTF-8 form of one Windows-1252 byte, or of a whole text.
void AppendUtf8OfCp1252(std::string& out, unsigned char byte);
void AppendUtf8OfCp1252(std::string& out, std::string_view bytes);

}  // namespace lingls

namespace lingls {

// The run's German texts are written as UTF-8 in the source and used as
// Windows-1252 bytes.
inline std::string W(std::string_view utf8) { return Cp1252FromUtf8(utf8); }

}  // namespace lingls
