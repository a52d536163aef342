// Reading and replacing the whole text of a text field.  The fields show
// Unicode; a run works on Windows-1252 bytes.  Every character that the code
// page lacks reads as the byte that the run refuses, so nothing is dropped.
#pragma once

#include <string>

class wxTextCtrl;

namespace lingls::desktop {

// The field's whole text (GetValue) as Windows-1252 bytes.
std::string FieldBytes(const wxTextCtrl& field);

// The input field's text as a run takes it: as FieldBytes, but without one
// leading byte order mark, which text pasted from a file of a Windows editor
// brings along.
std::string TypedBytes(const wxTextCtrl& field);

// Replaces the field's whole text (SetValue) with the given Windows-1252
// bytes; the field is frozen meanwhile, so it is laid out once.
void SetFieldBytes(wxTextCtrl& field, const std::string& bytes);

// As SetFieldBytes, except that a field whose text already reads as these
// bytes is left untouched: a character that the code page lacks stays as
// the user typed it.
void SetFieldBytesKeepingTyped(wxTextCtrl& field, const std::string& bytes);

}  // namespace lingls::desktop
