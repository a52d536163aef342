/*
 * Checks how typed equations are analysed: which messages a faulty text brings, which matrix
 * entries a sound one gives, and how a single term becomes a fraction. Most tests send a text
 * through Solve and compare the whole Outcome. The others build RunStages on a RecordingHost, or
 * use Analysed, to stop after one stage and look at its result. Messages in an Outcome carry the
 * prefix "Fehler: "; the dialog texts taken straight from the host do not.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calc/examples.h"
#include "run_support.h"

namespace lingls::test {
namespace {

using Messages = std::vector<std::string>;

// A faulty line with a companion line, so that the counts agree.
struct FaultCase {
    const char* typed;
    Messages messages;
    // False suits the faults found once the text has been normalised; a case that ends before that
    // must pass true.
    bool inputKeepsTypedText = false;  // else the field shows the normalised text
};

// Checks all that a failed run leaves behind: the messages in their order, the failure text as
// protocol, no solutions, the input field and the sounds. The typed text goes with each check,
// because one call site serves a whole table.
void ExpectFailure(const FaultCase& c)
{
    const Outcome o = Solve(c.typed);
    EXPECT_FALSE(o.solved) << c.typed;
    EXPECT_EQ(o.messages, c.messages) << c.typed;
    EXPECT_EQ(o.protocol, failureText) << c.typed;
    EXPECT_EQ(o.solutions, "") << c.typed;
    if (c.inputKeepsTypedText) {
        EXPECT_EQ(o.input, c.typed);
    } else {
        // Normalised lines are parted by an empty line, so the first line break must also begin
        // the first double one. For "3a + b = 1\n\n\na + a = b" the field starts with " + 3a + 1b
        // = + 1\n\n", and both searches give 16.
        EXPECT_NE(o.input, c.typed);
        EXPECT_EQ(o.input.find("\n\n"), o.input.find('\n')) << "display text expected for " << c.typed;
    }
    // one error sound for each message, then the failure sound
    EXPECT_EQ(o.sounds, std::vector<Sound>(c.messages.size() + 1, Sound::Error)) << c.typed;
}

TEST(AnalyseEquations, CountingReports)
{
    // A single equation such as "3a = 6" is refused as incomplete. "xy = 1" is a single line as
    // well but gets the message about its name, so the names are judged before the number of
    // lines.
    const FaultCase cases[] = {
        {"", {"Fehler: Bitte vollständige Gleichungen eingeben !"}, true},
        {" \n\n  \n", {"Fehler: Bitte vollständige Gleichungen eingeben !"}, true},
        {"3a = 6", {"Fehler: Bitte vollständige Gleichungen eingeben !"}, true},
        {"x + y = 1\nx - y = 1\nx + 2y = 0", {"Fehler: Mehr Gleichungen als Variablen."}, true},
        {"x + y + z = 1\nx - y = 0", {"Fehler: Mehr Variablen als Gleichungen."}, true},
        {"3A + b = 1\na - b = 0", {"Fehler: Unzulässiges Zeichen."}, true},
        {"3a+-2b=1\na-b=0", {"Fehler: Doppelte Vorzeichen +- sind unzulässig."}, true},
        {"xy = 1", {"Fehler: Variablennamen aus mehreren Buchstaben sind unzulässig:\nxy"}, true},
    };
    for (const FaultCase& c : cases) ExpectFailure(c);
}

// Here the line number in the message matters: it counts equations, not typed lines, so empty
// lines between two equations do not raise it.
TEST(AnalyseEquations, EquationReports)
{
    // A variable is counted over both sides of its line, and so are constants: in "5 + 3a = 0" the
    // 0 is the second one. A quoted term from the right side has its sign turned, as it would
    // stand on the left: "3a = 1,2,3b" is quoted as "- 1,2,3b". The colon after "Koeffizient"
    // belongs to a number with several commas; a comma inside a fraction, as in "1,5/2a", is
    // quoted without it.
    const FaultCase cases[] = {
        {"3a + 2a = 1\nb = 1", {"Fehler: Variable in Gleichung 1 mehrfach vorhanden."}},
        {"3a = 1 + a\nb = 1", {"Fehler: Variable in Gleichung 1 mehrfach vorhanden."}},
        {"a + a + b + b = 1\na - b = 0",
         {"Fehler: Variable in Gleichung 1 mehrfach vorhanden.", "Fehler: Variable in Gleichung 1 mehrfach vorhanden."}},
        {"= 3a + b\na - b = 1", {"Fehler: Linke Seite fehlt in Gleichung 1."}},
        {"3a + b =\na - b = 1", {"Fehler: Rechte Seite fehlt in Gleichung 1."}},
        {"=\na + b + c = 1\na - b = 0",
         {"Fehler: Linke Seite fehlt in Gleichung 1.", "Fehler: Rechte Seite fehlt in Gleichung 1."}},
        // a missing side skips the line's other checks
        {"a + a =\nb = 1", {"Fehler: Rechte Seite fehlt in Gleichung 1."}},
        {"3a + 2b = 5 -\na - b = 0", {"Fehler: Unzulässiges Vorzeichen am Ende der Gleichung 1."}, true},
        {"3a + b\na - b = 1", {"Fehler: Fehlendes Gleichheitszeichen in Gleichung 1."}},
        {"0a + b = 1\na - b = 0", {"Fehler: Koeffizient 0 in Gleichung 1."}},
        {"0,0a + b = 1\na - b = 0", {"Fehler: Koeffizient 0 in Gleichung 1."}},
        {"0/5a + b = 1\na - b = 0", {"Fehler: Koeffizient 0 in Gleichung 1."}},
        {"5 + 3a = 0\na + b = 1", {"Fehler: Mehrere Konstanten in Gleichung 1."}},
        {"3a + b = 1\n\n\na + a = b", {"Fehler: Variable in Gleichung 2 mehrfach vorhanden."}},
        {"3a = 1,2,3b\na - b = 1", {"Fehler: Unzulässiger Koeffizient: - 1,2,3b in Gleichung 1."}},
        {"1,5/2a + b = 1\na - b = 0", {"Fehler: Unzulässiger Koeffizient + 1,5/2a in Gleichung 1."}},
        {"3a + = 5\na - b = 0", {"Fehler: Fehlender Koeffizient in Gleichung 1."}},
        {"a + b = 1\n3a + = 5 + = 2b", {"Fehler: Fehlender Koeffizient in Gleichung 2.", "Fehler: Fehlender Koeffizient in Gleichung 2."}},
    };
    for (const FaultCase& c : cases) ExpectFailure(c);
}

// Inputs that a plain reading leaves open: each is refused with a message
// that names its equation, or read as if a "+" stood before its number.
TEST(AnalyseEquations, MalformedNumbersAndLines)
{
    // The divisor is judged by its value, so "0/00" is a division by 0 just like "3/0". A comma
    // without digits counts as the number 0 when a variable follows (",a"), but alone on its line
    // it is reported as a sign at the end.
    const FaultCase cases[] = {
        {"1/0a + b = 1\na - b = 0", {"Fehler: Division durch 0 in Gleichung 1."}},
        {"a + b = 3/0\na - b = 0", {"Fehler: Division durch 0 in Gleichung 1."}},
        {"a + b = 1\na - b = 0/00", {"Fehler: Division durch 0 in Gleichung 2."}},
        // a refused term ends the reading of its line
        {"1/0a + 2/0b = 1\na - b = 0", {"Fehler: Division durch 0 in Gleichung 1."}},
        {"1,2,3a + 2/0b = 1\na - b = 0", {"Fehler: Unzulässiger Koeffizient: + 1,2,3a in Gleichung 1."}},
        {"1/2/3a + b = 1\na - b = 0", {"Fehler: Unzulässiger Koeffizient + 1/2/3a in Gleichung 1."}},
        {"3a4b = 1\na - b = 0", {"Fehler: Unzulässiger Koeffizient + 3a4b in Gleichung 1."}},
        {"3a4 + b = 1\na - b = 0", {"Fehler: Unzulässiger Koeffizient + 3a4 in Gleichung 1."}},
        {"/3a + b = 1\na - b = 0", {"Fehler: Unzulässiger Koeffizient + /3a in Gleichung 1."}},
        {"+ = +\na + b + c = 1\na - b = 0", {"Fehler: Unzulässiges Vorzeichen am Ende der Gleichung 1."}, true},
        {"a + b + c = 1\n,\na - b = 0", {"Fehler: Unzulässiges Vorzeichen am Ende der Gleichung 2."}},
        {"a + b = 1\n.", {"Fehler: Unzulässiges Vorzeichen am Ende der Gleichung 2."}},
        {",a + b = 1\na - b = 0", {"Fehler: Koeffizient 0 in Gleichung 1."}},
    };
    for (const FaultCase& c : cases) ExpectFailure(c);
}

TEST(AnalyseEquations, UnsignedNumbersOpeningASideAreRead)
{
    struct Case { const char* typed; const char* solutions; };
    // ",5" is read as 0,5: 0,5a = 3 gives a = 6, then b = 1 - 6 = -5. A slash with nothing before
    // it falls away: "2a = /4" is 2a = 4, so a = 2 and b = 3 - 2 = 1, and "a = /b" means a = b,
    // half of 3 each.
    const Case cases[] = {
        {",5a = 3\na + b = 1", "a = 6\n\nb = -5"},
        {"3a = ,5\na - b = 1", "a = 1/6\n\nb = -5/6"},
        {"3a + ,5b = 1\na - b = 1", "a = 3/7\n\nb = -4/7"},
        {"2a = /4\na + b = 3", "a = 2\n\nb = 1"},
        {"a = /b\na + b = 3", "a = 3/2\n\nb = 3/2"},
        {"a + /b = 4\na - b = 2", "a = 3\n\nb = 1"},
    };
    for (const Case& c : cases) {
        const Outcome o = Solve(c.typed);
        EXPECT_TRUE(o.messages.empty()) << c.typed;
        EXPECT_EQ(o.solutions, c.solutions) << c.typed;
    }
}

// The analysis reads every character of a line: text between the terms
// that no term takes is refused, also where the normal form never has any.
TEST(AnalyseEquations, TextThatNoTermTakesIsRefused)
{
    struct Case { const char* normalised; Messages messages; };
    // In the normal form a term needs its sign: "+ 1b" is read, a bare "1b" is left over and
    // refused. Neighbouring leftovers are quoted as one piece, "3/4 ,", without the blanks around
    // it.
    const Case cases[] = {
        {" + 1a = 1b\n + 1a - 1b = + 0\n", {"Unzulässiger Koeffizient 1b in Gleichung 1."}},
        {" + 1a - 1b = + 0\n + 1a 7 = + 1b\n", {"Unzulässiger Koeffizient 7 in Gleichung 2."}},
        {" + 1a = + 1b 3/4 , \n + 1a - 1b = + 0\n", {"Unzulässiger Koeffizient 3/4 , in Gleichung 1."}},
        {" + 1a . = + 1b\n + 1a - 1b = + 0\n", {"Unzulässiger Koeffizient . in Gleichung 1."}},
        {" + 1a = = + 1b\n + 1a - 1b = + 0\n", {}},  // a second "=" plays no part
    };
    // The text is handed over as if it had been normalised already, both as input and as display
    // text, so that AnalyseEquations runs alone on characters the earlier stage would not produce.
    for (const Case& c : cases) {
        RecordingHost host("");
        Calculation run;
        detail::RunStages stages(run, host);
        stages.SetInputText(c.normalised);
        stages.SetDisplayText(c.normalised);
        EXPECT_EQ(stages.AnalyseEquations(), c.messages.empty()) << c.normalised;
        Messages messages;
        // The host records Windows-1252, while the literals of this file are UTF-8; without the
        // conversion every umlaut would differ.
        for (const auto& dialog : host.Dialogs()) messages.push_back(Utf8FromCp1252(dialog.text));
        EXPECT_EQ(messages, c.messages) << c.normalised;
    }
}

// However many faults a text holds, a run shows at most 25 messages and then
// ends with the failure text; a quoted term stops after 60 characters.
TEST(AnalyseEquations, AtMost25MessagesAndShortQuotes)
{
    // A thousand plus signs, each followed by "=" instead of a term, give far more faults than may
    // be shown.
    std::string emptyTerms = "a";
    for (int i = 0; i < 1000; ++i) emptyTerms += "+=";
    emptyTerms += "1\nb = 2";
    // The first line names each letter from a to z twice, which makes 26 repeated variables, one
    // more than the limit. substr(1) drops the leading plus. The lines "b = 1" to "z = 1" add 25
    // equations, so 26 equations meet 26 variables and the message about the counts stays away.
    std::string everyLetterTwice;
    for (char c = 'a'; c <= 'z'; ++c) everyLetterTwice += std::string("+") + c + "+" + c;
    everyLetterTwice = everyLetterTwice.substr(1) + " = 1";
    for (char c = 'b'; c <= 'z'; ++c) everyLetterTwice += std::string("\n") + c + " = 1";

    struct Case { std::string typed; std::size_t count; std::string first, last; };
    // The 60 characters include the sign and the blank: "- 1" and 57 commas make 60. The ellipsis
    // is added after them.
    const Case cases[] = {
        {"a = 1" + std::string(100000, '+') + "\nb = 2", 25,
         "Doppelte Vorzeichen +++++++++++++++++++++++++… sind unzulässig.", ""},
        {emptyTerms, 25, "Fehlender Koeffizient in Gleichung 1.", "Fehlender Koeffizient in Gleichung 1."},
        {everyLetterTwice, 25, "Variable in Gleichung 1 mehrfach vorhanden.", ""},
        {"3a = 1" + std::string(100, ',') + "5b\na - b = 1", 1,
         "Unzulässiger Koeffizient: - 1" + std::string(57, ',') + "… in Gleichung 1.", ""},
        {std::string(100, 'x') + " = 1\ny = 2", 1,
         "Variablennamen aus mehreren Buchstaben sind unzulässig:\n" + std::string(60, 'x') + "…", ""},
    };
    for (const Case& c : cases) {
        const Outcome o = Solve(c.typed);
        EXPECT_FALSE(o.solved);
        // This has to be an ASSERT: front() and back() below need at least one message.
        ASSERT_EQ(o.messages.size(), c.count) << c.first;
        EXPECT_EQ(o.messages.front(), "Fehler: " + c.first);
        if (!c.last.empty()) {
            EXPECT_EQ(o.messages.back(), "Fehler: " + c.last);
        }
        EXPECT_EQ(o.protocol, failureText);
        EXPECT_EQ(o.sounds, std::vector<Sound>(c.count + 1, Sound::Error)) << c.first;
    }
}

TEST(AnalyseEquations, MatrixRowsOfExampleTwo)
{
    // The columns follow the letters in alphabetical order, with the constants last. The first
    // equation, 3a + 2z = 4,25 - 5y, brings its 5y to the left and gives 3, 5, 2 and 17/4, which
    // is 425/100 reduced.
    Analysed a(Utf8FromCp1252(ExampleText(2)));
    ASSERT_TRUE(a.ok);
    EXPECT_EQ(a.run.System().VariableLetters(), "ayz");
    const std::vector<std::vector<std::string>> rows = {
        {"3/1", "5/1", "2/1", "17/4"}, {"-1/1", "8/1", "-6/1", "-3/1"}, {"2/1", "-7/1", "3/1", "3/2"}};
    // Entry counts rows and columns from 1, the table from 0.
    for (int r = 1; r <= 3; ++r)
        for (int c = 1; c <= 4; ++c) EXPECT_EQ(a.Entry(r, c), rows[r - 1][c - 1]) << r << "," << c;
    // Sorting and changing sides touch the matrix only; the field keeps the terms in the order and
    // on the side where they were typed.
    EXPECT_EQ(Utf8FromCp1252(a.host.Input()),
              " + 3a + 2z = + 4,25 - 5y\n\n - 1a - 6z = - 3 - 8y\n\n + 2a + 3z = + 7y + 3/2\n");
}

TEST(AnalyseEquations, TermsChangeSidesAndUnmentionedVariablesStayZero)
{
    struct Case { std::string typed; int row; std::vector<std::string> entries; };
    // Variables end up on the left and constants on the right, with the sign turned when they
    // cross: "3a + 5 = 2b" becomes 3, -2, -5. With two equals signs, all that follows the first is
    // the right side, so "3a = 2 = b" means 3a - b = 2. In "3a = 0" the column of b holds 0/1.
    const Case cases[] = {
        {"\n y = 1/2x + 6\n\n y = 3/2 x - 4", 1, {"-1/2", "1/1", "6/1"}},
        {"3a + 5 = 2b\na + b = 1", 1, {"3/1", "-2/1", "-5/1"}},
        {"3a + 2b = 1\n3a = 2 = b", 2, {"3/1", "-1/1", "2/1"}},
        {"z + a = 1\nz - a = 3", 2, {"-1/1", "1/1", "3/1"}},
        {Utf8FromCp1252(ExampleText(3)), 3, {"0/1", "0/1", "0/1", "0/1", "3/1", "41/1"}},
        {Utf8FromCp1252(ExampleText(3)), 4, {"0/1", "0/1", "1/1", "0/1", "6/1", "171/2"}},
        {"3a = 0\na - b = 1", 1, {"3/1", "0/1", "0/1"}},
    };
    for (const Case& c : cases) {
        Analysed a(c.typed);
        ASSERT_TRUE(a.ok) << c.typed;
        for (std::size_t j = 0; j < c.entries.size(); ++j)
            EXPECT_EQ(a.Entry(c.row, static_cast<int>(j) + 1), c.entries[j]) << c.typed << " column " << j + 1;
    }
}

TEST(ReadTerm, NumbersBeforeReduction)
{
    struct Case { const char* term; bool variable; double value, numerator, denominator; };
    // The fraction keeps the scale in which it was typed: "4,25" is 425/100, "1.000" is 1000/1000,
    // and "5,", with no digit after the comma, is 5/1. Comma and point mean the same, and the sign
    // goes to the numerator.
    const Case cases[] = {
        {"- 1/2w", true, -0.5, -1, 2}, {"+ 12/5w", true, 2.4, 12, 5}, {"+ 3/2", false, 1.5, 3, 2},
        {"+ 4,25", false, 4.25, 425, 100}, {"+ 4.25", false, 4.25, 425, 100}, {"- 85,5", false, -85.5, -855, 10},
        {"+ ,5", false, 0.5, 5, 10}, {"+ 1.000", false, 1, 1000, 1000}, {"+ 5,", false, 5, 5, 1},
        {"+ 007", false, 7, 7, 1}, {"- 1a", true, -1, -1, 1}, {"+ 28b", true, 28, 28, 1},
    };
    for (const Case& c : cases) {
        RecordingHost host("");
        Calculation run;
        detail::RunStages stages(run, host);
        Fraction f;
        ASSERT_TRUE(stages.ReadTerm(c.term, c.variable, 1, f)) << c.term;
        EXPECT_DOUBLE_EQ(NearestDouble(f.numerator) / NearestDouble(f.denominator), c.value) << c.term;
        // The quotient alone would not tell 425/100 from 17/4, so both parts are compared too.
        EXPECT_DOUBLE_EQ(NearestDouble(f.numerator), c.numerator) << c.term;
        EXPECT_DOUBLE_EQ(NearestDouble(f.denominator), c.denominator) << c.term;
        EXPECT_TRUE(host.Dialogs().empty()) << c.term;
    }
}

TEST(ReadTerm, DecimalNumbersAreExactFractions)
{
    // Scaling the double 0.15 by 100 would give 15.000000000000002.
    struct Case { const char* term; double numerator, denominator; };
    const Case cases[] = {{"+ 0,07", 7, 100}, {"+ 0,15", 15, 100}, {"- 9,99", -999, 100}, {"+ 12,345678", 12345678, 1000000}};
    for (const Case& c : cases) {
        RecordingHost host("");
        Calculation run;
        detail::RunStages stages(run, host);
        Fraction f;
        ASSERT_TRUE(stages.ReadTerm(c.term, false, 1, f));
        // EXPECT_EQ is needed here: EXPECT_DOUBLE_EQ accepts neighbouring doubles and would let
        // 15.000000000000002 pass for 15.
        EXPECT_EQ(NearestDouble(f.numerator), c.numerator) << c.term;
        EXPECT_EQ(NearestDouble(f.denominator), c.denominator) << c.term;
        EXPECT_EQ(NearestDouble(f.numerator) / NearestDouble(f.denominator), c.numerator / c.denominator) << c.term;
    }
}

TEST(ReadTerm, DecimalSingularSystemIsFoundSingular)
{
    // The second left side is twice the first, 0,15 * 2 - 0,3 * 1 = 0, while 5 is not twice 1.
    // Only exact fractions make this difference exactly 0.
    const Outcome o = Solve("0,15a + b = 1\n0,3a + 2b = 5");
    EXPECT_EQ(o.messages, std::vector<std::string>{"Fehler: Das Gleichungssystem ist nicht lösbar."});
    // With a = b the first line is 1,07a = 1, so a = 100/107.
    EXPECT_EQ(Solve("0,07a + b = 1\na - b = 0").solutions, "a = 100/107\n\nb = 100/107");
}

TEST(ReadTerm, NumbersBeyondTheRangeOfDoublesAreRefused)
{
    // The message quotes the term's first 60 characters.
    const std::string huge(310, '9');
    // 310 nines exceed the largest double, about 1.8 * 10^308. In the quotes "+ 1/" and "+ 0,"
    // take 4 of the 60 characters and leave 56 nines; "+ " takes 2 and leaves 58.
    const std::string cut = huge.substr(0, 56) + "…";
    EXPECT_EQ(Solve(huge + "a + b = 1\na - b = 0").messages,
              std::vector<std::string>{"Fehler: Unzulässiger Koeffizient + " + huge.substr(0, 58) + "… in Gleichung 1."});
    EXPECT_EQ(Solve("a + b = 1/" + huge + "\na - b = 0").messages,
              std::vector<std::string>{"Fehler: Unzulässiger Koeffizient + 1/" + cut + " in Gleichung 1."});
    // The value is close to 1, yet the term is refused: the parts of the fraction have to fit, not
    // just their quotient.
    EXPECT_EQ(Solve("a + b = 0," + huge + "\na - b = 0").messages,
              std::vector<std::string>{"Fehler: Unzulässiger Koeffizient + 0," + cut + " in Gleichung 1."});
}

}  // namespace
}  // namespace lingls::test
