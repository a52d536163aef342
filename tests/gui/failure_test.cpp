// Runs that do not solve: an input error, "Nein" to the large-coefficient
// question, and a system without a solution.  Each shows its messages in
// order, keeps or normalises the input, and ends with the failure text and
// the error sound.
#include <gtest/gtest.h>

#include "custom_dlg.h"
#include "main_window_fixture.h"

namespace guitest {
namespace {

using Failures = MainWindowTest;

const std::string largeQuestion =
    "dialog question: Die Koeffizienten sind sehr gro\xC3\x9F.\nDie Ergebnisse werden ungenau.\n"
    "Soll eine Berechnung erfolgen ?";

struct FailingRun {
    const char* name;
    const char* input;                  // UTF-8, as typed
    DialogAction answer;                // to the first dialog
    std::vector<std::string> log;       // dialogs and sounds, in order
    bool inputKept;                     // WxMemo1 keeps the typed text
};

const FailingRun failingRuns[] = {
    {"input error", "3A + b = 1\na - b = 0", DialogAction::Press(CustomDlg::ID_OK),
     {"sound error", "dialog error: Unzul\xC3\xA4ssiges Zeichen.", "sound error"}, true},
    {"error closed by the close box", "3A + b = 1\na - b = 0", DialogAction::Close(),
     {"sound error", "dialog error: Unzul\xC3\xA4ssiges Zeichen.", "sound error"}, true},
    {"Nein to large coefficients", "12345678901234567890123456a + b = 1\na - b = 0",
     DialogAction::Press(CustomDlg::ID_NO), {"sound information", largeQuestion, "sound error"}, false},
    {"not solvable", "x + y = 1\n2x + 2y = 3", DialogAction::Press(CustomDlg::ID_OK),
     {"sound error", "dialog error: Das Gleichungssystem ist nicht l\xC3\xB6sbar.", "sound error"}, false},
};

TEST_F(Failures, EachKindShowsItsMessagesAndEndsWithTheFailureText)
{
    for (const FailingRun& run : failingRuns) {
        SCOPED_TRACE(run.name);
        Type(1, run.input);
        Script().Clear();
        Script().Then(run.answer);
        Press(LinGlsDlg::ID_SOLVE);

        EXPECT_EQ(Script().Log(), run.log);
        const ReferenceRun expected = RunCore(Cp1252(run.input), lingls::DialogAnswer::No);
        EXPECT_EQ(Script().Log(), expected.log);
        EXPECT_EQ(MemoText(1), run.inputKept ? std::string(run.input) : expected.input);
        EXPECT_NE(MemoText(1), "");
        EXPECT_EQ(MemoText(2), "");
        EXPECT_EQ(MemoText(3), failureText);
        EXPECT_TRUE(LinGlsRun().AbortFlag());
        for (const ShownDialog& dialog : Script().Shown()) {
            EXPECT_EQ(dialog.kind, "CustomDlg");
            EXPECT_EQ(dialog.parent, window);
            EXPECT_EQ(dialog.title.utf8_string(), "Gleichungssystem l\xC3\xB6sen");
        }
    }
}

TEST_F(Failures, InputWithSeveralErrorsReportsEachInOrder)
{
    // Doubled signs: one report per sign after a sign, nothing after them.
    Type(1, "3a+-+2b=1\na - b = 0");
    Press(LinGlsDlg::ID_SOLVE);
    EXPECT_EQ(Script().Log(),
              (std::vector<std::string>{"sound error", "dialog error: Doppelte Vorzeichen +-+ sind unzul\xC3\xA4ssig.",
                                        "sound error", "dialog error: Doppelte Vorzeichen -+ sind unzul\xC3\xA4ssig.",
                                        "sound error"}));
    EXPECT_EQ(Script().Log(), RunCore("3a+-+2b=1\na - b = 0").log);
    EXPECT_EQ(MemoText(3), failureText);
}

TEST_F(Failures, JaToLargeCoefficientsGoesOnAndSolves)
{
    const char* input = "12345678901234567890123456a + b = 1\na - b = 0";
    Type(1, input);
    Script().Then(DialogAction::Press(CustomDlg::ID_YES));
    Press(LinGlsDlg::ID_SOLVE);
    const ReferenceRun expected = RunCore(input, lingls::DialogAnswer::Yes);
    EXPECT_EQ(Script().Log(), expected.log);
    EXPECT_EQ(Script().Log().front(), "sound information");
    EXPECT_EQ(Script().Log()[1], largeQuestion);
    EXPECT_EQ(MemoText(1), expected.input);
    EXPECT_EQ(MemoText(2), expected.solutions);
    EXPECT_EQ(MemoText(3), expected.protocol);
    EXPECT_NE(MemoText(2), "");
}

}  // namespace
}  // namespace guitest
