#include "field_text.h"

#include <wx/textctrl.h>

#include "calc/cp1252.h"
#include "gtk_style.h"

namespace lingls::desktop {

std::string FieldBytes(const wxTextCtrl& field)
{
    return lingls::Cp1252FromUtf8(field.GetValue().utf8_string());
}

std::string TypedBytes(const wxTextCtrl& field)
{
    const std::string utf8 = field.GetValue().utf8_string();
    return lingls::Cp1252FromUtf8(lingls::WithoutByteOrderMark(utf8));
}

void SetFieldBytes(wxTextCtrl& field, const std::string& bytes)
{
    const std::string utf8 = lingls::Utf8FromCp1252(bytes);
    const wxString text = wxString::FromUTF8(utf8.data(), utf8.size());
    // The buffer must be taken before the field is frozen.
    void* buffer = FieldTextBuffer(field);
    field.Freeze();
    field.SetValue(text);
    SetWithoutLigatures(buffer);
    field.Thaw();
}

void SetFieldBytesKeepingTyped(wxTextCtrl& field, const std::string& bytes)
{
    if (FieldBytes(field) == bytes) return;
    SetFieldBytes(field, bytes);
}

}  // namespace lingls::desktop
