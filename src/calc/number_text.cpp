#include "calc/number_text.h"

#include <charconv>
#include <cmath>
#include <cstdint>

namespace lingls {
namespace {

namespace mp = boost::multiprecision;

Integer PowerOfTen(int exponent) { return mp::pow(Integer(10), static_cast<unsigned>(exponent)); }

// quotient of magnitude / divisor rounded to nearest, ties to even.
Integer RoundedQuotient(const Integer& magnitude, const Integer& divisor)
{
    Integer quotient, remainder;
    mp::divide_qr(magnitude, divisor, quotient, remainder);
    const int half = Integer(remainder * 2).compare(divisor);
    if (half > 0 || (half == 0 && mp::bit_test(quotient, 0))) ++quotient;
    return quotient;
}

// The scaled magnitude (value times 10^decimals, a whole number) as a
// decimal text with the point put back, and the sign unless it prints as 0.
std::string WithPoint(const Integer& scaled, bool negative, int decimals)
{
    std::string digits = DigitsOf(scaled);
    if (decimals > 0) {
        const auto places = static_cast<std::size_t>(decimals);
        if (digits.size() <= places) digits.insert(0, places + 1 - digits.size(), '0');
        digits.insert(digits.size() - places, 1, '.');
    }
    if (negative && !scaled.is_zero()) digits.insert(0, 1, '-');
    return digits;
}

// The common case, a magnitude below 2^53 without decimals: rounded in
// machine words, ties to even.  The part after the point is exact, as the
// difference of a double and its whole part always is.
void AssignRoundedWhole(std::string& text, double magnitude, bool negative)
{
    const double below = std::floor(magnitude);
    const double rest = magnitude - below;
    auto whole = static_cast<std::uint64_t>(below);
    if (rest > 0.5 || (rest == 0.5 && whole % 2 == 1)) ++whole;
    char buffer[24];
    char* start = buffer + 1;
    char* const end = std::to_chars(start, buffer + sizeof buffer, whole).ptr;
    if (negative && whole != 0) *--start = '-';
    text.assign(start, end);
}

// Any other finite number, from its exact value: a double is mantissa *
// 2^exponent with a whole 53-bit mantissa.  From 2^53 on a double is a
// whole number, whose digits without decimals are all there is to write.
void AssignExactFixedText(std::string& text, double number, int decimals)
{
    int exponent = 0;
    const double fraction = std::frexp(std::fabs(number), &exponent);
    const Integer mantissa = static_cast<std::uint64_t>(std::ldexp(fraction, 53));
    exponent -= 53;
    if (exponent >= 0 && decimals == 0) {
        text.assign(number < 0 ? "-" : "");
        AppendDigitsOf(text, mantissa << static_cast<unsigned>(exponent));
        return;
    }
    Integer scaled;
    if (exponent >= 0) {
        scaled = (mantissa << static_cast<unsigned>(exponent)) * PowerOfTen(decimals);
    } else {
        const Integer divisor = Integer(1) << static_cast<unsigned>(-exponent);
        scaled = RoundedQuotient(mantissa * PowerOfTen(decimals), divisor);
    }
    text.assign(WithPoint(scaled, number < 0, decimals));
}

}  // namespace

void AssignFixedText(std::string& text, double number, int decimals)
{
    if (std::isnan(number))
        text.assign(std::signbit(number) ? "-nan" : "nan");
    else if (std::isinf(number))
        text.assign(number < 0 ? "-inf" : "inf");
    else if (decimals == 0 && std::fabs(number) < 9007199254740992.0)
        AssignRoundedWhole(text, std::fabs(number), number < 0);
    else
        AssignExactFixedText(text, number, decimals);
}

std::string FixedText(double number, int decimals)
{
    std::string text;
    AssignFixedText(text, number, decimals);
    return text;
}

std::string FixedText(const Integer& numerator, const Integer& denominator, int decimals)
{
    const Integer scaled = RoundedQuotient(mp::abs(numerator) * PowerOfTen(decimals), denominator);
    return WithPoint(scaled, numerator.sign() < 0, decimals);
}

}  // namespace lingls
