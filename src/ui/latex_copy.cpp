#include "latex_copy.h"

#include <wx/clipbrd.h>
#include <wx/menu.h>
#include <wx/textctrl.h>

namespace lingls::desktop {
namespace {

enum { ID_COPY_LATEX = wxID_HIGHEST + 20 };

}  // namespace

void CopyToClipboard(const std::string& utf8)
{
    wxClipboardLocker locker;
    if (!locker) return;
    wxTheClipboard->SetData(new wxTextDataObject(wxString::FromUTF8(utf8.data(), utf8.size())));
    wxTheClipboard->Flush();
}

void AddLatexCopyMenu(wxTextCtrl& field, std::function<std::string()> document)
{
    // Handling the event replaces the toolkit's own menu, so its two entries
    // that a read-only field offers come first, as there.
    field.Bind(wxEVT_CONTEXT_MENU, [&field, document](wxContextMenuEvent&) {
        wxMenu menu;
        menu.Append(wxID_COPY, "Kopieren");
        menu.Append(wxID_SELECTALL, wxString::FromUTF8("Alles auswählen"));
        menu.AppendSeparator();
        menu.Append(ID_COPY_LATEX, "Als LaTeX kopieren");
        menu.Enable(wxID_COPY, field.CanCopy());
        menu.Enable(ID_COPY_LATEX, !field.IsEmpty());
        switch (field.GetPopupMenuSelectionFromUser(menu)) {
        case wxID_COPY: field.Copy(); break;
        case wxID_SELECTALL: field.SelectAll(); break;
        case ID_COPY_LATEX: CopyToClipboard(document()); break;
        default: break;
        }
    });
}

}  // namespace lingls::desktop
