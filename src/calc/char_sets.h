// The character sets of the input language.
#pragma once

#include <string_view>

namespace lingls {

inline constexpr std::string_view letterChars = "abcdefghijklmnopqrstuvwxyz";
inline constexpr std::string_view digitChars = "0123456789";
inline constexpr std::string_view signChars = "+-";
// Repeats the letters, digits and signs above, so a change to one of those sets must be made here
// too. Capitals, tabs and carriage returns are not in it and count as refused.
inline constexpr std::string_view allowedChars = "abcdefghijklmnopqrstuvwxyz0123456789+-,.=/ \n";

inline bool IsLetter(char c) { return c >= 'a' && c <= 'z'; }
inline bool IsDigit(char c) { return c >= '0' && c <= '9'; }
inline bool IsSign(char c) { return c == '+' || c == '-'; }
inline bool IsAllowed(char c) { return allowedChars.find(c) != std::string_view::npos; }

}  // namespace lingls
