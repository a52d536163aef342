// The main window as built: frame properties, controls, sizer tree, fonts.
#include <gtest/gtest.h>

#include <wx/button.h>
#include <wx/display.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>

#include <gtk/gtk.h>

#include "app_icon.h"
#include "calc/examples.h"
#include "main_window_fixture.h"

namespace guitest {
namespace {

using Window = MainWindowTest;

TEST_F(Window, OpensAt700x500AndCannotBeMadeSmaller)
{
    // A desktop font that needs more room makes the window larger; the
    // DesktopFontWindow tests check that case (and 700 x 500 at 10 points).
    if (window->GetMinSize().x > 700 || window->GetMinSize().y > 500)
        GTEST_SKIP() << "the desktop font needs a window of " << window->GetMinSize().x << " x "
                     << window->GetMinSize().y;
    // The sizes are compared exactly because a larger minimum has already skipped the test: a
    // minimum of 700 x 520 skips, one of 690 x 480 gets this far and fails.
    EXPECT_EQ(window->GetSize(), wxSize(700, 500));
    EXPECT_EQ(window->GetMinSize(), wxSize(700, 500));
    // Asks for less than the minimum in both directions. The result is read after the events have
    // been processed, and it may be larger than 700 x 500, just not smaller.
    window->SetSize(500, 300);
    ProcessEvents();
    EXPECT_GE(window->GetSize().x, 700);
    EXPECT_GE(window->GetSize().y, 500);
}

TEST_F(Window, TitleNameAndStyle)
{
    // The leading space belongs to the title. The process test finds the main window by the same
    // string, so a change here has to be made there too.
    EXPECT_EQ(window->GetTitle().utf8_string(), " Gleichungssystem l\xC3\xB6sen");
    EXPECT_EQ(window->GetName(), "frame");
    EXPECT_EQ(window->GetParent(), nullptr);
    for (long flag : {wxCAPTION, wxSYSTEM_MENU, wxCLOSE_BOX, wxMAXIMIZE_BOX, wxRESIZE_BORDER})
        EXPECT_TRUE(window->HasFlag(flag)) << flag;
    // wxDEFAULT_FRAME_STYLE contains both of these flags, so a frame built with that default would
    // fail here.
    EXPECT_FALSE(window->HasFlag(wxMINIMIZE_BOX));
    EXPECT_FALSE(window->HasFlag(wxCLIP_CHILDREN));
    EXPECT_TRUE(window->IsShown());
}

TEST_F(Window, IsCentredOnTheScreen)
{
    // The client area leaves out panels and docks, and its origin need not be 0, hence the
    // subtraction of screen.x and screen.y below.
    const wxRect screen = wxDisplay(window).GetClientArea();
    const wxRect frame = window->GetRect();
    // Compares the gap on the left with the gap on the right. In an area 1920 wide starting at 0,
    // a 700 wide frame at x = 610 leaves 1920 - 700 - 610 = 610. The tolerance of 2 takes up the
    // rounding when the space left over is odd.
    EXPECT_NEAR(frame.x - screen.x, screen.width - frame.width - (frame.x - screen.x), 2);
    EXPECT_NEAR(frame.y - screen.y, screen.height - frame.height - (frame.y - screen.y), 2);
}

TEST_F(Window, BackgroundAndIcon)
{
    EXPECT_EQ(window->GetBackgroundColour(), wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE));
    const wxIconBundle icons = window->GetIcons();
    ASSERT_EQ(icons.GetIconCount(), 6u);
    for (const int size : lingls::desktop::iconSizes) {
        // Without FALLBACK_NONE the bundle could answer with an icon of another size; with it a
        // missing size gives an invalid icon, which the next line catches.
        const wxIcon icon = icons.GetIcon(wxSize(size, size), wxIconBundle::FALLBACK_NONE);
        ASSERT_TRUE(icon.IsOk()) << size;
        EXPECT_EQ(icon.GetWidth(), size);
        EXPECT_EQ(icon.GetHeight(), size);
    }
}

// What is expected of one child window. The kind is a wxWidgets class name, looked up at run time;
// an empty label means that the label is not compared.
struct ControlRow {
    int id;
    const char* kind;
    const char* label;  // UTF-8; the label of a button or static text
    const char* name;
};

// In creation order, as GetChildren() lists them.
const ControlRow controls[] = {
    {LinGlsDlg::ID_LABEL_INPUT, "wxStaticText", "Gleichungen eingeben", "staticText"},
    {LinGlsDlg::ID_WXMEMO1, "wxTextCtrl", "", "WxMemo1"},
    {LinGlsDlg::ID_LABEL_SOLUTIONS, "wxStaticText", "L\xC3\xB6sungen", "staticText"},
    {LinGlsDlg::ID_WXMEMO2, "wxTextCtrl", "", "WxMemo2"},
    {LinGlsDlg::ID_SOLVE, "wxButton", "L\xC3\xB6sen", "button"},
    {LinGlsDlg::ID_CLEAR, "wxButton", "L\xC3\xB6schen", "button"},
    {LinGlsDlg::ID_LABEL_PROTOCOL, "wxStaticText", "Rechnung", "staticText"},
    {LinGlsDlg::ID_WXMEMO3, "wxTextCtrl", "", "WxMemo3"},
    {LinGlsDlg::ID_EXAMPLE1, "wxButton", "Beispiel 1", "button"},
    {LinGlsDlg::ID_EXAMPLE2, "wxButton", "Beispiel 2", "button"},
    {LinGlsDlg::ID_EXAMPLE3, "wxButton", "Beispiel 3", "button"},
    {LinGlsDlg::ID_EXAMPLE4, "wxButton", "Beispiel 4", "button"},
    {LinGlsDlg::ID_FONTSIZE, "wxSpinCtrl", "", "wxSpinCtrl"},
    {LinGlsDlg::ID_INFO, "wxButton", "Info", "button"},
};

TEST_F(Window, ControlsInCreationOrderWithIdsLabelsAndNames)
{
    const wxWindowList& children = window->GetChildren();
    // Has to be an ASSERT: the loop steps through the table by index, and with more children than
    // rows it would read past the end.
    ASSERT_EQ(children.GetCount(), std::size(controls));
    size_t i = 0;
    for (wxWindow* child : children) {
        const ControlRow& row = controls[i++];
        SCOPED_TRACE(row.name + std::string(" ") + std::to_string(row.id));
        EXPECT_EQ(child->GetId(), row.id);
        EXPECT_EQ(child->GetName(), row.name);
        // A class derived from the named one passes as well; the message shows the class actually
        // found.
        EXPECT_TRUE(child->IsKindOf(wxClassInfo::FindClass(row.kind))) << child->GetClassInfo()->GetClassName();
        EXPECT_EQ(window->FindWindow(row.id), child);
        if (*row.label != '\0') {
            EXPECT_EQ(child->GetLabel().utf8_string(), row.label);
        }
    }
    // The fixture's Memo() builds these WxMemo names to reach the fields, so renaming a field
    // breaks the other window tests too.
    for (const char* name : {"WxMemo1", "WxMemo2", "WxMemo3", "wxSpinCtrl"})
        EXPECT_NE(wxWindow::FindWindowByName(name, window), nullptr) << name;
    EXPECT_EQ(window->FindWindow(5), nullptr);
}

TEST_F(Window, TextFieldStylesAndReadOnlyFields)
{
    // In a wxTextCtrl wxHSCROLL also turns wrapping off: long lines wrap in field 2 and run on in
    // fields 1 and 3. The user can type in field 1 alone; the program still fills the others.
    struct Row { int n; bool hscroll; bool editable; };
    for (const Row row : {Row{1, true, true}, Row{2, false, false}, Row{3, true, false}}) {
        SCOPED_TRACE(row.n);
        wxTextCtrl& memo = Memo(row.n);
        EXPECT_TRUE(memo.IsMultiLine());
        EXPECT_TRUE(memo.HasFlag(wxTE_RICH));
        EXPECT_TRUE(memo.HasFlag(wxTE_PROCESS_ENTER));
        EXPECT_EQ(memo.HasFlag(wxHSCROLL), row.hscroll);
        EXPECT_EQ(memo.IsEditable(), row.editable);
    }
}

TEST_F(Window, FieldsKeepTheirTextAwayFromTheBorderWithoutChangingIt)
{
    // The expected texts come from the core run on example 4. The first pass compares them before
    // any command, so the start-up run has to have left this example in the window.
    const ReferenceRun expected = RunCore(lingls::ExampleText(4));
    const std::string texts[] = {expected.input, expected.solutions, expected.protocol};
    // On GTK the handle of a multi-line wxTextCtrl is the scrolled window around the field; the
    // text view with the margins is its child.
    auto view = [this](int n) {
        return GTK_TEXT_VIEW(gtk_bin_get_child(GTK_BIN(static_cast<GtkWidget*>(Memo(n).GetHandle()))));
    };
    for (const bool afterCommands : {false, true}) {
        if (afterCommands) {
            // Fields whose text has been replaced keep the margin.
            Press(LinGlsDlg::ID_CLEAR);
            // Clearing first and then loading and solving example 4 replaces all three texts and
            // ends at the same contents, so one set of expected texts serves both passes.
            Press(LinGlsDlg::ID_EXAMPLE4);
            Press(LinGlsDlg::ID_SOLVE);
        }
        for (int n = 1; n <= 3; ++n) {
            SCOPED_TRACE(std::to_string(n) + (afterCommands ? " after the commands" : " at start"));
            GtkTextView* text = view(n);
            EXPECT_GE(gtk_text_view_get_left_margin(text), 2);
            EXPECT_GE(gtk_text_view_get_right_margin(text), 2);
            EXPECT_GE(gtk_text_view_get_top_margin(text), 1);
            // The first character stands clear of the left border.
            GtkTextIter start;
            gtk_text_buffer_get_start_iter(gtk_text_view_get_buffer(text), &start);
            GdkRectangle place;
            // The position is in buffer coordinates, so it does not depend on how far the field is
            // scrolled.
            gtk_text_view_get_iter_location(text, &start, &place);
            EXPECT_GE(place.x, 2);
            // Compared inside EXPECT_TRUE so that a failure does not print both texts in full.
            EXPECT_TRUE(MemoText(n) == texts[n - 1]) << "the text is unchanged";
        }
    }
}

TEST_F(Window, FontSizeControl)
{
    wxSpinCtrl& spin = FontSize();
    // The lowest value is also the starting value, and it equals the point size that the next test
    // expects in the fields.
    EXPECT_EQ(spin.GetMin(), 12);
    EXPECT_EQ(spin.GetMax(), 36);
    EXPECT_EQ(spin.GetValue(), 12);
    EXPECT_TRUE(spin.HasFlag(wxSP_ARROW_KEYS));
}

TEST_F(Window, FieldsUseFixedWidthCourierAt12)
{
    for (int n = 1; n <= 3; ++n) {
        SCOPED_TRACE(n);
        const wxFont font = Memo(n).GetFont();
        EXPECT_EQ(font.GetPointSize(), 12);
        EXPECT_TRUE(font.IsFixedWidth());
        // Either condition is enough: a fixed-width font under another face name passes if its
        // family is teletype.
        EXPECT_TRUE(font.GetFaceName() == "Courier" || font.GetFamily() == wxFONTFAMILY_TELETYPE)
            << font.GetFaceName().utf8_string();
        EXPECT_EQ(font.GetStyle(), wxFONTSTYLE_NORMAL);
        EXPECT_EQ(font.GetWeight(), wxFONTWEIGHT_NORMAL);
        EXPECT_FALSE(font.GetUnderlined());
    }
    // Labels and buttons keep the toolkit's default font.
    for (int id : {int(LinGlsDlg::ID_SOLVE), int(LinGlsDlg::ID_LABEL_INPUT)})
        EXPECT_NE(window->FindWindow(id)->GetFont().GetFaceName(), "Courier") << id;
}

// Each sizer item: its window's id (or -1 for a sizer), proportion, flags
// and border, in the order the items were added.
struct ItemRow {
    int windowId;
    int proportion;
    // Compared as a whole, so a flag too many fails just as a missing one does.
    int flags;
    int border;
};

// Checks one sizer and its direct items. The function returns void because the ASSERT macros need
// that, and a failed ASSERT ends this function but not the test that called it.
void ExpectItems(wxSizer* sizer, int orientation, std::initializer_list<ItemRow> rows)
{
    auto* box = wxDynamicCast(sizer, wxBoxSizer);
    // The cast gives null for a null sizer as well as for one that is not a box sizer, so both
    // cases stop here.
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->GetOrientation(), orientation);
    ASSERT_EQ(sizer->GetItemCount(), rows.size());
    size_t i = 0;
    for (const ItemRow& row : rows) {
        SCOPED_TRACE(i);
        wxSizerItem* item = sizer->GetItem(i++);
        // For a nested sizer just its presence is checked here; its contents need a call of their
        // own.
        if (row.windowId == -1)
            EXPECT_TRUE(item->IsSizer());
        else
            ASSERT_TRUE(item->IsWindow() && item->GetWindow()->GetId() == row.windowId);
        EXPECT_EQ(item->GetProportion(), row.proportion);
        EXPECT_EQ(item->GetFlag(), row.flags);
        EXPECT_EQ(item->GetBorder(), row.border);
    }
}

TEST_F(Window, SizerTree)
{
    wxSizer* outer = window->GetSizer();
    ASSERT_NE(outer, nullptr);
    ExpectItems(outer, wxVERTICAL, {{-1, 1, wxEXPAND | wxALL, 5}});
    // The size_t cast is needed: a plain 0 could also be a null window or sizer pointer, which
    // makes the overloaded GetItem ambiguous.
    wxSizer* mainRow = outer->GetItem(size_t(0))->GetSizer();
    // The proportions 1 and 2 divide the width: with a client width of 700 the outer border leaves
    // 690, which gives columns of 230 and 460, borders included, unless the minimum size of a
    // column needs more.
    ExpectItems(mainRow, wxHORIZONTAL, {{-1, 1, wxEXPAND | wxALL, 5}, {-1, 2, wxEXPAND | wxALL, 5}});
    wxSizer* left = mainRow->GetItem(size_t(0))->GetSizer();
    // The two fields have proportion 1 and share the spare height; labels and buttons have 0 and
    // keep their own height.
    ExpectItems(left, wxVERTICAL,
                {{LinGlsDlg::ID_LABEL_INPUT, 0, wxLEFT, 5},
                 {LinGlsDlg::ID_WXMEMO1, 1, wxEXPAND | wxALL, 5},
                 {LinGlsDlg::ID_LABEL_SOLUTIONS, 0, wxLEFT, 5},
                 {LinGlsDlg::ID_WXMEMO2, 1, wxEXPAND | wxALL, 5},
                 {-1, 0, wxALIGN_CENTER, 0}});
    ExpectItems(left->GetItem(size_t(4))->GetSizer(), wxHORIZONTAL,
                {{LinGlsDlg::ID_SOLVE, 0, wxALL, 2}, {LinGlsDlg::ID_CLEAR, 0, wxALL, 2}});
    wxSizer* right = mainRow->GetItem(size_t(1))->GetSizer();
    ExpectItems(right, wxVERTICAL,
                {{LinGlsDlg::ID_LABEL_PROTOCOL, 0, wxLEFT, 5},
                 {LinGlsDlg::ID_WXMEMO3, 1, wxEXPAND | wxALL, 5},
                 {-1, 0, wxALIGN_CENTER, 0}});
    ExpectItems(right->GetItem(size_t(2))->GetSizer(), wxHORIZONTAL,
                {{LinGlsDlg::ID_EXAMPLE1, 0, wxALL, 2},
                 {LinGlsDlg::ID_EXAMPLE2, 0, wxALL, 2},
                 {LinGlsDlg::ID_EXAMPLE3, 0, wxALL, 2},
                 {LinGlsDlg::ID_EXAMPLE4, 0, wxALL, 2},
                 {LinGlsDlg::ID_FONTSIZE, 0, wxALL, 5},
                 {LinGlsDlg::ID_INFO, 0, wxALL, 2}});
}

TEST_F(Window, EveryControlIsInsideTheWindowAt700x500)
{
    // GetRect() of a child is relative to its parent's client area, so the rectangle to compare
    // with starts at 0, 0.
    const wxRect client(wxPoint(0, 0), window->GetClientSize());
    for (wxWindow* child : window->GetChildren()) {
        SCOPED_TRACE(child->GetName().utf8_string() + " " + std::to_string(child->GetId()));
        const wxRect rect = child->GetRect();
        EXPECT_TRUE(client.Contains(rect)) << rect.x << "," << rect.y << " " << rect.width << "x"
                                           << rect.height;
        // Not covered by the check above: a rectangle of width or height 0 can lie inside the
        // window and still show nothing.
        EXPECT_GT(rect.width, 0);
        EXPECT_GT(rect.height, 0);
    }
    // The fields share the height of the left column equally; the protocol
    // column is the wider one.
    EXPECT_NEAR(Memo(1).GetSize().y, Memo(2).GetSize().y, 1);
    EXPECT_GT(Memo(3).GetSize().x, Memo(1).GetSize().x);
}

TEST_F(Window, ClosingNeverAsksAndDestroysTheWindow)
{
    bool destroyed = false;
    // Destroy events travel up from child windows too, so the handler has to ask whose event it
    // is; without that a destroyed button would count as the window.
    window->Bind(wxEVT_DESTROY, [&destroyed, this](wxWindowDestroyEvent& event) {
        if (event.GetEventObject() == window) destroyed = true;
        event.Skip();
    });
    EXPECT_TRUE(window->Close());
    // Close() leaves the deletion of a frame to the event loop, so the flag is read after the
    // events have run.
    ProcessEvents();
    EXPECT_TRUE(destroyed);
    EXPECT_TRUE(Script().Shown().empty());
    // The window is gone. TearDown() calls Destroy() on any pointer that is not null, so it has to
    // be cleared here.
    window = nullptr;
}

}  // namespace
}  // namespace guitest
