// The GUI test program: the toolkit is started once, as the program starts
// it, and every test runs inside the toolkit's main event loop.  Modal
// dialogs are answered by the dialog script; sounds are recorded.
#include <gtest/gtest.h>

#include <glib.h>
#include <wx/app.h>
#include <wx/init.h>
#include <wx/toplevel.h>

#include <atomic>
#include <clocale>
#include <cstdio>

#include "gui_support.h"
#include "lin_gls_app.h"
#include "sound.h"

namespace {

// The program's application class; its start-up (picture, main window) is
// started by the tests that check it.
class TestApp : public wxDigitalDemoApp {
public:
    bool OnInit() override { return true; }
};

void FailOnAssert(const wxString& file, int line, const wxString& func, const wxString& cond,
                  const wxString& msg)
{
    ADD_FAILURE() << "wx assertion " << cond.utf8_string() << " in " << func.utf8_string()
                  << " (" << file.utf8_string() << ":" << line << "): " << msg.utf8_string();
}

// GTK's critical messages mean that a widget was used wrongly (for example
// given less room than it needs): each one fails the running test.
GLogWriterOutput FailOnCritical(GLogLevelFlags level, const GLogField* fields, gsize count,
                                gpointer data)
{
    if ((level & (G_LOG_LEVEL_CRITICAL | G_LOG_LEVEL_ERROR)) != 0 &&
        testing::UnitTest::GetInstance()->current_test_info() != nullptr) {
        std::string message;
        for (gsize i = 0; i < count; ++i)
            if (std::string(fields[i].key) == "MESSAGE" && fields[i].length < 0)
                message = static_cast<const char*>(fields[i].value);
        ADD_FAILURE() << "GTK critical: " << message;
    }
    return g_log_writer_default(level, fields, count, data);
}

// All tests share one toolkit and one display.  A test that fails half-way
// (an ASSERT before its own clean-up) would leave its windows, its scripted
// answers or its sound player to the tests after it, which then fail for
// no fault of their own; so after every test, whatever it left behind goes.
class ToolkitReset : public testing::EmptyTestEventListener {
public:
    void OnTestEnd(const testing::TestInfo& test) override
    {
        const wxWindowList open = wxTopLevelWindows;
        std::size_t left = 0;
        for (wxWindow* window : open)
            if (!window->IsBeingDeleted()) {
                window->Destroy();
                ++left;
            }
        if (left > 0)
            std::printf("[ reset    ] %zu window(s) left by %s.%s closed\n", left, test.test_suite_name(),
                        test.name());
        guitest::ProcessEvents();
        guitest::DialogScript::Current().Clear();
        lingls::desktop::SetSoundPlayer({});
    }
};

}  // namespace

wxIMPLEMENT_APP_NO_MAIN(TestApp);

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    g_log_set_writer_func(FailOnCritical, nullptr, nullptr);
    if (!wxEntryStart(argc, argv)) {
        std::fprintf(stderr, "cannot start the toolkit (no display?)\n");
        return 2;
    }
    wxSetAssertHandler(FailOnAssert);
    // A desktop session runs its programs under the user's locale (and a
    // GTK module or input method may set it).  The toolkit itself leaves C
    // in the "C" locale, so the tests set the user's one, to check that no
    // field depends on it.
    std::setlocale(LC_ALL, "");
    wxTheApp->CallOnInit();
    wxTheApp->SetExitOnFrameDelete(false);

    int result = 1;
    {
        guitest::DialogScript script;
        testing::UnitTest::GetInstance()->listeners().Append(new ToolkitReset);
        wxTheApp->CallAfter([&result] {
            result = RUN_ALL_TESTS();
            wxTheApp->ExitMainLoop();
        });
        wxTheApp->OnRun();
    }
    wxTheApp->OnExit();
    wxEntryCleanup();
    return result;
}
