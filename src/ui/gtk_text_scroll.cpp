#include "gtk_text_scroll.h"

#include <algorithm>

#include <gtk/gtk.h>
#include <wx/textctrl.h>

namespace lingls::desktop {

namespace {

// After GTK's first layout of changed lines (which also carries out a
// scroll asked for), before its drawing.  Until that first layout every
// line counts as 0 pixels high, and any cursor would seem in view.
constexpr int checkPriority = GTK_PRIORITY_RESIZE - 1;
constexpr int placePriority = GTK_PRIORITY_RESIZE + 1;

struct Follower {
    GtkTextView* view;
    GtkTextBuffer* buffer;  // the field's own, which a frozen view does not show
    guint check = 0;  // idle sources, 0 when none is pending
    guint place = 0;
    // Keeps the cursor in view while GTK goes on laying out the lines
    // above it, which pushes it down, until the user scrolls himself.
    bool following = false;
    // The signal handlers that still hold the follower, on objects that go
    // in no fixed order when the window is destroyed; none of them acts
    // once the view is gone.
    int handlers = 0;
    bool viewAlive = true;
};

bool CursorInView(GtkTextView* view, GdkRectangle& cursor, GdkRectangle& visible)
{
    GtkTextBuffer* buffer = gtk_text_view_get_buffer(view);
    GtkTextIter iter;
    gtk_text_buffer_get_iter_at_mark(buffer, &iter, gtk_text_buffer_get_insert(buffer));
    gtk_text_view_get_iter_location(view, &iter, &cursor);
    gtk_text_view_get_visible_rect(view, &visible);
    return cursor.y >= visible.y && cursor.y + cursor.height <= visible.y + visible.height;
}

// Lays the cursor's line out anew: a tag that changes nothing to be seen
// but counts as changing the line's height, put on and taken off again.
// GTK then lays out the lines around the cursor, where a scroll is pending.
void RelayOutCursorLine(GtkTextBuffer* buffer)
{
    static const char* const tagName = "lingls-relayout";
    GtkTextTagTable* tags = gtk_text_buffer_get_tag_table(buffer);
    GtkTextTag* tag = gtk_text_tag_table_lookup(tags, tagName);
    if (tag == nullptr) tag = gtk_text_buffer_create_tag(buffer, tagName, "pixels-above-lines", 0, nullptr);
    GtkTextIter start, end;
    gtk_text_buffer_get_iter_at_mark(buffer, &start, gtk_text_buffer_get_insert(buffer));
    gtk_text_iter_set_line_offset(&start, 0);
    end = start;
    gtk_text_iter_forward_to_line_end(&end);
    gtk_text_buffer_apply_tag(buffer, tag, &start, &end);
    gtk_text_buffer_remove_tag(buffer, tag, &start, &end);
}

// Scrolls the least distance that brings the cursor into view, at once.
void ShowCursor(Follower& follower)
{
    GdkRectangle cursor, visible;
    if (gtk_text_view_get_buffer(follower.view) != follower.buffer ||
        CursorInView(follower.view, cursor, visible))
        return;
    GtkAdjustment* adjustment = gtk_scrollable_get_vadjustment(GTK_SCROLLABLE(follower.view));
    const int shift = cursor.y < visible.y ? cursor.y - visible.y
                                           : cursor.y + cursor.height - (visible.y + visible.height);
    const double highest = gtk_adjustment_get_upper(adjustment) - gtk_adjustment_get_page_size(adjustment);
    const double value = std::clamp(gtk_adjustment_get_value(adjustment) + shift,
                                    gtk_adjustment_get_lower(adjustment), std::max(highest, 0.0));
    gtk_adjustment_set_value(adjustment, value);
}

// GTK has laid out the cursor's surroundings and set off its smooth scroll,
// which its next layout step would stop: the view goes there at once, and
// stays with the cursor while the layout goes on.
gboolean PlaceView(gpointer data)
{
    auto* follower = static_cast<Follower*>(data);
    follower->place = 0;
    follower->following = true;
    ShowCursor(*follower);
    return G_SOURCE_REMOVE;
}

// A step of GTK's layout has made the text longer; GTK keeps the top line
// in place only as far as the old length allowed.
void OnLayoutGrown(GtkAdjustment*, gpointer data)
{
    auto* follower = static_cast<Follower*>(data);
    if (follower->viewAlive && follower->following) ShowCursor(*follower);
}

gboolean OnUserScroll(GtkWidget*, GdkEvent*, gpointer data)
{
    static_cast<Follower*>(data)->following = false;
    return FALSE;
}

// After the key or click has been handled, with GTK's own scroll asked for.
gboolean CheckCursor(gpointer data)
{
    auto* follower = static_cast<Follower*>(data);
    follower->check = 0;
    GtkTextBuffer* buffer = gtk_text_view_get_buffer(follower->view);
    GdkRectangle cursor, visible;
    if (buffer != follower->buffer || CursorInView(follower->view, cursor, visible)) return G_SOURCE_REMOVE;
    gtk_text_view_scroll_to_mark(follower->view, gtk_text_buffer_get_insert(buffer), 0.0, FALSE, 0.0, 0.0);
    RelayOutCursorLine(buffer);
    if (follower->place == 0)
        follower->place = g_idle_add_full(placePriority, PlaceView, follower, nullptr);
    return G_SOURCE_REMOVE;
}

void OnMarkSet(GtkTextBuffer* buffer, GtkTextIter*, GtkTextMark* mark, gpointer data)
{
    auto* follower = static_cast<Follower*>(data);
    if (!follower->viewAlive || mark != gtk_text_buffer_get_insert(buffer)) return;
    follower->following = false;
    if (follower->check != 0) return;
    follower->check = g_idle_add_full(checkPriority, CheckCursor, follower, nullptr);
}

void OnViewDestroyed(GtkWidget*, gpointer data)
{
    auto* follower = static_cast<Follower*>(data);
    follower->viewAlive = false;
    if (follower->check != 0) g_source_remove(follower->check);
    if (follower->place != 0) g_source_remove(follower->place);
    follower->check = follower->place = 0;
}

void Release(gpointer data, GClosure*)
{
    auto* follower = static_cast<Follower*>(data);
    if (--follower->handlers == 0) delete follower;
}

void Connect(gpointer instance, const char* signal, GCallback handler, Follower* follower,
             GConnectFlags flags = GConnectFlags(0))
{
    ++follower->handlers;
    g_signal_connect_data(instance, signal, handler, follower, Release, flags);
}

}  // namespace

void FollowCursorAtOnce(wxTextCtrl& field)
{
    GtkWidget* scrolled = static_cast<GtkWidget*>(field.GetHandle());
    GtkWidget* view = scrolled != nullptr && GTK_IS_BIN(scrolled) ? gtk_bin_get_child(GTK_BIN(scrolled)) : nullptr;
    if (view == nullptr || !GTK_IS_TEXT_VIEW(view)) return;
    // Called while the field is not frozen: its view shows its own buffer.
    auto* follower = new Follower{GTK_TEXT_VIEW(view), gtk_text_view_get_buffer(GTK_TEXT_VIEW(view))};
    Connect(view, "destroy", G_CALLBACK(OnViewDestroyed), follower);
    Connect(follower->buffer, "mark-set", G_CALLBACK(OnMarkSet), follower, G_CONNECT_AFTER);
    Connect(gtk_scrollable_get_vadjustment(GTK_SCROLLABLE(view)), "changed", G_CALLBACK(OnLayoutGrown), follower);
    // The wheel, the touchpad and the scroll bar end the following.
    Connect(view, "scroll-event", G_CALLBACK(OnUserScroll), follower);
    if (GTK_IS_SCROLLED_WINDOW(scrolled)) {
        GtkWidget* bar = gtk_scrolled_window_get_vscrollbar(GTK_SCROLLED_WINDOW(scrolled));
        if (bar != nullptr) Connect(bar, "button-press-event", G_CALLBACK(OnUserScroll), follower);
    }
}

}  // namespace lingls::desktop
