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
    // The buffer must be taken before the field is frozen.
    void* buffer = FieldTextBuffer(field);
    field.Freeze();
    // The text goes into GTK's buffer as it is: SetValue would compare it
    // with the old text and take it through the toolkit's wide string
    // twice, which for a protocol of megabytes costs more than the run.
    if (SetBufferText(buffer, utf8)) {
        // What SetValue does besides: the field's font over the whole text,
        // the text counts as unchanged by the user, the cursor goes to the
        // start, and the field shows the start once it is thawed (GTK would
        // otherwise lay the whole text out twice).
        const wxTextAttr& style = field.GetDefaultStyle();
        if (!utf8.empty() && !style.IsDefault()) field.SetStyle(0, field.GetLastPosition(), style);
        field.DiscardEdits();
        field.SetInsertionPoint(0);
    } else {
        field.SetValue(wxString::FromUTF8(utf8.data(), utf8.size()));
    }
    SetWithoutLigatures(buffer);
    field.Thaw();
}

void SetFieldBytesKeepingTyped(wxTextCtrl& field, const std::string& bytes)
{
    if (FieldBytes(field) == bytes) return;
    SetFieldBytes(field, bytes);
}

}  // namespace lingls::desktop
