// The message dialog through which a run talks to the user: an error with
// "Ok", or a question with "Ja" and "Nein".  Constructing it shows it
// modally; the constructor returns once the user has closed it.  Escape
// answers as the close box does, except in an error, where it is "Ok";
// Enter presses the button that has the keyboard focus.
#pragma once

#include <wx/dialog.h>

class wxBoxSizer;

#include "calc/run_host.h"

class CustomDlg : public wxDialog {
public:
    // Control identifiers.
    enum { ID_MESSAGE = 0, ID_YES = 1, ID_NO = 2, ID_OK = 3 };

    // *modeFlag true: error mode, false: question mode; read only here.
    // The way the user closed the dialog goes to *answer when given:
    // "Ja" Yes, "Nein" No, "Ok" Ok, the close box Closed.
    CustomDlg(const wxString& message, const bool* modeFlag, wxWindow* parent,
              lingls::DialogAnswer* answer = nullptr);

    // The answer that a result code of the modal loop stands for.
    static lingls::DialogAnswer AnswerOf(int returnCode);

private:
    // The buttons of the mode, in a row of their own.
    wxBoxSizer* CreateButtons(bool errorMode);

    void OnClose(wxCloseEvent& event);
    void OnYes(wxCommandEvent& event);
    void OnNo(wxCommandEvent& event);
    void OnOk(wxCommandEvent& event);
    void OnCharHook(wxKeyEvent& event);

    wxDECLARE_EVENT_TABLE();
};
