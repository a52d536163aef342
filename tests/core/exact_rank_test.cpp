// The exact rank: what decides "nicht lösbar" once the run computes in doubles.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calc/exact_rank.h"
#include "run_support.h"

namespace lingls::test {
namespace {

// The two largest primes below 2^62, the first ones the rank is taken modulo.
const Integer firstPrime("4611686018427387847");
const Integer secondPrime("4611686018427387817");

Integer Digits(int count, int seed)
{
    Integer number = 0;
    for (int i = 0; i < count; ++i) number = number * 10 + (i * 7 + seed * 3 + 1) % 10;
    return number;
}

TEST(ExactRank, DecidesWhatEveryPrimeAloneCannot)
{
    const Integer big = Digits(300, 1), other = Digits(300, 2), third = Digits(299, 3);
    struct Case {
        const char* name;
        std::vector<std::vector<Fraction>> rows;  // the constant column is left 0
        int rank;
    };
    const Case cases[] = {
        {"zeros", {{{0, 1}, {0, 5}}, {{0, 1}, {0, 1}}}, 0},
        {"regular", {{{1, 2}, {3, 1}}, {{-4, 1}, {5, 7}}}, 2},
        {"a row twice over, fractions", {{{1, 3}, {2, 7}}, {{2, 3}, {4, 7}}}, 1},
        // the determinant is the first prime: 0 modulo it, so the next decides
        {"a determinant that the first prime divides", {{{firstPrime, 1}, {0, 1}}, {{0, 1}, {1, 1}}}, 2},
        {"the determinant of two primes", {{{firstPrime, 1}, {0, 1}}, {{0, 1}, {secondPrime, 1}}}, 2},
        // the first prime divides a denominator and must be skipped: 1 - 1 = 0,
        // and 1/p alone, where that prime would have been the only one needed
        {"a prime as a denominator", {{{1, firstPrime}, {1, 1}}, {{1, 1}, {firstPrime, 1}}}, 1},
        {"a prime as the only denominator", {{{1, firstPrime}, {0, 1}}, {{0, 1}, {1, 1}}}, 2},
        {"300 digits, a row twice over",
         {{{big, 1}, {other, 1}, {third, 1}}, {{-other, 1}, {third, 1}, {big, 1}}, {{big * 3, 1}, {other * 3, 1}, {third * 3, 1}}},
         2},
        {"300 digits, a column a multiple of another",
         {{{big, 1}, {big * 2, 1}, {third, 1}}, {{other, 1}, {other * 2, 1}, {big, 1}}, {{third, 1}, {third * 2, 1}, {other, 1}}},
         2},
        {"300 digits, one off a row multiple",
         {{{big, 1}, {other, 1}, {third, 1}}, {{-other, 1}, {third, 1}, {big, 1}}, {{big * 3, 1}, {other * 3 + 1, 1}, {third * 3, 1}}},
         3},
        {"300-digit denominators", {{{1, big}, {1, other}}, {{third, big}, {third, other}}}, 1},
    };
    for (const Case& c : cases) {
        const EquationSystem system = SystemOf(c.rows);
        EXPECT_EQ(ExactRank(system, system.EquationCount()), c.rank) << c.name;
        EXPECT_EQ(IsSingular(system), c.rank < system.EquationCount()) << c.name;
    }
}

TEST(ExactRank, CountsTheConstantColumnWhenAsked)
{
    // x + y = 1, 2x + 2y = 3: the coefficients have rank 1, with the constants 2
    const EquationSystem system = SystemOf({{{1, 1}, {1, 1}, {1, 1}}, {{2, 1}, {2, 1}, {3, 1}}});
    EXPECT_EQ(ExactRank(system, 2), 1);
    EXPECT_EQ(ExactRank(system, 3), 2);
}

}  // namespace
}  // namespace lingls::test
