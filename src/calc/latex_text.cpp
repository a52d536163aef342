/*
 * Converts UTF-8 text for LaTeX in single passes from left to right, LatexText for running text
 * and LatexMath for formulas. Bytes that match no rule are copied unchanged, which keeps umlauts
 * whole. LatexMath writes no math delimiters and escapes nothing, so its caller must supply the
 * math mode.
 */
#include "calc/latex_text.h"

#include "calc/char_sets.h"

namespace lingls {
namespace {

// A number «12», «4,25», «0.5» in math: the decimal comma without the space
// that math mode puts after a comma.
std::string MathNumber(std::string_view digits)
{
    std::string out;
    for (char c : digits) out += c == ',' ? std::string("{,}") : std::string(1, c);
    return out;
}

}  // namespace

std::string LatexText(std::string_view utf8)
{
    std::string out;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const char c = utf8[i];
        switch (c) {
        // The empty braces end the command name, so that a blank after it is not swallowed. Since
        // only the input is scanned, they are not escaped in turn.
        case '\\': out += "\\textbackslash{}"; break;
        case '{': case '}': case '$': case '&': case '#': case '_': case '%': out += '\\'; out += c; break;
        case '^': out += "\\textasciicircum{}"; break;
        case '~': out += "\\textasciitilde{}"; break;
        case '-':
            // a negative number, as in «mit -1/2»
            if (i + 1 < utf8.size() && IsDigit(utf8[i + 1])) out += "$-$";
            else out += c;
            break;
        default: out += c;
        }
    }
    return out;
}

std::string LatexMath(std::string_view utf8)
{
    std::string out;
    std::size_t i = 0;
    while (i < utf8.size()) {
        const char c = utf8[i];
        if (IsDigit(c)) {
            std::size_t end = i;
            while (end < utf8.size() && (IsDigit(utf8[end]) || utf8[end] == ',' || utf8[end] == '.')) ++end;
            // A slash makes a fraction only with a digit after it: «3/2» becomes \frac{3}{2},
            // while in «3/x» the slash is copied later as it is.
            if (end + 1 < utf8.size() && utf8[end] == '/' && IsDigit(utf8[end + 1])) {
                std::size_t below = end + 1;
                while (below < utf8.size() && IsDigit(utf8[below])) ++below;
                out += "\\frac{" + MathNumber(utf8.substr(i, end - i)) + "}{" +
                       std::string(utf8.substr(end + 1, below - end - 1)) + "}";
                end = below;
            } else {
                out += MathNumber(utf8.substr(i, end - i));
            }
            i = end;
        } else if (IsLetter(c) && i + 1 < utf8.size() && IsDigit(utf8[i + 1]) &&
                   (i == 0 || !IsDigit(utf8[i - 1]))) {
            // a parameter «t1», «t2»
            std::size_t end = i + 1;
            while (end < utf8.size() && IsDigit(utf8[end])) ++end;
            // The braces keep all digits in the subscript: «t12» becomes t_{12}. A letter straight
            // after a digit, as in «2t1», does not get here.
            out += std::string(1, c) + "_{" + std::string(utf8.substr(i + 1, end - i - 1)) + "}";
            i = end;
        } else if (c == '(' || c == ')') {
            // LaTeX needs each \left matched by a \right, so the brackets of a formula must pair
            // up.
            out += c == '(' ? "\\left(" : "\\right)";
            ++i;
        } else if (utf8.substr(i, 2) == "·") {
            // The blank ends the command name, or «·x» would become the unknown \cdotx. The step
            // must equal the character's UTF-8 length, two bytes here and three for the marks
            // below.
            out += "\\cdot ";
            i += 2;
        } else if (utf8.substr(i, 3) == "✓") {
            out += "\\checkmark";
            i += 3;
        } else if (utf8.substr(i, 3) == "✗") {
            out += "\\times";
            i += 3;
        } else {
            out += c;
            ++i;
        }
    }
    return out;
}

}  // namespace lingls
