// What a screen reader learns about the window's controls beyond what the
// toolkit tells it by itself.  Where the platform's accessibility layer is
// not reached this way, the calls change nothing.
#pragma once

#include <wx/string.h>

class wxWindow;

namespace lingls::desktop {

enum class AccessibleRole {
    Alert,   // a message that wants an answer: read out as soon as it shows
    Dialog,  // a dialog window; the toolkit's dialogs count as frames
};

// The role under which the window is announced.  Call it before the window
// is shown: a screen reader reads the role when the window appears.
void SetAccessibleRole(wxWindow& window, AccessibleRole role);

// The name under which a control without a label of its own is announced.
void SetAccessibleName(wxWindow& control, const wxString& name);

}  // namespace lingls::desktop
