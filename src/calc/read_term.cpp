// Reads the number of one term: whole («+ 12»), decimal with "," or "."
// («+ 4,25», which becomes 425/100) or a fraction («- 1/2w»).
#include <algorithm>
#include <cmath>
#include <string>

#include "calculation.h"
#include "char_sets.h"
#include "cp1252.h"

namespace lingls {
namespace {

// The digits from first to last (inclusive) as a decimal whole number; each
// digit weighs 10 to the power of the number of digits after it.
double DigitsValue(const std::string& text, std::size_t first, std::size_t last)
{
    double sum = 0.0;
    for (std::size_t p = first; p <= last && p < text.size(); ++p)
        sum += (text[p] - '0') * std::pow(10.0, static_cast<double>(last - p));
    return sum;
}

bool AllDigits(const std::string& text, std::size_t first, std::size_t endExclusive)
{
    return std::all_of(text.begin() + static_cast<std::ptrdiff_t>(first),
                       text.begin() + static_cast<std::ptrdiff_t>(endExclusive), IsDigit);
}

}  // namespace

bool Calculation::ReadTerm(const std::string& termText, bool isVariableTerm, int equation, Fraction& result)
{
    const std::string number = std::to_string(equation);
    const std::size_t length = termText.size();
    const std::size_t v = isVariableTerm ? 1 : 0;
    const bool negative = !termText.empty() && termText[0] == '-';
    const auto refuse = [&] {
        ReportError(W("Unzulässiger Koeffizient ") + QuotedText(termText) + W(" in Gleichung ") + number + ".");
        return false;
    };

    // 1. Separators.
    const auto separators = std::count_if(termText.begin(), termText.end(), [](char c) { return c == ',' || c == '.'; });
    const std::size_t slash = termText.find('/');
    if (separators > 1) {
        ReportError(W("Unzulässiger Koeffizient: ") + QuotedText(termText) + W(" in Gleichung ") + number + ".");
        return false;
    }
    if (separators == 1 && slash != std::string::npos) return refuse();

    // The number stands between the sign's blank and the variable letter.
    const std::size_t numberEnd = length > 2 + v ? length - v : 2;  // exclusive

    // 2. Fraction.
    if (slash != std::string::npos) {
        // Only digits on both sides of one "/": «1/2/3a» or «3a4/5b» are no
        // coefficient, and a denominator 0 has no value.
        const bool wellFormed = slash > 2 && slash + 1 < numberEnd && AllDigits(termText, 2, slash) &&
                                AllDigits(termText, slash + 1, numberEnd);
        if (!wellFormed) return refuse();
        result.numerator = DigitsValue(termText, 2, slash - 1);
        if (negative) result.numerator = -result.numerator;
        result.denominator = DigitsValue(termText, slash + 1, numberEnd - 1);
        if (result.denominator == 0.0) {
            ReportError(W("Division durch 0 in Gleichung ") + number + ".");
            return false;
        }
        if (!std::isfinite(result.numerator) || !std::isfinite(result.denominator)) return refuse();
        result.value = result.numerator / result.denominator;
        return true;
    }

    // 3. Whole or decimal number.
    if (length <= 2 || termText[2] > '9') {
        ReportError(W("Fehlender Koeffizient in Gleichung ") + number + ".");
        result = {1.0, 1.0, 1.0};
        return true;
    }
    const std::size_t q = termText.find_first_of(",.");
    const bool digitsOnly = q == std::string::npos
                                ? AllDigits(termText, 2, numberEnd)
                                : AllDigits(termText, 2, q) && AllDigits(termText, q + 1, numberEnd);
    if (!digitsOnly) {  // letters among the digits, as in «3a4b»
        return refuse();
    }

    // A decimal number is the whole number of all its digits over a power of
    // ten: «+ 0,15» is 15/100 exactly.  Scaling the double value instead
    // would give 15.000000000000002, and such a numerator no longer cancels
    // in the elimination.
    double digits = 0.0;
    for (std::size_t p = 2; p < numberEnd; ++p) {
        if (p == q) continue;
        const std::size_t after = numberEnd - 1 - p - (q != std::string::npos && p < q ? 1 : 0);
        digits += (termText[p] - '0') * std::pow(10.0, static_cast<double>(after));
    }
    const int k = q == std::string::npos ? 0 : static_cast<int>(length - v - q - 1);
    const double scale = std::pow(10.0, k);
    result.numerator = negative ? -digits : digits;
    result.denominator = scale;
    result.value = result.numerator / result.denominator;
    if (!std::isfinite(result.numerator) || !std::isfinite(result.denominator)) {
        // more digits than a double can hold (over 308)
        return refuse();
    }
    return true;
}

}  // namespace lingls
