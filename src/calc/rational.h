// Exact rational numbers for the check by substitution, the solution set and
// the LaTeX document: always in lowest terms with a positive denominator, so
// that equal values have equal parts.  Every reduction takes the core's own
// greatest common divisor (integer.h), which is far faster on the long
// numbers of a check after "Ja" than a binary gcd.
#pragma once

#include <compare>

#include "calc/integer.h"

namespace lingls {

class Rational {
public:
    Rational() = default;
    Rational(int value) : numerator_(value) {}  // NOLINT: a whole number is a rational
    // denominator != 0; any signs, any common divisor
    Rational(Integer numerator, Integer denominator);

    const Integer& Numerator() const { return numerator_; }
    const Integer& Denominator() const { return denominator_; }
    int Sign() const { return numerator_.sign(); }

    // The double nearest to the value (ties to even).
    double ToDouble() const;

    Rational operator-() const;
    Rational& operator+=(const Rational& other);
    Rational& operator-=(const Rational& other);
    Rational& operator*=(const Rational& other);
    Rational& operator/=(const Rational& other);  // other != 0

    friend Rational operator+(Rational a, const Rational& b) { return a += b; }
    friend Rational operator-(Rational a, const Rational& b) { return a -= b; }
    friend Rational operator*(Rational a, const Rational& b) { return a *= b; }
    friend Rational operator/(Rational a, const Rational& b) { return a /= b; }

    friend bool operator==(const Rational& a, const Rational& b)
    {
        return a.numerator_ == b.numerator_ && a.denominator_ == b.denominator_;
    }
    friend std::strong_ordering operator<=>(const Rational& a, const Rational& b);

private:
    // numerator / denominator + sign · other, reduced
    void Add(const Rational& other, int sign);

    Integer numerator_ = 0;
    Integer denominator_ = 1;
};

}  // namespace lingls
