#include "app_about.h"

#include <wx/button.h>
#include <wx/font.h>
#include <wx/hyperlink.h>
#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>
#include <wx/timer.h>

#include "accessible.h"
#include "app_icon.h"
#include "gtk_style.h"
#include "lingls_version.h"
#include "pictures.h"

const char* const aboutTitleLine1 = "Lineare Gleichungssysteme";
const char* const aboutTitleLine2 = "exakt l\xC3\xB6sen";
const char* const aboutVersionLine = "Version " LINGLS_VERSION;
const char* const aboutAuthorLine = LINGLS_COPYRIGHT_HOLDER ", " LINGLS_COPYRIGHT_YEAR;
const char* const aboutWebAddress = "https://de.wikipedia.org/wiki/Gau%C3%9F-Jordan-Algorithmus";
const char* const aboutWebLabel = "https://de.wikipedia.org/wiki/Gau\xC3\x9F-Jordan-Algorithmus";

namespace {

constexpr int closeTimerId = 0;

wxFont BoldFont(int pointSize)
{
    return wxFont(pointSize, wxFONTFAMILY_DEFAULT, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_BOLD, false,
                  wxEmptyString);
}

wxStaticText* TextLine(wxWindow* parent, const char* utf8, int pointSize)
{
    wxStaticText* line = new wxStaticText(parent, wxID_ANY, wxString::FromUTF8(utf8),
                                          wxDefaultPosition, wxDefaultSize, 0);
    line->SetFont(BoldFont(pointSize));
    lingls::desktop::ApplyStyleNow(*line);
    return line;
}

}  // namespace

wxBEGIN_EVENT_TABLE(AppAbout, wxDialog)
    EVT_TIMER(closeTimerId, AppAbout::OnTimer)
    EVT_CLOSE(AppAbout::OnClose)
wxEND_EVENT_TABLE()

AppAbout::AppAbout(wxWindow* parent, int autoCloseMs)
    : wxDialog(parent, wxID_ANY, wxGetTranslation(" Info"), wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE),
      closeTimer(nullptr)
{
    if (autoCloseMs > 0) {
        closeTimer = new wxTimer(this, closeTimerId);
        closeTimer->Start(autoCloseMs, wxTIMER_ONE_SHOT);
    }

    SetIcons(lingls::desktop::AppIconBundle());

    wxBoxSizer* topSizer = new wxBoxSizer(wxVERTICAL);
    wxStaticText* firstLine = TextLine(this, aboutTitleLine1, 20);
    topSizer->Add(firstLine, 0, wxALIGN_CENTER | wxLEFT | wxRIGHT, 30);
    topSizer->Add(TextLine(this, aboutTitleLine2, 20), 0, wxALIGN_CENTER | wxLEFT | wxRIGHT, 30);
    topSizer->Add(TextLine(this, aboutVersionLine, 12), 0, wxALIGN_CENTER | wxLEFT | wxRIGHT, 30);
    topSizer->Add(0, 20, 0, 0, 0);

    wxBoxSizer* pictureRow = new wxBoxSizer(wxHORIZONTAL);
    pictureRow->Add(new wxStaticBitmap(this, wxID_ANY, lingls::desktop::AboutPicture(),
                                       wxDefaultPosition, wxDefaultSize, 0),
                    1, wxALIGN_CENTER | wxLEFT | wxRIGHT, 20);
    topSizer->Add(pictureRow, 0, wxALIGN_CENTER | wxLEFT | wxRIGHT | wxBOTTOM, 10);
    topSizer->Add(0, 10, 0, 0, 0);

    topSizer->Add(TextLine(this, aboutAuthorLine, 12), 0, wxALIGN_CENTER | wxLEFT | wxRIGHT, 30);

    // The link shows the address with its letters, and opens it encoded.
    const wxString webAddress = wxString::FromUTF8(aboutWebAddress);
    const wxString webLabel = wxString::FromUTF8(aboutWebLabel);
    wxHyperlinkCtrl* link = new wxHyperlinkCtrl(this, wxID_ANY, webLabel, webAddress, wxDefaultPosition,
                                                wxDefaultSize, wxHL_DEFAULT_STYLE);
    topSizer->Add(link, 1, wxALIGN_CENTER | wxALL, 5);

    wxButton* okButton = new wxButton(this, wxID_OK, wxGetTranslation("OK"), wxDefaultPosition,
                                      wxDefaultSize, 0, wxDefaultValidator);
    okButton->SetDefault();
    // GTK's Enter goes to the focused control first, and the link would
    // take it; with the focus on "OK", Enter closes the dialog.
    okButton->SetFocus();
    topSizer->Add(okButton, 0, wxALIGN_CENTER | wxALL, 10);

    // The toolkit makes the last text before a control that takes the focus
    // its label: the authorship line would name the link and never be read
    // as a line of the box.  With the link and the button ahead of every
    // line (their own order kept), the lines label nothing.  The box is
    // announced as a dialog, which a screen reader reads line by line.
    link->MoveBeforeInTabOrder(firstLine);
    okButton->MoveBeforeInTabOrder(firstLine);
    lingls::desktop::SetAccessibleRole(*this, lingls::desktop::AccessibleRole::Dialog);

    SetSizerAndFit(topSizer);
    Centre(wxBOTH);
    ShowModal();
}

AppAbout::~AppAbout()
{
    // Deleting the timer stops it: no timer event arrives after the dialog.
    delete closeTimer;
}

void AppAbout::OnTimer(wxTimerEvent& /*event*/)
{
    delete closeTimer;
    closeTimer = nullptr;
    EndModal(wxID_OK);
}

void AppAbout::OnClose(wxCloseEvent& /*event*/) { EndModal(wxID_CANCEL); }
