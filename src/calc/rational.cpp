#include "calc/rational.h"

#include <cmath>
#include <limits>
#include <utility>

#include "calc/fraction.h"

namespace lingls {

namespace mp = boost::multiprecision;

Rational::Rational(Integer numerator, Integer denominator)
    : numerator_(std::move(numerator)), denominator_(std::move(denominator))
{
    if (denominator_.sign() < 0) {
        numerator_ = -numerator_;
        denominator_ = -denominator_;
    }
    if (numerator_.is_zero()) denominator_ = 1;
    else ReduceFraction(numerator_, denominator_);
}

// Rounded as the 53-bit quotient of the shifted numerator by the
// denominator: the remainder decides, ties to an even last bit.
double Rational::ToDouble() const
{
    if (numerator_.is_zero()) return 0;
    constexpr int digits = std::numeric_limits<double>::digits;
    Integer magnitude = mp::abs(numerator_), divisor = denominator_;
    const int shift = digits + static_cast<int>(mp::msb(divisor)) - static_cast<int>(mp::msb(magnitude));
    if (shift > 0) magnitude <<= static_cast<unsigned>(shift);
    else if (shift < 0) divisor <<= static_cast<unsigned>(-shift);
    Integer quotient, remainder;
    mp::divide_qr(magnitude, divisor, quotient, remainder);
    // the quotient has 53 or 54 bits
    if (static_cast<int>(mp::msb(quotient)) == digits - 1) {
        remainder <<= 1;
        const int half = remainder.compare(divisor);
        if (half > 0 || (half == 0 && mp::bit_test(quotient, 0))) ++quotient;
    } else if (mp::bit_test(quotient, 0) && (!remainder.is_zero() || mp::bit_test(quotient, 1))) {
        ++quotient;
    }
    const double result = std::ldexp(quotient.convert_to<double>(), -shift);
    return numerator_.sign() < 0 ? -result : result;
}

Rational Rational::operator-() const
{
    Rational negated = *this;
    negated.numerator_ = -negated.numerator_;
    return negated;
}

Rational& Rational::operator+=(const Rational& other)
{
    Add(other, 1);
    return *this;
}

Rational& Rational::operator-=(const Rational& other)
{
    Add(other, -1);
    return *this;
}

// a/b + c/d with g = gcd(b, d): the sum a·(d/g) + c·(b/g) can share a
// divisor with g only, so one more gcd of it with g reduces the result
// (Knuth, 4.5.1).
void Rational::Add(const Rational& other, int sign)
{
    const Integer term = sign < 0 ? Integer(-other.numerator_) : other.numerator_;
    if (denominator_ == 1 && other.denominator_ == 1) {
        numerator_ += term;
        return;
    }
    Integer bPart = denominator_, dPart = other.denominator_;
    Integer g = DivideOutGcd(bPart, dPart);  // b = g bPart, d = g dPart
    numerator_ = numerator_ * dPart + term * bPart;
    if (numerator_.is_zero()) {
        denominator_ = 1;
        return;
    }
    if (g != 1) DivideOutGcd(numerator_, g);
    denominator_ = bPart * dPart * g;
}

// a/b · c/d with the divisors of a and d and of c and b taken out first.
Rational& Rational::operator*=(const Rational& other)
{
    if (numerator_.is_zero() || other.numerator_.is_zero()) return *this = Rational();
    Integer c = other.numerator_, d = other.denominator_;
    DivideOutGcd(numerator_, d);
    DivideOutGcd(c, denominator_);
    numerator_ *= c;
    denominator_ *= d;
    return *this;
}

Rational& Rational::operator/=(const Rational& other)
{
    Rational inverse;
    inverse.numerator_ = other.Sign() < 0 ? Integer(-other.denominator_) : other.denominator_;
    inverse.denominator_ = mp::abs(other.numerator_);
    return *this *= inverse;
}

std::strong_ordering operator<=>(const Rational& a, const Rational& b)
{
    if (a.Sign() != b.Sign() || b.Sign() == 0) return a.Sign() <=> b.Sign();
    const Integer left = a.numerator_ * b.denominator_, right = b.numerator_ * a.denominator_;
    return left.compare(right) <=> 0;
}

}  // namespace lingls
