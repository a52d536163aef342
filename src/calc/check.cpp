#include "calc/check.h"

#include <cmath>

#include "calc/number_text.h"

namespace lingls {
namespace {

// A number as the check shows it: exact, or after "Ja" to ten places
// unless it is whole.
std::string SideValueText(const Rational& value, bool exact)
{
    if (exact || value.Denominator() == 1) return RationalText(value);
    return FixedText(value.Numerator(), value.Denominator(), 10);
}

// A value as it is put into a term: a negative number in brackets, and a
// fraction too when a coefficient multiplies it, so that «2·(-1)», «3·(1/2)»
// and «- (-3)» read right.
// text is the value's SideValueText.
std::string ValueText(const Rational& value, const std::string& text, bool multiplied)
{
    const bool plain = value >= 0 && (!multiplied || text.find('/') == std::string::npos);
    return plain ? text : "(" + text + ")";
}

// The solutions to put in, each with its SideValueText, which is worked out
// once for all the equations (after "Ja" a long division each).
struct Solutions {
    const std::vector<Rational>& values;
    std::vector<std::string> texts;
};

// One side with the values put in, e.g. «2·1 + 3·2», and its value.
std::string SideText(const std::vector<TypedTerm>& side, const TypedSystem& system, const Solutions& solutions,
                     Rational& value)
{
    std::string text;
    value = 0;
    for (std::size_t i = 0; i < side.size(); ++i) {
        const TypedTerm& term = side[i];
        text += i == 0 ? (term.negative ? "-" : "") : (term.negative ? " - " : " + ");
        if (term.letter == '\0') {
            text += term.number;
            value += term.value;
            continue;
        }
        const std::size_t v = system.letters.find(term.letter);
        const Rational& x = solutions.values[v];
        const std::string& shown = solutions.texts[v];
        if (term.number != "1") text += term.number + "·" + ValueText(x, shown, true);
        else if (i == 0 && !term.negative) text += shown;  // nothing to set it apart from
        else text += ValueText(x, shown, false);
        value += term.value * x;
    }
    return text;
}

// How far apart the sides are, as printf's "%.1e" writes it («2.3e-12»),
// with a point whatever the locale.
std::string DeviationText(const Rational& difference)
{
    const double d = std::fabs(difference.ToDouble());
    if (d == 0 || !std::isfinite(d)) return FixedText(d, 1);
    int exponent = static_cast<int>(std::floor(std::log10(d)));
    std::string mantissa = FixedText(d / std::pow(10.0, exponent), 1);
    if (mantissa == "10.0") {
        mantissa = "1.0";
        ++exponent;
    }
    const std::string digits = std::to_string(std::abs(exponent));
    return mantissa + (exponent < 0 ? "e-" : "e+") + (digits.size() < 2 ? "0" : "") + digits;
}

}  // namespace

std::vector<Rational> SolutionRationals(const RunResult& result)
{
    std::vector<Rational> values;
    for (const SolutionValue& v : result.values) {
        const Integer p(v.numerator), q(v.denominator);
        values.push_back(q.is_zero() ? Rational(0) : Rational(p, q));
    }
    return values;
}

std::vector<CheckLine> CheckSolution(const TypedSystem& system, const std::vector<Rational>& values, bool exact)
{
    Solutions solutions{values, {}};
    for (const Rational& x : values) solutions.texts.push_back(SideValueText(x, exact));
    std::vector<CheckLine> lines;
    for (std::size_t r = 0; r < system.equations.size(); ++r) {
        CheckLine line;
        line.leftTerms = SideText(system.equations[r].left, system, solutions, line.left);
        line.rightTerms = SideText(system.equations[r].right, system, solutions, line.right);
        line.leftValue = SideValueText(line.left, exact);
        line.rightValue = SideValueText(line.right, exact);
        line.holds = line.left == line.right;
        line.verdict = line.holds ? " ✓" : exact ? " ✗" : ", Abweichung " + DeviationText(line.left - line.right);
        line.text = std::to_string(r + 1) + ". Gleichung: " + line.leftTerms + " = " + line.leftValue + " und " +
                    line.rightTerms + " = " + line.rightValue + line.verdict;
        lines.push_back(std::move(line));
    }
    return lines;
}

std::vector<CheckLine> CheckOfRun(const RunResult& result)
{
    if (!result.solved) return {};
    const TypedSystem system = ReadTypedSystem(result.input, result.variables);
    return CheckSolution(system, SolutionRationals(result), result.exact);
}

}  // namespace lingls
