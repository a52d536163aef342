// The main window's side of a run: its three text fields, the message
// dialog CustomDlg over the window, and the system sounds.
#pragma once

#include <string>
#include <string_view>

#include "calc/run_host.h"

class wxTextCtrl;
class wxWindow;

namespace lingls::desktop {

class WindowRunHost final : public lingls::RunHost {
public:
    WindowRunHost(wxWindow* dialogParent, wxTextCtrl* input, wxTextCtrl* solutions,
                  wxTextCtrl* protocol);

    std::string_view InputText() override;
    // A text that the input field already shows (read as Windows-1252)
    // leaves the field untouched.
    void SetInputText(std::string_view text) override;
    void SetSolutionText(std::string_view text) override;
    void SetProtocolText(std::string_view text) override;
    lingls::DialogAnswer ShowDialog(lingls::DialogMode mode, const std::string& message) override;
    void PlaySound(lingls::Sound sound) override;

private:
    wxWindow* dialogParent_;
    wxTextCtrl* input_;
    wxTextCtrl* solutions_;
    wxTextCtrl* protocol_;
    std::string typed_;  // what InputText last read
};

}  // namespace lingls::desktop
