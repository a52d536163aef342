// "Als LaTeX kopieren" in the protocol field's context menu: the document of
// the last run as it was typed, with the answer the user gave to the
// question, and on the clipboard as it was put there.
#include <gtest/gtest.h>

#include <wx/clipbrd.h>

#include "calc/latex_document.h"
#include "custom_dlg.h"
#include "latex_copy.h"
#include "main_window_fixture.h"

namespace guitest {
namespace {

using LatexCopy = MainWindowTest;

struct CopiedRun {
    const char* name;
    const char* input;  // UTF-8, as typed
    std::vector<DialogAction> answers;
    lingls::DialogAnswer questionAnswer;  // the answer the document must be made with
};

const char* const large = "12345678901234567890123456a + b = 1\na - b = 0";

TEST_F(LatexCopy, TheLastRunWithTheAnswerGiven)
{
    const CopiedRun runs[] = {
        {"solved", "x + y = 3\nx - y = 1", {}, lingls::DialogAnswer::Yes},
        {"Ja to large coefficients", large, {DialogAction::Press(CustomDlg::ID_YES)}, lingls::DialogAnswer::Yes},
        {"Nein to large coefficients", large, {DialogAction::Press(CustomDlg::ID_NO)}, lingls::DialogAnswer::No},
        {"not solvable", "x + y = 1\n2x + 2y = 2", {DialogAction::Press(CustomDlg::ID_OK)}, lingls::DialogAnswer::Yes},
    };
    for (const CopiedRun& run : runs) {
        SCOPED_TRACE(run.name);
        Type(1, run.input);
        Script().Clear();
        for (const DialogAction& answer : run.answers) Script().Then(answer);
        Press(LinGlsDlg::ID_SOLVE);
        Type(1, "a = 1\nb = 2");  // typed afterwards: the document is still the run's

        lingls::RunOptions options;
        options.questionAnswer = run.questionAnswer;
        const std::string expected = lingls::LatexDocumentOf(Cp1252(run.input), options, true);
        const std::string document = LinGlsLatexDocument();
        EXPECT_EQ(document, expected);
        EXPECT_EQ(Script().Shown().size(), run.answers.size()) << "the document is made without a dialog";

        lingls::desktop::CopyToClipboard(document);
        wxTextDataObject copied;
        ASSERT_TRUE(wxTheClipboard->Open());
        EXPECT_TRUE(wxTheClipboard->GetData(copied));
        wxTheClipboard->Close();
        EXPECT_EQ(copied.GetText().utf8_string(), document);
    }
}

}  // namespace
}  // namespace guitest
