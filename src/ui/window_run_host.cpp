/*
 * Carries a run's texts, questions and sounds to the window. The fields are read and written
 * through helpers that work on bytes, and a message is turned from Windows-1252 into UTF-8 for the
 * dialog.
 */
#include "window_run_host.h"

#include <wx/textctrl.h>

#include "calc/cp1252.h"
#include "custom_dlg.h"
#include "field_text.h"
#include "sound.h"

namespace lingls::desktop {

WindowRunHost::WindowRunHost(wxWindow* dialogParent, wxTextCtrl* input, wxTextCtrl* solutions,
                             wxTextCtrl* protocol)
    : dialogParent_(dialogParent), input_(input), solutions_(solutions), protocol_(protocol)
{
}

std::string_view WindowRunHost::InputText()
{
    // The returned view points into typed_, so it holds only until the next call or the end of
    // this host.
    typed_ = TypedBytes(*input_);
    return typed_;
}

void WindowRunHost::SetInputText(std::string_view text) { SetFieldBytesKeepingTyped(*input_, text); }

void WindowRunHost::SetSolutionText(std::string_view text) { SetFieldBytes(*solutions_, text); }

void WindowRunHost::SetProtocolText(std::string_view text) { SetFieldBytes(*protocol_, text); }

lingls::DialogAnswer WindowRunHost::ShowDialog(lingls::DialogMode mode, const std::string& message)
{
    // The run has sounded already; the dialog itself stays silent.
    const bool modeFlag = mode == lingls::DialogMode::Error;
    const std::string utf8 = lingls::Utf8FromCp1252(message);
    const wxString messageText = wxString::FromUTF8(utf8.data(), utf8.size());
    // Closed is what the run gets when the dialog writes no other answer through the pointer.
    lingls::DialogAnswer answer = lingls::DialogAnswer::Closed;
    CustomDlg dialog(messageText, &modeFlag, dialogParent_, &answer);
    return answer;
}

void WindowRunHost::PlaySound(lingls::Sound sound) { PlaySystemSound(sound); }

}  // namespace lingls::desktop
