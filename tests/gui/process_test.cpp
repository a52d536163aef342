// The program itself, started as a user starts it, with command-line
// arguments that it must ignore.
#include <gtest/gtest.h>

#include "gui_support.h"
#include "lingls_version.h"

// Xlib last: its macros (None, Status, Bool) would clash with the toolkit.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <string>
#include <thread>

namespace guitest {
namespace {

#ifdef LINGLS_PROGRAM_PATH

// Returns the title as UTF-8 bytes, or an empty string if the window has no such property.
std::string WindowName(Display* display, Window window)
{
    const Atom netName = XInternAtom(display, "_NET_WM_NAME", False);
    const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
    Atom type = None;
    int format = 0;
    unsigned long items = 0, after = 0;
    unsigned char* data = nullptr;
    std::string name;
    // The length of 1024 counts units of 32 bits, so up to 4096 bytes are read. UTF8_STRING data
    // has format 8, which makes items a number of bytes.
    if (XGetWindowProperty(display, window, netName, 0, 1024, False, utf8, &type, &format, &items,
                           &after, &data) == Success &&
        data != nullptr) {
        name.assign(reinterpret_cast<char*>(data), items);
        XFree(data);
    }
    return name;
}

// The top-level X window of the given title (searched two levels deep), or 0.
Window FindWindowNamed(Display* display, const std::string& title)
{
    Window root = DefaultRootWindow(display), parent = 0, *children = nullptr;
    unsigned int count = 0;
    Window found = 0;
    if (XQueryTree(display, root, &root, &parent, &children, &count) == 0) return 0;
    for (unsigned int i = 0; i < count && found == 0; ++i) {
        XWindowAttributes attributes;
        // The title has to match exactly, leading space included. A window that exists but is not
        // yet mapped is passed over, so a caller that waits goes on waiting until it can be seen.
        if (WindowName(display, children[i]) == title && XGetWindowAttributes(display, children[i], &attributes) &&
            attributes.map_state == IsViewable)
            found = children[i];
    }
    if (children != nullptr) XFree(children);
    return found;
}

// Looks again every 50 ms and returns 0 when the time is up; 0 is not a valid window id.
Window WaitForWindow(Display* display, const std::string& title, double seconds)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < end) {
        if (Window window = FindWindowNamed(display, title)) return window;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return 0;
}

// What a window manager sends when the user clicks the close box.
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
    // With an empty event mask the X server delivers the event to the client that created the
    // window, here the started program.
    XSendEvent(display, window, False, NoEventMask, &event);
    // Xlib buffers requests, and the wait for the exit that follows makes no Xlib call, so without
    // the flush the request could stay in the buffer.
    XFlush(display);
}

// waitpid() gives 0 while the child runs and its pid once it has ended. That success also reaps
// the child, so the status has to be kept from this call.
bool WaitForExit(pid_t pid, double seconds, int* status)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < end) {
        if (waitpid(pid, status, WNOHANG) == pid) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
}

TEST(Program, IgnoresItsArgumentsAndClosesWithoutAQuestion)
{
    Display* display = XOpenDisplay(nullptr);
    ASSERT_NE(display, nullptr);
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        execl(LINGLS_PROGRAM_PATH, LINGLS_PROGRAM_PATH, "--help", "--foo", "bar", "-x", "datei.txt",
              static_cast<char*>(nullptr));
        // Reached if execl() fails. _exit() leaves out the exit handlers and the stdio buffers
        // inherited from the test process, which would otherwise run or be written twice.
        _exit(127);
    }
    // The start-up picture first, then the main window.
    const Window picture = WaitForWindow(display, " Info", 20.0);
    // From here on EXPECT is used instead of ASSERT, so that a failure still reaches the clean-up
    // at the end and leaves no program running.
    EXPECT_NE(picture, 0u) << "no start-up picture";
    const Window mainWindow = WaitForWindow(display, " Gleichungssystem l\xC3\xB6sen", 20.0);
    EXPECT_NE(mainWindow, 0u) << "no main window";
    int status = 0;
    if (mainWindow != 0) {
        EXPECT_EQ(FindWindowNamed(display, " Info"), 0u) << "the picture has gone";
        // The desktop entry's StartupWMClass: the desktop matches the window
        // with the entry and its icon by this class.
        XClassHint hint{};
        // Xlib allocates both strings and the caller frees them. The hint starts zeroed, so if the
        // call fails the pointers stay null and the comparisons are skipped.
        EXPECT_NE(XGetClassHint(display, mainWindow, &hint), 0) << "no WM_CLASS";
        if (hint.res_name != nullptr) {
            EXPECT_STREQ(hint.res_name, LINGLS_APP_ID);
            XFree(hint.res_name);
        }
        if (hint.res_class != nullptr) {
            EXPECT_STREQ(hint.res_class, LINGLS_APP_ID);
            XFree(hint.res_class);
        }
        SendCloseRequest(display, mainWindow);
        const bool ended = WaitForExit(pid, 20.0, &status);
        EXPECT_TRUE(ended) << "the program did not end on close";
        if (ended) {
            // True for an end by exit, false for one by a signal; the exit status means something
            // in the first case alone.
            EXPECT_TRUE(WIFEXITED(status)) << status;
            EXPECT_EQ(WEXITSTATUS(status), 0);
        }
    }
    // The result is 0 just while the child still runs, after a failed wait for the window or the
    // exit. A child already reaped by WaitForExit() gives -1 and is not killed. The second
    // waitpid() collects the killed one.
    if (waitpid(pid, &status, WNOHANG) == 0) {
        kill(pid, SIGKILL);
        waitpid(pid, &status, 0);
    }
    XCloseDisplay(display);
}

#endif

}  // namespace
}  // namespace guitest
