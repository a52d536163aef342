// The exact rationals of the check and the solution set against Boost's
// cpp_rational as the independent answer: every operation on random
// fractions of one to five limbs with common divisors planted in them, and
// the conversion to double at its rounding boundaries.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include <boost/multiprecision/cpp_int.hpp>

#include "calc/rational.h"

namespace lingls {
namespace {

namespace mp = boost::multiprecision;
using Reference = mp::cpp_rational;

Reference ReferenceOf(const Rational& r) { return Reference(r.Numerator(), r.Denominator()); }

void ExpectSame(const Rational& got, const Reference& want, const char* what)
{
    EXPECT_EQ(got.Numerator(), mp::numerator(want)) << what;
    EXPECT_EQ(got.Denominator(), mp::denominator(want)) << what;
}

std::vector<Rational> Samples()
{
    std::mt19937_64 random(23);
    // Integer's arithmetic yields expression templates that refer to their
    // operands, so the lambda must return the number, not the expression.
    const auto number = [&random](int limbs) -> Integer {
        Integer x = 0;
        for (int i = 0; i < limbs; ++i) x = (x << 64) + random();
        return x >> (random() % 64);
    };
    std::vector<Rational> samples = {0, 1, -1, 7, Rational(-3, 4), Rational(6, -8), Rational(0, -5)};
    for (int i = 0; i < 120; ++i) {
        // a shared factor, so that sums and products reduce in every way
        const Integer common = i % 3 == 0 ? Integer(1) : number(1 + i % 2);
        Integer n = number(1 + i % 5) * common, d = number(1 + (i + 2) % 4) * (i % 4 == 0 ? Integer(1) : common);
        if (d.is_zero()) d = 1;
        samples.emplace_back(i % 2 == 0 ? Integer(-n) : n, d);
    }
    return samples;
}

TEST(Rational, LowestTermsWithPositiveDenominator)
{
    struct Case { long long n, d, wantN, wantD; };
    const Case cases[] = {{6, 8, 3, 4}, {6, -8, -3, 4}, {-6, -8, 3, 4}, {0, -5, 0, 1}, {0, 7, 0, 1}, {5, 1, 5, 1},
                          {-12, 4, -3, 1}};
    for (const Case& c : cases) {
        const Rational r(c.n, c.d);
        EXPECT_EQ(r.Numerator(), c.wantN) << c.n << "/" << c.d;
        EXPECT_EQ(r.Denominator(), c.wantD) << c.n << "/" << c.d;
    }
}

TEST(Rational, ArithmeticAndOrderAsBoost)
{
    const std::vector<Rational> samples = Samples();
    for (std::size_t i = 0; i < samples.size(); ++i) {
        for (std::size_t j = i % 11; j < samples.size(); j += 11) {
            const Rational &a = samples[i], &b = samples[j];
            const Reference x = ReferenceOf(a), y = ReferenceOf(b);
            ExpectSame(a + b, x + y, "sum");
            ExpectSame(a - b, x - y, "difference");
            ExpectSame(a * b, x * y, "product");
            if (b != 0) ExpectSame(a / b, x / y, "quotient");
            ExpectSame(-a, -x, "negation");
            EXPECT_EQ(a < b, x < y) << x << " < " << y;
            EXPECT_EQ(a == b, x == y) << x << " == " << y;
            EXPECT_EQ(a >= 0, x >= 0) << x;
        }
    }
}

TEST(Rational, NearestDoubleAsBoost)
{
    const Integer twoTo53 = Integer(1) << 53;
    // halfway cases round to the even neighbour, the rest to the nearest
    std::vector<Rational> values = {Rational(1, 3), Rational(-2, 3), Rational(twoTo53 + 1, 1), Rational(twoTo53 + 3, 1),
                                    Rational(twoTo53 * 2 + 3, 2), Rational(1, twoTo53 * 3),
                                    Rational(Integer(1), Integer(1) << 1000)};
    for (const Rational& r : Samples()) values.push_back(r);
    for (const Rational& r : values) {
        const double want = ReferenceOf(r).convert_to<double>();
        EXPECT_EQ(r.ToDouble(), want) << ReferenceOf(r);
    }
}

}  // namespace
}  // namespace lingls
