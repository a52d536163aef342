#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "run_support.h"

namespace lingls::test {
namespace {

const std::string question =
    "Frage: Die Koeffizienten sind sehr groß.\nDie Ergebnisse werden ungenau.\nSoll eine Berechnung erfolgen ?";

std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// The first printout of a run whose matrix has these rows.
struct Printed {
    RecordingHost host{""};
    Calculation run;
    detail::RunStages stages{run, host};

    explicit Printed(const std::vector<std::vector<Fraction>>& rows)
    {
        stages.System() = SystemOf(rows);
        stages.PrintMatrix();
    }
};

TEST(PrintMatrix, CellsOfAllKinds)
{
    // a zero fraction prints as the whole number 0
    const Printed p({{{0, 5}, {-4, 1}, {-3, 2}}, {{3, 2}, {1, 1}, {12, 1}}});
    EXPECT_EQ(p.run.ProtocolText(),
              "\n"
              "               3\n"
              "    0  - 4   - -\n"
              "               2\n"
              "\n"
              "    3           \n"
              "    -    1    12\n"
              "    2           \n");
    EXPECT_EQ(p.stages.ColumnWidth(), 2);
    EXPECT_TRUE(p.host.Dialogs().empty());
}

// Numbers of every length up to the question, each in its place: a whole
// number with its sign, a fraction with its bar.
TEST(PrintMatrix, NumbersOfEveryLength)
{
    const std::string digits = "1234567890123456789012345";
    for (std::size_t n = 1; n <= digits.size(); ++n) {
        const std::string whole = digits.substr(0, n), denominator(n, '9');
        const Printed p({{{-Integer(whole), 1}, {Integer(whole), Integer(denominator)}}});
        const std::string blanks(n, ' ');
        EXPECT_EQ(p.run.ProtocolText(), "\n    " + blanks + "    " + whole + "\n  - " + whole + "    " + std::string(n, '-') +
                                          "\n    " + blanks + "    " + denominator + "\n")
            << n;
        EXPECT_TRUE(p.host.Dialogs().empty()) << n;
    }
}

struct Step {
    const char* name;
    std::function<void(EquationSystem&)> apply;
};

// The printout of a run that starts with this matrix.  Once the question
// has been asked (after which a run prints every column in full), a fresh
// run asks it again in its first printout, so its second one counts.
std::string FreshPrintout(const EquationSystem& system, bool asked)
{
    RecordingHost host("");
    Calculation fresh;
    detail::RunStages stages(fresh, host);
    stages.System() = system;
    stages.PrintMatrix();
    if (!asked) return fresh.ProtocolText();
    const std::size_t start = fresh.ProtocolText().size();
    stages.PrintMatrix();
    return fresh.ProtocolText().substr(start);
}

// Applies each step to the run's matrix and prints it: every printout must
// read as that of a fresh run with the same matrix, and each step must show.
void ExpectFreshPrintouts(Calculation& run, detail::RunStages& stages, const std::vector<Step>& steps, bool asked = false)
{
    EquationSystem& system = stages.System();
    std::string previous = run.ProtocolText();
    for (const Step& step : steps) {
        step.apply(system);
        const std::size_t start = run.ProtocolText().size();
        stages.PrintMatrix();
        const std::string printout = run.ProtocolText().substr(start);
        EXPECT_EQ(printout, FreshPrintout(system, asked)) << step.name;
        EXPECT_NE(printout, previous) << step.name << " changes nothing that shows";
        previous = printout;
    }
}

// A printout copies the lines of every row that has not changed since the
// last one, so each operation on the matrix must renew the stamps of the rows
// it changes, and of a changed row formats only the entries that changed:
// after every step the printout reads as the first printout of a run that
// has the same matrix.
TEST(PrintMatrix, AfterEveryRowOperationAsAFreshPrintout)
{
    RecordingHost host("");
    Calculation run;
    detail::RunStages stages(run, host);
    stages.System() = SystemOf({
        {{2, 1}, {-1, 3}, {5, 1}, {6, 4}},
        {{0, 1}, {4, 1}, {-6, 5}, {Integer("12345678901234567891"), 1}},  // no double is this number
        {{4, 8}, {3, 1}, {0, 1}, {-8, 1}},
    });
    stages.PrintMatrix();
    ExpectFreshPrintouts(run, stages, {
        {"SetEntry", [](EquationSystem& s) { s.SetEntry(2, 2, {-7, 9}); }},
        {"SetEntry widening a column of the other rows", [](EquationSystem& s) { s.SetEntry(1, 2, {123456, 1}); }},
        {"SetEntry narrowing the widest cell of a column", [](EquationSystem& s) { s.SetEntry(1, 2, {12, 1}); }},
        {"ReduceEntry", [](EquationSystem& s) { s.ReduceEntry(1, 4); }},
        {"ReduceRow", [](EquationSystem& s) { s.ReduceRow(3); }},
        {"MultiplyRow", [](EquationSystem& s) { s.MultiplyRow(1, Integer(3), Integer(2)); }},
        {"ReduceMatrix", [](EquationSystem& s) { s.ReduceMatrix(); }},
        {"AddMultipleOfRow", [](EquationSystem& s) { s.AddMultipleOfRow(3, 1, Integer(-1), Integer(2)); }},
        {"ExchangeRows", [](EquationSystem& s) { s.ExchangeRows(1, 3); }},
        // a 0 is as wide as its denominator, which can change while it stays 0
        {"SetEntry 0 over a denominator", [](EquationSystem& s) { s.SetEntry(1, 3, {0, 12345}); }},
        {"SetEntry 0 over another denominator", [](EquationSystem& s) { s.SetEntry(1, 3, {0, 7}); }},
        {"SwitchToDoubles", [](EquationSystem& s) { s.SwitchToDoubles(); }},
        {"MultiplyRow in doubles", [](EquationSystem& s) { s.MultiplyRow(2, 5.0, 3.0); }},
        {"MultiplyRow in doubles widening the denominator of a 0", [](EquationSystem& s) { s.MultiplyRow(1, 1.0, 1000.0); }},
        {"AddMultipleOfRow in doubles", [](EquationSystem& s) { s.AddMultipleOfRow(1, 2, 1.0, 7.0); }},
        {"ReduceRow in doubles", [](EquationSystem& s) { s.ReduceRow(1); }},
        {"ExchangeRows in doubles", [](EquationSystem& s) { s.ExchangeRows(2, 3); }},
    });
    EXPECT_TRUE(host.Dialogs().empty());
}

// A cell of a changed row keeps its texts only while its numerator and
// denominator are the same numbers: each step changes one of them in a way
// that leaves every width as it was, so only the texts tell.
TEST(PrintMatrix, CellsKeepTheirTextsForTheSameNumbersOnly)
{
    RecordingHost host("");
    Calculation run;
    detail::RunStages stages(run, host);
    const Integer twoTo64 = Integer(1) << 64;
    const Integer twoTo65 = Integer(1) << 65;  // both 20 digits with 5 added
    stages.System() = SystemOf({
        {{5, 1}, {3, 7}, {twoTo64 + 5, 1}, {1, 1}},
        {{99, 1}, {99, 99}, {Integer("99999999999999999999"), 1}, {1, 1}},
    });
    stages.PrintMatrix();
    ExpectFreshPrintouts(run, stages, {
        {"the sign", [](EquationSystem& s) { s.SetEntry(1, 1, {-5, 1}); }},
        {"numerator and denominator exchanged", [](EquationSystem& s) { s.SetEntry(1, 2, {7, 3}); }},
        {"the denominator alone", [](EquationSystem& s) { s.SetEntry(1, 2, {7, 4}); }},
        {"the high limb alone", [&](EquationSystem& s) { s.SetEntry(1, 3, {twoTo65 + 5, 1}); }},
        {"the sign of a number of two limbs", [&](EquationSystem& s) { s.SetEntry(1, 3, {-(twoTo65 + 5), 1}); }},
        {"the low limb alone", [&](EquationSystem& s) { s.SetEntry(1, 3, {-(twoTo65 + 6), 1}); }},
        {"from two limbs to one", [&](EquationSystem& s) { s.SetEntry(1, 3, {-Integer("12345678901234567890"), 1}); }},
    });
    EXPECT_TRUE(host.Dialogs().empty());
}

// The rows that did not change are printed anew when a column's width
// changes: with the blanks in front of each of their cells made to fit.
TEST(PrintMatrix, ColumnsWideningAndNarrowingAsAFreshPrintout)
{
    RecordingHost host("");
    Calculation run;
    detail::RunStages stages(run, host);
    stages.System() = SystemOf({
        {{1, 1}, {2, 1}, {-3, 1}, {4, 1}},
        {{5, 1}, {-6, 1}, {7, 8}, {9, 1}},
        {{0, 1}, {1, 1}, {1, 1}, {-1, 1}},
    });
    stages.PrintMatrix();
    const Integer digits25("1234567890123456789012345");
    ExpectFreshPrintouts(run, stages, {
        {"first column wider", [](EquationSystem& s) { s.SetEntry(1, 1, {12345, 1}); }},
        {"last column wider", [](EquationSystem& s) { s.SetEntry(3, 4, {-123456789, 1}); }},
        {"first and last column narrower",
         [](EquationSystem& s) {
             s.SetEntry(1, 1, {1, 1});
             s.SetEntry(3, 4, {-1, 1});
         }},
        {"a denominator widening a middle column", [](EquationSystem& s) { s.SetEntry(2, 3, {7, 8000}); }},
        {"every column wider, by different widths",
         [](EquationSystem& s) {
             s.SetEntry(3, 1, {-12, 1});
             s.SetEntry(3, 2, {123, 4567});
             s.SetEntry(3, 3, {-1234567, 1});
             s.SetEntry(3, 4, {12345678, 9});
         }},
        {"one column wider, the next narrower",
         [](EquationSystem& s) {
             s.SetEntry(3, 2, {1, 1});
             s.SetEntry(3, 3, {-123456789012, 1});
         }},
        {"every column 25 wide",
         [&](EquationSystem& s) {
             for (int c = 1; c <= 4; ++c) s.SetEntry(2, c, {digits25, 1});
         }},
        {"rows 2 and 3 back to one character",
         [](EquationSystem& s) {
             for (int r = 2; r <= 3; ++r)
                 for (int c = 1; c <= 4; ++c) s.SetEntry(r, c, {r, 1});
         }},
        {"the changed row alone narrower", [](EquationSystem& s) { s.SetEntry(1, 1, {-1, 1}); }},
    });
    EXPECT_TRUE(host.Dialogs().empty());
}

// After "Ja" columns can be wider than 35, where the runs of blanks above
// and below a number stop at 35: widths across that border, both ways.
TEST(PrintMatrix, ColumnsAcrossThirtyFiveInDoublesAsAFreshPrintout)
{
    RecordingHost host("");
    Calculation run;
    detail::RunStages stages(run, host);
    const Integer p109 = Integer(1) << 109;  // 33 digits; 2^112 has 34, 2^113 35, 2^117 36
    stages.System() = SystemOf({
        {{p109, 1}, {2, 1}, {-3, 1}, {p109, 1}},
        {{5, 1}, {-6, 1}, {7, 8}, {9, 1}},
        {{1, 1}, {p109, 1}, {1, 1}, {-1, 1}},
    });
    stages.System().SwitchToDoubles();
    stages.PrintMatrix();
    ASSERT_EQ(host.Dialogs().size(), 1u);
    auto times = [](int r, double factor) {
        return [r, factor](EquationSystem& s) {
            s.MultiplyRow(r, factor, 1.0);
            s.ReduceRow(r);
        };
    };
    ExpectFreshPrintouts(run, stages, {
        {"to 34 in the first and last column", times(1, 8)},
        {"to 35", times(1, 2)},
        {"to 36", times(1, 16)},
        {"from 36 to 35", times(1, 1.0 / 16)},
        {"the middle column from 33 to 36, the first and last from 35 to 33",
         [&](EquationSystem& s) {
             times(1, 1.0 / 16)(s);
             times(3, 256)(s);
         }},
        {"from 36 to 33", times(3, 1.0 / 256)},
    }, true);
    EXPECT_EQ(host.Dialogs().size(), 1u);
}

// The question comes in the first row, which then keeps no lines: when it
// has not changed since the printout before, its lines are made for widths
// two changes back, here of the same length as the question's, so that
// only their widths tell.
TEST(PrintMatrix, FirstRowPrintedBeforeTheQuestionLaidOutAgain)
{
    RecordingHost host("");
    Calculation run;
    detail::RunStages stages(run, host);
    EquationSystem& system = stages.System();
    system = SystemOf({
        {{1, 1}, {-1, 1}, {1, 1}, {1, 1}},
        {{Integer("1234567890123"), 1}, {Integer("12345678901234"), 1}, {1, 1}, {1, 1}},
        {{0, 1}, {0, 1}, {1, 1}, {0, 1}},
    });
    system.SwitchToDoubles();
    stages.PrintMatrix();  // widths 13, 14, 1, 1
    auto times = [&](int r, double factor) {
        system.MultiplyRow(r, factor, 1.0);
        system.ReduceRow(r);
    };
    times(2, 0);
    times(3, 1e25);
    stages.PrintMatrix();  // widths 1, 1, 26, 1
    ASSERT_EQ(host.Dialogs().size(), 1u);
    ExpectFreshPrintouts(run, stages, {{"widths 1, 1, 1, 1", [&](EquationSystem&) { times(3, 1e-25); }}}, true);
}

TEST(PrintMatrix, QuestionFromTwentySixCharacters)
{
    struct Case { const char* typed; bool asked; };
    const Case cases[] = {
        {"1234567890123456789012345a = 1\nb = 1", false},
        {"12345678901234567890123456a = 1\nb = 1", true},
        {"a = 1\nb = 12345678901234567890123456", true},
    };
    for (const Case& c : cases) {
        const Outcome o = Solve(c.typed);
        EXPECT_TRUE(o.solved) << c.typed;
        EXPECT_EQ(o.messages, c.asked ? std::vector<std::string>{question} : std::vector<std::string>{}) << c.typed;
    }
}

TEST(PrintMatrix, AnswerNeinEndsTheRun)
{
    const Outcome o = Solve("12345678901234567890123456a + b = 1\na - b = 0", DialogAnswer::No);
    EXPECT_FALSE(o.solved);
    EXPECT_EQ(o.messages, std::vector<std::string>{question});
    EXPECT_EQ(o.sounds, (std::vector<Sound>{Sound::Information, Sound::Error}));
    EXPECT_EQ(o.protocol, failureText);
    EXPECT_EQ(o.solutions, "");
    EXPECT_EQ(o.input, " + 12345678901234567890123456a + 1b = + 1\n\n + 1a - 1b = + 0\n");
    // every row still writes its line breaks, with nothing in between
    EXPECT_EQ(o.protocolText,
              "Lösung mit dem Gauß-Algorithmus:\n\nStelle die Koeffizientenmatrix auf. Reihenfolge der Variablen: "
              "a, b, Konstante.\n\n\n\n\n\n\n\n\n\nIn der letzten Spalte stehen die Lösungen.");
}

TEST(PrintMatrix, AnswerJaOrClosingGoesOn)
{
    for (DialogAnswer answer : {DialogAnswer::Yes, DialogAnswer::Closed}) {
        const Outcome o = Solve("12345678901234567890123456a + b = 1\na - b = 0", answer);
        EXPECT_TRUE(o.solved);
        EXPECT_EQ(o.messages, std::vector<std::string>{question});  // asked once per run
        EXPECT_EQ(o.sounds, (std::vector<Sound>{Sound::Information, Sound::Information}));
    }
}

TEST(PrintMatrix, InterruptedMeasuringKeepsThePartialWidth)
{
    // Column 1 reaches 26 characters in row 1, where the question stops the
    // measuring; row 2 is measured in full (30 characters).
    const Outcome o = Solve("12345678901234567890123456a + b = 1\n123456789012345678901234567890a - b = 0");
    const std::vector<std::string> lines = Lines(o.protocol);
    ASSERT_GT(lines.size(), 10u);
    // lines[4..6] are row 1 of the first printout, lines[8..10] row 2
    EXPECT_EQ(lines[4].size(), 4u + 26 + 5 + 5);
    EXPECT_EQ(lines[8].size(), 4u + 30 + 5 + 5);
}

TEST(PrintMatrix, BarsAreAtMostThirtyFiveDashes)
{
    const Outcome o = Solve("1/123456789012345678901234567890123456a = 1\nb = 1");
    const std::vector<std::string> lines = Lines(o.protocol);
    ASSERT_GT(lines.size(), 6u);
    EXPECT_EQ(lines[5].substr(0, 4 + 35), "    " + std::string(35, '-'));
    EXPECT_EQ(lines[5].size(), lines[4].size() - 1);  // the middle line falls one short
}

// In doubles, after "Ja", a column can be as wide as 35 and wider without a
// question: the digits stand in full, and the blanks above and below them
// stop at 35.
TEST(PrintMatrix, WideNumbersInDoubles)
{
    const std::string digits = "123456789012345678901234567890123456";
    for (std::size_t n = 33; n <= digits.size(); ++n) {
        const std::string number = digits.substr(0, n);
        const Outcome o = Solve("1/" + number + "a = 1\nb = 1");
        char printed[64];
        std::snprintf(printed, sizeof printed, "    %.0f", std::stod(number));
        const std::string wide = printed;
        const std::vector<std::string> lines = Lines(o.protocol);
        const std::size_t blanks = 4 + 1 + 4 + 1 + 4 + std::min<std::size_t>(n, 35);
        int rows = 0;
        for (std::size_t i = 1; i + 1 < lines.size(); ++i) {
            const std::string& middle = lines[i];
            if (middle.size() < wide.size() || middle.compare(middle.size() - wide.size(), wide.size(), wide) != 0)
                continue;
            ++rows;
            EXPECT_EQ(middle.size(), 4 + 1 + 4 + 1 + wide.size()) << n;
            EXPECT_EQ(lines[i - 1], std::string(blanks, ' ')) << n << " above row " << rows;
            EXPECT_EQ(lines[i + 1], std::string(blanks, ' ')) << n << " below row " << rows;
        }
        EXPECT_EQ(rows, 2) << n;  // the two printouts after the first one
    }
}

}  // namespace
}  // namespace lingls::test
