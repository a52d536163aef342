// Exact fractions at every size: the numbers around the limits of doubles
// and 64-bit integers, the 25/26-character limit of the large-coefficient
// question, and the doubles the run goes on with after "Ja".
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calc/number_text.h"
#include "run_support.h"

namespace lingls::test {
namespace {

// An Outcome marks a question with "Frage: ", as it marks an error with "Fehler: ".
const std::string question =
    "Frage: Die Koeffizienten sind sehr groß.\nDie Ergebnisse werden ungenau.\nSoll eine Berechnung erfolgen ?";

// Writes each value with its denominator, so a whole number reads "1/1". A failed run has no
// values and gives an empty list.
std::vector<std::string> Values(const Outcome& o)
{
    std::vector<std::string> values;
    for (const SolutionValue& v : o.result.values) values.push_back(v.numerator + "/" + v.denominator);
    return values;
}

TEST(ExactFractions, AroundTheLimitsOfDoublesAndLongs)
{
    struct Case {
        const char* name;
        const char* typed;
        DialogAnswer answer;
        // asked tells whether the question about large coefficients comes, exact whether the
        // values are still true fractions at the end; exact is compared for solved runs only.
        bool solved, asked, exact;
        std::vector<std::string> values;
        const char* solutions;
        const char* inFirstPrintout;  // a number as the first printout shows it
    };
    // With a = b, 9007199254740993a + b = 1 gives the denominator 9007199254740994; a detour
    // through doubles would have turned the coefficient into 9007199254740992 first. A number of
    // 25 characters passes without a question, one of 26 brings it, and after "Ja" the coefficient
    // is the exact value of its nearest double, 12345678901234568244756480. For the ties,
    // 3/20000000000 is 1.5 units of the tenth place and goes to 2, while 1/20000000000 is half a
    // unit and goes to 0.
    const Case cases[] = {
        {"2^53 - 1", "9007199254740991a = 1\nb = 1", DialogAnswer::Yes, true, false, true,
         {"1/9007199254740991", "1/1"}, "a = 0.0000000000\n\nb = 1", "9007199254740991"},
        {"2^53 + 1, which no double holds", "9007199254740993a + b = 1\na - b = 0", DialogAnswer::Yes, true, false,
         true, {"1/9007199254740994", "1/9007199254740994"}, "a = 0.0000000000\n\nb = 0.0000000000",
         "9007199254740993"},
        {"2^64 + 1 and 2^64 - 1", "18446744073709551617a = 1\nb = 18446744073709551615", DialogAnswer::Yes, true,
         false, true, {"1/18446744073709551617", "18446744073709551615/1"},
         "a = 0.0000000000\n\nb = 18446744073709551615", "18446744073709551617"},
        {"products past 2^64 that cancel", "2/4294967311 a + 5b = 2\n8a + 8/4294967279 b = 8", DialogAnswer::Yes,
         true, false, true, {"92233720317008149223/92233720325598083843", "36893488121649298980/92233720325598083843"},
         "a = 0.9999999999\n\nb = 0.3999999999", "4294967311"},
        {"25 characters", "1234567890123456789012345a = 1\nb = 1", DialogAnswer::Yes, true, false, true,
         {"1/1234567890123456789012345", "1/1"}, "a = 0.0000000000\n\nb = 1", "1234567890123456789012345"},
        {"26 characters, Ja: doubles from there on", "12345678901234567890123456a = 1\nb = 1", DialogAnswer::Yes,
         true, true, false, {"1/12345678901234568244756480", "1/1"}, "a = 0.0000000000\n\nb = 1",
         "12345678901234567890123456"},
        {"26 characters, Nein", "12345678901234567890123456a = 1\nb = 1", DialogAnswer::No, false, true, true, {},
         "", nullptr},
        {"a decimal beyond the digits of a double", "3a = 10000000000000000000001\nb = 1", DialogAnswer::Yes, true,
         false, true, {"10000000000000000000001/3", "1/1"}, "a = 3333333333333333333333.6666666667\n\nb = 1",
         "10000000000000000000001"},
        {"ten places, a tie rounds to even (down)", "20000000000a = 1\nb = 1", DialogAnswer::Yes, true, false, true,
         {"1/20000000000", "1/1"}, "a = 0.0000000000\n\nb = 1", nullptr},
        {"ten places, a tie rounds to even (up)", "20000000000a = 3\nb = 1", DialogAnswer::Yes, true, false, true,
         {"3/20000000000", "1/1"}, "a = 0.0000000002\n\nb = 1", nullptr},
        {"a negative number that rounds to zero has no sign", "20000000000a = - 1\nb = 1", DialogAnswer::Yes, true,
         false, true, {"-1/20000000000", "1/1"}, "a = 0.0000000000\n\nb = 1", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Outcome o = Solve(c.typed, c.answer);
        EXPECT_EQ(o.solved, c.solved);
        // The list must match as a whole, so neither a solved run nor a "Nein" may add a message
        // of its own.
        EXPECT_EQ(o.messages, c.asked ? std::vector<std::string>{question} : std::vector<std::string>{});
        EXPECT_EQ(Values(o), c.values);
        EXPECT_EQ(o.solutions, c.solutions);
        if (c.solved) {
            EXPECT_EQ(o.result.exact, c.exact);
        } else {
            EXPECT_EQ(o.protocol, failureText);
        }
        if (c.inFirstPrintout != nullptr) {
            // The first printout ends where the first multiplication step is announced. Without
            // such a step the search gives npos, and substr takes the whole protocol.
            const std::size_t second = o.protocol.find("\nDurch Multiplikation");
            EXPECT_NE(o.protocol.substr(0, second).find(c.inFirstPrintout), std::string::npos);
        }
    }
}

TEST(ExactFractions, AfterJaEveryLaterPrintoutShowsTheDoubles)
{
    const Outcome o = Solve("12345678901234567890123456a = 1\nb = 1");
    const std::size_t first = o.protocol.find("\nDurch Multiplikation");
    // This must stop the test: a search that starts at npos finds nothing, and the last check
    // below would then pass without having looked at any text.
    ASSERT_NE(first, std::string::npos);
    // the printout in which the question came shows the number as typed ...
    EXPECT_NE(o.protocol.substr(0, first).find("12345678901234567890123456"), std::string::npos);
    // ... and the next step multiplies by the nearest double
    EXPECT_NE(o.protocol.find("Zeile mit 1/12345678901234568244756480 wird", first), std::string::npos);
    EXPECT_EQ(o.protocol.find("12345678901234567890123456", first), std::string::npos);
}

// After "Ja" the run computes in doubles, but its verdict stays exact: "nicht
// lösbar" exactly for a singular system, and doubles that lose a pivot of a
// regular system, or stop being numbers, end the run with their own message.
TEST(ExactFractions, AfterJaTheVerdictIsExact)
{
    // 300 nines still fit into a double, but a product of two such numbers is near 10^600 and
    // becomes infinite; the difference of two infinities is nan.
    const std::string nines(300, '9');
    const std::string notSolvable = "Fehler: Das Gleichungssystem ist nicht lösbar.";
    const std::string tooLarge = "Fehler: Die Zahlen sind zu groß für die Rechnung mit Dezimalzahlen.";
    struct Case {
        const char* name;
        std::string typed;
        bool solved;
        std::string verdict;  // the message after the question, if any
    };
    // In the first case the upper line is three times the lower one, constants included, so
    // solutions exist; "nicht lösbar" covers this too. In the second the determinant is 2 *
    // 5000000000000000000000024 - 10000000000000000000000047 = 1, far less than the gap between
    // doubles near 10^25. In the fourth the third line is the sum of the other two on the left,
    // but 1 more on the right. Its coefficients have at most 14 digits, so the question comes only
    // after the numbers have grown.
    const Case cases[] = {
        {"singular: the doubles left -536870912 as a pivot",
         "6x + 10000000000000000000000041y = 6\n2x + 3333333333333333333333347y = 2", false, notSolvable},
        {"regular: the doubles lost the pivot",
         "2x + 10000000000000000000000047y = 3\nx + 5000000000000000000000024y = 4", false, tooLarge},
        {"regular: the doubles overflow to nan", nines + "a + " + nines + "b = 1\n" + nines + "a - b = " + nines,
         false, tooLarge},
        {"singular, the question in a later printout",
         "5495211134021a + 7308197941401b + 5384918328180c = 1913320391253\n"
         "3761238342203a + 7537426440438b + 7696913036712c = 2793336797544\n"
         "9256449476224a + 14845624381839b + 13081831364892c = 4706657188798",
         false, notSolvable},
        {"regular and well-behaved", "12345678901234567890123456a + b = 1\na - b = 0", true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Outcome o = Solve(c.typed);
        // The question comes first in every case, and a verdict, where there is one, is the only
        // message after it.
        std::vector<std::string> messages{question};
        if (!c.verdict.empty()) messages.push_back(c.verdict);
        EXPECT_EQ(o.messages, messages);
        EXPECT_EQ(o.solved, c.solved);
        EXPECT_EQ(o.sounds.back(), c.solved ? Sound::Information : Sound::Error);
        // Values that stopped being numbers may end the run, but must not appear in any text the
        // user sees.
        EXPECT_EQ(o.protocol.find("nan"), std::string::npos);
        EXPECT_EQ(o.solutions.find("nan"), std::string::npos);
        EXPECT_EQ(o.solutions.find("inf"), std::string::npos);
    }
}

TEST(FixedText, ExactRationalsRoundToTenPlacesTiesToEven)
{
    struct Case { const char* numerator; const char* denominator; const char* text; };
    // A sign survives only if a digit does: -1/20000000000 is half a unit of the tenth place and
    // rounds to a plain zero, -1/10000000000 is a whole unit and keeps its minus.
    const Case cases[] = {
        {"1", "3", "0.3333333333"}, {"2", "3", "0.6666666667"}, {"-2", "3", "-0.6666666667"},
        {"1", "20000000000", "0.0000000000"}, {"3", "20000000000", "0.0000000002"},
        {"-1", "20000000000", "0.0000000000"}, {"-1", "10000000000", "-0.0000000001"},
        {"1000", "3", "333.3333333333"}, {"123456789012345678901234567", "2", "61728394506172839450617283.5000000000"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FixedText(Integer(c.numerator), Integer(c.denominator), 10), c.text) << c.numerator << "/" << c.denominator;
}

TEST(NearestDouble, RoundsToNearestWithTiesToEven)
{
    struct Case { const char* number; double nearest; };
    // Above 2^53 doubles are 2 apart, so 9007199254740993 lies midway between ...992 and ...994
    // and goes down, while 9007199254740995 lies between ...994 and ...996 and goes up; each time
    // the even mantissa wins. 36893488147419103233 is 2^65 + 1, just above a double and far from a
    // tie.
    const Case cases[] = {
        {"9007199254740993", 9007199254740992.0},   // a tie: to the even mantissa
        {"9007199254740995", 9007199254740996.0},   // a tie: to the even mantissa
        {"-9007199254740993", -9007199254740992.0},
        {"18446744073709551617", 18446744073709551616.0},
        {"12345678901234567890123456", 12345678901234567890123456.0},
        {"36893488147419103233", 36893488147419103232.0},
        {"10000000000000000905969664", 1e25},  // the double's exact value  // 2^65 + 1: the sticky bit is all that is left
    };
    for (const Case& c : cases) EXPECT_EQ(NearestDouble(Integer(c.number)), c.nearest) << c.number;
}

}  // namespace
}  // namespace lingls::test
