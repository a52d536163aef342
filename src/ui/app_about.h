// The About box, which also serves as the start-up picture: title, version,
// picture, authorship and a web link.  Constructing it shows it modally; the
// constructor returns once it has closed, by "OK", Enter, the close box or,
// when autoCloseMs is greater than 0, by itself after that many milliseconds.
#pragma once

#include <wx/dialog.h>
#include <wx/string.h>

class wxTimer;
class wxTimerEvent;

// The texts of the About box (UTF-8).
extern const char* const aboutTitleLine1;
extern const char* const aboutTitleLine2;
extern const char* const aboutVersionLine;
extern const char* const aboutAuthorLine;
extern const char* const aboutWebAddress;  // the link's target, percent-encoded
extern const char* const aboutWebLabel;    // the same address as people read it

class AppAbout : public wxDialog {
public:
    AppAbout(wxWindow* parent, int autoCloseMs);
    ~AppAbout() override;

    // Whether the closing timer exists (it goes when it has fired).
    bool HasCloseTimer() const { return closeTimer != nullptr; }

private:
    void OnTimer(wxTimerEvent& event);
    void OnClose(wxCloseEvent& event);

    wxTimer* closeTimer;  // owned; none without automatic closing

    wxDECLARE_EVENT_TABLE();
};
