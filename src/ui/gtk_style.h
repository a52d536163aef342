// Adjustments of GTK's look that the main window needs: GTK's theme gives
// buttons and spin buttons more padding than the window's fixed 700 pixels
// leave room for, and GTK's text shaping joins letters like "ffi" into one
// glyph, which breaks the columns of a fixed-width text.
#pragma once

class wxTextCtrl;
class wxWindow;

namespace lingls::desktop {

// Less padding around a button's or spin control's content; the control's
// minimum width then follows its content instead of the toolkit's default
// button width, but is at least minimumWidth.
void UseCompactStyle(wxWindow& control, int minimumWidth = 0);

// The text buffer that a multi-line field shows (a GtkTextBuffer).  Only
// valid while the field is not frozen: a frozen field shows a stand-in.
void* FieldTextBuffer(wxTextCtrl& field);

// Every character of the buffer's text takes one cell: no ligatures.
void SetWithoutLigatures(void* textBuffer);

}  // namespace lingls::desktop
