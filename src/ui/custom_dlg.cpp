#include "custom_dlg.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>

#include "accessible.h"
#include "pictures.h"

wxBEGIN_EVENT_TABLE(CustomDlg, wxDialog)
    EVT_CLOSE(CustomDlg::OnClose)
    EVT_BUTTON(CustomDlg::ID_YES, CustomDlg::OnYes)
    EVT_BUTTON(CustomDlg::ID_NO, CustomDlg::OnNo)
    EVT_BUTTON(CustomDlg::ID_OK, CustomDlg::OnOk)
    EVT_CHAR_HOOK(CustomDlg::OnCharHook)
wxEND_EVENT_TABLE()

namespace {
// Result code of the close box; the buttons end the loop with their own id.
constexpr int closedCode = wxID_CANCEL;
}  // namespace

CustomDlg::CustomDlg(const wxString& message, const bool* modeFlag, wxWindow* parent,
                     lingls::DialogAnswer* answer)
    : wxDialog(parent, wxID_ANY, wxString::FromUTF8("Gleichungssystem l\xC3\xB6sen"),
               wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE)
{
    wxBoxSizer* topSizer = new wxBoxSizer(wxVERTICAL);
    wxBoxSizer* messageRow = new wxBoxSizer(wxHORIZONTAL);

    // The run sounds before it shows the dialog (information for a
    // question, error for an error), so the dialog needs no sound here.
    const bool errorMode = *modeFlag;
    const wxBitmapBundle& picture =
        errorMode ? lingls::desktop::ErrorPicture() : lingls::desktop::WarningPicture();

    wxStaticBitmap* pictureCtrl = new wxStaticBitmap(this, wxID_ANY, picture, wxPoint(0, 0),
                                                     picture.GetPreferredLogicalSizeFor(this), 0);
    wxBoxSizer* pictureSizer = new wxBoxSizer(wxHORIZONTAL);
    pictureSizer->Add(pictureCtrl, 0, 0, 0);
    messageRow->Add(pictureSizer, 1, wxALIGN_CENTER | wxLEFT | wxRIGHT, 0);

    wxBoxSizer* buttonSizer = CreateButtons(errorMode);

    // The text is created after the buttons, though it stands above them:
    // the toolkit makes a text the label of the control that follows it, and
    // a screen reader would read the message only as the first button's
    // name, never as the dialog's text.
    wxStaticText* messageCtrl =
        new wxStaticText(this, ID_MESSAGE, message, wxDefaultPosition, wxDefaultSize, 0);
    messageRow->Add(messageCtrl, 0, wxALL, 5);

    topSizer->Add(messageRow, 0, wxALL, 5);
    topSizer->Add(buttonSizer, 0, wxALIGN_CENTER, 0);
    // Escape in an error is "Ok" (the toolkit presses the button with this
    // id); in a question it is the close box (OnCharHook).
    SetEscapeId(errorMode ? int(ID_OK) : int(wxID_NONE));
    // Read out at once with its title and text, as the desktop's own
    // message boxes are.
    lingls::desktop::SetAccessibleRole(*this, lingls::desktop::AccessibleRole::Alert);

    SetSizerAndFit(topSizer);
    Centre(wxBOTH);
    const int returnCode = ShowModal();
    if (answer != nullptr) *answer = AnswerOf(returnCode);
}

wxBoxSizer* CustomDlg::CreateButtons(bool errorMode)
{
    wxBoxSizer* buttonSizer = new wxBoxSizer(wxHORIZONTAL);
    const auto add = [this, buttonSizer](int id, const char* label) {
        buttonSizer->Add(new wxButton(this, id, label, wxDefaultPosition, wxDefaultSize, 0,
                                      wxDefaultValidator),
                         0, wxEXPAND | wxALL, 5);
    };
    if (!errorMode) {
        add(ID_YES, "Ja");
        add(ID_NO, "Nein");
    } else {
        add(ID_OK, "Ok");
    }
    return buttonSizer;
}

lingls::DialogAnswer CustomDlg::AnswerOf(int returnCode)
{
    switch (returnCode) {
    case ID_YES: return lingls::DialogAnswer::Yes;
    case ID_NO: return lingls::DialogAnswer::No;
    case ID_OK: return lingls::DialogAnswer::Ok;
    default: return lingls::DialogAnswer::Closed;
    }
}

void CustomDlg::OnClose(wxCloseEvent& /*event*/) { EndModal(closedCode); }

void CustomDlg::OnYes(wxCommandEvent& /*event*/) { EndModal(ID_YES); }

// "Nein" is the one answer that stops the run: the caller sets its abort
// flag when the loop ends with this code.
void CustomDlg::OnNo(wxCommandEvent& /*event*/) { EndModal(ID_NO); }

void CustomDlg::OnOk(wxCommandEvent& /*event*/) { EndModal(ID_OK); }

void CustomDlg::OnCharHook(wxKeyEvent& event)
{
    // A question has no button that means "no answer", so Escape closes it
    // as the close box does.  Every other key goes on as usual.
    if (event.GetKeyCode() == WXK_ESCAPE && FindWindow(ID_YES) != nullptr) {
        Close();
        return;
    }
    event.Skip();
}
