#include "calc/integer.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <numeric>

namespace lingls {
namespace {

namespace mp = boost::multiprecision;

// The magnitude as an unsigned 64-bit number, when it fits.
bool SmallMagnitude(const Integer& number, std::uint64_t& magnitude)
{
    if (number.backend().size() != 1) return false;
    magnitude = *number.backend().limbs();
    return true;
}

}  // namespace

void AppendDigitsOf(std::string& out, const Integer& number)
{
    std::uint64_t small;
    if (SmallMagnitude(number, small)) {
        char buffer[24];
        const auto end = std::to_chars(buffer, buffer + sizeof buffer, small).ptr;
        out.append(buffer, end);
        return;
    }
    out += Integer(mp::abs(number)).str();
}

std::string DigitsOf(const Integer& number)
{
    std::string text;
    AppendDigitsOf(text, number);
    return text;
}

std::string DecimalText(const Integer& number)
{
    std::string text;
    if (number.sign() < 0) text += '-';
    AppendDigitsOf(text, number);
    return text;
}

int DigitCount(const Integer& number)
{
    std::uint64_t small;
    if (SmallMagnitude(number, small)) {
        int digits = 1;
        while (small >= 10) {
            small /= 10;
            ++digits;
        }
        return digits;
    }
    return static_cast<int>(DigitsOf(number).size());
}

double NearestDouble(const Integer& number)
{
    std::uint64_t small;
    if (SmallMagnitude(number, small)) {
        const double magnitude = static_cast<double>(small);  // rounds to nearest, ties to even
        return number.sign() < 0 ? -magnitude : magnitude;
    }
    // Keep the top 63 bits and fold every bit below them into the lowest
    // one: that bit lies below the rounding position of the 53-bit mantissa,
    // so the conversion of the 63 bits rounds as the whole number would.
    const Integer magnitude = mp::abs(number);
    const unsigned top = static_cast<unsigned>(mp::msb(magnitude));
    const unsigned shift = top - 62;
    std::uint64_t bits = static_cast<std::uint64_t>(magnitude >> shift);
    if (mp::lsb(magnitude) < shift) bits |= 1;
    const double result = std::ldexp(static_cast<double>(bits), static_cast<int>(shift));
    return number.sign() < 0 ? -result : result;
}

Integer IntegerOf(double wholeNumber)
{
    int exponent = 0;
    const double mantissa = std::frexp(std::fabs(wholeNumber), &exponent);
    // mantissa * 2^53 is a whole number below 2^53
    const auto bits = static_cast<std::uint64_t>(std::ldexp(mantissa, 53));
    Integer result = bits;
    exponent -= 53;
    if (exponent > 0) result <<= static_cast<unsigned>(exponent);
    else if (exponent < 0) result >>= static_cast<unsigned>(-exponent);  // only zero bits go
    return wholeNumber < 0 ? Integer(-result) : result;
}

Integer GcdOfIntegers(const Integer& a, const Integer& b)
{
    if (a.is_zero() || b.is_zero()) return 0;
    std::uint64_t x, y;
    if (SmallMagnitude(a, x) && SmallMagnitude(b, y)) return std::gcd(x, y);
    return mp::gcd(mp::abs(a), mp::abs(b));
}

}  // namespace lingls
