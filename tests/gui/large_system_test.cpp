// A system of 26 equations, whose protocol is about 16 MB: the window must
// take it whole and stay responsive.  The times are measured and reported,
// not asserted.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <random>
#include <string>

#include <glib.h>
#include <gtk/gtk.h>
#include <wx/app.h>
#include <wx/uiaction.h>
#include <wx/utils.h>

#include "main_window_fixture.h"

namespace guitest {
namespace {

// Every letter a to z, small whole coefficients, one equation per line.
std::string SystemOf26Equations()
{
    std::mt19937 random(26);
    std::uniform_int_distribution<int> coefficient(1, 9), constant(1, 99), percent(0, 99);
    std::string text;
    for (int row = 0; row < 26; ++row) {
        for (int column = 0; column < 26; ++column) {
            if (column != row && percent(random) < 50) continue;
            text += percent(random) < 70 ? " + " : " - ";
            text += std::to_string(coefficient(random));
            text += static_cast<char>('a' + column);
        }
        text += " = " + std::to_string(constant(random)) + "\n";
    }
    return text;
}

using LargeSystem = MainWindowTest;

double Ms(std::chrono::steady_clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

TEST_F(LargeSystem, LoesenShowsTheWholeProtocolAndTheWindowAnswers)
{
    const std::string input = SystemOf26Equations();
    const ReferenceRun expected = RunCore(input);
    ASSERT_GT(expected.protocol.size(), 10'000'000u);
    Type(1, input);
    window->Raise();
    ProcessEvents();

    using Clock = std::chrono::steady_clock;
    // A mouse click into the input field, made through the X server as a
    // user's click is, right after "Lösen" has returned.
    Clock::time_point clickedIntoField;
    bool fieldClicked = false;
    Memo(1).Bind(wxEVT_LEFT_DOWN, [&](wxMouseEvent& event) {
        if (!fieldClicked) clickedIntoField = Clock::now();
        fieldClicked = true;
        event.Skip();
    });
    const wxPoint fieldCentre = Memo(1).ClientToScreen(wxPoint(Memo(1).GetClientSize().x / 2, 10));
    wxUIActionSimulator user;
    user.MouseMove(fieldCentre);
    ProcessEvents();

    const Clock::time_point click = Clock::now();
    Press(LinGlsDlg::ID_SOLVE);
    const Clock::time_point returned = Clock::now();
    user.MouseClick();

    // A posted event is processed only once GTK has laid out every line of
    // the new text in the background.
    Clock::time_point laidOut;
    bool posted = false;
    window->CallAfter([&] {
        laidOut = Clock::now();
        posted = true;
    });
    // One source at a time, highest priority first, as the main loop does.
    while (!fieldClicked && Clock::now() - returned < std::chrono::seconds(30))
        g_main_context_iteration(nullptr, FALSE);
    while (!posted) {
        wxTheApp->Yield(true);
        wxMilliSleep(1);
    }

    const double handlerMs = Ms(returned - click);
    const double inputMs = fieldClicked ? Ms(clickedIntoField - click) : -1.0;
    const double layoutMs = Ms(laidOut - click);
    std::printf("[ figures  ] 26 equations, %zu bytes of protocol: \"L\xC3\xB6sen\" handler %.0f ms, "
                "a click into the window handled %.0f ms after \"L\xC3\xB6sen\", "
                "background layout done (posted event) after %.0f ms\n",
                expected.protocol.size(), handlerMs, inputMs, layoutMs);
    RecordProperty("protocol_bytes", std::to_string(expected.protocol.size()));
    RecordProperty("handler_ms", std::to_string(handlerMs));
    RecordProperty("input_ms", std::to_string(inputMs));
    RecordProperty("layout_ms", std::to_string(layoutMs));
    EXPECT_TRUE(fieldClicked) << "the click never reached the window";

    // The whole text is there, nothing cut.
    EXPECT_EQ(MemoText(2), expected.solutions);
    const std::string protocol = MemoText(3);
    EXPECT_EQ(protocol.size(), expected.protocol.size());
    EXPECT_TRUE(protocol == expected.protocol);
    EXPECT_EQ(Memo(3).GetLastPosition(), static_cast<long>(wxString::FromUTF8(expected.protocol).length()));
    // As after SetValue: the field's font over the whole text, the cursor
    // at the start, nothing counted as typed.
    GtkTextView* view = GTK_TEXT_VIEW(gtk_bin_get_child(GTK_BIN(static_cast<GtkWidget*>(Memo(3).GetHandle()))));
    GtkTextBuffer* buffer = gtk_text_view_get_buffer(view);
    const int characters = gtk_text_buffer_get_char_count(buffer);
    for (const int offset : {0, characters / 2, characters - 1}) {
        GtkTextIter iter;
        gtk_text_buffer_get_iter_at_offset(buffer, &iter, offset);
        GtkTextAttributes* values = gtk_text_view_get_default_attributes(view);
        gtk_text_iter_get_attributes(&iter, values);
        EXPECT_STREQ(pango_font_description_get_family(values->font),
                     Memo(3).GetFont().GetFaceName().utf8_string().c_str()) << offset;
        EXPECT_EQ(pango_font_description_get_size(values->font) / PANGO_SCALE, 12) << offset;
        gtk_text_attributes_unref(values);
    }
    EXPECT_EQ(Memo(3).GetInsertionPoint(), 0);
    EXPECT_FALSE(Memo(3).IsModified());
    EXPECT_EQ(Script().Log(), expected.log);

    // The next command, with a new font size for the whole protocol first.
    FontSize().SetValue(14);
    const Clock::time_point exampleClick = Clock::now();
    Press(LinGlsDlg::ID_EXAMPLE1);
    const double exampleMs = Ms(Clock::now() - exampleClick);
    std::printf("[ figures  ] \"Beispiel 1\" at a new font size after it: handler %.0f ms\n", exampleMs);
    RecordProperty("next_command_ms", std::to_string(exampleMs));
    EXPECT_EQ(MemoText(3), "");
    EXPECT_EQ(FieldSizes(), (std::vector<int>{14, 14, 14}));
}

// Ctrl+End in the protocol right after "Lösen", while GTK still lays the
// protocol out in the background: the view goes to the cursor before the
// layout is done (GTK alone would leave it where it was until then).
TEST_F(LargeSystem, CtrlEndInTheProtocolShowsItsEndAtOnce)
{
    Type(1, SystemOf26Equations());
    Press(LinGlsDlg::ID_SOLVE);
    GtkTextView* view = GTK_TEXT_VIEW(gtk_bin_get_child(GTK_BIN(static_cast<GtkWidget*>(Memo(3).GetHandle()))));
    GtkTextBuffer* buffer = gtk_text_view_get_buffer(view);
    ASSERT_GT(gtk_text_buffer_get_char_count(buffer), 10'000'000);

    bool laidOut = false;
    window->CallAfter([&] { laidOut = true; });
    // What GTK's key binding for Ctrl+End does.
    g_signal_emit_by_name(view, "move-cursor", GTK_MOVEMENT_BUFFER_ENDS, 1, FALSE);
    const auto cursorInView = [&] {
        GtkTextIter iter;
        gtk_text_buffer_get_iter_at_mark(buffer, &iter, gtk_text_buffer_get_insert(buffer));
        GdkRectangle cursor, visible;
        gtk_text_view_get_iter_location(view, &iter, &cursor);
        gtk_text_view_get_visible_rect(view, &visible);
        return gtk_text_iter_is_end(&iter) && cursor.y >= visible.y &&
               cursor.y + cursor.height <= visible.y + visible.height;
    };
    // One source at a time, highest priority first, as the main loop does.
    while (!laidOut && !cursorInView()) g_main_context_iteration(nullptr, FALSE);
    EXPECT_TRUE(cursorInView());
    EXPECT_FALSE(laidOut) << "the view reached the cursor only once the whole protocol was laid out";
    // And it is still there once GTK has laid everything out, which pushed
    // the cursor's line down by megabytes of lines.
    const auto start = std::chrono::steady_clock::now();
    while (!laidOut && std::chrono::steady_clock::now() - start < std::chrono::seconds(60))
        g_main_context_iteration(nullptr, FALSE);
    ProcessEvents();
    EXPECT_TRUE(laidOut);
    EXPECT_TRUE(cursorInView());
}

}  // namespace
}  // namespace guitest
