// Reading and replacing the whole text of a text field.  The fields show
// Unicode; a run works on Windows-1252 bytes.  Every character that the code
// page lacks reads as the byte that the run refuses, so nothing is dropped.
#pragma once

#include <string>
#include <string_view>

class wxTextCtrl;

namespace lingls::desktop {

// The field's whole text (what GetValue gives) as Windows-1252 bytes, read
// straight from the text buffer where the platform has one.
std::string FieldBytes(wxTextCtrl& field);

// The input field's text as a run takes it: as FieldBytes, but without one
// leading byte order mark, which text pasted from a file of a Windows editor
// brings along.
std::string TypedBytes(wxTextCtrl& field);

// Replaces the field's whole text (SetValue) with the given Windows-1252
// bytes; the field is frozen meanwhile, so it is laid out once.
void SetFieldBytes(wxTextCtrl& field, std::string_view bytes);

// As SetFieldBytes, except that a field whose text already reads as these
// bytes is left untouched: a character that the code page lacks stays as
// the user typed it.
void SetFieldBytesKeepingTyped(wxTextCtrl& field, std::string_view bytes);

}  // namespace lingls::desktop
