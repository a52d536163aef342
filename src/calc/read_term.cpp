// Reads the number of one term: whole («+ 12»), decimal with "," or "."
// («+ 4,25», which becomes 425/100) or a fraction («- 1/2w»).  The digits are
// taken exactly, as whole numbers of any size.
#include <algorithm>
#include <cmath>
#include <string>

#include "calc/calculation.h"
#include "calc/char_sets.h"
#include "calc/cp1252.h"
#include "calc/limits.h"

namespace lingls {
namespace {

bool AllDigits(const std::string& text, std::size_t first, std::size_t endExclusive)
{
    return std::all_of(text.begin() + static_cast<std::ptrdiff_t>(first),
                       text.begin() + static_cast<std::ptrdiff_t>(endExclusive), IsDigit);
}

// The digits of text[first, end) without the character at skip, as a whole
// number.  False when the number is beyond the range of a double.
bool ReadDigits(const std::string& text, std::size_t first, std::size_t end, std::size_t skip, Integer& number)
{
    number = 0;
    std::size_t significant = 0;
    std::uint64_t chunk = 0;
    int chunkDigits = 0;
    for (std::size_t p = first; p < end; ++p) {
        if (p == skip) continue;
        const int digit = text[p] - '0';
        if (significant == 0 && digit == 0) continue;  // leading zeros
        if (++significant > maxSignificantDigits) return false;
        chunk = chunk * 10 + static_cast<std::uint64_t>(digit);
        if (++chunkDigits == 18) {
            number = number * 1000000000000000000ULL + chunk;
            chunk = 0;
            chunkDigits = 0;
        }
    }
    if (chunkDigits > 0) {
        std::uint64_t scale = 1;
        for (int i = 0; i < chunkDigits; ++i) scale *= 10;
        number = number * scale + chunk;
    }
    return !std::isinf(NearestDouble(number));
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
        if (!ReadDigits(termText, 2, slash, std::string::npos, result.numerator) ||
            !ReadDigits(termText, slash + 1, numberEnd, std::string::npos, result.denominator))
            return refuse();
        if (result.denominator.is_zero()) {
            ReportError(W("Division durch 0 in Gleichung ") + number + ".");
            return false;
        }
        if (negative) result.numerator = -result.numerator;
        return true;
    }

    // 3. Whole or decimal number.
    if (length <= 2 || termText[2] > '9') {
        ReportError(W("Fehlender Koeffizient in Gleichung ") + number + ".");
        result = {1, 1};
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
    // ten: «+ 0,15» is 15/100.
    const std::size_t k = q == std::string::npos ? 0 : length - v - q - 1;
    if (!ReadDigits(termText, 2, numberEnd, q, result.numerator)) return refuse();
    if (k >= maxSignificantDigits) return refuse();  // 10^309 is beyond a double
    result.denominator = boost::multiprecision::pow(Integer(10), static_cast<unsigned>(k));
    if (negative) result.numerator = -result.numerator;
    return true;
}

}  // namespace lingls
