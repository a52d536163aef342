// Support for the tests that drive the real desktop window: answering the
// modal dialogs through the toolkit's modal-dialog hook, recording sounds,
// pressing buttons, reading the fields.
#pragma once

#include <chrono>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include <wx/gdicmn.h>
#include <wx/modalhook.h>
#include <wx/string.h>

#include "calc/run_host.h"

class wxDialog;
class wxTextCtrl;
class wxWindow;

namespace guitest {

// What the script does with the next modal dialog.
struct DialogAction {
    enum Kind { PressButton, CloseBox, LetItRun, PressEnter, PressEscape } kind = PressButton;
    int id = 0;  // the button for PressButton; for PressEnter the one to focus first (0: none)

    static DialogAction Press(int buttonId) { return {PressButton, buttonId}; }
    static DialogAction Close() { return {CloseBox, 0}; }
    static DialogAction Wait() { return {LetItRun, 0}; }
    // The Enter key, typed through the X server with the pointer over the
    // dialog; should the key not close it, the close box does after 5 s.
    static DialogAction Enter() { return {PressEnter, 0}; }
    // Enter with the keyboard focus on the given button.
    static DialogAction EnterOn(int buttonId) { return {PressEnter, buttonId}; }
    // The Escape key, as Enter above.
    static DialogAction Escape() { return {PressEscape, 0}; }
};

// One modal dialog as it was shown.
struct ShownDialog {
    std::string kind;         // "CustomDlg", "AppAbout" or the class name
    wxString title;
    wxString message;         // CustomDlg: the text of control 0
    bool errorMode = false;   // CustomDlg: "Ok" only
    bool questionMode = false;  // CustomDlg: "Ja" and "Nein"
    std::vector<wxString> buttons;  // labels, left to right
    wxSize size;
    wxSize pictureSize;
    bool hasCloseTimer = false;  // AppAbout
    std::vector<wxString> texts;     // the static texts, top to bottom
    std::vector<int> textPointSizes;
    std::vector<bool> textBold;
    wxString linkLabel, linkUrl;     // AppAbout: the web link
    int defaultButtonId = 0;         // 0 when there is no default button
    wxPoint position;                // where the dialog is about to appear
    wxRect shownRect;                // where it stands once shown and laid out
    bool keyFailed = false;          // the key did not close it: the close box did
    size_t topLevelWindows = 0;      // top-level windows while it is shown
    size_t iconCount = 0;            // icons in the dialog's icon bundle
    wxWindow* parent = nullptr;
    int returnCode = 0;          // set when the dialog has closed
    std::chrono::steady_clock::time_point shownAt, closedAt;
};

// Answers every modal dialog without a person: each one is recorded, then
// the next scripted action runs inside the dialog's own modal loop, through
// the dialog's real event handlers.  Without a script, an error is
// confirmed with "Ok", a question with "Ja", the About box with "OK".
class DialogScript : public wxModalDialogHook {
public:
    DialogScript();
    ~DialogScript() override;

    void Then(DialogAction action) { actions_.push_back(action); }
    const std::vector<ShownDialog>& Shown() const { return shown_; }
    // The event log shared with the sound recorder.
    std::vector<std::string>& Log() { return log_; }
    void Clear();

    static DialogScript& Current();

protected:
    int Enter(wxDialog* dialog) override;
    void Exit(wxDialog* dialog) override;

private:
    std::deque<DialogAction> actions_;
    std::vector<ShownDialog> shown_;
    std::vector<std::string> log_;
};

// Records every sound into the dialog script's log and into Sounds().
class SoundRecorder {
public:
    SoundRecorder();
    ~SoundRecorder();
    const std::vector<lingls::Sound>& Sounds() const { return sounds_; }

private:
    std::vector<lingls::Sound> sounds_;
};

// Sends a button click to the control with this id inside the window, as a
// click would: the command event starts at the button and goes up.
void PressButton(wxWindow& window, int id);

// Processes pending events and idle handlers for a short while.
void ProcessEvents(int rounds = 3);

wxTextCtrl& Field(wxWindow& window, const char* name);  // by window name
std::string FieldUtf8(wxWindow& window, const char* name);

// UTF-8 <-> Windows-1252 of the run.
std::string Utf8(const std::string& cp1252);
std::string Cp1252(const std::string& utf8);

// A reference run of the core on a Windows-1252 input: the "Lösen" command
// on a recording host whose questions get questionAnswer.
struct ReferenceRun {
    std::string input, solutions, protocol;  // UTF-8
    std::vector<std::string> log;            // as in DialogScript::Log()
};
ReferenceRun RunCore(const std::string& cp1252Input,
                     lingls::DialogAnswer questionAnswer = lingls::DialogAnswer::Yes);

// Log entries.
std::string SoundEntry(lingls::Sound sound);
std::string DialogEntry(lingls::DialogMode mode, const std::string& utf8Message);

// The failure text of a run that did not solve (UTF-8).
extern const std::string failureText;

// Runs a command and returns its standard output.
std::string CommandOutput(const std::string& command, int* exitStatus = nullptr);

// The string value of one key at the top of a JSON object.
std::string JsonString(const std::string& json, const std::string& key);

}  // namespace guitest
