#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "calc/fraction.h"
#include "calc/number_text.h"

namespace lingls {
namespace {

TEST(GcdOf, EuclidWithTolerance)
{
    struct Case { double a, b, gcd; };
    const Case cases[] = {
        {6, 4, 2}, {-4, 2, 2}, {425, 100, 25}, {4.25, 1, 0.25}, {1, 1, 1},
        {0, 5, 0}, {5, 0, 0}, {7, 7, 7}, {-6, -4, 2}, {17, 4, 1},
    };
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(GcdOf(c.a, c.b), c.gcd) << c.a << ", " << c.b;
}

TEST(GcdOf, EndsOnNaN)
{
    EXPECT_TRUE(std::isnan(GcdOf(std::numeric_limits<double>::quiet_NaN(), 3)));
}

TEST(ReduceFraction, LowestTermsAndValue)
{
    struct Case { double numerator, denominator, reducedNumerator, reducedDenominator, value; };
    const Case cases[] = {
        {0, 5, 0, 5, 0},       // 0/5 is left as it is
        {0, 1, 0, 1, 0},
        {6, 4, 3, 2, 1.5},
        {-6, 4, -3, 2, -1.5},
        {425, 100, 17, 4, 4.25},
        {4.25, 1, 17, 4, 4.25},
        {-4, 2, -2, 1, -2},
        {9, 9, 1, 1, 1},
    };
    for (const Case& c : cases) {
        double value = 123, numerator = c.numerator, denominator = c.denominator;
        ReduceFraction(value, numerator, denominator);
        EXPECT_DOUBLE_EQ(numerator, c.reducedNumerator) << c.numerator << "/" << c.denominator;
        EXPECT_DOUBLE_EQ(denominator, c.reducedDenominator) << c.numerator << "/" << c.denominator;
        EXPECT_DOUBLE_EQ(value, c.value) << c.numerator << "/" << c.denominator;
    }
}

TEST(ReduceFraction, NearlyWholeNumeratorFromDecimalInput)
{
    // 0,14 read as 0.14 * 100 is not exactly 14.
    double value = 0, numerator = 0.14 * 100, denominator = 100;
    ASSERT_NE(numerator, 14.0);
    ReduceFraction(value, numerator, denominator);
    EXPECT_NEAR(numerator, 7, 1e-9);
    EXPECT_NEAR(denominator, 50, 1e-9);
    EXPECT_NEAR(value, 0.14, 1e-15);
}

// The reduction in doubles as it was first written, with the rounding down
// of the library: whatever instructions the reduction uses now, every bit of
// its numerator, denominator and value must stay the same.
void ReduceFractionAsWritten(double& value, double& numerator, double& denominator)
{
    double g = 0.0;
    if (numerator != 0.0 && denominator != 0.0) {
        double a = std::fabs(numerator), b = std::fabs(denominator), r;
        do {
            r = b - std::floor(b / a) * a;
            b = a;
            a = r;
        } while (r > 0.000001);
        g = b;
    }
    if (g != 0.0) {
        numerator /= g;
        denominator /= g;
    }
    value = numerator / denominator;
}

std::uint64_t BitsOf(double x)
{
    std::uint64_t bits;
    std::memcpy(&bits, &x, sizeof bits);
    return bits;
}

// Edge values of doubles (both zeros, the smallest ones, the tolerance,
// whole numbers at the borders of the exact ones, the largest, infinity,
// NaN) against one another, then random pairs of every exponent and of whole
// numbers near 2^53, and fractions as the elimination forms them.
TEST(ReduceFraction, EveryBitAsFirstWritten)
{
    const double inf = std::numeric_limits<double>::infinity();
    const std::vector<double> edges = {
        0.0, -0.0, std::numeric_limits<double>::denorm_min(), std::numeric_limits<double>::min(), 1e-7, 0.000001,
        std::nextafter(0.000001, 1.0), 0.5, 1, 3, 1.0 / 3, 10, 4.25, 0x1p52 - 1, 0x1p52, 0x1p52 + 1, 0x1p53 - 1,
        0x1p53, 0x1p53 + 2, 0x1p63, 0x1p64, 1e22, 1e300, std::numeric_limits<double>::max(), inf,
        std::numeric_limits<double>::quiet_NaN()};
    std::vector<std::pair<double, double>> pairs;
    for (double a : edges)
        for (double b : edges) {
            pairs.push_back({a, b});
            pairs.push_back({-a, b});
        }
    std::mt19937_64 random(53);
    std::uniform_int_distribution<int> exponent(-60, 300);
    std::uniform_real_distribution<double> mantissa(1.0, 2.0);
    const auto anyDouble = [&]() { return std::ldexp(mantissa(random), exponent(random)); };
    const auto nearExact = [&]() { return 0x1p53 - static_cast<double>(random() % 100000); };
    const auto whole = [&]() { return static_cast<double>(random() >> (random() % 64)); };
    for (int i = 0; i < 20000; ++i) {
        pairs.push_back({anyDouble(), anyDouble()});
        pairs.push_back({nearExact(), nearExact()});
        pairs.push_back({-whole(), whole() + 1});
        // a d q + c p b over b d q, of whole numbers of up to 40 bits
        const double a = whole(), b = whole() + 1, c = whole(), d = whole() + 1, p = whole(), q = whole() + 1;
        pairs.push_back({a * (d * q) + (c * p) * b, b * (d * q)});
    }
    int reduced = 0;
    for (const auto& [n, d] : pairs) {
        double value = 7, numerator = n, denominator = d;
        double wantValue = 7, wantNumerator = n, wantDenominator = d;
        ReduceFraction(value, numerator, denominator);
        ReduceFractionAsWritten(wantValue, wantNumerator, wantDenominator);
        EXPECT_EQ(BitsOf(numerator), BitsOf(wantNumerator)) << n << "/" << d;
        EXPECT_EQ(BitsOf(denominator), BitsOf(wantDenominator)) << n << "/" << d;
        EXPECT_EQ(BitsOf(value), BitsOf(wantValue)) << n << "/" << d;
        if (wantNumerator != n) ++reduced;
    }
    EXPECT_GT(reduced, 20000);  // the table must not be mostly fractions left alone
}

TEST(FixedText, PrintfStyleWithoutMinusZero)
{
    struct Case { double x; int decimals; const char* text; };
    const Case cases[] = {
        {0, 0, "0"}, {-0.0, 0, "0"}, {-0.4, 0, "0"}, {-0.0, 10, "0.0000000000"},
        {-1e-12, 10, "0.0000000000"}, {-4, 0, "-4"}, {4.25, 0, "4"}, {12, 0, "12"}, {-12, 0, "-12"}, {2.5, 0, "2"}, {3.5, 0, "4"},
        {1000.0 / 3, 10, "333.3333333333"}, {-0.5, 10, "-0.5000000000"}, {1234567.0, 0, "1234567"},
        {1e25, 0, "10000000000000000905969664"},
        {std::numeric_limits<double>::quiet_NaN(), 0, "nan"}, {-std::numeric_limits<double>::quiet_NaN(), 10, "-nan"},
        {std::numeric_limits<double>::infinity(), 10, "inf"}, {-std::numeric_limits<double>::infinity(), 0, "-inf"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FixedText(c.x, c.decimals), c.text) << c.x;
        // a cell's text, which held a longer one
        std::string text(40, '7');
        AssignFixedText(text, c.x, c.decimals);
        EXPECT_EQ(text, c.text) << c.x;
    }
}

// The doubles of a run that went on after "Ja" are printed without the C
// library (the web build has no floating-point to_chars): the texts must be
// what printf prints in the C locale.
TEST(FixedText, SameAsPrintfForDoublesOfEveryMagnitude)
{
    std::mt19937_64 random(64);
    std::vector<double> numbers = {0.5, 1.5, 2.5, -2.5, 0.125, 2.675, 1e-320, -1e-320, 1e300, -1.7976931348623157e308,
                                   4503599627370495.5, 9007199254740993.0, 0.1, 123456789.00000000005};
    // whole doubles from 2^53 on, around the borders of machine words: 2^53,
    // 10^19, 2^64, 10^38, 2^128
    for (double border : {0x1p53, 1e19, 0x1p64, 1e38, 0x1p128})
        for (double x : {std::nextafter(border, 0.0), border, std::nextafter(border, 1e300)})
            numbers.insert(numbers.end(), {x, -x});
    for (int i = 0; i < 2000; ++i) {
        const double mantissa = std::uniform_real_distribution<double>(-10, 10)(random);
        const int exponent = std::uniform_int_distribution<int>(-14, 40)(random);
        numbers.push_back(mantissa * std::pow(10.0, exponent));
    }
    for (double x : numbers) {
        for (int decimals : {0, 10}) {
            char expected[400];
            std::snprintf(expected, sizeof expected, "%1.*f", decimals, x);
            std::string want = expected;
            if (want[0] == '-' && want.find_first_not_of("-0.") == std::string::npos) want.erase(0, 1);
            EXPECT_EQ(FixedText(x, decimals), want) << x;
            std::string text(20, '9');
            AssignFixedText(text, x, decimals);
            EXPECT_EQ(text, want) << x;
        }
    }
}

// Numbers up to two limbs are written from machine words, a word eight
// digits at a time, longer ones in pieces of 19 digits: around every power of
// ten (where a piece has leading zeros or one digit more), around the limb
// border and 2^128, pieces of zeros inside, and random numbers of up to 40
// limbs; Boost's own text is the independent answer.
TEST(DigitsOf, MachineWordsAsBoostWritesThem)
{
    namespace mp = boost::multiprecision;
    std::vector<Integer> numbers = {0, 9, 10, 99, 100};
    const Integer limb = Integer(1) << 64;
    for (int d = -2; d <= 2; ++d) numbers.push_back(limb + d);
    for (int e = 1; e <= 120; ++e)
        for (int d = -1; d <= 1; ++d) numbers.push_back(mp::pow(Integer(10), static_cast<unsigned>(e)) + d);
    for (int d = -1; d <= 1; ++d) numbers.push_back((Integer(1) << 128) + d);
    numbers.push_back(limb * 7 + 5);
    numbers.push_back(Integer("12345678901234567890"));
    numbers.push_back(mp::pow(Integer(10), 57) * 3 + 5);
    numbers.push_back(mp::pow(Integer(10), 95) + mp::pow(Integer(10), 38));
    std::mt19937_64 random(5);
    for (int limbs = 3; limbs <= 40; ++limbs) {
        Integer x = 0;
        for (int i = 0; i < limbs; ++i) x = (x << 64) + random();
        numbers.push_back(x);
    }
    for (const Integer& n : numbers) {
        EXPECT_EQ(DigitsOf(n), n.str());
        EXPECT_EQ(DecimalText(-n), n.is_zero() ? "0" : "-" + n.str());
        std::string text = "a";
        AppendDigitsOf(text, n);
        EXPECT_EQ(text, "a" + n.str());
    }
}

// Numbers of three and more limbs take Lehmer's path, a long number and a
// machine word a remainder first; Boost's binary gcd is the independent
// answer.  Consecutive Fibonacci numbers make every quotient
// 1 (the longest run of machine-word steps), multiples and equal numbers end
// on a zero remainder, and a large power of two meets an odd number.
TEST(GcdOf, ManyLimbsAgreeWithBinaryGcd)
{
    namespace mp = boost::multiprecision;
    std::vector<std::pair<Integer, Integer>> cases;
    Integer f0 = 1, f1 = 1;
    for (int i = 0; i < 400; ++i) f0 = std::exchange(f1, f0 + f1);
    cases.push_back({f1, f0});
    cases.push_back({Integer(1) << 300, f0});
    cases.push_back({(Integer(1) << 300) * 3, Integer(1) << 200});
    cases.push_back({f0 * 12345, f0});
    cases.push_back({f0, f0});
    cases.push_back({-f1 * 6, f0 * 9});
    // a long number and a machine word: one remainder, then words
    cases.push_back({f0 * 48, 36});
    cases.push_back({-f1, 1000000007});
    cases.push_back({Integer(1) << 300, 48});
    cases.push_back({(Integer(1) << 200) * 9 + 15, -6});
    std::mt19937_64 random(17);
    const auto number = [&random](int limbs) {
        Integer x = 0;
        for (int i = 0; i < limbs; ++i) x = (x << 64) + random();
        return x;
    };
    for (int i = 0; i < 300; ++i) {
        const Integer common = number(1 + i % 3) >> (i % 64);
        cases.push_back({number(1 + i % 7) * common, -number(1 + i % 5) * common});
    }
    for (const auto& [a, b] : cases) {
        if (a.is_zero() || b.is_zero()) continue;
        EXPECT_EQ(GcdOfIntegers(a, b), mp::gcd(mp::abs(a), mp::abs(b))) << a << ", " << b;
        EXPECT_EQ(GcdOfIntegers(b, a), mp::gcd(mp::abs(a), mp::abs(b))) << b << ", " << a;
    }
}

}  // namespace
}  // namespace lingls
