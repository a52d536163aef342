// The protocol field's context menu: copying and selecting as in any text
// field, and "Als LaTeX kopieren", which puts the last run as a LaTeX
// document on the clipboard.
#pragma once

#include <functional>
#include <string>

class wxTextCtrl;

namespace lingls::desktop {

// document makes the document (UTF-8) when the entry is chosen.
void AddLatexCopyMenu(wxTextCtrl& field, std::function<std::string()> document);

// What the entry does with the document: it stays on the clipboard, also
// after the program has ended.
void CopyToClipboard(const std::string& utf8);

}  // namespace lingls::desktop
