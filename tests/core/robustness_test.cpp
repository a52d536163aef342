/*
 * Feeds Solve with random, damaged and very large texts and checks that each run ends in one of
 * two complete states, solved or failed. ExpectConsistent describes these states without knowing
 * the right answer, which makes it usable for generated input. Further tests cover the conversion
 * between UTF-8 and code page 1252, the leading byte order mark, and the independence of the
 * output from the C locale. The locale is the one piece of process-wide state touched here, and
 * its test puts the old one back.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <random>
#include <string>

#include "calc/examples.h"
#include "run_support.h"

namespace lingls::test {
namespace {

// What every run must leave, whatever the input.
void ExpectConsistent(const std::string& typed, const Outcome& o)
{
    // A solved run may still carry messages, but the first must then be a question. In both
    // branches the last sound tells the result, so a run must have made at least one.
    if (o.solved) {
        EXPECT_TRUE(o.messages.empty() || o.messages.front().rfind("Frage: ", 0) == 0) << typed;
        EXPECT_TRUE(o.protocol.ends_with("\nIn der letzten Spalte stehen die Lösungen.")) << typed;
        EXPECT_FALSE(o.solutions.empty()) << typed;
        EXPECT_EQ(o.sounds.back(), Sound::Information) << typed;
    } else {
        EXPECT_FALSE(o.messages.empty()) << typed;
        EXPECT_EQ(o.protocol, failureText) << typed;
        EXPECT_EQ(o.solutions, "") << typed;
        EXPECT_EQ(o.sounds.back(), Sound::Error) << typed;
    }
}

TEST(Robustness, RandomTextsOfTheInputAlphabet)
{
    const std::string alphabet = "abcxyz0123456789+-=,./ \n\n==";
    // The fixed seed gives the same texts on every platform, so a failing text comes up again.
    std::mt19937 random(20261230);
    for (int i = 0; i < 20000; ++i) {
        std::string typed;
        // Lengths run from 0 to 39, so the empty text is among the cases.
        const int length = static_cast<int>(random() % 40);
        for (int k = 0; k < length; ++k) typed += alphabet[random() % alphabet.size()];
        ExpectConsistent(typed, Solve(typed));
    }
}

TEST(Robustness, RandomTextsCloseToEquations)
{
    // Small changes to a proper system: a character replaced, inserted or removed.
    const std::string base = "3a + 1/2b - c = 4,5\n-a + b = 2c\n2,5a - 3/4b + c = -1\n";
    const std::string alphabet = "abc0123456789+-=,./ \n";
    std::mt19937 random(42);
    for (int i = 0; i < 5000; ++i) {
        std::string typed = base;
        // One to three edits on a base of 53 characters, so the text cannot become empty and the
        // remainder by its size is defined.
        for (int edits = 1 + static_cast<int>(random() % 3); edits > 0; --edits) {
            const std::size_t at = random() % typed.size();
            const char c = alphabet[random() % alphabet.size()];
            switch (random() % 3) {
            case 0: typed[at] = c; break;
            case 1: typed.insert(at, 1, c); break;
            default: typed.erase(at, 1);
            }
        }
        ExpectConsistent(typed, Solve(typed));
    }
}

TEST(Robustness, MegabyteTexts)
{
    std::string manyLines;
    while (manyLines.size() < (1u << 20)) manyLines += " 8a - b + 6c + 8d - 4e - 1/2f = 33\n\n";
    // Seven equations in six variables would be enough for this message. The text is refused
    // before it is reprinted in normal form, so input must equal what was typed.
    const Outcome lines = Solve(manyLines);
    EXPECT_EQ(lines.messages, std::vector<std::string>{"Fehler: Mehr Gleichungen als Variablen."});
    EXPECT_EQ(lines.input, manyLines);

    // The second b already breaks the first equation; the length shows that a single huge line is
    // handled too.
    std::string longLine = "a";
    while (longLine.size() < (1u << 20)) longLine += " + 1/2b - 3,25";
    longLine += " = 1\na - b = 0";
    const Outcome line = Solve(longLine);
    EXPECT_EQ(line.messages.front(), "Fehler: Variable in Gleichung 1 mehrfach vorhanden.");

    std::string noise;
    std::mt19937 random(7);
    const std::string alphabet = "abz09+-=,./ \n";
    while (noise.size() < (1u << 20)) noise += alphabet[random() % alphabet.size()];
    // The label stands in for the text, which would put a megabyte into each failure message.
    ExpectConsistent("noise", Solve(noise));
}

// Some literals are split because a hex escape takes in all hex digits that follow: the "2" after
// \xAF and the "a" after \xBF would become part of the escape. Solve does not skip a byte order
// mark itself, so the one in the last text counts as a character.
TEST(Encoding, CharactersOutsideTheCodePageAreRefused)
{
    // Bytes that are no UTF-8 are refused too: overlong forms of "a", "="
    // and "/" (which would else read as those), an overlong three-byte "/",
    // a surrogate, code points beyond U+10FFFF, and a second byte order mark.
    for (const char* typed : {"3a ✓ b = 1\na - b = 0", "√a = 1\nb = 2", "✓", "a = 1\nb = 2\xff",
                              "\xC1\xA1 + b = 1\na - b = 0", "a \xC0\xBD 1\nb = 2", "a = \xC0\xAF""2\nb = 2",
                              "a = \xE0\x80\xAF""2\nb = 2", "a = 1\xED\xA0\x80\nb = 2", "a = 1\xF4\x90\x80\x80\nb = 2",
                              "a = 1\xF7\xBF\xBF\xBF\nb = 2", "\xEF\xBB\xBF""a = 1\nb = 2"}) {
        const Outcome o = Solve(typed);
        EXPECT_EQ(o.messages, std::vector<std::string>{"Fehler: Unzulässiges Zeichen."}) << typed;
        EXPECT_EQ(o.protocol, failureText);
    }
}

TEST(Encoding, GermanCharactersSurviveTheRoundTrip)
{
    const std::string text = "äöüßÄÖÜ€„“…–";
    // One byte for each of the 12 characters, though they take two or three bytes each in UTF-8.
    EXPECT_EQ(Cp1252FromUtf8(text).size(), 12u);
    EXPECT_EQ(Utf8FromCp1252(Cp1252FromUtf8(text)), text);
    EXPECT_EQ(Cp1252FromUtf8("ö"), "\xF6");
    // A valid character outside the code page gives one unmappableByte, however many bytes it had.
    EXPECT_EQ(Cp1252FromUtf8("✓"), std::string(1, unmappableByte));
    // the largest code point and the last before the surrogates are characters
    EXPECT_EQ(Cp1252FromUtf8("\xF4\x8F\xBF\xBF\xED\x9F\xBF"), std::string(2, unmappableByte));
    // Malformed input is replaced byte by byte instead, so two bytes give two marks.
    EXPECT_EQ(Cp1252FromUtf8("\xC0\xBD"), std::string(2, unmappableByte));
}

// The mark is removed once, at the very start and when complete; a second one, one at the end or a
// cut-off one stays.
TEST(Encoding, OneLeadingByteOrderMarkIsSkipped)
{
    EXPECT_EQ(WithoutByteOrderMark("\xEF\xBB\xBFx = 1"), "x = 1");
    EXPECT_EQ(WithoutByteOrderMark("\xEF\xBB\xBF\xEF\xBB\xBFx"), "\xEF\xBB\xBFx");
    EXPECT_EQ(WithoutByteOrderMark("x\xEF\xBB\xBF"), "x\xEF\xBB\xBF");
    EXPECT_EQ(WithoutByteOrderMark("\xEF\xBB"), "\xEF\xBB");
}

// The desktop toolkit switches the C library to the user's locale at start;
// no text of a run may change with it.
TEST(Locale, GermanLocaleChangesNoByte)
{
    std::vector<std::string> inputs;
    for (int n = 1; n <= 4; ++n) inputs.push_back(Utf8FromCp1252(ExampleText(n)));
    // Solutions printed as decimals, where a German locale could turn the point into a comma. The
    // next input mixes both separators for the reading side.
    inputs.push_back("3x + 3y = 1001\n3x - 3y = 999");
    inputs.push_back("1,5a + 2.25b = 1000,75\na - b = 0,5");

    // These runs must come before the switch, as they are the reference for the German ones.
    std::vector<Outcome> plain;
    for (const auto& typed : inputs) plain.push_back(Solve(typed));

    // Copied into a string because a later setlocale call may overwrite the text behind the
    // returned pointer.
    const std::string previous = std::setlocale(LC_ALL, nullptr);
#ifdef _WIN32
    const char* const germanLocale = "German_Germany.1252";  // Windows' C library names it so
#else
    const char* const germanLocale = "de_DE.UTF-8";
#endif
    // A failed setlocale changes nothing, so leaving the test here needs no restoring.
    ASSERT_NE(std::setlocale(LC_ALL, germanLocale), nullptr)
        << "the German locale is missing (ctest makes it with tests/make_locale.sh into LOCPATH)";
    for (std::size_t i = 0; i < inputs.size(); ++i) {
        const Outcome german = Solve(inputs[i]);
        // EXPECT rather than ASSERT, so that a difference does not skip the restoring of the
        // locale below.
        EXPECT_EQ(german.protocol, plain[i].protocol) << inputs[i];
        EXPECT_EQ(german.solutions, plain[i].solutions) << inputs[i];
        EXPECT_EQ(german.input, plain[i].input) << inputs[i];
    }
    std::setlocale(LC_ALL, previous.c_str());
    // Index 4 is the input after the four examples. Its fixed text ensures that decimals with a
    // point were really compared.
    EXPECT_EQ(plain[4].solutions, "x = 333.3333333333\n\ny = 0.3333333333");
}

}  // namespace
}  // namespace lingls::test
