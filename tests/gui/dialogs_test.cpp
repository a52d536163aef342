// The message dialog CustomDlg and the About box AppAbout.
#include <gtest/gtest.h>

#include <wx/display.h>

#include "app_about.h"
#include "custom_dlg.h"
#include "lingls_version.h"
#include "main_window_fixture.h"

namespace guitest {
namespace {

// Fixture for the dialogs on their own: it opens no main window, so a test that needs one creates
// it and destroys it again. Script() hands out whatever DialogScript::Current() returns, not a
// member of the fixture, so the script is cleared before and after each test to keep one test's
// dialogs and answers out of the next.
class Dialogs : public testing::Test {
protected:
    void SetUp() override { Script().Clear(); }
    void TearDown() override { Script().Clear(); }
    DialogScript& Script() { return DialogScript::Current(); }

    // Shows a CustomDlg answered by the action and returns the answer.
    lingls::DialogAnswer Show(const std::string& utf8Message, bool errorMode, DialogAction action,
                              wxWindow* parent = nullptr)
    {
        // The answer has to be in the script before the dialog is built: the CustomDlg constructor
        // does the showing and the waiting, and the next statement already reads the answer.
        Script().Then(action);
        lingls::DialogAnswer answer = lingls::DialogAnswer::Ok;
        // The mode and the answer are passed as pointers to locals. Both are declared before the
        // dialog and so outlive it.
        CustomDlg dialog(wxString::FromUTF8(utf8Message), &errorMode, parent, &answer);
        return answer;
    }

    // GoogleTest builds a new fixture for each test, so the recorder covers one test, from before
    // its SetUp until after its TearDown.
    SoundRecorder sounds;
};

// One way to close a CustomDlg and the answer it must give; errorMode false makes it a question.
struct AnswerRow {
    const char* name;
    bool errorMode;
    DialogAction action;
    lingls::DialogAnswer answer;
};

TEST_F(Dialogs, CustomDlgAnswers)
{
    // Escape and the close box agree for a question (Closed) but differ for an error: there Escape
    // gives Ok and the close box Closed.
    const AnswerRow rows[] = {
        {"question, Ja", false, DialogAction::Press(CustomDlg::ID_YES), lingls::DialogAnswer::Yes},
        {"question, Nein", false, DialogAction::Press(CustomDlg::ID_NO), lingls::DialogAnswer::No},
        {"question, close box", false, DialogAction::Close(), lingls::DialogAnswer::Closed},
        {"error, Ok", true, DialogAction::Press(CustomDlg::ID_OK), lingls::DialogAnswer::Ok},
        {"error, close box", true, DialogAction::Close(), lingls::DialogAnswer::Closed},
        // Escape is the close box of a question and "Ok" of an error.
        {"question, Escape", false, DialogAction::Escape(), lingls::DialogAnswer::Closed},
        {"error, Escape", true, DialogAction::Escape(), lingls::DialogAnswer::Ok},
        // Enter presses the button that has the focus.
        {"question, Enter on Ja", false, DialogAction::EnterOn(CustomDlg::ID_YES), lingls::DialogAnswer::Yes},
        {"question, Enter on Nein", false, DialogAction::EnterOn(CustomDlg::ID_NO), lingls::DialogAnswer::No},
        {"error, Enter", true, DialogAction::Enter(), lingls::DialogAnswer::Ok},
    };
    for (const AnswerRow& row : rows) {
        SCOPED_TRACE(row.name);
        // Without this the dialogs of earlier rows would still be listed, and both the count of
        // one and Shown()[0] would be wrong from the second row on.
        Script().Clear();
        EXPECT_EQ(Show("Eine Frage ?", row.errorMode, row.action), row.answer);
        ASSERT_EQ(Script().Shown().size(), 1u);
        const ShownDialog& shown = Script().Shown()[0];
        EXPECT_EQ(shown.kind, "CustomDlg");
        EXPECT_EQ(shown.title.utf8_string(), "Gleichungssystem l\xC3\xB6sen");
        EXPECT_EQ(shown.message, "Eine Frage ?");
        EXPECT_EQ(shown.errorMode, row.errorMode);
        EXPECT_EQ(shown.questionMode, !row.errorMode);
        // The mode alone decides the buttons: one "Ok" for an error, "Ja" and then "Nein" for a
        // question.
        EXPECT_EQ(shown.buttons, (row.errorMode ? std::vector<wxString>{"Ok"}
                                                : std::vector<wxString>{"Ja", "Nein"}));
        EXPECT_EQ(shown.pictureSize, wxSize(48, 48));
        // This holds for the Enter rows too, so there Enter works through the focused button and
        // not through a default one.
        EXPECT_EQ(shown.defaultButtonId, 0) << "no button is the default one";
        EXPECT_FALSE(shown.keyFailed) << "the key did not close the dialog";
    }
    // Checked once after the loop, so it covers the dialogs of all rows.
    EXPECT_TRUE(sounds.Sounds().empty()) << "the run sounds, not the dialog";
}

TEST_F(Dialogs, AMessageWithLineBreaksShowsSeveralLinesAndTheDialogGrows)
{
    Show("Eine Zeile.", true, DialogAction::Press(CustomDlg::ID_OK));
    // Three lines make the dialog higher, and a first line longer than "Eine Zeile." makes it
    // wider; both sizes are compared below.
    Show("Variablennamen aus mehreren Buchstaben sind unzul\xC3\xA4ssig:\nxy\nund noch eine Zeile",
         true, DialogAction::Press(CustomDlg::ID_OK));
    ASSERT_EQ(Script().Shown().size(), 2u);
    const ShownDialog& one = Script().Shown()[0];
    const ShownDialog& three = Script().Shown()[1];
    EXPECT_EQ(three.message.utf8_string(),
              "Variablennamen aus mehreren Buchstaben sind unzul\xC3\xA4ssig:\nxy\nund noch eine Zeile");
    EXPECT_GT(three.size.y, one.size.y);
    EXPECT_GT(three.size.x, one.size.x);
}

TEST_F(Dialogs, CustomDlgIsCentredOverItsParent)
{
    wxFrame* parent = new wxFrame(nullptr, wxID_ANY, "parent", wxPoint(100, 100), wxSize(600, 400));
    parent->Show();
    // Lets the pending events of showing the frame be handled before the dialog is centred over
    // it.
    ProcessEvents();
    Show("Mitte", true, DialogAction::Press(CustomDlg::ID_OK), parent);
    const ShownDialog& shown = Script().Shown().at(0);
    EXPECT_EQ(shown.parent, parent);
    // The frame's real rectangle is the reference, not the position and size asked for above,
    // which a window manager may change.
    const wxRect frame = parent->GetRect();
    // Compares the middles. Halving whole numbers drops half a pixel, as 301 / 2 gives 150, so 2
    // pixels of difference are allowed.
    EXPECT_NEAR(shown.position.x + shown.size.x / 2, frame.x + frame.width / 2, 2);
    EXPECT_NEAR(shown.position.y + shown.size.y / 2, frame.y + frame.height / 2, 2);
    EXPECT_EQ(shown.shownRect, wxRect(shown.position, shown.size)) << "it stays where it was centred";
    // A wxWidgets top-level window is closed with Destroy(), which puts off the deletion; the
    // ProcessEvents() after it gives the deletion its chance to happen.
    parent->Destroy();
    ProcessEvents();
}

// The question and the error through a run in the main window: only
// "Nein" sets the run's abort flag.
struct RunAnswerRow {
    const char* name;
    DialogAction action;
    bool abortFlag;
    bool solved;
};

TEST_F(Dialogs, OnlyNeinToTheQuestionSetsTheAbortFlag)
{
    // Closing the question by the close box or Escape lets the run go on just as "Ja" does. In
    // each row solved is the opposite of abortFlag.
    const RunAnswerRow rows[] = {
        {"Ja", DialogAction::Press(CustomDlg::ID_YES), false, true},
        {"Nein", DialogAction::Press(CustomDlg::ID_NO), true, false},
        {"close box", DialogAction::Close(), false, true},
        {"Escape", DialogAction::Escape(), false, true},
    };
    // One window serves all rows, so the row after "Nein" also shows that a set flag and emptied
    // solutions do not carry over into the next run.
    LinGlsDlg* window = new LinGlsDlg();
    for (const RunAnswerRow& row : rows) {
        SCOPED_TRACE(row.name);
        Script().Clear();
        // The coefficient of 26 digits is what makes the run ask its question. The system is
        // solvable, so only the answer decides the outcome.
        wxDynamicCast(window->FindWindow(LinGlsDlg::ID_WXMEMO1), wxTextCtrl)
            ->SetValue("12345678901234567890123456a + b = 1\na - b = 0");
        Script().Then(row.action);
        PressButton(*window, LinGlsDlg::ID_SOLVE);
        // At least one, not exactly one: only the first dialog matters here, and it must be the
        // question.
        ASSERT_GE(Script().Shown().size(), 1u);
        EXPECT_TRUE(Script().Shown()[0].questionMode);
        EXPECT_FALSE(Script().Shown()[0].keyFailed);
        EXPECT_EQ(LinGlsRun().AbortFlag(), row.abortFlag);
        // The solutions field is empty exactly when the run was not solved: for "Nein" solved is
        // false, so empty() must be true.
        EXPECT_EQ(FieldUtf8(*window, "WxMemo2").empty(), !row.solved);
    }
    window->Destroy();
    ProcessEvents();
}

TEST_F(Dialogs, ErrorOkOrCloseBoxKeepsTheAbortFlag)
{
    LinGlsDlg* window = new LinGlsDlg();
    for (const DialogAction action :
         {DialogAction::Press(CustomDlg::ID_OK), DialogAction::Close(), DialogAction::Escape()}) {
        Script().Clear();
        // Twice the first equation gives 2x + 2y = 2, which contradicts 3, so the run has no
        // solution and reports an error.
        wxDynamicCast(window->FindWindow(LinGlsDlg::ID_WXMEMO1), wxTextCtrl)->SetValue("x + y = 1\n2x + 2y = 3");
        Script().Then(action);
        PressButton(*window, LinGlsDlg::ID_SOLVE);
        ASSERT_EQ(Script().Shown().size(), 1u);
        EXPECT_TRUE(Script().Shown()[0].errorMode);
        EXPECT_FALSE(Script().Shown()[0].keyFailed);
        // An error offers no choice: however it is closed, the run stays aborted.
        EXPECT_TRUE(LinGlsRun().AbortFlag());
        EXPECT_EQ(FieldUtf8(*window, "WxMemo3"), failureText);
    }
    window->Destroy();
    ProcessEvents();
}

TEST_F(Dialogs, AboutBoxContents)
{
    { AppAbout about(nullptr, 0); }
    // The box was shown and closed inside its constructor; the script keeps the record after the
    // object is gone.
    ASSERT_EQ(Script().Shown().size(), 1u);
    const ShownDialog& shown = Script().Shown()[0];
    EXPECT_EQ(shown.kind, "AppAbout");
    EXPECT_EQ(shown.title, " Info");
    EXPECT_EQ(shown.texts, (std::vector<wxString>{wxString::FromUTF8(aboutTitleLine1),
                                                  wxString::FromUTF8(aboutTitleLine2), "Version " LINGLS_VERSION,
                                                  wxString::FromUTF8(aboutAuthorLine)}));
    // Sizes and bold flags stand in the order of the texts above: 20 points for the two title
    // lines, 12 for the version and the author.
    EXPECT_EQ(shown.textPointSizes, (std::vector<int>{20, 20, 12, 12}));
    EXPECT_EQ(shown.textBold, (std::vector<bool>{true, true, true, true}));
    // The link reads as the address with its letters and opens it encoded.
    EXPECT_EQ(shown.linkLabel.utf8_string(), "https://de.wikipedia.org/wiki/Gau\xC3\x9F-Jordan-Algorithmus");
    // The letter ß is the two bytes C3 9F in UTF-8, hence %C3%9F in the encoded address.
    EXPECT_EQ(shown.linkUrl.utf8_string(), "https://de.wikipedia.org/wiki/Gau%C3%9F-Jordan-Algorithmus");
    EXPECT_EQ(shown.buttons, std::vector<wxString>{"OK"});
    EXPECT_EQ(shown.defaultButtonId, wxID_OK);
    EXPECT_EQ(shown.pictureSize, wxSize(278, 220));
    EXPECT_EQ(shown.iconCount, 6u);
    // This test gave the script no action, so OK is how the script closes the box by itself.
    EXPECT_EQ(shown.returnCode, wxID_OK);
    EXPECT_FALSE(shown.hasCloseTimer);
    // Without a parent it stands in the middle of the screen, also once
    // GTK has drawn its texts in their fonts.
    const wxRect screen = wxDisplay(0u).GetClientArea();
    const wxPoint centre = shown.shownRect.GetPosition() + shown.shownRect.GetSize() / 2;
    EXPECT_NEAR(centre.x, screen.x + screen.width / 2, 2);
    EXPECT_NEAR(centre.y, screen.y + screen.height / 2, 2);
    EXPECT_EQ(shown.shownRect, wxRect(shown.position, shown.size)) << "it was centred at its final size";
}

TEST_F(Dialogs, InfoShowsTheAboutBoxCentredOverTheMainWindow)
{
    LinGlsDlg* window = new LinGlsDlg();
    ProcessEvents();
    // Cleared after the window is built, so that only what "Info" shows is counted.
    Script().Clear();
    PressButton(*window, LinGlsDlg::ID_INFO);
    ASSERT_EQ(Script().Shown().size(), 1u);
    const ShownDialog& shown = Script().Shown()[0];
    EXPECT_EQ(shown.kind, "AppAbout");
    EXPECT_EQ(shown.parent, window);
    EXPECT_FALSE(shown.hasCloseTimer);
    const wxRect frame = window->GetRect();
    const wxPoint centre = shown.shownRect.GetPosition() + shown.shownRect.GetSize() / 2;
    EXPECT_NEAR(centre.x, frame.x + frame.width / 2, 2);
    EXPECT_NEAR(centre.y, frame.y + frame.height / 2, 2);
    window->Destroy();
    ProcessEvents();
}

TEST_F(Dialogs, AboutBoxTimerOnlyForAPositiveTime)
{
    struct Row { int ms; bool timer; };
    // Zero and a negative time both mean that the box stays until the user closes it.
    for (const Row row : {Row{0, false}, Row{-5, false}, Row{3000, true}}) {
        SCOPED_TRACE(row.ms);
        Script().Clear();
        { AppAbout about(nullptr, row.ms); }
        ASSERT_EQ(Script().Shown().size(), 1u);
        EXPECT_EQ(Script().Shown()[0].hasCloseTimer, row.timer);
    }
}

TEST_F(Dialogs, AboutBoxClosesByOkEnterOrTheCloseBox)
{
    struct Row { const char* name; DialogAction action; int returnCode; };
    // The return code tells the ways apart: OK and Enter give wxID_OK, the close box wxID_CANCEL.
    const Row rows[] = {{"OK", DialogAction::Press(wxID_OK), wxID_OK},
                        {"Enter", DialogAction::Enter(), wxID_OK},
                        {"close box", DialogAction::Close(), wxID_CANCEL}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Script().Clear();
        Script().Then(row.action);
        { AppAbout about(nullptr, 0); }
        // Only the About box itself: Enter must not go to the web link.
        ASSERT_EQ(Script().Shown().size(), 1u) << Script().Shown().back().kind;
        EXPECT_EQ(Script().Shown()[0].returnCode, row.returnCode);
    }
}

}  // namespace
}  // namespace guitest
