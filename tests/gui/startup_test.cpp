// The program's start-up: the picture that closes itself after 3000 ms or
// at once on "OK", then the main window with example 4 solved.
#include <gtest/gtest.h>

#include <wx/eventfilter.h>
#include <wx/image.h>
#include <wx/timer.h>

#include <chrono>
#include <string>

#include "app_about.h"
#include "calc/examples.h"
#include "lin_gls_app.h"
#include "main_window_fixture.h"

namespace guitest {
namespace {

// Counts the timer events that reach an About box.
class TimerEventCounter : public wxEventFilter {
public:
    TimerEventCounter() { wxEvtHandler::AddFilter(this); }
    ~TimerEventCounter() override { wxEvtHandler::RemoveFilter(this); }
    int FilterEvent(wxEvent& event) override
    {
        if (event.GetEventType() == wxEVT_TIMER) ++count;
        return Event_Skip;
    }
    int count = 0;
};

class Startup : public testing::Test {
protected:
    void SetUp() override { DialogScript::Current().Clear(); }
    void TearDown() override
    {
        const wxWindowList open = wxTopLevelWindows;
        for (wxWindow* window : open)
            if (!window->IsBeingDeleted()) window->Destroy();
        ProcessEvents();
        DialogScript::Current().Clear();
    }

    // The program's own OnInit, as the toolkit calls it at start.
    LinGlsDlg* StartProgram()
    {
        wxImage::CleanUpHandlers();  // OnInit registers them anew
        auto& app = static_cast<wxDigitalDemoApp&>(*wxTheApp);
        EXPECT_TRUE(app.wxDigitalDemoApp::OnInit());
        return wxDynamicCast(app.GetTopWindow(), LinGlsDlg);
    }

    SoundRecorder sounds;
};

double Seconds(std::chrono::steady_clock::duration d) { return std::chrono::duration<double>(d).count(); }

// The one test with a real timer: first "OK" at once, then no action.
TEST_F(Startup, PictureClosesAtOnceOnOkOrByItselfAfter3000ms)
{
    DialogScript& script = DialogScript::Current();
    TimerEventCounter timerEvents;

    script.Then(DialogAction::Press(wxID_OK));
    LinGlsDlg* first = StartProgram();
    ASSERT_NE(first, nullptr);
    ASSERT_GE(script.Shown().size(), 1u);
    const ShownDialog& picture = script.Shown()[0];
    EXPECT_EQ(picture.kind, "AppAbout");
    EXPECT_EQ(picture.parent, nullptr);
    EXPECT_TRUE(picture.hasCloseTimer);
    EXPECT_EQ(picture.topLevelWindows, 1u) << "the main window comes after the picture";
    EXPECT_EQ(picture.returnCode, wxID_OK);
    EXPECT_EQ(timerEvents.count, 0);
    first->Destroy();
    ProcessEvents();

    // Now nobody presses anything.  The timer of the first picture, had it
    // survived, would fire during this wait too.
    script.Clear();
    script.Then(DialogAction::Wait());
    const auto start = std::chrono::steady_clock::now();
    LinGlsDlg* second = StartProgram();
    const auto end = std::chrono::steady_clock::now();
    ASSERT_NE(second, nullptr);
    const ShownDialog& waited = script.Shown().at(0);
    EXPECT_EQ(waited.kind, "AppAbout");
    EXPECT_EQ(waited.returnCode, wxID_OK);
    const double shownFor = Seconds(waited.closedAt - start);
    EXPECT_GE(shownFor, 2.9);
    EXPECT_LE(shownFor, 10.0);
    EXPECT_LE(Seconds(end - start), 12.0);
    EXPECT_EQ(timerEvents.count, 1) << "only the second picture's timer fires";
    RecordProperty("startup_picture_seconds", std::to_string(shownFor));
    ProcessEvents();
    EXPECT_EQ(timerEvents.count, 1);
}

TEST_F(Startup, MainWindowShowsExample4SolvedInCourier12)
{
    LinGlsDlg* window = StartProgram();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(wxTheApp->GetTopWindow(), window);
    EXPECT_TRUE(window->IsShown());
    const ReferenceRun expected = RunCore(lingls::ExampleText(4));
    EXPECT_EQ(FieldUtf8(*window, "WxMemo1"), expected.input);
    EXPECT_EQ(FieldUtf8(*window, "WxMemo2"), expected.solutions);
    EXPECT_EQ(FieldUtf8(*window, "WxMemo3"), expected.protocol);
    EXPECT_EQ(LinGlsExampleText(), lingls::ExampleText(4));
    // The start-up run asks nothing and sounds the information sound.
    EXPECT_EQ(DialogScript::Current().Log(), (std::vector<std::string>{"about", "sound information"}));
    for (const char* name : {"WxMemo1", "WxMemo2", "WxMemo3"})
        EXPECT_EQ(Field(*window, name).GetFont().GetPointSize(), 12) << name;
}

#ifdef LINGLS_CLI_PATH
TEST_F(Startup, FieldsMatchTheCommandLineCompanionOnExample4)
{
    int status = -1;
    const std::string json = CommandOutput(LINGLS_CLI_PATH " --json --example=4", &status);
    ASSERT_EQ(status, 0);
    LinGlsDlg* window = StartProgram();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(FieldUtf8(*window, "WxMemo1"), JsonString(json, "input"));
    EXPECT_EQ(FieldUtf8(*window, "WxMemo2"), JsonString(json, "solutions"));
    EXPECT_EQ(FieldUtf8(*window, "WxMemo3"), JsonString(json, "protocol"));
}
#endif

}  // namespace
}  // namespace guitest
