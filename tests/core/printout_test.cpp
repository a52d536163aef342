#include <gtest/gtest.h>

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

TEST(PrintMatrix, CellsOfAllKinds)
{
    RecordingHost host("");
    Calculation run;
    run.SetHost(host);
    run.system.equationCount = 2;
    run.system.CreateMatrix();
    run.system.SetEntry(1, 1, {0, 5});      // a zero fraction prints as the whole number 0
    run.system.SetEntry(1, 2, {-4, 1});
    run.system.SetEntry(1, 3, {-3, 2});
    run.system.SetEntry(2, 1, {3, 2});
    run.system.SetEntry(2, 2, {1, 1});
    run.system.SetEntry(2, 3, {12, 1});
    run.PrintMatrix();
    EXPECT_EQ(run.protocolText,
              "\n"
              "               3\n"
              "    0  - 4   - -\n"
              "               2\n"
              "\n"
              "    3           \n"
              "    -    1    12\n"
              "    2           \n");
    EXPECT_EQ(run.columnWidth, 2);
    EXPECT_TRUE(host.Dialogs().empty());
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

}  // namespace
}  // namespace lingls::test
