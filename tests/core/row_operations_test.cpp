// The exact row sum against Boost's rationals: whichever way the sum is
// formed (cancelled across the product for rows in lowest terms, or whole
// and reduced afterwards), the row it leaves after its reduction is the sum
// in lowest terms, a 0 as 0/1.
#include <gtest/gtest.h>

#include <boost/multiprecision/cpp_int.hpp>

#include <functional>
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

// Row 1 after a step and the reduction that follows it in the elimination,
// against the value that each of its entries had times p/q plus the
// addend's value.
void ExpectRowAfter(EquationSystem system, bool reducedFirst, const std::function<void(EquationSystem&)>& step,
                    const Rational& factor, const std::function<Rational(const EquationSystem&, int)>& addend,
                    const std::string& name)
{
    if (reducedFirst) system.ReduceMatrix();
    std::vector<std::string> want;
    for (int c = 1; c <= system.Columns(); ++c)
        want.push_back(LowestTerms(ValueOf(system.Numerator(1, c), system.Denominator(1, c)) * factor +
                                   addend(system, c)));
    step(system);
    system.ReduceRow(1);
    for (int c = 1; c <= system.Columns(); ++c)
        EXPECT_EQ(Text(system.Numerator(1, c), system.Denominator(1, c)), want[static_cast<std::size_t>(c - 1)])
            << name << ", column " << c << (reducedFirst ? "" : ", not reduced first");
}

// Row 1 plus p/q times row 2, the way the elimination does it.
void ExpectRowSum(const EquationSystem& system, const Integer& p, const Integer& q, bool reducedFirst,
                  const std::string& name)
{
    ExpectRowAfter(
        system, reducedFirst, [&](EquationSystem& s) { s.AddMultipleOfRow(1, 2, p, q); }, 1,
        [&](const EquationSystem& s, int c) { return ValueOf(p, q) * ValueOf(s.Numerator(2, c), s.Denominator(2, c)); },
        name);
}

// Row 1 times p/q.
void ExpectRowProduct(const EquationSystem& system, const Integer& p, const Integer& q, bool reducedFirst,
                      const std::string& name)
{
    ExpectRowAfter(
        system, reducedFirst, [&](EquationSystem& s) { s.MultiplyRow(1, p, q); }, ValueOf(p, q),
        [](const EquationSystem&, int) { return Rational(0); }, name);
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

// Zeros over 1 and over 5, factors that share a divisor with numerators or
// denominators or with both, an entry that becomes 1, and numbers of one,
// two and more limbs; then random rows.
TEST(MultiplyRow, LeavesTheProductInLowestTerms)
{
    const Integer limb = Integer(1) << 64, huge = Integer(1) << 200;
    struct Case {
        const char* name;
        std::vector<Fraction> row;
        Integer p, q;
    };
    const std::vector<Case> cases = {
        {"zeros over 1 and over 5", {{0, 1}, {0, 5}, {3, 4}, {-2, 9}}, -4, 3},
        {"divisors in common across", {{9, 10}, {-5, 6}, {3, 4}, {7, 1}, {-9, 2}}, 10, 9},
        {"one limb against two", {{limb + 1, 3}, {6, limb - 1}, {1, (limb - 1) * 5}, {-(limb * 3), 7}},
         (limb - 1) * 7, limb + 1},
        {"more limbs", {{huge + 1, 3}, {1, huge - 1}, {huge, huge + 3}, {-7, 1}}, huge * 3 - 3, huge + 1},
    };
    for (const Case& c : cases) {
        std::vector<std::vector<Fraction>> rows(c.row.size() - 1);
        rows[0] = c.row;
        const EquationSystem system = SystemOf(rows);
        ExpectRowProduct(system, c.p, c.q, true, c.name);
        ExpectRowProduct(system, c.p, c.q, false, c.name);
    }
    std::mt19937_64 random(27);
    const auto number = [&random]() {
        Integer x = (Integer(random()) << 64 | random()) >> static_cast<unsigned>(random() % 127);
        for (int f : {2, 3, 5}) while (random() % 3 == 0) x *= f;
        return Integer(x + 1);
    };
    for (int i = 0; i < 100; ++i) {
        std::vector<Fraction> row;
        for (int c = 0; c < 6; ++c) row.push_back({random() % 5 == 0 ? Integer(0) : Integer(-number()), number()});
        const EquationSystem system = SystemOf({row, {}, {}, {}, {}});
        const Integer p = random() % 2 ? number() : Integer(-number()), q = number();
        ExpectRowProduct(system, p, q, true, "random row " + std::to_string(i));
        ExpectRowProduct(system, p, q, false, "random row " + std::to_string(i));
    }
}

// Both sides divided by their gcd, at the border of one and two limbs, and
// long numbers divided by a machine word.
TEST(DivideOutGcd, BothDividedByTheirGcd)
{
    const Integer limb = Integer(1) << 64;
    std::vector<std::pair<Integer, Integer>> cases = {
        {6, 4}, {-6, 4}, {7, 7}, {1, limb}, {limb, limb * 3}, {limb * 6, -limb * 4},
        {limb * 12 + 36, 18}, {limb + 1, (limb + 1) * (limb - 1)}, {(limb - 1) * 5, limb - 1},
        {limb * limb * 10, limb * 15}, {(Integer(1) << 127) * 3, Integer(1) << 126},
        // many limbs and a machine word: the top limb of a quotient may become 0
        {limb * limb * limb, Integer(1) << 63}, {-(limb * limb * limb * 5 + 10), 15},
        {(limb * limb * limb * limb - 1) * 3, limb - 1},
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
