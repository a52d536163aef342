/*
 * Runs typed equations through the text stage alone, without solving them, and compares the
 * rewritten input, the display text and the dialog messages with literal expectations. Each case
 * gets a host and a run of its own, so no message carries over from one case to the next. Texts
 * enter and leave as UTF-8 while the run holds Windows-1252, which lets the tables spell umlauts
 * directly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calc/examples.h"
#include "run_support.h"

namespace lingls::test {
namespace {

struct Normalised {
    std::string inputText, displayText;
    std::vector<std::string> messages;
};

Normalised Normalise(std::string_view typed)
{
    RecordingHost host(Cp1252FromUtf8(typed));
    Calculation run;
    detail::RunStages stages(run, host);
    // NormaliseInput takes no argument and works on the text held by the stages, so the host's
    // text must be handed over first.
    stages.SetInputText(host.InputText());
    stages.NormaliseInput();
    stages.BuildDisplayText();  // as the analysis does when it reads the equations
    Normalised result{Utf8FromCp1252(stages.InputText()), Utf8FromCp1252(stages.DisplayText()), {}};
    // Read after both steps, so a dialog raised while building the display text would be listed
    // too, in the order shown.
    for (const auto& dialog : host.Dialogs()) result.messages.push_back(Utf8FromCp1252(dialog.text));
    return result;
}

TEST(NormaliseInput, LinesOfTheExamples)
{
    struct Case { const char* typed; const char* normalised; };
    // The first term of a side gets a written sign and a letter without a number gets a 1, so "-
    // a" becomes " - 1a". Blank lines vanish, and each line that remains ends in one line feed. In
    // "3/-4" the bar gives way to the sign, which leaves two terms, + 3 - 4.
    const Case cases[] = {
        {" 3a + 2z = 4,25 - 5y", " + 3a + 2z = + 4,25 - 5y\n"},
        {" - a - 6z = -3 -8y", " - 1a - 6z = - 3 - 8y\n"},
        {" 2a + 3z = 7y + 3/2", " + 2a + 3z = + 7y + 3/2\n"},
        {" - 1/2w + 3y = 12", " - 1/2w + 3y = + 12\n"},
        {" 6z - 85,5 = - x  ", " + 6z - 85,5 = - 1x\n"},
        {" x = - 6z - 2w + 75,5", " + 1x = - 6z - 2w + 75,5\n"},
        {" y = 3/2 x - 4", " + 1y = + 3/2x - 4\n"},
        {" 2a + 28b - 6c - 20d + e + 6f = 1", " + 2a + 28b - 6c - 20d + 1e + 6f = + 1\n"},
        {"-3a + b = 1", " - 3a + 1b = + 1\n"},
        {"3a + = 5", " + 3a + = + 5\n"},
        {"3a=2\n\n\n\n2b=1", " + 3a = + 2\n + 2b = + 1\n"},
        {"\n\n3a=2\n2b=1\n\n\n", " + 3a = + 2\n + 2b = + 1\n"},
        {"3//4a", " + 3/4a\n"},
        {"3a = -/2", " + 3a = - 2\n"},
        {"3a = 3/-4", " + 3a = + 3 - 4\n"},
        {"", ""},
        {"   \n \n", ""},
    };
    for (const Case& c : cases) {
        const Normalised n = Normalise(c.typed);
        EXPECT_EQ(n.inputText, c.normalised) << c.typed;
        // Doubled or stray bars such as "3//4a" and "-/2" are mended without a dialog.
        EXPECT_TRUE(n.messages.empty()) << c.typed;
    }
}

TEST(NormaliseInput, WholeExampleAndItsDisplayText)
{
    const Normalised n = Normalise(Utf8FromCp1252(ExampleText(2)));
    EXPECT_EQ(n.inputText, " + 3a + 2z = + 4,25 - 5y\n - 1a - 6z = - 3 - 8y\n + 2a + 3z = + 7y + 3/2\n");
    // Between equations the display text has two line feeds, after the last one only one.
    EXPECT_EQ(n.displayText, " + 3a + 2z = + 4,25 - 5y\n\n - 1a - 6z = - 3 - 8y\n\n + 2a + 3z = + 7y + 3/2\n");
}

TEST(NormaliseInput, ClosingLineFeedMakesNoDifference)
{
    const std::string example1 = Utf8FromCp1252(ExampleText(1));
    EXPECT_EQ(Normalise(example1).inputText, Normalise(example1 + "\n").inputText);
    // The literal guards against both variants above being equal but wrong.
    EXPECT_EQ(Normalise(example1).inputText, " + 1y = + 1/2x + 6\n + 1y = + 3/2x - 4\n");
}

TEST(NormaliseInput, TextLevelReports)
{
    struct Case { const char* typed; std::vector<std::string> messages; };
    const Case cases[] = {
        {"3A + b = 1", {"Unzulässiges Zeichen."}},
        {"3a * b = 1\tx", {"Unzulässiges Zeichen."}},
        {"3a+-2b=1", {"Doppelte Vorzeichen +- sind unzulässig."}},
        {"3a + - 2b = 1", {"Doppelte Vorzeichen +- sind unzulässig."}},
        {"3a+-+2b=1", {"Doppelte Vorzeichen +-+ sind unzulässig.", "Doppelte Vorzeichen -+ sind unzulässig."}},
        {"3A+-2b=1", {"Unzulässiges Zeichen."}},  // nothing after the first report
        {"a/2 + b = 1", {"Eine Variable als Zähler oder Nenner ist unzulässig."}},
        {"2/a + b = 1", {"Eine Variable als Zähler oder Nenner ist unzulässig."}},
        {"3a//4 + b = 1", {"Eine Variable als Zähler oder Nenner ist unzulässig."}},
        {"xy + z = 1", {"Variablennamen aus mehreren Buchstaben sind unzulässig:\nxy"}},
        {"ab+c=1\nxyz=2", {"Variablennamen aus mehreren Buchstaben sind unzulässig:\nab"}},
        {"a/b = 1\ncd = 2", {"Eine Variable als Zähler oder Nenner ist unzulässig."}},
    };
    for (const Case& c : cases) EXPECT_EQ(Normalise(c.typed).messages, c.messages) << c.typed;
}

TEST(NormaliseInput, DisplayTextIsBuiltAfterAnError)
{
    const Normalised n = Normalise("xy = 1\nz = 2");
    // The 1 goes before the whole name "xy", not before each letter.
    EXPECT_EQ(n.displayText, " + 1xy = + 1\n\n + 1z = + 2\n");
}

TEST(NormaliseInput, NumbersOpeningASideWithoutDigitGetASign)
{
    struct Case { const char* typed; const char* normalised; };
    // A leading comma or point gets a sign but no 0. A bar opening the right side is dropped
    // before a digit, whereas "/3a" at the line's start keeps it.
    const Case cases[] = {
        {",5a = 3", " + ,5a = + 3\n"},
        {"3a = ,5", " + 3a = + ,5\n"},
        {".5a = .25", " + .5a = + .25\n"},
        {"3a = /5", " + 3a = + 5\n"},
        {"/3a = 1", " + /3a = + 1\n"},
        // a letter behind a stray bar gets its sign and its 1 like a digit
        {"a = /b", " + 1a = + 1b\n"},
        {"a - /b = 1", " + 1a - 1b = + 1\n"},
    };
    for (const Case& c : cases) EXPECT_EQ(Normalise(c.typed).inputText, c.normalised) << c.typed;
}


}  // namespace
}  // namespace lingls::test
