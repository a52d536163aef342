#include "gtk_style.h"

#include <algorithm>
#include <cstring>

#include <gtk/gtk.h>
#include <wx/textctrl.h>
#include <wx/window.h>

namespace lingls::desktop {

namespace {

GtkCssProvider* Provider(const char* css)
{
    GtkCssProvider* provider = gtk_css_provider_new();
    gtk_css_provider_load_from_data(provider, css, -1, nullptr);
    return provider;
}

// Adds the style to the widget and all widgets inside it.
void AddProvider(GtkWidget* widget, GtkCssProvider* provider)
{
    gtk_style_context_add_provider(gtk_widget_get_style_context(widget),
                                   GTK_STYLE_PROVIDER(provider),
                                   GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
    if (GTK_IS_CONTAINER(widget)) {
        GList* children = gtk_container_get_children(GTK_CONTAINER(widget));
        for (GList* child = children; child != nullptr; child = child->next)
            AddProvider(GTK_WIDGET(child->data), provider);
        g_list_free(children);
    }
}

}  // namespace

void UseCompactStyle(wxWindow& control, int minimumWidth)
{
    static GtkCssProvider* const provider = Provider(
        "button { padding: 2px 3px; min-width: 0; min-height: 0; }\n"
        "spinbutton { min-height: 0; }\n"
        "spinbutton entry { min-width: 0; min-height: 0; padding-left: 2px; padding-right: 2px; }\n"
        "spinbutton button { min-width: 0; min-height: 0; padding: 0 1px; }\n");
    GtkWidget* widget = static_cast<GtkWidget*>(control.GetHandle());
    AddProvider(widget, provider);
    gtk_widget_reset_style(widget);
    // The size that the toolkit requested at creation would hide the
    // smaller natural size.
    gtk_widget_set_size_request(widget, -1, -1);
    int minimum = 0, natural = 0;
    gtk_widget_get_preferred_width(widget, &minimum, &natural);
    control.SetMinSize(wxSize(std::max(natural, minimumWidth), control.GetMinSize().y));
    control.InvalidateBestSize();
}

void ApplyStyleNow(wxWindow& control)
{
    GtkWidget* widget = static_cast<GtkWidget*>(control.GetHandle());
    if (widget == nullptr) return;
    // What GTK itself does once it has refreshed the styles: the widget
    // takes the new font into its text and forgets its old size.
    g_signal_emit_by_name(widget, "style-updated");
    control.InvalidateBestSize();
}

void UseInnerMargin(wxTextCtrl& field)
{
    GtkWidget* scrolled = static_cast<GtkWidget*>(field.GetHandle());
    GtkWidget* view = gtk_bin_get_child(GTK_BIN(scrolled));
    if (!GTK_IS_TEXT_VIEW(view)) return;
    GtkTextView* text = GTK_TEXT_VIEW(view);
    gtk_text_view_set_left_margin(text, fieldMarginX);
    gtk_text_view_set_right_margin(text, fieldMarginX);
    gtk_text_view_set_top_margin(text, fieldMarginY);
    gtk_text_view_set_bottom_margin(text, fieldMarginY);
}

void* FieldTextBuffer(wxTextCtrl& field)
{
    // A multi-line field is a scrolled window holding the text view.
    GtkWidget* scrolled = static_cast<GtkWidget*>(field.GetHandle());
    GtkWidget* view = gtk_bin_get_child(GTK_BIN(scrolled));
    return GTK_IS_TEXT_VIEW(view) ? gtk_text_view_get_buffer(GTK_TEXT_VIEW(view)) : nullptr;
}

bool SetBufferText(void* textBuffer, const std::string& utf8)
{
    if (textBuffer == nullptr) return false;
    // GTK takes no NUL character.  (Checking the whole UTF-8 as well would
    // cost 13 ms for a protocol of 14 MB, and GTK checks it once more.)
    if (std::memchr(utf8.data(), '\0', utf8.size()) != nullptr) return false;
    GtkTextBuffer* buffer = static_cast<GtkTextBuffer*>(textBuffer);
    gtk_text_buffer_set_text(buffer, utf8.data(), static_cast<gint>(utf8.size()));
    return true;
}

bool ReadBufferText(void* textBuffer, const std::function<void(std::string_view utf8)>& take)
{
    if (textBuffer == nullptr) return false;
    GtkTextBuffer* buffer = static_cast<GtkTextBuffer*>(textBuffer);
    GtkTextIter start, end;
    gtk_text_buffer_get_bounds(buffer, &start, &end);
    gchar* text = gtk_text_buffer_get_text(buffer, &start, &end, TRUE);
    take(std::string_view(text));
    g_free(text);
    return true;
}

void SetWithoutLigatures(void* textBuffer)
{
    if (textBuffer == nullptr) return;
    GtkTextBuffer* buffer = static_cast<GtkTextBuffer*>(textBuffer);
    static const char* const tagName = "lingls-fixed-cells";
    GtkTextTagTable* tags = gtk_text_buffer_get_tag_table(buffer);
    GtkTextTag* tag = gtk_text_tag_table_lookup(tags, tagName);
    if (tag == nullptr)
        tag = gtk_text_buffer_create_tag(buffer, tagName, "font-features",
                                         "liga=0, clig=0, dlig=0, hlig=0", nullptr);
    GtkTextIter start, end;
    gtk_text_buffer_get_bounds(buffer, &start, &end);
    gtk_text_buffer_apply_tag(buffer, tag, &start, &end);
}

}  // namespace lingls::desktop
