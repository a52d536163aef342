// The commands of the main window: the examples, "Lösen", "Löschen",
// "Info" and the font size.
#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <cstring>

#include <gtk/gtk.h>
#include <wx/clipbrd.h>
#include <wx/uiaction.h>

#include "custom_dlg.h"
#include "calc/examples.h"
#include "main_window_fixture.h"

namespace guitest {
namespace {

class Commands : public MainWindowTest {
protected:
    // Puts the text into the spin control's entry as typing does: GTK
    // takes it as the control's value only on Enter or when the focus
    // leaves, which a button press does not wait for.
    void TypeIntoFontSize(const char* text)
    {
        gtk_entry_set_text(GTK_ENTRY(FontSize().GetHandle()), text);
    }
};

const int exampleIds[] = {LinGlsDlg::ID_EXAMPLE1, LinGlsDlg::ID_EXAMPLE2, LinGlsDlg::ID_EXAMPLE3,
                          LinGlsDlg::ID_EXAMPLE4};

TEST_F(Commands, EachExampleFillsTheInputAndEmptiesTheOthersThenLoesenSolvesIt)
{
    for (int number = 1; number <= 4; ++number) {
        SCOPED_TRACE(number);
        Script().Clear();
        Press(exampleIds[number - 1]);
        EXPECT_EQ(MemoText(1), Utf8(lingls::ExampleText(number)));
        EXPECT_EQ(MemoText(2), "");
        EXPECT_EQ(MemoText(3), "");
        EXPECT_EQ(LinGlsExampleText(), lingls::ExampleText(number));
        EXPECT_TRUE(Script().Log().empty()) << "an example does not solve";

        Press(LinGlsDlg::ID_SOLVE);
        const ReferenceRun expected = RunCore(lingls::ExampleText(number));
        EXPECT_EQ(MemoText(1), expected.input);
        EXPECT_EQ(MemoText(2), expected.solutions);
        EXPECT_EQ(MemoText(3), expected.protocol);
        EXPECT_EQ(Script().Log(), expected.log);
        EXPECT_FALSE(MemoText(2).empty());
        EXPECT_EQ(Script().Log(), std::vector<std::string>{"sound information"});
    }
}

TEST_F(Commands, Beispiel4RestoresTheStartUpTextAndSolvesToTheStartUpFields)
{
    const std::string startInput = MemoText(1), startSolutions = MemoText(2),
                      startProtocol = MemoText(3);
    Press(LinGlsDlg::ID_EXAMPLE2);
    Press(LinGlsDlg::ID_EXAMPLE4);
    EXPECT_EQ(MemoText(1), Utf8(lingls::ExampleText(4)));
    Press(LinGlsDlg::ID_SOLVE);
    EXPECT_EQ(MemoText(1), startInput);
    EXPECT_EQ(MemoText(2), startSolutions);
    EXPECT_EQ(MemoText(3), startProtocol);
}

TEST_F(Commands, LoeschenEmptiesAllFieldsAtTheNewSizeAndInfoKeepsTheFonts)
{
    FontSize().SetValue(20);
    EXPECT_EQ(FieldSizes(), (std::vector<int>{12, 12, 12})) << "a new size waits for a command";
    Press(LinGlsDlg::ID_CLEAR);
    for (int n = 1; n <= 3; ++n) EXPECT_EQ(MemoText(n), "") << n;
    EXPECT_EQ(FieldSizes(), (std::vector<int>{20, 20, 20}));

    FontSize().SetValue(30);
    Type(1, " a + b = 2\n a - b = 0");
    Press(LinGlsDlg::ID_INFO);
    ASSERT_EQ(Script().Shown().size(), 1u);
    const ShownDialog& about = Script().Shown()[0];
    EXPECT_EQ(about.kind, "AppAbout");
    EXPECT_EQ(about.parent, window);
    EXPECT_FALSE(about.hasCloseTimer);
    EXPECT_EQ(about.returnCode, wxID_OK);
    EXPECT_EQ(about.iconCount, 6u);
    // Centred over the main window.
    const wxRect frame = window->GetRect();
    EXPECT_NEAR(about.position.x + about.size.x / 2, frame.x + frame.width / 2, 2);
    EXPECT_NEAR(about.position.y + about.size.y / 2, frame.y + frame.height / 2, 2);
    EXPECT_EQ(FieldSizes(), (std::vector<int>{20, 20, 20}));
    EXPECT_EQ(MemoText(1), " a + b = 2\n a - b = 0");
    EXPECT_EQ(Script().Log(), std::vector<std::string>{"about"});
}

TEST_F(Commands, EveryExampleAndLoesenApplyTheFontSize)
{
    const int commands[] = {LinGlsDlg::ID_EXAMPLE1, LinGlsDlg::ID_EXAMPLE2, LinGlsDlg::ID_EXAMPLE3,
                            LinGlsDlg::ID_EXAMPLE4, LinGlsDlg::ID_SOLVE, LinGlsDlg::ID_CLEAR};
    int size = 13;
    for (const int command : commands) {
        SCOPED_TRACE(command);
        FontSize().SetValue(size);
        Press(command);
        EXPECT_EQ(FieldSizes(), (std::vector<int>{size, size, size}));
        size += 3;
    }
}

// The font-size control's text as the user typed it, not yet confirmed.
struct TypedSize {
    const char* text;
    const char* shown;  // what the control shows: GTK's spin button refuses letters
    int size;
};

TEST_F(Commands, TypedFontSizeIsClampedAndANonNumberCountsAs12)
{
    const TypedSize cases[] = {
        {"50", "50", 36}, {"abc", "", 12}, {"-", "-", 12}, {".", "", 12},   {"", "", 12},
        {"5", "5", 12},   {"-20", "-20", 12}, {"36", "36", 36}, {"37", "37", 36}, {"20", "20", 20},
        {"99999999999999", "99999999999999", 36}};
    for (const TypedSize& typed : cases) {
        SCOPED_TRACE(typed.text);
        FontSize().SetValue(24);  // a committed value that must not count
        TypeIntoFontSize(typed.text);
        ASSERT_EQ(FontSize().GetTextValue(), typed.shown);
        Press(LinGlsDlg::ID_SOLVE);
        EXPECT_EQ(FieldSizes(), (std::vector<int>{typed.size, typed.size, typed.size}));
    }
}

TEST_F(Commands, FontSizeTypedOnTheKeyboardCountsBeforeItIsConfirmed)
{
    FontSize().SetFocus();
    wxUIActionSimulator user;
    user.MouseMove(FontSize().GetScreenRect().GetPosition() + wxPoint(8, 8));
    ProcessEvents();
    user.Char('a', wxMOD_CONTROL);  // select the whole text
    user.Text("50");
    ProcessEvents();
    ASSERT_EQ(FontSize().GetTextValue(), "50");
    Press(LinGlsDlg::ID_SOLVE);
    EXPECT_EQ(FieldSizes(), (std::vector<int>{36, 36, 36}));
}

TEST_F(Commands, LoesenWithAnEmptyInputHandsTheEmptyTextToTheRun)
{
    Press(LinGlsDlg::ID_CLEAR);
    Script().Clear();
    Press(LinGlsDlg::ID_SOLVE);
    const ReferenceRun expected = RunCore("");
    EXPECT_EQ(Script().Log(), expected.log);
    EXPECT_FALSE(expected.log.empty());
    EXPECT_EQ(MemoText(1), expected.input);
    EXPECT_EQ(MemoText(2), "");
    EXPECT_EQ(MemoText(3), failureText);
    for (const ShownDialog& dialog : Script().Shown()) {
        EXPECT_EQ(dialog.kind, "CustomDlg");
        EXPECT_EQ(dialog.parent, window);
    }
}

TEST_F(Commands, NothingOfAnEarlierRunRemains)
{
    // After the solved start-up system, a smaller one: every field shows the
    // new run only.
    Type(1, "x + y = 3\nx - y = 1");
    Press(LinGlsDlg::ID_SOLVE);
    const ReferenceRun small = RunCore("x + y = 3\nx - y = 1");
    EXPECT_EQ(MemoText(1), small.input);
    EXPECT_EQ(MemoText(2), small.solutions);
    EXPECT_EQ(MemoText(3), small.protocol);

    // A failing run after a solved one leaves no solutions behind.
    Type(1, "x + y = 1\n2x + 2y = 3");
    Press(LinGlsDlg::ID_SOLVE);
    EXPECT_EQ(MemoText(2), "");
    EXPECT_EQ(MemoText(3), failureText);
    EXPECT_TRUE(LinGlsRun().SolutionText().empty());
}

TEST_F(Commands, EnterInTheInputFieldInsertsALineBreakAndTriggersNothing)
{
    Type(1, "a = 1");
    Memo(1).SetFocus();
    Memo(1).SetInsertionPointEnd();
    wxUIActionSimulator user;
    user.MouseMove(Memo(1).GetScreenRect().GetPosition() + wxPoint(20, 20));
    ProcessEvents();
    user.Char(WXK_RETURN);
    user.Char('b');
    ProcessEvents();
    EXPECT_EQ(MemoText(1), "a = 1\nb");

    // The text-enter event itself has no handler either.
    wxCommandEvent enter(wxEVT_TEXT_ENTER, LinGlsDlg::ID_WXMEMO1);
    enter.SetEventObject(&Memo(1));
    Memo(1).HandleWindowEvent(enter);
    EXPECT_TRUE(Script().Log().empty());
    EXPECT_EQ(MemoText(2), RunCore(lingls::ExampleText(4)).solutions);
}

TEST_F(Commands, TypingIntoTheReadOnlyFieldsChangesNothing)
{
    for (const int n : {2, 3}) {
        SCOPED_TRACE(n);
        const std::string before = MemoText(n);
        Memo(n).SetFocus();
        wxUIActionSimulator user;
        user.MouseMove(Memo(n).GetScreenRect().GetPosition() + wxPoint(20, 20));
        ProcessEvents();
        user.Text("xyz");
        user.Char(WXK_RETURN);
        user.Char(WXK_BACK);
        ProcessEvents();
        EXPECT_EQ(MemoText(n), before);
    }
}

TEST_F(Commands, ACharacterThatWindows1252LacksStaysAsTyped)
{
    const std::string typed = "\xE2\x9C\x93 a + b = 1\na - b = 0";  // "✓ a + b = 1"
    Type(1, typed);
    Press(LinGlsDlg::ID_SOLVE);
    EXPECT_EQ(MemoText(1), typed);
    EXPECT_EQ(Script().Log(),
              (std::vector<std::string>{"sound error", "dialog error: Unzul\xC3\xA4ssiges Zeichen.", "sound error"}));
    EXPECT_EQ(MemoText(3), failureText);
}

TEST_F(Commands, APastedByteOrderMarkIsSkipped)
{
    // Text copied from a file of a Windows editor starts with U+FEFF.
    const std::string bom = "\xEF\xBB\xBF";
    Type(1, "");
    if (wxTheClipboard->Open()) {
        wxTheClipboard->SetData(new wxTextDataObject(wxString::FromUTF8(bom + "x + y = 3\nx - y = 1")));
        wxTheClipboard->Close();
        Memo(1).Paste();
        ProcessEvents();
    }
    if (MemoText(1).empty()) Type(1, bom + "x + y = 3\nx - y = 1");  // no clipboard here
    ASSERT_EQ(MemoText(1).substr(0, 3), bom);
    Press(LinGlsDlg::ID_SOLVE);
    EXPECT_EQ(MemoText(2), "x = 2\n\ny = 1");
    EXPECT_EQ(MemoText(1), " + 1x + 1y = + 3\n\n + 1x - 1y = + 1\n");

    // a second mark is a character like any other
    Type(1, bom + bom + "x + y = 3\nx - y = 1");
    Press(LinGlsDlg::ID_SOLVE);
    EXPECT_EQ(MemoText(3), failureText);
}

#ifdef LINGLS_CLI_PATH
TEST_F(Commands, CrLfLineEndsAreReadAsTheCommandLineReadsThem)
{
    // Text copied from a Windows program ends its lines with CR LF.
    Type(1, "x + y = 3\r\nx - y = 1\r\n");
    Press(LinGlsDlg::ID_SOLVE);
    int status = -1;
    const std::string json =
        CommandOutput("printf 'x + y = 3\\r\\nx - y = 1\\r\\n' | " LINGLS_CLI_PATH " --json", &status);
    ASSERT_EQ(status, 0);
    EXPECT_EQ(MemoText(1), JsonString(json, "input"));
    EXPECT_EQ(MemoText(2), JsonString(json, "solutions"));
    EXPECT_EQ(MemoText(2), "x = 2\n\ny = 1");
    EXPECT_EQ(MemoText(3), JsonString(json, "protocol"));
}
#endif

TEST_F(Commands, GermanCharactersSurviveTheRoundTrip)
{
    // "ä" is a Windows-1252 character, so the run refuses it as a
    // character outside the language, and the field keeps it.
    const std::string typed = "a + b = 1\n\xC3\xA4 - b = 0";
    Type(1, typed);
    Press(LinGlsDlg::ID_SOLVE);
    EXPECT_EQ(MemoText(1), typed);
    EXPECT_EQ(Script().Log(), RunCore(Cp1252(typed)).log);
}

// Under a German locale every number in every field still has a point.
TEST_F(Commands, NumbersHaveAPointUnderTheUsersLocale)
{
    const char* numeric = std::setlocale(LC_NUMERIC, nullptr);
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%.1f", 1.5);
    if (std::strcmp(buffer, "1,5") != 0) {
        const char* wanted = std::getenv("LC_ALL");
        if (wanted != nullptr && std::strncmp(wanted, "de_DE", 5) == 0)
            FAIL() << "the German locale " << wanted << " is not in force";
        GTEST_SKIP() << "the locale " << numeric << " writes 1.5 with a point anyway";
    }

    const std::string decimal = "0,1234567a + b = 1\na - b = 0";
    Type(1, decimal);
    Press(LinGlsDlg::ID_SOLVE);
    const std::string solutions = MemoText(2);
    EXPECT_NE(solutions.find('.'), std::string::npos) << solutions;
    EXPECT_EQ(solutions.find(','), std::string::npos) << solutions;

    // The same run in the C locale gives the same texts.
    const std::string saved = numeric;
    std::setlocale(LC_NUMERIC, "C");
    const ReferenceRun expected = RunCore(decimal);
    std::setlocale(LC_NUMERIC, saved.c_str());
    EXPECT_EQ(MemoText(1), expected.input);
    EXPECT_EQ(solutions, expected.solutions);
    EXPECT_EQ(MemoText(3), expected.protocol);
}

}  // namespace
}  // namespace guitest
