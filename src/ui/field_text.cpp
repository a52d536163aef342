#include "field_text.h"

#include <wx/textctrl.h>

#include "calc/cp1252.h"
#include "gtk_style.h"

namespace lingls::desktop {

namespace {

// The field's text, converted by convert from its UTF-8 form.
std::string ConvertedFieldText(wxTextCtrl& field, std::string (*convert)(std::string_view utf8))
{
    std::string bytes;
    // A frozen field shows a stand-in buffer; the toolkit then knows the text.
    const bool read = !field.IsFrozen() &&
                      ReadBufferText(FieldTextBuffer(field),
                                     [&bytes, convert](std::string_view utf8) { bytes = convert(utf8); });
    if (!read) bytes = convert(field.GetValue().utf8_string());
    return bytes;
}

std::string Cp1252Of(std::string_view utf8) { return lingls::Cp1252FromUtf8(utf8); }

// Typed or pasted equations are read as lingls-cli and the page read a
// file: without a byte order mark, CR LF as a line feed.
std::string TypedCp1252Of(std::string_view utf8) { return lingls::TypedTextFromUtf8(std::string(utf8)); }

}  // namespace

std::string FieldBytes(wxTextCtrl& field) { return ConvertedFieldText(field, Cp1252Of); }

std::string TypedBytes(wxTextCtrl& field) { return ConvertedFieldText(field, TypedCp1252Of); }

void SetFieldBytes(wxTextCtrl& field, std::string_view bytes)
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

void SetFieldBytesKeepingTyped(wxTextCtrl& field, std::string_view bytes)
{
    if (FieldBytes(field) == bytes) return;
    SetFieldBytes(field, bytes);
}

}  // namespace lingls::desktop
