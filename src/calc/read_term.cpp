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

// How the reading of a term ends; all but Read come with a message.
enum class Reading { Read, Refused, SeveralSeparators, DivisionByZero, CoefficientMissing };

// Only digits on both sides of one "/": «1/2/3a» or «3a4/5b» are no
// coefficient, and a denominator 0 has no value.
Reading ReadFraction(const std::string& termText, std::size_t slash, std::size_t numberEnd, Fraction& result)
{
    const bool wellFormed = slash > 2 && slash + 1 < numberEnd && AllDigits(termText, 2, slash) &&
                            AllDigits(termText, slash + 1, numberEnd);
    if (!wellFormed) return Reading::Refused;
    if (!ReadDigits(termText, 2, slash, std::string::npos, result.numerator) ||
        !ReadDigits(termText, slash + 1, numberEnd, std::string::npos, result.denominator))
        return Reading::Refused;
    if (result.denominator.is_zero()) return Reading::DivisionByZero;
    return Reading::Read;
}

// A decimal number is the whole number of all its digits over a power of
// ten: «+ 0,15» is 15/100.  v is 1 when a letter follows the number.
Reading ReadDecimal(const std::string& termText, std::size_t v, std::size_t numberEnd, Fraction& result)
{
    const std::size_t length = termText.size();
    if (length <= 2 || termText[2] > '9') return Reading::CoefficientMissing;
    const std::size_t q = termText.find_first_of(",.");
    const bool digitsOnly = q == std::string::npos
                                ? AllDigits(termText, 2, numberEnd)
                                : AllDigits(termText, 2, q) && AllDigits(termText, q + 1, numberEnd);
    if (!digitsOnly) return Reading::Refused;  // letters among the digits, as in «3a4b»

    const std::size_t k = q == std::string::npos ? 0 : length - v - q - 1;
    if (!ReadDigits(termText, 2, numberEnd, q, result.numerator)) return Reading::Refused;
    if (k >= maxSignificantDigits) return Reading::Refused;  // 10^309 is beyond a double
    result.denominator = boost::multiprecision::pow(Integer(10), static_cast<unsigned>(k));
    return Reading::Read;
}

Reading ReadNumber(const std::string& termText, bool isVariableTerm, Fraction& result)
{
    const auto separators = std::count_if(termText.begin(), termText.end(), [](char c) { return c == ',' || c == '.'; });
    const std::size_t slash = termText.find('/');
    if (separators > 1) return Reading::SeveralSeparators;
    if (separators == 1 && slash != std::string::npos) return Reading::Refused;

    // The number stands between the sign's blank and the variable letter.
    const std::size_t length = termText.size();
    const std::size_t v = isVariableTerm ? 1 : 0;
    const std::size_t numberEnd = length > 2 + v ? length - v : 2;  // exclusive
    const Reading reading = slash != std::string::npos ? ReadFraction(termText, slash, numberEnd, result)
                                                       : ReadDecimal(termText, v, numberEnd, result);
    if (reading == Reading::Read && !termText.empty() && termText[0] == '-') result.numerator = -result.numerator;
    return reading;
}

std::string ReadingMessage(Reading reading, const std::string& termText, int equation)
{
    const std::string inEquation = W(" in Gleichung ") + std::to_string(equation) + ".";
    switch (reading) {
    case Reading::SeveralSeparators: return W("Unzulässiger Koeffizient: ") + QuotedText(termText) + inEquation;
    case Reading::DivisionByZero: return W("Division durch 0") + inEquation;
    case Reading::CoefficientMissing: return W("Fehlender Koeffizient") + inEquation;
    case Reading::Refused:
    case Reading::Read: break;
    }
    return W("Unzulässiger Koeffizient ") + QuotedText(termText) + inEquation;
}

}  // namespace

bool Calculation::ReadTerm(const std::string& termText, bool isVariableTerm, int equation, Fraction& result)
{
    const Reading reading = ReadNumber(termText, isVariableTerm, result);
    if (reading == Reading::Read) return true;
    ReportError(ReadingMessage(reading, termText, equation));
    // A term without a number stands for 1 and is read on.
    if (reading != Reading::CoefficientMissing) return false;
    result = {1, 1};
    return true;
}

}  // namespace lingls
