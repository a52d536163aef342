// The arithmetic in machine words against Boost's own: the gcds, and the
// entry of a row sum, which must give the very fraction of the general code
// or, where a number of the way might not fit, leave the entry untouched.
#include <gtest/gtest.h>

#include <boost/multiprecision/cpp_int.hpp>

#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "calc/entry_sum_in_words.h"
#include "calc/fraction.h"

namespace lingls::test {
namespace {

namespace mp = boost::multiprecision;
using Rational = mp::cpp_rational;

const Integer limb = Integer(1) << 64;
const Integer twoLimbs = Integer(1) << 128;

Wide WideOf(const Integer& number)
{
    Wide wide = 0;
    EXPECT_TRUE(WideMagnitude(number, wide)) << number;
    return wide;
}

Integer IntegerOf(Wide wide)
{
    Integer number;
    SetWide(number, wide, false);
    return number;
}

// Powers of two, neighbours of the word and two-limb borders, equal and
// coprime pairs, and random pairs with a common factor of every size.
TEST(WideGcd, AgreesWithBoost)
{
    std::vector<std::pair<Integer, Integer>> cases = {
        {1, 1}, {1, twoLimbs - 1}, {12, 18}, {limb - 1, limb - 1}, {limb - 1, limb + 1}, {limb, limb * 3},
        {Integer(1) << 127, Integer(1) << 100}, {twoLimbs - 1, limb + 1}, {twoLimbs - 1, (limb - 1) * 7},
        {(limb + 1) * (limb - 59), (limb - 59) * 3}, {(Integer(1) << 63) * 5, Integer(1) << 70},
        // odd numbers a power of two apart, up to the widest difference
        {3, (Integer(1) << 63) + 3}, {(Integer(1) << 62) - 1, limb - 1}, {7, (Integer(1) << 127) + 7},
    };
    std::mt19937_64 random(64);
    for (int i = 0; i < 400; ++i) {
        const Integer common = (Integer(random()) << 64 | random()) >> static_cast<unsigned>(64 + random() % 64);
        const auto part = [&random, &common]() {
            const Integer x = (Integer(random()) << 64 | random()) >> static_cast<unsigned>(random() % 128);
            return Integer((x * (common + 1)) % twoLimbs + 1);
        };
        cases.push_back({part(), part()});
    }
    for (const auto& [a, b] : cases) {
        const Integer want = mp::gcd(a, b);
        EXPECT_EQ(IntegerOf(WideGcd(WideOf(a), WideOf(b))), want) << a << ", " << b;
        EXPECT_EQ(IntegerOf(WideGcd(WideOf(b), WideOf(a))), want) << b << ", " << a;
        if (a < limb && b < limb) {
            EXPECT_EQ(WordGcd(static_cast<std::uint64_t>(a), static_cast<std::uint64_t>(b)), want) << a << ", " << b;
        }
    }
}

// Pairs of every two bit lengths up to 128, odd and even, with and without
// a common factor, so that each border (one word, two words, one number a
// word, one dividing the other) is crossed on both sides.
std::vector<std::pair<Integer, Integer>> PairsOfEveryLength()
{
    std::mt19937_64 random(127);
    const auto ofLength = [&random](unsigned bits) {
        const Integer x = Integer(random()) << 64 | random();
        return Integer(x >> (128 - bits) | Integer(1) << (bits - 1));
    };
    std::vector<std::pair<Integer, Integer>> pairs;
    for (unsigned i = 1; i <= 128; ++i)
        for (unsigned j = 1; j <= i; ++j) {
            const Integer a = ofLength(i), b = ofLength(j);
            pairs.push_back({a, b});
            pairs.push_back({a | 1, b | 1});
            pairs.push_back({a, a});
            if (i + j <= 128) {
                pairs.push_back({a * b, b});  // b divides
                pairs.push_back({(a * b) << (128 - i - j), b << (128 - i - j)});
            }
            if (j <= 64 && i <= 64) pairs.push_back({a * ofLength(64 - i + 1) % twoLimbs, b * ofLength(64 - j + 1)});
        }
    return pairs;
}

TEST(WordGcd, AgreesWithTheLibraryAtEveryLength)
{
    for (const auto& [a, b] : PairsOfEveryLength()) {
        if (a >= limb || b >= limb) continue;
        const auto x = static_cast<std::uint64_t>(a), y = static_cast<std::uint64_t>(b);
        EXPECT_EQ(WordGcd(x, y), std::gcd(x, y)) << x << ", " << y;
        EXPECT_EQ(WordGcd(y, x), std::gcd(x, y)) << y << ", " << x;
    }
}

// Both numbers come back divided by the gcd, in either order: the gcd's
// first remainder gives one of the quotients when it leaves nothing.
TEST(DivideOutWideGcd, QuotientsAndGcdAtEveryLength)
{
    auto pairs = PairsOfEveryLength();
    pairs.insert(pairs.end(), {{1, 1}, {1, twoLimbs - 1}, {limb, 1}, {limb - 1, limb - 1}, {twoLimbs - 1, limb - 1},
                               {twoLimbs - 1, limb + 1}, {Integer(1) << 127, Integer(1) << 64}, {limb * 6, limb * 4}});
    for (const auto& [a, b] : pairs) {
        const Integer g = mp::gcd(a, b);
        for (const auto& [first, second] : {std::pair(a, b), std::pair(b, a)}) {
            Wide x = WideOf(first), y = WideOf(second);
            EXPECT_EQ(IntegerOf(DivideOutWideGcd(x, y)), g) << first << ", " << second;
            EXPECT_EQ(IntegerOf(x), first / g) << first << ", " << second;
            EXPECT_EQ(IntegerOf(y), second / g) << first << ", " << second;
        }
    }
}

struct EntrySum {
    Fraction entry, other;  // a/b and c/d, in lowest terms, c != 0
    Integer p, q;           // in lowest terms, p != 0, q > 0
};

Rational ValueOf(const Integer& numerator, const Integer& denominator)
{
    return Rational(mp::cpp_int(numerator.str()), mp::cpp_int(denominator.str()));
}

std::string LowestTerms(const Rational& value)
{
    return mp::numerator(value).str() + "/" + mp::denominator(value).str();
}

// The entry's sum in words, if it is taken there, as "numerator/denominator";
// "left" when it is not, after checking that the entry stayed as it was.
std::string SumInWords(const EntrySum& sum)
{
    WideFactor factor;
    if (!factor.Read(sum.p, sum.q)) return "left";
    Integer a = sum.entry.numerator, b = sum.entry.denominator;
    if (!AddEntryMultipleInWords(a, b, sum.other.numerator, sum.other.denominator, factor)) {
        EXPECT_EQ(a, sum.entry.numerator);
        EXPECT_EQ(b, sum.entry.denominator);
        return "left";
    }
    return a.str() + "/" + b.str();
}

std::string Expected(const EntrySum& sum)
{
    return LowestTerms(ValueOf(sum.entry.numerator, sum.entry.denominator) +
                       ValueOf(sum.p, sum.q) * ValueOf(sum.other.numerator, sum.other.denominator));
}

// Each product, the sum and the denominator just within 128 bits and just
// beyond, with both signs; operands of three limbs are never read.
TEST(AddEntryMultipleInWords, TakenWithinTwoLimbsOnly)
{
    const Integer prime = limb - 59;  // the largest prime below 2^64
    struct Case {
        const char* name;
        EntrySum sum;
        bool inWords;
    };
    const std::vector<Case> cases = {
        {"small numbers", {{5, 12}, {-7, 18}, 4, 9}, true},
        {"a 0 over 5 takes the product", {{0, 5}, {3, 4}, -2, 3}, true},
        {"a sum of 0", {{1, 2}, {-1, 4}, 2, 1}, true},
        {"the sum shares a factor with the common denominator", {{1, 6}, {1, 6}, 1, 1}, true},
        {"p c just within", {{0, 1}, {limb - 1, 1}, limb + 1, 1}, true},
        {"p c beyond", {{0, 1}, {limb + 1, 1}, -(limb + 1), 1}, false},
        {"q d just within", {{0, 1}, {1, limb - 1}, 1, limb + 1}, true},
        {"q d beyond", {{0, 1}, {1, limb + 1}, 1, limb + 1}, false},
        {"a s just within, the sum beyond", {{limb - 1, 1}, {1, limb + 1}, 1, 1}, false},
        {"a s just within, the sum of other signs within", {{-(limb - 1), 1}, {1, limb + 1}, 1, 1}, true},
        {"a s beyond", {{limb + 1, 1}, {1, limb + 1}, 1, 1}, false},
        {"r b beyond", {{1, limb + 1}, {limb + 1, 1}, -1, 1}, false},
        {"b s just within", {{1, limb + 1}, {1, limb - 1}, 1, 1}, true},
        {"b s beyond", {{1, limb + 1}, {1, limb + 3}, 1, 1}, false},
        {"the common factor just within",
         {{1, prime * ((Integer(1) << 32) - 1)}, {-1, prime * ((Integer(1) << 32) + 1)}, 1, 1}, true},
        {"the common factor beyond",
         {{1, prime * ((Integer(1) << 32) + 1)}, {1, prime * ((Integer(1) << 32) + 3)}, 1, 1}, false},
        {"two limbs, cancelled across the product",
         {{(Integer(1) << 127) - 1, limb * 2}, {limb + 1, 3}, -(limb - 1), limb * 4}, true},
        {"a of three limbs", {{twoLimbs, 3}, {1, 3}, 1, 1}, false},
        {"d of three limbs", {{1, 3}, {1, twoLimbs + 1}, 1, 1}, false},
        {"p of three limbs", {{1, 3}, {1, 3}, twoLimbs + 1, 1}, false},
    };
    for (const Case& c : cases) {
        const std::string got = SumInWords(c.sum);
        if (c.inWords)
            EXPECT_EQ(got, Expected(c.sum)) << c.name;
        else
            EXPECT_EQ(got, "left") << c.name;
    }
}

// Random entries around the word and the two-limb borders: every entry
// taken in words is the sum in lowest terms, and both kinds occur.
TEST(AddEntryMultipleInWords, RandomEntriesAgreeWithRationals)
{
    std::mt19937_64 random(128);
    const auto number = [&random]() {
        Integer x = (Integer(random()) << 64 | random()) >> static_cast<unsigned>(60 + random() % 68);
        for (int f : {2, 3, 5}) while (random() % 3 == 0) x *= f;
        return Integer(x % twoLimbs + 1);
    };
    const auto signedNumber = [&]() { return random() % 2 ? number() : Integer(-number()); };
    const auto inLowestTerms = [&]() {
        Integer numerator = random() % 8 == 0 ? Integer(0) : signedNumber(), denominator = number();
        if (!numerator.is_zero()) {
            const Integer g = mp::gcd(mp::abs(numerator), denominator);
            numerator /= g;
            denominator /= g;
        }
        return Fraction{numerator, denominator};
    };
    int inWords = 0, left = 0;
    for (int i = 0; i < 3000; ++i) {
        const Fraction factor = inLowestTerms();
        if (factor.numerator.is_zero()) continue;
        const EntrySum sum{inLowestTerms(), inLowestTerms(), factor.numerator, factor.denominator};
        if (sum.other.numerator.is_zero()) continue;
        const std::string got = SumInWords(sum);
        if (got == "left") {
            ++left;
            continue;
        }
        ++inWords;
        EXPECT_EQ(got, Expected(sum)) << "random entry " << i;
    }
    EXPECT_GT(inWords, 300);
    EXPECT_GT(left, 300);
}

}  // namespace
}  // namespace lingls::test
