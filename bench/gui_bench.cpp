// The desktop window's own figures, on a real X server (run it under
// xvfb-run, see bench/gui.sh):
//
//  - "Lösen" on the 26-equation system of lingls_bench: how long the
//    handler takes, when the window handles a mouse click made right after
//    it, when GTK has laid the whole protocol out, and the same for a
//    second "Lösen" that first has to empty the full fields;
//  - the peak memory of the process next to the size of the protocol;
//  - "Lösen" on 10 MB of pasted equation lines (more equations than
//    letters, so one error message): how long until the message shows,
//    the peak memory meanwhile, and the memory left after "Löschen";
//  - the start-up of the real program: from its start until the About
//    picture is mapped, and from the picture's closing until the main
//    window is mapped; once as the program starts, once with GTK's OpenGL
//    probing left on (GDK_GL set to the empty text).
//
// Usage: lingls_gui_bench [--runs=N] [--startups=N] [--no-startup] | --large-input
// (the 10 MB paste alone, in a process of its own, so that no earlier run
// has left memory behind)
// It prints its figures and the targets next to them; it asserts nothing.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <glib.h>
#include <wx/app.h>
#include <wx/button.h>
#include <wx/init.h>
#include <wx/modalhook.h>
#include <wx/dialog.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>
#include <wx/utils.h>

#include "app_about.h"
#include "bench_inputs.h"
#include "calc/cp1252.h"
#include "calc/run_result.h"
#include "custom_dlg.h"
#include "field_text.h"
#include "lin_gls_app.h"
#include "lin_gls_dlg.h"
#include "sound.h"

// Xlib last: its macros (None, Status, Bool) would clash with the toolkit.
#include <X11/Xlib.h>
#include <X11/Xatom.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

double Median(std::vector<double> values)
{
    if (values.empty()) return -1.0;
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2.0;
}

// The CPU time of this thread, which other programs on a busy machine
// disturb less than the wall clock.
double ThreadCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

double PeakRssMiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

double CurrentRssMiB()
{
    long pages = 0, resident = 0;
    if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(statm);
    }
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// The peak resident memory since the last ResetPeakRss (VmHWM).
double PeakRssSinceResetMiB()
{
    double kib = -1;
    if (FILE* status = std::fopen("/proc/self/status", "r")) {
        char line[256];
        while (std::fgets(line, sizeof line, status) != nullptr)
            if (std::sscanf(line, "VmHWM: %lf", &kib) == 1) break;
        std::fclose(status);
    }
    return kib / 1024.0;
}

// Lets the peak start again from the present resident memory (Linux 4.0 on).
void ResetPeakRss()
{
    if (FILE* clear = std::fopen("/proc/self/clear_refs", "w")) {
        std::fputs("5", clear);
        std::fclose(clear);
    }
}

// Answers every dialog as a user who wants the result: "Ja" to the
// large-coefficient question, "Ok" to an error, "OK" to the About box.
class Answers : public wxModalDialogHook {
public:
    // How long the dialogs stood open, added up since the last Reset.
    double OpenMs() const { return openMs_; }
    // When the first dialog since the last Reset showed.
    Clock::time_point FirstShown() const { return firstShown_; }
    void Reset()
    {
        openMs_ = 0;
        firstShown_ = Clock::time_point();
    }

protected:
    int Enter(wxDialog* dialog) override
    {
        shownAt_ = Clock::now();
        if (firstShown_ == Clock::time_point()) firstShown_ = shownAt_;
        int id = wxID_OK;
        if (dynamic_cast<CustomDlg*>(dialog) != nullptr)
            id = dialog->FindWindow(CustomDlg::ID_YES) != nullptr ? CustomDlg::ID_YES : CustomDlg::ID_OK;
        dialog->CallAfter([dialog, id] {
            wxCommandEvent click(wxEVT_BUTTON, id);
            click.SetEventObject(dialog->FindWindow(id));
            dialog->FindWindow(id)->HandleWindowEvent(click);
        });
        return wxID_NONE;
    }
    void Exit(wxDialog*) override { openMs_ += Ms(Clock::now() - shownAt_); }

private:
    Clock::time_point shownAt_, firstShown_;
    double openMs_ = 0;
};

Answers* answers = nullptr;

void Press(wxWindow& window, int id)
{
    wxWindow* button = window.FindWindow(id);
    wxCommandEvent click(wxEVT_BUTTON, id);
    click.SetEventObject(button);
    button->HandleWindowEvent(click);
}

struct SolveFigures {
    double handlerMs = 0, handlerCpuMs = 0, dialogMs = 0, clickMs = 0, layoutMs = 0;
};

// One "Lösen" with a real mouse click into the equations field made as
// soon as the handler has returned.
SolveFigures SolveAndClick(LinGlsDlg& window, wxTextCtrl& input)
{
    Clock::time_point clicked;
    bool seen = false;
    auto onClick = [&](wxMouseEvent& event) {
        if (!seen) clicked = Clock::now();
        seen = true;
        event.Skip();
    };
    input.Bind(wxEVT_LEFT_DOWN, onClick);
    wxUIActionSimulator user;
    user.MouseMove(input.ClientToScreen(wxPoint(input.GetClientSize().x / 2, 10)));
    for (int i = 0; i < 3; ++i) wxTheApp->Yield(true);

    answers->Reset();
    const double cpuStart = ThreadCpuMs();
    const Clock::time_point start = Clock::now();
    Press(window, LinGlsDlg::ID_SOLVE);
    const Clock::time_point returned = Clock::now();
    const double cpuEnd = ThreadCpuMs();
    user.MouseClick();
    // A posted event comes only after GTK has laid all new text out.
    Clock::time_point laidOut;
    bool posted = false;
    window.CallAfter([&] {
        laidOut = Clock::now();
        posted = true;
    });
    while (!seen && Clock::now() - returned < std::chrono::seconds(30))
        g_main_context_iteration(nullptr, FALSE);
    while (!posted) {
        wxTheApp->Yield(true);
        wxMilliSleep(1);
    }
    // Let the mouse button go again, and everything settle.
    for (int i = 0; i < 5; ++i) wxTheApp->Yield(true);
    input.Unbind(wxEVT_LEFT_DOWN, onClick);

    SolveFigures figures;
    figures.handlerMs = Ms(returned - start);
    figures.handlerCpuMs = cpuEnd - cpuStart;
    figures.dialogMs = answers->OpenMs();
    figures.clickMs = seen ? Ms(clicked - start) : -1.0;
    figures.layoutMs = Ms(laidOut - start);
    return figures;
}

void LargeInputFigures()
{
    Answers hook;
    hook.Register();
    answers = &hook;
    lingls::desktop::SetSoundPlayer([](lingls::Sound) {});
    LinGlsDlg& window = *new LinGlsDlg();
    for (int i = 0; i < 5; ++i) wxTheApp->Yield(true);

    auto& input = *wxDynamicCast(window.FindWindow(LinGlsDlg::ID_WXMEMO1), wxTextCtrl);
    const double aloneMiB = CurrentRssMiB();
    // Pasted as the window takes any text: straight into the field's buffer.
    lingls::desktop::SetFieldBytes(input, lingls::bench::EquationLinesText(10'000'000));
    for (int i = 0; i < 5; ++i) wxTheApp->Yield(true);
    const double pastedMiB = CurrentRssMiB();

    answers->Reset();
    ResetPeakRss();
    const Clock::time_point start = Clock::now();
    Press(window, LinGlsDlg::ID_SOLVE);
    const double messageMs = Ms(answers->FirstShown() - start);
    const double handlerMs = Ms(Clock::now() - start) - answers->OpenMs();
    const double peakMiB = PeakRssSinceResetMiB();
    for (int i = 0; i < 5; ++i) wxTheApp->Yield(true);
    const double solvedMiB = CurrentRssMiB();

    Press(window, LinGlsDlg::ID_CLEAR);
    // GTK's idle work frees part of the text, and the window gives the
    // memory back after it.
    for (int i = 0; i < 50; ++i) {
        wxTheApp->Yield(true);
        wxMilliSleep(2);
    }
    const double clearedMiB = CurrentRssMiB();

    std::printf("\"L\xC3\xB6sen\" on 10 MB of pasted equation lines (one error message):\n");
    std::printf("  message shown after      %6.0f ms; the handler without the message %.0f ms\n", messageMs,
                handlerMs);
    std::printf("  peak memory during \"L\xC3\xB6sen\" %4.0f MiB\n", peakMiB);
    std::printf("  resident: the window alone %.0f MiB, with the text pasted %.0f MiB, after \"L\xC3\xB6sen\" %.0f MiB, "
                "after \"L\xC3\xB6schen\" %.0f MiB\n",
                aloneMiB, pastedMiB, solvedMiB, clearedMiB);
    std::fflush(stdout);
    window.Destroy();
    for (int i = 0; i < 5; ++i) wxTheApp->Yield(true);
}

void WindowFigures(int runs)
{
    Answers hook;
    hook.Register();
    answers = &hook;
    lingls::desktop::SetSoundPlayer([](lingls::Sound) {});

    auto* window = new LinGlsDlg();
    for (int i = 0; i < 5; ++i) wxTheApp->Yield(true);
    window->Raise();
    auto& input = *wxDynamicCast(window->FindWindow(LinGlsDlg::ID_WXMEMO1), wxTextCtrl);
    const std::string system = lingls::bench::RandomSystemText(26);
    input.SetValue(wxString::FromUTF8(system));
    for (int i = 0; i < 5; ++i) wxTheApp->Yield(true);
    const double baseMiB = CurrentRssMiB();
    const double basePeakMiB = PeakRssMiB();

    std::vector<SolveFigures> all;
    double peakAfterFirstMiB = 0;
    for (int run = 0; run < runs; ++run) {
        all.push_back(SolveAndClick(*window, input));
        if (run == 0) peakAfterFirstMiB = PeakRssMiB();
        const SolveFigures& f = all.back();
        std::printf("  run %d: \"L\xC3\xB6sen\" handler %4.0f ms (CPU %4.0f ms; the question box stood open %3.0f ms), "
                    "click answered after %4.0f ms, layout done after %5.0f ms\n",
                    run + 1, f.handlerMs, f.handlerCpuMs, f.dialogMs, f.clickMs, f.layoutMs);
        std::fflush(stdout);
    }
    const double peakMiB = PeakRssMiB();
    window->Destroy();
    for (int i = 0; i < 5; ++i) wxTheApp->Yield(true);

    // The protocol as the field shows it (UTF-8), from a run of the core.
    const lingls::RunResult result = lingls::SolveText(system);
    const double protocolMiB =
        static_cast<double>(lingls::Utf8FromCp1252(result.protocol).size()) / (1024.0 * 1024.0);

    std::vector<double> second, click, dialog;
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (i > 0) second.push_back(all[i].handlerMs);
        click.push_back(all[i].clickMs);
        dialog.push_back(all[i].dialogMs);
    }
    std::printf("\"L\xC3\xB6sen\" on 26 equations, %.1f MiB of protocol:\n", protocolMiB);
    std::printf("  first \"L\xC3\xB6sen\"           %6.0f ms   (target: at most 350 ms)\n", all[0].handlerMs);
    std::printf("  later \"L\xC3\xB6sen\" (median)  %6.0f ms   (target: no slower than the first)\n",
                Median(second));
    std::printf("  click answered (median) %6.0f ms   (target: at most 400 ms)\n", Median(click));
    std::printf("  of which the large-coefficient question, answered \"Ja\" at once, stood open (median) %.0f ms\n",
                Median(dialog));
    std::printf("peak memory: %.0f MiB after the first \"L\xC3\xB6sen\", %.0f MiB after all; the window alone "
                "(before any \"L\xC3\xB6sen\") %.0f MiB resident, %.0f MiB peak\n",
                peakAfterFirstMiB, peakMiB, baseMiB, basePeakMiB);
    std::printf("  peak / protocol: %.1f   (target: at most 10)\n", peakMiB / protocolMiB);
    std::fflush(stdout);
}

// ---- start-up of the real program, watched through the X server ----

std::string WindowName(Display* display, Window window)
{
    const Atom netName = XInternAtom(display, "_NET_WM_NAME", False);
    const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
    Atom type = 0;
    int format = 0;
    unsigned long items = 0, after = 0;
    unsigned char* data = nullptr;
    std::string name;
    if (XGetWindowProperty(display, window, netName, 0, 1024, False, utf8, &type, &format, &items, &after,
                           &data) == Success &&
        data != nullptr) {
        name.assign(reinterpret_cast<char*>(data), items);
        XFree(data);
    }
    return name;
}

void SendCloseRequest(Display* display, Window window)
{
    XEvent event;
    std::memset(&event, 0, sizeof event);
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &event);
    XFlush(display);
}

struct StartupFigures {
    double pictureMs = -1, mainAfterPictureMs = -1;
};

// Starts the program, closes its About picture 300 ms after it appeared
// (as "OK" would), and times the windows being mapped.
StartupFigures StartOnce(const char* program, const char* gdkGl)
{
    StartupFigures figures;
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) return figures;
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);

    const Clock::time_point start = Clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        // This program links the application class and so has set GDK_GL
        // for itself; the child starts from the user's environment.
        if (gdkGl != nullptr)
            setenv("GDK_GL", gdkGl, 1);
        else
            unsetenv("GDK_GL");
        execl(program, program, static_cast<char*>(nullptr));
        _exit(127);
    }
    Window picture = 0, mainWindow = 0;
    Clock::time_point pictureShown, pictureGone;
    bool closeSent = false;
    while (Clock::now() - start < std::chrono::seconds(20) && mainWindow == 0) {
        if (XPending(display) == 0) {
            if (picture != 0 && !closeSent && Clock::now() - pictureShown > std::chrono::milliseconds(300)) {
                SendCloseRequest(display, picture);
                closeSent = true;
            }
            pollfd fd{ConnectionNumber(display), POLLIN, 0};
            poll(&fd, 1, 5);
            continue;
        }
        XEvent event;
        XNextEvent(display, &event);
        const Clock::time_point now = Clock::now();
        if (event.type == MapNotify) {
            const std::string name = WindowName(display, event.xmap.window);
            if (name == " Info" && picture == 0) {
                picture = event.xmap.window;
                pictureShown = now;
            } else if (name.rfind(" Gleichungssystem", 0) == 0 && picture != 0) {
                mainWindow = event.xmap.window;
                if (pictureGone != Clock::time_point()) figures.mainAfterPictureMs = Ms(now - pictureGone);
            }
        } else if (event.type == UnmapNotify && event.xunmap.window == picture && picture != 0) {
            pictureGone = now;
        }
    }
    if (picture != 0) figures.pictureMs = Ms(pictureShown - start);
    if (mainWindow != 0) SendCloseRequest(display, mainWindow);
    int status = 0;
    for (int i = 0; i < 200 && waitpid(pid, &status, WNOHANG) == 0; ++i) usleep(20'000);
    if (waitpid(pid, &status, WNOHANG) == 0) {
        kill(pid, SIGKILL);
        waitpid(pid, &status, 0);
    }
    XCloseDisplay(display);
    return figures;
}

void StartupFiguresOf(const char* program, int startups)
{
    struct Variant {
        const char* name;
        const char* gdkGl;
    };
    for (const Variant variant : {Variant{"as the program starts", nullptr},
                                  Variant{"with GTK's OpenGL probing (GDK_GL empty)", ""}}) {
        std::vector<double> picture, mainWindow;
        for (int i = 0; i < startups; ++i) {
            const StartupFigures f = StartOnce(program, variant.gdkGl);
            picture.push_back(f.pictureMs);
            mainWindow.push_back(f.mainAfterPictureMs);
        }
        std::printf("start-up %s, median of %d:\n", variant.name, startups);
        std::printf("  About picture mapped after the start     %6.0f ms\n", Median(picture));
        std::printf("  main window mapped after the picture went %5.0f ms   (target: at most 120 ms)\n",
                    Median(mainWindow));
        std::fflush(stdout);
    }
}

// The program's application class without its start-up.
class BenchApp : public wxDigitalDemoApp {
public:
    bool OnInit() override { return true; }
};

}  // namespace

wxIMPLEMENT_APP_NO_MAIN(BenchApp);

int main(int argc, char** argv)
{
    int runs = 3, startups = 5;
    bool startup = true, largeInput = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg.rfind("--runs=", 0) == 0) runs = std::max(2, std::atoi(arg.c_str() + 7));
        else if (arg.rfind("--startups=", 0) == 0) startups = std::max(1, std::atoi(arg.c_str() + 11));
        else if (arg == "--no-startup") startup = false;
        else if (arg == "--large-input") largeInput = true;
        else {
            std::fprintf(stderr, "usage: %s [--runs=N] [--startups=N] [--no-startup] | --large-input\n", argv[0]);
            return 2;
        }
    }
    if (startup && !largeInput) StartupFiguresOf(LINGLS_PROGRAM_PATH, startups);

    int wxArgc = 1;
    char* wxArgv[] = {argv[0], nullptr};
    if (!wxEntryStart(wxArgc, wxArgv)) {
        std::fprintf(stderr, "cannot start the toolkit (no display?)\n");
        return 2;
    }
    wxTheApp->CallOnInit();
    wxTheApp->SetExitOnFrameDelete(false);
    wxTheApp->CallAfter([runs, largeInput] {
        if (largeInput)
            LargeInputFigures();
        else
            WindowFigures(runs);
        wxTheApp->ExitMainLoop();
    });
    wxTheApp->OnRun();
    wxTheApp->OnExit();
    wxEntryCleanup();
    return 0;
}
