// The Windows side of gtk_style.h.  Windows' controls have the room the
// window's layout expects, GDI draws no ligatures, and a plain edit control
// takes and gives its text through SetValue and GetValue quickly
// (field_text.cpp falls back to them where there is no buffer).
#include <wx/textctrl.h>
#include <wx/window.h>

#include "gtk_style.h"

namespace lingls::desktop {

void UseCompactStyle(wxWindow& control, int minimumWidth)
{
    // The control's best size follows its text; a button is at least as
    // wide as minimumWidth.
    const wxSize best = control.GetBestSize();
    if (best.x < minimumWidth) control.SetMinSize(wxSize(minimumWidth, best.y));
}

void ApplyStyleNow(wxWindow& /*control*/) {}

void UseInnerMargin(wxTextCtrl& field)
{
    // An edit control keeps left and right margins only.
    field.SetMargins(fieldMarginX, -1);
}

void* FieldTextBuffer(wxTextCtrl& /*field*/) { return nullptr; }

bool SetBufferText(void* /*textBuffer*/, const std::string& /*utf8*/) { return false; }

bool ReadBufferText(void* /*textBuffer*/, const std::function<void(std::string_view utf8)>& /*take*/)
{
    return false;
}

void SetWithoutLigatures(void* /*textBuffer*/) {}

}  // namespace lingls::desktop
