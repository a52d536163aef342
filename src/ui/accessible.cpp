/*
 * Under GTK, both setters go through AccessibleOf to the ATK object of the window's native widget;
 * elsewhere they are empty, so callers need no platform check.
 */
#include "accessible.h"

#include <wx/window.h>

#ifdef __WXGTK__
#include <gtk/gtk.h>
#endif

namespace lingls::desktop {

#ifdef __WXGTK__

namespace {

AtkObject* AccessibleOf(wxWindow& window)
{
    // The handle is null until the native widget exists; both setters then do nothing, and the
    // role or name is not kept for later.
    GtkWidget* widget = static_cast<GtkWidget*>(window.GetHandle());
    return widget != nullptr ? gtk_widget_get_accessible(widget) : nullptr;
}

}  // namespace

void SetAccessibleRole(wxWindow& window, AccessibleRole role)
{
    if (AtkObject* accessible = AccessibleOf(window))
        atk_object_set_role(accessible, role == AccessibleRole::Alert ? ATK_ROLE_ALERT : ATK_ROLE_DIALOG);
}

void SetAccessibleName(wxWindow& control, const wxString& name)
{
    if (AtkObject* accessible = AccessibleOf(control)) atk_object_set_name(accessible, name.utf8_str());
}

#else

void SetAccessibleRole(wxWindow&, AccessibleRole) {}
void SetAccessibleName(wxWindow&, const wxString&) {}

#endif

}  // namespace lingls::desktop
