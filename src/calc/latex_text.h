// Text and formulas of the program in LaTeX.
#pragma once

#include <string>
#include <string_view>

namespace lingls {

// Text with LaTeX's special characters escaped; a minus before a digit is
// set as a minus sign (UTF-8 in and out).
std::string LatexText(std::string_view utf8);

// A formula such as «x = 1/2 - 3/2·t1» in math mode: fractions as \frac,
// «·» as \cdot, «t1» as t_{1}, the decimal comma without a space after it,
// brackets that grow with their content, «✓» as \checkmark.
std::string LatexMath(std::string_view utf8);

}  // namespace lingls
