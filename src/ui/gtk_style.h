// Adjustments of GTK's look that the main window needs: GTK's theme gives
// buttons and spin buttons more padding than the window's width leaves room
// for, and GTK's text shaping joins letters like "ffi" into one
// glyph, which breaks the columns of a fixed-width text.
#pragma once

#include <functional>
#include <string>
#include <string_view>

class wxTextCtrl;
class wxWindow;

namespace lingls::desktop {

// Less padding around a button's or spin control's content; the control's
// minimum width then follows its content instead of the toolkit's default
// button width, but is at least minimumWidth.
void UseCompactStyle(wxWindow& control, int minimumWidth = 0);

// Brings the control's look up to date at once.  GTK takes a new font
// into a label's text only when it next refreshes the window's styles, so
// the size that a label asks for right after a font change is still that of
// the old font; a dialog laid out then would grow once shown.
void ApplyStyleNow(wxWindow& control);

// The small room between a multi-line field's border and its text that
// GTK's one-line fields have; the text itself stays as it is.
void UseInnerMargin(wxTextCtrl& field);
inline constexpr int fieldMarginX = 4;  // left and right, pixels
inline constexpr int fieldMarginY = 2;  // top and bottom

// The text buffer that a multi-line field shows (a GtkTextBuffer).  Only
// valid while the field is not frozen: a frozen field shows a stand-in.
void* FieldTextBuffer(wxTextCtrl& field);

// Replaces the buffer's whole text with the UTF-8 text, without the round
// trip through the toolkit's string.  The text must be valid UTF-8, as
// Utf8FromCp1252 makes it.  False, and nothing changed, where there is no
// buffer or the text holds a NUL character, which GTK does not take.
bool SetBufferText(void* textBuffer, const std::string& utf8);

// Hands the buffer's whole text to take as the UTF-8 that GTK gives out,
// without the round trip through the toolkit's wide string, which for a
// pasted text of megabytes costs four times its size and most of a second.
// False, and take is not called, where there is no buffer.
bool ReadBufferText(void* textBuffer, const std::function<void(std::string_view utf8)>& take);

// Every character of the buffer's text takes one cell: no ligatures.
void SetWithoutLigatures(void* textBuffer);

}  // namespace lingls::desktop
