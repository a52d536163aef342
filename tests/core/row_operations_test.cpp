// The exact row sum against Boost's rationals: whichever way the sum is
// formed (cancelled across the product for rows in lowest terms, or whole
// and reduced afterwards), the row it leaves after its reduction is the sum
// in lowest terms, a 0 as 0/1.
#include <gtest/gtest.h>

#include <boost/multiprecision/cpp_int.hpp>

#include <random>
#include <string>
#include <vector>

#include "calc/equation_system.h"
#include "run_support.h"

namespace lingls::test {
namespace {

namespace mp = boost::multiprecision;
using Rational = mp::cpp_rational;

Rational ValueOf(const Integer& numerator, const Integer& denominator)
{
    return Rational(mp::cpp_int(numerator.str()), mp::cpp_int(denominator.str()));
}

std::string Text(const Integer& numerator, const Integer& denominator)
{
    return numerator.str() + "/" + denominator.str();
}

std::string LowestTerms(const Rational& value)
{
    return mp::numerator(value).str() + "/" + mp::denominator(value).str();
}

// Row 1 plus p/q times row 2, the way the elimination does it.
void ExpectRowSum(EquationSystem system, const Integer& p, const Integer& q, bool reducedFirst, const std::string& name)
{
    if (reducedFirst) system.ReduceMatrix();
    std::vector<std::string> want;
    for (int c = 1; c <= system.Columns(); ++c)
        want.push_back(LowestTerms(ValueOf(system.Numerator(1, c), system.Denominator(1, c)) +
                                   ValueOf(p, q) * ValueOf(system.Numerator(2, c), system.Denominator(2, c))));
    system.AddMultipleOfRow(1, 2, p, q);
    system.ReduceRow(1);
    for (int c = 1; c <= system.Columns(); ++c)
        EXPECT_EQ(Text(system.Numerator(1, c), system.Denominator(1, c)), want[static_cast<std::size_t>(c - 1)])
            << name << ", column " << c << (reducedFirst ? "" : ", not reduced first");
}

// Entries that meet every branch: zeros over 1 and over other denominators
// (the reduction leaves 0/5 as it is), entries of row 2 that are 0, sums
// that cancel to 0, denominators with and without common factors, numbers
// of one, two and more limbs, and rows whose entries fit machine words or
// just do not.
TEST(AddMultipleOfRow, LeavesTheSumInLowestTerms)
{
    const Integer big = (Integer(1) << 100) + 7, huge = Integer(1) << 200, limb = Integer(1) << 64;
    struct Case {
        const char* name;
        std::vector<Fraction> row1, row2;
        Integer p, q;
    };
    const std::vector<Case> cases = {
        {"zeros over 1 and over 5", {{0, 1}, {0, 5}, {0, 5}, {3, 4}}, {{0, 1}, {0, 1}, {2, 3}, {0, 7}}, -3, 2},
        {"a sum that cancels", {{3, 4}, {1, 6}, {5, 1}, {1, 1}}, {{1, 2}, {1, 9}, {-5, 2}, {2, 1}}, -3, 2},
        {"common factors in every denominator", {{5, 12}, {7, 18}, {1, 6}, {11, 30}},
         {{1, 8}, {5, 27}, {7, 10}, {1, 15}}, 4, 9},
        {"sums that share a factor with the common denominator", {{1, 6}, {1, 10}, {-1, 12}, {5, 14}},
         {{1, 2}, {3, 2}, {1, 4}, {-1, 7}}, 1, 3},
        {"coprime denominators", {{2, 7}, {3, 11}, {-4, 13}, {1, 17}}, {{1, 19}, {2, 23}, {3, 29}, {-5, 31}}, 7,
         37},
        {"two limbs", {{big, 3}, {1, big}, {big * 6, big + 2}, {-5, 1}},
         {{3, big}, {big - 2, 9}, {1, big * 3}, {big, big + 4}}, Integer(-1) * (big + 10), big - 4},
        {"more limbs", {{huge + 1, 3}, {1, huge - 1}, {huge, huge + 3}, {-7, 1}},
         {{3, huge + 1}, {huge - 1, 9}, {1, huge * 3 + 1}, {huge + 5, huge + 7}}, huge * 5 + 1, huge - 3},
        {"at the border of 128 bits",
         {{limb - 1, 1}, {-(limb - 1), 1}, {1, limb + 1}, {1, limb + 1}, {0, 5}, {3, 4}},
         {{1, limb + 1}, {1, limb + 1}, {1, limb - 1}, {1, limb + 3}, {limb - 1, limb + 3}, {0, 7}}, 1, 1},
        {"at the border of 128 bits, with a factor of two limbs",
         {{limb - 1, 1}, {-(limb - 1), 1}, {1, limb + 1}, {1, limb + 1}, {0, 5}, {3, 4}},
         {{1, limb + 1}, {1, limb + 1}, {1, limb - 1}, {1, limb + 3}, {limb - 1, limb + 3}, {0, 7}}, -(limb + 1),
         limb - 1},
        {"machine words against two limbs", {{6, big * 4}, {big * 3, 10}, {1, 12}, {12, 1}},
         {{big * 10, 3}, {5, big * 6}, {big, 18}, {1, 1}}, -2, big * 15},
    };
    for (const Case& c : cases) {
        // as many equations as make every entry a column
        std::vector<std::vector<Fraction>> rows(c.row1.size() - 1);
        rows[0] = c.row1;
        rows[1] = c.row2;
        const EquationSystem system = SystemOf(rows);
        ExpectRowSum(system, c.p, c.q, true, c.name);
        ExpectRowSum(system, c.p, c.q, false, c.name);
    }
}

// The same for random rows in lowest terms and factors that are not.
TEST(AddMultipleOfRow, RandomRowsAgreeWithRationals)
{
    std::mt19937_64 random(26);
    const auto number = [&random](bool allowZero) {
        Integer x = 0;
        const int limbs = static_cast<int>(random() % 3);
        for (int i = 0; i <= limbs; ++i) x = (x << 64) + random();
        x >>= static_cast<unsigned>(random() % 120);
        // small primes in common, so that the parts cancel
        for (int f : {2, 3, 5, 7}) while (random() % 3 == 0) x *= f;
        if (!allowZero && x.is_zero()) x = 1;
        return random() % 2 ? x : Integer(-x);
    };
    const auto row = [&]() {
        std::vector<Fraction> entries;
        for (int c = 0; c < 6; ++c) {
            if (random() % 5 == 0) {
                entries.push_back({0, 1});
                continue;
            }
            const Integer denominator = mp::abs(number(false));
            entries.push_back({number(true), denominator});
        }
        return entries;
    };
    for (int i = 0; i < 200; ++i) {
        const EquationSystem system = SystemOf({row(), row(), {}, {}, {}});
        const Integer p = number(false), q = mp::abs(number(false));
        const std::string name = "random system " + std::to_string(i);
        ExpectRowSum(system, p, q, true, name);
        ExpectRowSum(system, p, q, false, name);
    }
}

// Both sides divided by their gcd, at the border of one and two limbs.
TEST(DivideOutGcd, BothDividedByTheirGcd)
{
    const Integer limb = Integer(1) << 64;
    std::vector<std::pair<Integer, Integer>> cases = {
        {6, 4}, {-6, 4}, {7, 7}, {1, limb}, {limb, limb * 3}, {limb * 6, -limb * 4},
        {limb * 12 + 36, 18}, {limb + 1, (limb + 1) * (limb - 1)}, {(limb - 1) * 5, limb - 1},
        {limb * limb * 10, limb * 15}, {(Integer(1) << 127) * 3, Integer(1) << 126},
    };
    for (auto [a, b] : cases) {
        const Integer g = mp::gcd(mp::abs(a), mp::abs(b));
        const Integer wantA = a / g, wantB = b / g;
        Integer x = a, y = b;
        EXPECT_EQ(DivideOutGcd(x, y), g) << a << ", " << b;
        EXPECT_EQ(x, wantA) << a << ", " << b;
        EXPECT_EQ(y, wantB) << a << ", " << b;
    }
}

}  // namespace
}  // namespace lingls::test
