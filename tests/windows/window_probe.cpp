// A small Windows program that the window test runs under Wine beside
// lingls.exe: it finds the program's windows by their titles, reports
// their controls, types into them and presses their buttons, and reads an
// executable's resources; all through the Win32 calls that a user's
// Windows answers too.
//
//   window_probe wait TITLE              waits (up to 20 s) for the visible window
//   window_probe gone TITLE              waits (up to 20 s) until it is gone
//   window_probe controls TITLE          one line per control: class, text,
//                                        visible, inside the client area,
//                                        rectangle, its text fits
//   window_probe settext TITLE ID TEXT   the text of the control with that ID
//   window_probe gettext TITLE ID
//   window_probe click TITLE LABEL       presses the button with that label
//   window_probe close TITLE
//   window_probe resources EXE           the icon group "icon", manifest, version
//
// Titles, labels and texts are UTF-8; the output is UTF-8.  Exit status 0,
// or 1 with a message when the window or control is not there.
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

std::wstring Wide(const char* utf8)
{
    const int length = MultiByteToWideChar(CP_UTF8, 0, utf8, -1, nullptr, 0);
    std::wstring text(length, L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8, -1, text.data(), length);
    text.resize(length - 1);
    return text;
}

std::string Utf8(const std::wstring& text)
{
    const int length = WideCharToMultiByte(CP_UTF8, 0, text.c_str(), -1, nullptr, 0, nullptr, nullptr);
    std::string bytes(length, '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.c_str(), -1, bytes.data(), length, nullptr, nullptr);
    bytes.resize(length - 1);
    return bytes;
}

// A window that does not answer within 2 s counts as having no text: a
// busy program must not hang the probe.
std::wstring TextOf(HWND window)
{
    DWORD_PTR length = 0;
    if (!SendMessageTimeoutW(window, WM_GETTEXTLENGTH, 0, 0, SMTO_ABORTIFHUNG, 2000, &length)) return {};
    std::wstring text(length + 1, L'\0');
    DWORD_PTR copied = 0;
    if (!SendMessageTimeoutW(window, WM_GETTEXT, length + 1, reinterpret_cast<LPARAM>(text.data()),
                             SMTO_ABORTIFHUNG, 2000, &copied))
        return {};
    text.resize(copied);
    return text;
}

std::string ClassOf(HWND window)
{
    wchar_t name[256] = {};
    GetClassNameW(window, name, 256);
    return Utf8(name);
}

struct Search {
    std::wstring title;
    HWND found = nullptr;
};

BOOL CALLBACK MatchTitle(HWND window, LPARAM data)
{
    auto* search = reinterpret_cast<Search*>(data);
    // GetWindowText asks no other program: it reads the title Windows keeps.
    wchar_t title[512] = {};
    GetWindowTextW(window, title, 512);
    if (IsWindowVisible(window) && search->title == title) {
        search->found = window;
        return FALSE;
    }
    return TRUE;
}

HWND FindTopLevel(const char* title)
{
    Search search{Wide(title)};
    EnumWindows(MatchTitle, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

// Polls for the window for up to 20 s; gone: until it is not there.
HWND Wait(const char* title, bool gone)
{
    for (int i = 0; i < 400; ++i) {
        HWND window = FindTopLevel(title);
        if ((window != nullptr) != gone) return window;
        Sleep(50);
    }
    return gone ? FindTopLevel(title) : nullptr;
}

BOOL CALLBACK Collect(HWND window, LPARAM data)
{
    reinterpret_cast<std::vector<HWND>*>(data)->push_back(window);
    return TRUE;
}

std::vector<HWND> Controls(HWND top)
{
    std::vector<HWND> controls;
    EnumChildWindows(top, Collect, reinterpret_cast<LPARAM>(&controls));
    return controls;
}

// The control's rectangle in the client coordinates of the top window.
RECT ClientRect(HWND top, HWND control)
{
    RECT r{};
    GetWindowRect(control, &r);
    MapWindowPoints(HWND_DESKTOP, top, reinterpret_cast<POINT*>(&r), 2);
    return r;
}

// Whether the control's text fits into it: labels, buttons and one-line
// fields, in the control's own font; other controls count as fitting.
bool TextFits(HWND control)
{
    const std::string kind = ClassOf(control);
    const bool multiLine = (GetWindowLongW(control, GWL_STYLE) & ES_MULTILINE) != 0;
    if (kind != "Button" && kind != "Static" && !(kind == "Edit" && !multiLine)) return true;
    const std::wstring text = TextOf(control);
    if (text.empty()) return true;
    HDC dc = GetDC(control);
    DWORD_PTR font = 0;
    SendMessageTimeoutW(control, WM_GETFONT, 0, 0, SMTO_ABORTIFHUNG, 2000, &font);
    // A control that was given no font draws with the dialog font.
    HGDIOBJ old = SelectObject(dc, font != 0 ? reinterpret_cast<HGDIOBJ>(font) : GetStockObject(DEFAULT_GUI_FONT));
    RECT needed{};
    DrawTextW(dc, text.c_str(), -1, &needed, DT_CALCRECT | DT_NOPREFIX);
    SelectObject(dc, old);
    ReleaseDC(control, dc);
    RECT client{};
    GetClientRect(control, &client);
    return needed.right <= client.right;
}

int ReportControls(HWND top)
{
    RECT client{};
    GetClientRect(top, &client);
    std::printf("client\t%ld\t%ld\n", client.right, client.bottom);
    for (HWND control : Controls(top)) {
        const RECT r = ClientRect(top, control);
        const bool inside = r.left >= 0 && r.top >= 0 && r.right <= client.right && r.bottom <= client.bottom;
        std::string text = Utf8(TextOf(control));
        if (ClassOf(control) == "Edit" && text.size() > 40) text = text.substr(0, 40);
        for (char& c : text)
            if (c == '\n' || c == '\r' || c == '\t') c = ' ';
        std::printf("control\t%s\t%s\t%d\t%d\t%ld,%ld,%ld,%ld\t%d\n", ClassOf(control).c_str(), text.c_str(),
                    IsWindowVisible(control) ? 1 : 0, inside ? 1 : 0, r.left, r.top, r.right - r.left,
                    r.bottom - r.top, TextFits(control) ? 1 : 0);
    }
    return 0;
}

HWND ButtonWithLabel(HWND top, const char* label)
{
    const std::wstring wanted = Wide(label);
    for (HWND control : Controls(top))
        if (ClassOf(control) == "Button" && TextOf(control) == wanted) return control;
    return nullptr;
}

int Fail(const char* what, const char* name)
{
    std::fprintf(stderr, "window_probe: %s %s\n", what, name);
    return 1;
}

// Reads the resource of the type and name from the module; empty if none.
std::string Resource(HMODULE module, LPCWSTR type, LPCWSTR name)
{
    HRSRC found = FindResourceW(module, name, type);
    if (found == nullptr) return std::string();
    const char* data = static_cast<const char*>(LockResource(LoadResource(module, found)));
    return std::string(data, SizeofResource(module, found));
}

#pragma pack(push, 2)
struct GroupIconEntry {
    BYTE width, height, colours, reserved;
    WORD planes, bitCount;
    DWORD bytes;
    WORD id;
};
#pragma pack(pop)

void ReportVersion(const wchar_t* exe)
{
    const DWORD size = GetFileVersionInfoSizeW(exe, nullptr);
    std::vector<char> block(size);
    if (size == 0 || !GetFileVersionInfoW(exe, 0, size, block.data())) return;
    for (const wchar_t* key : {L"ProductName", L"FileVersion", L"ProductVersion", L"LegalCopyright",
                               L"FileDescription", L"CompanyName"}) {
        void* value = nullptr;
        UINT length = 0;
        const std::wstring path = std::wstring(L"\\StringFileInfo\\040704B0\\") + key;
        if (VerQueryValueW(block.data(), path.c_str(), &value, &length) && length > 0)
            std::printf("version\t%s\t%s\n", Utf8(key).c_str(), Utf8(static_cast<wchar_t*>(value)).c_str());
    }
}

int ReportResources(const char* exe)
{
    const std::wstring path = Wide(exe);
    HMODULE module = LoadLibraryExW(path.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
    if (module == nullptr) return Fail("cannot load", exe);
    const std::string group = Resource(module, RT_GROUP_ICON, L"ICON");
    if (group.size() >= 6) {
        WORD count = 0;
        std::memcpy(&count, group.data() + 4, 2);
        for (WORD i = 0; i < count && 6 + (i + 1) * sizeof(GroupIconEntry) <= group.size(); ++i) {
            GroupIconEntry entry{};
            std::memcpy(&entry, group.data() + 6 + i * sizeof(GroupIconEntry), sizeof entry);
            std::printf("icon\t%d\t%d\t%d\n", entry.width, entry.height, entry.bitCount);
        }
    }
    std::string manifest = Resource(module, RT_MANIFEST, MAKEINTRESOURCEW(1));
    for (char& c : manifest)
        if (c == '\n' || c == '\r') c = ' ';
    std::printf("manifest\t%s\n", manifest.c_str());
    FreeLibrary(module);
    ReportVersion(path.c_str());
    return 0;
}

int Command(int argc, char** argv)
{
    const std::string command = argv[1];
    if (command == "resources") return ReportResources(argv[2]);
    const char* title = argv[2];
    if (command == "gone") return Wait(title, true) == nullptr ? 0 : Fail("still there:", title);
    HWND top = command == "wait" ? Wait(title, false) : FindTopLevel(title);
    if (top == nullptr) return Fail("no window", title);
    if (command == "wait") return 0;
    if (command == "controls") return ReportControls(top);
    if (command == "close") return PostMessageW(top, WM_CLOSE, 0, 0) ? 0 : 1;
    if (command == "click" && argc > 3) {
        HWND button = ButtonWithLabel(top, argv[3]);
        if (button == nullptr) return Fail("no button", argv[3]);
        // Posted: the button's handler may open a modal dialog.
        return PostMessageW(button, BM_CLICK, 0, 0) ? 0 : 1;
    }
    if ((command == "settext" || command == "gettext") && argc > 3) {
        HWND control = GetDlgItem(top, std::atoi(argv[3]));
        if (control == nullptr) return Fail("no control", argv[3]);
        if (command == "gettext") {
            std::fputs(Utf8(TextOf(control)).c_str(), stdout);
            return 0;
        }
        if (argc < 5) return Fail("no text for", argv[3]);
        SendMessageW(control, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(Wide(argv[4]).c_str()));
        return 0;
    }
    return Fail("unknown command", argv[1]);
}

}  // namespace

int main()
{
    // The arguments as UTF-8, whatever the ANSI code page.
    int argc = 0;
    LPWSTR* wide = CommandLineToArgvW(GetCommandLineW(), &argc);
    std::vector<std::string> arguments;
    for (int i = 0; i < argc; ++i) arguments.push_back(Utf8(wide[i]));
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    if (argc < 3) return Fail("usage:", "see window_probe.cpp");
    const int status = Command(argc, argv.data());
    std::fflush(stdout);
    return status;
}
