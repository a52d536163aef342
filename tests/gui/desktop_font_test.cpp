// The main window under the desktop's font: 700 x 500 whenever the
// controls fit in it, otherwise as large as they need, and never a control
// cut off.  ctest runs this with DejaVu Sans 10, 11 and 13 set in a GTK
// settings file (with_desktop_font.sh); the plain run checks the same at
// whatever font the machine has.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include <gtk/gtk.h>
#include <wx/display.h>

#include "main_window_fixture.h"

namespace guitest {
namespace {

std::string DesktopFont()
{
    gchar* name = nullptr;
    g_object_get(gtk_settings_get_default(), "gtk-font-name", &name, nullptr);
    std::string font = name != nullptr ? name : "";
    g_free(name);
    return font;
}

std::string Describe(const wxRect& rect)
{
    return std::to_string(rect.x) + "," + std::to_string(rect.y) + " " + std::to_string(rect.width) + "x" +
           std::to_string(rect.height);
}

using DesktopFontWindow = MainWindowTest;

TEST_F(DesktopFontWindow, NoControlIsCutOffAndTheWindowGrowsOnlyAsFarAsNeeded)
{
    const std::string font = DesktopFont();
    RecordProperty("desktop_font", font);
    if (const char* expected = std::getenv("LINGLS_DESKTOP_FONT")) {
        ASSERT_EQ(font, expected) << "the settings file did not reach GTK";
    }

    const wxSize size = window->GetSize();
    const wxRect client(wxPoint(0, 0), window->GetClientSize());
    EXPECT_GE(size.x, 700);
    EXPECT_GE(size.y, 500);
    EXPECT_EQ(window->GetMinSize(), size) << "the window opens at its minimum size";
    for (wxWindow* child : window->GetChildren()) {
        SCOPED_TRACE(child->GetName().utf8_string() + " " + std::to_string(child->GetId()) + " at " +
                     Describe(child->GetRect()));
        EXPECT_TRUE(client.Contains(child->GetRect())) << "client area " << Describe(client);
        const wxSize need = child->GetEffectiveMinSize();
        EXPECT_GE(child->GetSize().x, need.x);
        EXPECT_GE(child->GetSize().y, need.y);
    }

    // The right button row is the widest one.  When the window had to grow,
    // it grew just far enough: "Info" ends at the right border (less the
    // borders of its sizer items).
    wxWindow* info = window->FindWindow(LinGlsDlg::ID_INFO);
    ASSERT_NE(info, nullptr);
    const int infoEnd = info->GetRect().GetRight() + 1 + 2 + 5 + 5;
    if (size.x > 700) {
        EXPECT_EQ(infoEnd, client.width);
    } else {
        EXPECT_LE(infoEnd, client.width);
    }
    // Where the test names its font, 10 points fit into 700 x 500 and 11 and
    // 13 do not.
    if (std::getenv("LINGLS_DESKTOP_FONT") != nullptr) {
        if (font == "DejaVu Sans 10") {
            EXPECT_EQ(size, wxSize(700, 500));
        } else {
            EXPECT_GT(size.x, 700);
        }
    }
    std::printf("[ figures  ] desktop font \"%s\": window %d x %d\n", font.c_str(), size.x, size.y);

    // Centred, and it cannot be made smaller.
    const wxRect screen = wxDisplay(window).GetClientArea();
    const wxRect frame = window->GetRect();
    EXPECT_NEAR(frame.x - screen.x, screen.GetRight() - frame.GetRight(), 2);
    EXPECT_NEAR(frame.y - screen.y, screen.GetBottom() - frame.GetBottom(), 2);
    window->SetSize(500, 300);
    ProcessEvents();
    EXPECT_EQ(window->GetSize(), size);
}

}  // namespace
}  // namespace guitest
