/*
 * Runs typed equation systems through Solve and pins the exact German text that comes back, from
 * the elimination steps to the list of solutions. Each test compares parts of the returned
 * Outcome, such as the protocol, the solutions, the reprinted input or the messages. Long
 * printouts are held against files in the golden directory, while Sentences reduces a protocol to
 * its step sentences so that the steps can be checked without the matrices. The tests share no
 * state and may run in any order.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "calc/examples.h"
#include "run_support.h"

namespace lingls::test {
namespace {

// Binary mode keeps the line ends as stored, so the comparison is byte for byte on Windows too. A
// file that cannot be opened gives an empty string, not an exception.
std::string Golden(const std::string& name)
{
    std::ifstream file(std::string(LINGLS_GOLDEN_DIR) + "/" + name, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// Solve takes UTF-8, so the example text is converted from code page 1252 first.
std::string Example(int number) { return Utf8FromCp1252(ExampleText(number)); }

// The lines of the protocol that are sentences (not matrix lines).
std::vector<std::string> Sentences(const std::string& protocol)
{
    std::vector<std::string> sentences;
    std::istringstream lines(protocol);
    // The two patterns cover the numbered form "1. Zeile" and the form "in Zeile 1". The heading
    // that lists the variables and the closing sentence about the last column match neither, so
    // they are dropped.
    for (std::string line; std::getline(lines, line);)
        if (line.find(". Zeile") != std::string::npos || line.find("in Zeile") != std::string::npos)
            sentences.push_back(line);
    return sentences;
}

TEST(Protocol, WholeRunOfExampleOne)
{
    const Outcome o = Solve(Example(1));
    ASSERT_TRUE(o.solved);
    EXPECT_EQ(o.protocol, Golden("example1_protocol.txt"));
    EXPECT_EQ(o.solutions, "x = 10\n\ny = 11");
    EXPECT_EQ(o.input, " + 1y = + 1/2x + 6\n\n + 1y = + 3/2x - 4\n");
    EXPECT_TRUE(o.messages.empty());
    EXPECT_EQ(o.sounds, std::vector<Sound>{Sound::Information});
}

TEST(Protocol, FirstPrintouts)
{
    const std::string heading = "Stelle die Koeffizientenmatrix auf. Reihenfolge der Variablen: ";
    struct Case { int example; const char* letters; const char* golden; };
    const Case cases[] = {{1, "x, y, ", "example1_first_printout.txt"}, {2, "a, y, z, ", "example2_first_printout.txt"}};
    for (const Case& c : cases) {
        const std::string protocol = Solve(Example(c.example)).protocol;
        // The expected text is a prefix of the protocol: title, heading with the variables in
        // column order, then the first matrix. Everything after it is left to the other tests.
        const std::string expected =
            "Lösung mit dem Gauß-Algorithmus:\n\n" + heading + c.letters + "Konstante.\n" + Golden(c.golden) + "\n";
        // A protocol shorter than the prefix is no error for substr; it returns what there is and
        // the comparison fails.
        EXPECT_EQ(protocol.substr(0, expected.size()), expected) << "example " << c.example;
    }
}

TEST(Protocol, SentencesOfTheSteps)
{
    // The rows start as -1/2x + y = 6 and -3/2x + y = -4. Times -2 the first becomes x - 2y = -12;
    // adding 3/2 of it to the second leaves -2y = -22, which times -1/2 gives y = 11. Adding twice
    // that to the first gives x = 10.
    EXPECT_EQ(Sentences(Solve(Example(1)).protocol), (std::vector<std::string>{
        "Durch Multiplikation der 1. Zeile mit -2 wird das Diagonalelement zu 1 gemacht.",
        "Mit der 1. Zeile werden alle anderen Zeilen in der 1. Spalte auf 0 gebracht.",
        "Zur 2. Zeile wird das 3/2 fache der 1. Zeile addiert.",
        "Durch Multiplikation der 2. Zeile mit -1/2 wird das Diagonalelement zu 1 gemacht.",
        "Mit der 2. Zeile werden alle anderen Zeilen in der 2. Spalte auf 0 gebracht.",
        "Zur 1. Zeile wird das 2 fache der 2. Zeile addiert.",
    }));

    const std::vector<std::string> example2 = Sentences(Solve(Example(2)).protocol);
    // A selection of the sentences, each searched for anywhere in the list, so their order is not
    // checked here.
    for (const char* sentence : {
             "Durch Multiplikation der 1. Zeile mit 1/3 wird das Diagonalelement zu 1 gemacht.",
             "Zur 2. Zeile wird das 1 fache der 1. Zeile addiert.",
             "Zur 3. Zeile wird das -2 fache der 1. Zeile addiert.",
             "Zur 1. Zeile wird das -5/3 fache der 2. Zeile addiert.",
             "Durch Multiplikation der 3. Zeile mit -29/117 wird das Diagonalelement zu 1 gemacht.",
         })
        EXPECT_NE(std::find(example2.begin(), example2.end(), sentence), example2.end()) << sentence;

    // The columns run x, y, z, and the first equation has no x, so its diagonal field is 0. The
    // second row brings a 1 there, which is why the next sentence finds nothing to multiply.
    const std::vector<std::string> exchange = Sentences(Solve("y + z = 3\nx + y = 3\nx + z = 4").protocol);
    ASSERT_GE(exchange.size(), 2u);
    EXPECT_EQ(exchange[0], "Da das Diagonalenfeld in der 1. Zeile 0 ist, tausche die 1. und die 2. Zeile.");
    EXPECT_EQ(exchange[1], "Das Diagonalelement in Zeile 1 ist bereits 1.");
}

TEST(Protocol, SolutionsOfTheExamples)
{
    EXPECT_EQ(Solve(Example(1)).solutions, "x = 10\n\ny = 11");
    EXPECT_EQ(Solve(Example(2)).solutions, "a = 1/2\n\ny = 1/4\n\nz = 3/4");
    // Solutions are listed alphabetically, and the letters may have gaps: this one goes from u to
    // w.
    EXPECT_EQ(Solve(Example(3)).solutions, "u = -94/5\n\nw = -5\n\nx = 7/2\n\ny = 19/6\n\nz = 41/3");
    EXPECT_EQ(Solve(Example(4)).solutions, "a = 1\n\nb = 2\n\nc = 3\n\nd = 4\n\ne = 5\n\nf = 6");
}

TEST(Protocol, SolutionTexts)
{
    struct Case { const char* typed; const char* solutions; };
    // The solutions decide between fractions and decimals, not the typed numbers: 1234 still gives
    // a = 617 and b = 1/2. A solution of 1000 turns 1/2 into 0.5000000000, while 999 leaves it a
    // fraction. The numerator counts too, as x = 1000/3 shows, and whole numbers stay without
    // decimals.
    const Case cases[] = {
        {"x + y = 0\nx - y = 1", "x = 1/2\n\ny = -1/2"},
        {"2a = 1234\nb = 1/2", "a = 617\n\nb = 1/2"},
        {"3x + 3y = 1001\n3x - 3y = 999", "x = 333.3333333333\n\ny = 0.3333333333"},
        {"2a = 1\nb = 1000", "a = 0.5000000000\n\nb = 1000"},
        {"2a = 1\nb = 999", "a = 1/2\n\nb = 999"},
        {"z + a = 1\nz - a = 3", "a = -1\n\nz = 2"},
        {"a + b = -0\na - b = 0", "a = 0\n\nb = 0"},
        {"a + b = 0/5\na - b = 0/5", "a = 0\n\nb = 0"},
        {"3a = 0\na - b = 1", "a = 0\n\nb = -1"},
    };
    for (const Case& c : cases) {
        const Outcome o = Solve(c.typed);
        EXPECT_TRUE(o.messages.empty()) << c.typed;
        EXPECT_EQ(o.solutions, c.solutions) << c.typed;
    }
}

TEST(Protocol, NoMinusZeroAnywhere)
{
    for (const char* typed : {"a + b = -0\na - b = 0", "a + b = 0/5\na - b = 0/5", "-a - b = 0\na - b = -0"}) {
        const Outcome o = Solve(typed);
        // Both spellings are needed: sentences write a negative number as "-1", matrix lines put a
        // space after the sign, as in "- 1".
        EXPECT_EQ(o.protocol.find("-0"), std::string::npos) << typed;
        EXPECT_EQ(o.protocol.find("- 0"), std::string::npos) << typed;
    }
}

TEST(Protocol, NotSolvable)
{
    const Outcome o = Solve("x + y = 1\n2x + 2y = 3");
    EXPECT_FALSE(o.solved);
    EXPECT_EQ(o.messages, std::vector<std::string>{"Fehler: Das Gleichungssystem ist nicht lösbar."});
    // After a failure protocol holds the fixed failure text, while protocolText still has the
    // steps made up to that point.
    EXPECT_EQ(o.protocol, failureText);
    EXPECT_EQ(o.solutions, "");
    // The reprinted input writes out every sign and coefficient, so "x + y = 1" becomes " + 1x +
    // 1y = + 1".
    EXPECT_EQ(o.input, " + 1x + 1y = + 1\n\n + 2x + 2y = + 3\n");
    EXPECT_EQ(o.sounds, (std::vector<Sound>{Sound::Error, Sound::Error}));
    // Taking the first row twice from the second leaves 0 0 1, that is 0 = 1. No row is left below
    // to exchange with, so the second row is exchanged with itself.
    EXPECT_EQ(Sentences(o.protocolText), (std::vector<std::string>{
        "Das Diagonalelement in Zeile 1 ist bereits 1.",
        "Mit der 1. Zeile werden alle anderen Zeilen in der 1. Spalte auf 0 gebracht.",
        "Zur 2. Zeile wird das -2 fache der 1. Zeile addiert.",
        "Da das Diagonalenfeld in der 2. Zeile 0 ist, tausche die 2. und die 2. Zeile.",
    }));
    // after the exchange the unchanged matrix is printed once more, then the run stops
    const std::string blank(15, ' ');
    const std::string exchange = "tausche die 2. und die 2. Zeile.\n";
    const std::size_t at = o.protocolText.find(exchange);
    // Must stop the test here, since adding a length to npos would wrap round to a small position.
    ASSERT_NE(at, std::string::npos);
    // The rest is compared up to its very end, so a further step after the last matrix would fail
    // the test. The closing sentence is there even though no solution was found.
    EXPECT_EQ(o.protocolText.substr(at + exchange.size()),
              "\n" + blank + "\n    1    1    1\n" + blank + "\n\n" + blank + "\n    0    0    1\n" + blank +
                  "\n\nIn der letzten Spalte stehen die Lösungen.");
}

// Rows 1 and 2 both have 0 in the column of a, so the search passes over row 2 and ends at row 3.
// After the exchange the rows are a + b + c = 3, b = 2 and b + c = 1.
TEST(Protocol, ExchangeTakesTheLastRowUntested)
{
    const Outcome o = Solve("b + c = 1\nb = 2\na + b + c = 3");
    ASSERT_TRUE(o.solved);
    EXPECT_EQ(Sentences(o.protocol)[0], "Da das Diagonalenfeld in der 1. Zeile 0 ist, tausche die 1. und die 3. Zeile.");
    EXPECT_EQ(o.solutions, "a = 2\n\nb = 2\n\nc = -1");
}

TEST(Protocol, ZeroEntriesAreSkipped)
{
    // column 1 of row 2 is 0 already: no sentence for that row
    const std::vector<std::string> sentences = Sentences(Solve("2a + b = 3\n3b = 3").protocol);
    // The sentence announcing the clearing of column 1 appears all the same, although no addition
    // follows it.
    EXPECT_EQ(sentences, (std::vector<std::string>{
        "Durch Multiplikation der 1. Zeile mit 1/2 wird das Diagonalelement zu 1 gemacht.",
        "Mit der 1. Zeile werden alle anderen Zeilen in der 1. Spalte auf 0 gebracht.",
        "Durch Multiplikation der 2. Zeile mit 1/3 wird das Diagonalelement zu 1 gemacht.",
        "Mit der 2. Zeile werden alle anderen Zeilen in der 2. Spalte auf 0 gebracht.",
        "Zur 1. Zeile wird das -1/2 fache der 2. Zeile addiert.",
    }));
}

TEST(Protocol, MultiplierAndFactorTexts)
{
    struct Case { const char* typed; const char* sentence; };
    // The multiplier is the reciprocal of the diagonal element, so 2/3 gives 3/2. The factor is
    // the entry to be cleared with its sign changed, so 1/2 gives -1/2; a factor of 1 is written
    // out. In the last three cases the first diagonal element is 1 already, which leaves the entry
    // below as typed.
    const Case cases[] = {
        {"-1/3a + b = 1\nb = 1", "Durch Multiplikation der 1. Zeile mit -3 wird das Diagonalelement zu 1 gemacht."},
        {"3a + b = 1\nb = 1", "Durch Multiplikation der 1. Zeile mit 1/3 wird das Diagonalelement zu 1 gemacht."},
        {"-2a + b = 1\nb = 1", "Durch Multiplikation der 1. Zeile mit -1/2 wird das Diagonalelement zu 1 gemacht."},
        {"2/3a + b = 1\nb = 1", "Durch Multiplikation der 1. Zeile mit 3/2 wird das Diagonalelement zu 1 gemacht."},
        {"-a + b = 1\nb = 1", "Durch Multiplikation der 1. Zeile mit -1 wird das Diagonalelement zu 1 gemacht."},
        {"a + b = 1\n-a + 2b = 1", "Zur 2. Zeile wird das 1 fache der 1. Zeile addiert."},
        {"a + b = 1\n1/2a + 2b = 1", "Zur 2. Zeile wird das -1/2 fache der 1. Zeile addiert."},
        {"a + b = 1\n3a + 2b = 1", "Zur 2. Zeile wird das -3 fache der 1. Zeile addiert."},
    };
    for (const Case& c : cases) {
        const std::vector<std::string> sentences = Sentences(Solve(c.typed).protocol);
        EXPECT_NE(std::find(sentences.begin(), sentences.end(), c.sentence), sentences.end()) << c.typed;
    }
}

TEST(Protocol, DiagonalAlreadyOneStillPrints)
{
    const std::string protocol = Solve("a + b = 1\na - b = 0").protocol;
    // The line breaks at both ends make the search match a whole line, and the printout must start
    // right behind it.
    const std::string sentence = "\nDas Diagonalelement in Zeile 1 ist bereits 1.\n";
    const std::size_t at = protocol.find(sentence);
    ASSERT_NE(at, std::string::npos);
    const std::string blank(15, ' ');
    // Every number takes five characters, so the blank lines around a row of three are 15 wide.
    // The matrix is the typed one, unchanged, because this step had nothing to multiply.
    const std::string printout =
        "\n" + blank + "\n    1    1    1\n" + blank + "\n\n" + blank + "\n    1  - 1    0\n" + blank + "\n";
    EXPECT_EQ(protocol.substr(at + sentence.size(), printout.size()), printout);
}

}  // namespace
}  // namespace lingls::test
