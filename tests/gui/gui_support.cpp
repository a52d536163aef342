/*
 * Drives the desktop window and its modal dialogs for the tests and records what happens. The
 * toolkit calls Enter before a modal dialog is shown; Enter records it and queues an action that
 * runs in the dialog's own loop, and Exit completes the record. Dialogs and sounds go into the one
 * log of the current DialogScript, so their order can be compared with RunCore, which builds the
 * same kind of log from a run without a window. A DialogScript must therefore exist before a
 * recorded sound is played.
 */
#include "gui_support.h"

#include <cstdio>
#include <memory>
#include <stdexcept>
#include <utility>

#include <wx/app.h>
#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/hyperlink.h>
#include <wx/toplevel.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/timer.h>
#include <wx/uiaction.h>

#include "app_about.h"
#include "calc/cp1252.h"
#include "support/json_reader.h"
#include "calc/recording_host.h"
#include "calc/run_result.h"
#include "custom_dlg.h"
#include "sound.h"

namespace guitest {

namespace {

// Not owned: points to the script constructed last and is null once that one is destroyed.
DialogScript* currentScript = nullptr;

wxSize PictureSize(wxWindow& dialog)
{
    for (wxWindow* child : dialog.GetChildren())
        if (auto* picture = wxDynamicCast(child, wxStaticBitmap))
            return picture->GetBitmap().GetSize();
    return wxSize();
}

}  // namespace

// The extern declaration in the header gives this constant external linkage; a plain
// namespace-level const would be visible in this file alone.
const std::string failureText =
    "\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n   Das Gleichungssystem kann nicht gel\xC3\xB6st werden !";

DialogScript::DialogScript()
{
    currentScript = this;
    Register();
}

DialogScript::~DialogScript()
{
    // The check keeps an older script's end from clearing the pointer to a newer one.
    if (currentScript == this) currentScript = nullptr;
}

DialogScript& DialogScript::Current()
{
    if (currentScript == nullptr) throw std::logic_error("no dialog script");
    return *currentScript;
}

void DialogScript::Clear()
{
    actions_.clear();
    shown_.clear();
    log_.clear();
}

int DialogScript::Enter(wxDialog* dialog)
{
    ShownDialog shown;
    shown.title = dialog->GetTitle();
    shown.parent = dialog->GetParent();
    shown.size = dialog->GetSize();
    shown.pictureSize = PictureSize(*dialog);
    shown.shownAt = std::chrono::steady_clock::now();
    shown.position = dialog->GetPosition();
    shown.topLevelWindows = wxTopLevelWindows.GetCount();
    shown.iconCount = dialog->GetIcons().GetIconCount();
    for (wxWindow* child : dialog->GetChildren()) {
        if (auto* button = wxDynamicCast(child, wxButton)) shown.buttons.push_back(button->GetLabel());
        if (auto* text = wxDynamicCast(child, wxStaticText)) {
            shown.texts.push_back(text->GetLabel());
            shown.textPointSizes.push_back(text->GetFont().GetPointSize());
            shown.textBold.push_back(text->GetFont().GetWeight() == wxFONTWEIGHT_BOLD);
        }
        if (auto* link = wxDynamicCast(child, wxHyperlinkCtrl)) {
            shown.linkLabel = link->GetLabel();
            shown.linkUrl = link->GetURL();
        }
    }
    if (auto* item = dialog->GetDefaultItem()) shown.defaultButtonId = item->GetId();

    // Closing is the fallback for a dialog of unknown class, whose button ids are not known here.
    DialogAction action = DialogAction::Close();
    if (dynamic_cast<CustomDlg*>(dialog) != nullptr) {
        shown.kind = "CustomDlg";
        if (auto* text = wxDynamicCast(dialog->FindWindow(CustomDlg::ID_MESSAGE), wxStaticText))
            shown.message = text->GetLabel();
        // The mode is read from the buttons present, and it also picks the default answer below.
        shown.errorMode = dialog->FindWindow(CustomDlg::ID_OK) != nullptr;
        shown.questionMode = dialog->FindWindow(CustomDlg::ID_YES) != nullptr &&
                             dialog->FindWindow(CustomDlg::ID_NO) != nullptr;
        log_.push_back(DialogEntry(shown.errorMode ? lingls::DialogMode::Error : lingls::DialogMode::Question,
                                   shown.message.utf8_string()));
        action = DialogAction::Press(shown.errorMode ? CustomDlg::ID_OK : CustomDlg::ID_YES);
    } else if (auto* about = dynamic_cast<AppAbout*>(dialog)) {
        shown.kind = "AppAbout";
        shown.hasCloseTimer = about->HasCloseTimer();
        log_.push_back("about");
        action = DialogAction::Press(wxID_OK);
    } else {
        shown.kind = wxString(dialog->GetClassInfo()->GetClassName()).utf8_string();
        log_.push_back("dialog " + shown.kind);
    }
    shown_.push_back(shown);

    // A scripted action replaces the default and is used up by one dialog; later dialogs fall back
    // to the defaults once the queue is empty.
    if (!actions_.empty()) {
        action = actions_.front();
        actions_.pop_front();
    }
    // The action runs from the dialog's own modal loop, once it is shown
    // and laid out.
    const std::size_t index = shown_.size() - 1;
    // The record is captured by index, not by reference, because a further dialog opened meanwhile
    // can make the vector reallocate. The range checks cover a Clear() that happens before the
    // action or the timer runs.
    dialog->CallAfter([this, dialog, index, action] {
        ProcessEvents();
        if (index < shown_.size()) shown_[index].shownRect = dialog->GetScreenRect();
        switch (action.kind) {
        case DialogAction::PressButton:
            PressButton(*dialog, action.id);
            break;
        case DialogAction::CloseBox:
            dialog->Close();
            break;
        case DialogAction::LetItRun:
            // Leaves the dialog open, for one that closes by itself, such as through a timer.
            break;
        case DialogAction::PressEnter:
        case DialogAction::PressEscape: {
            // The timer goes with the dialog, so it never fires after it.
            auto* fallback = new wxTimer(dialog);
            // Binding to the timer's id keeps other timers of the same dialog out of this handler.
            dialog->Bind(wxEVT_TIMER, [this, dialog, index](wxTimerEvent&) {
                if (index < shown_.size()) shown_[index].keyFailed = true;
                dialog->Close();
            }, fallback->GetId());
            dialog->Bind(wxEVT_DESTROY, [dialog, fallback](wxWindowDestroyEvent& event) {
                // Destroy events of child controls travel up to the dialog too; without this test
                // the first child destroyed would delete the timer, and the next would delete it
                // again.
                if (event.GetEventObject() == dialog) delete fallback;
                event.Skip();
            });
            fallback->StartOnce(5000);
            if (action.id != 0) dialog->FindWindow(action.id)->SetFocus();
            wxUIActionSimulator user;
            // Aims at the centre: a dialog at (100, 50) sized 300 by 200 gets the pointer at (250,
            // 150).
            user.MouseMove(dialog->GetScreenRect().GetPosition() + dialog->GetSize() / 2);
            ProcessEvents();
            user.Char(action.kind == DialogAction::PressEnter ? WXK_RETURN : WXK_ESCAPE);
            break;
        }
        }
    });
    // wxID_NONE lets the toolkit show the dialog; another value would become the result of
    // ShowModal without showing it.
    return wxID_NONE;
}

void DialogScript::Exit(wxDialog* dialog)
{
    // Searches from the newest record for one still open, marked by a default closedAt. With
    // nested dialogs the inner one exits first and so finds its own record.
    for (auto it = shown_.rbegin(); it != shown_.rend(); ++it) {
        if (it->closedAt == std::chrono::steady_clock::time_point()) {
            it->closedAt = std::chrono::steady_clock::now();
            it->returnCode = dialog->GetReturnCode();
            break;
        }
    }
}

SoundRecorder::SoundRecorder()
{
    // The player captures this, so the recorder must stay in place until its destructor removes
    // the player.
    lingls::desktop::SetSoundPlayer([this](lingls::Sound sound) {
        sounds_.push_back(sound);
        DialogScript::Current().Log().push_back(SoundEntry(sound));
    });
}

SoundRecorder::~SoundRecorder() { lingls::desktop::SetSoundPlayer({}); }

void PressButton(wxWindow& window, int id)
{
    wxWindow* button = window.FindWindow(id);
    if (button == nullptr || wxDynamicCast(button, wxButton) == nullptr)
        throw std::runtime_error("no button with id " + std::to_string(id));
    wxCommandEvent event(wxEVT_BUTTON, id);
    event.SetEventObject(button);
    // The handlers run before this returns, so a click that opens a modal dialog comes back after
    // that dialog has been answered.
    button->HandleWindowEvent(event);
}

void ProcessEvents(int rounds)
{
    // Several rounds are run because a handler in one round may queue work for the next.
    // Yield(true) makes a nested call return quietly instead of raising an assertion.
    for (int i = 0; i < rounds; ++i) {
        wxTheApp->ProcessPendingEvents();
        wxTheApp->Yield(true);
        wxTheApp->ProcessIdle();
    }
}

wxTextCtrl& Field(wxWindow& window, const char* name)
{
    wxTextCtrl* field = wxDynamicCast(wxWindow::FindWindowByName(name, &window), wxTextCtrl);
    if (field == nullptr) throw std::runtime_error(std::string("no field ") + name);
    return *field;
}

std::string FieldUtf8(wxWindow& window, const char* name)
{
    return Field(window, name).GetValue().utf8_string();
}

std::string Utf8(const std::string& cp1252) { return lingls::Utf8FromCp1252(cp1252); }
std::string Cp1252(const std::string& utf8) { return lingls::Cp1252FromUtf8(utf8); }

ReferenceRun RunCore(const std::string& cp1252Input, lingls::DialogAnswer questionAnswer)
{
    lingls::RunOptions options;
    options.questionAnswer = questionAnswer;
    options.logCalls = true;
    const lingls::RunResult result = lingls::SolveText(cp1252Input, options);
    // the window's log holds what can be seen from outside the fields
    std::vector<std::string> log;
    for (const std::string& call : result.calls)
        if (call.rfind("WxMemo", 0) != 0) log.push_back(Utf8(call));
    return {Utf8(result.input), Utf8(result.solutions), Utf8(result.protocol), log};
}

std::string SoundEntry(lingls::Sound sound) { return lingls::SoundLogEntry(sound); }

std::string DialogEntry(lingls::DialogMode mode, const std::string& utf8Message)
{
    return lingls::DialogLogEntry(mode, utf8Message);
}

// Captures standard output only. exitStatus receives the value of pclose, a wait status and not
// the bare exit code: on Linux, exit code 2 arrives as 512.
std::string CommandOutput(const std::string& command, int* exitStatus)
{
    std::string output;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) throw std::runtime_error("cannot run " + command);
    char buffer[65536];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) output.append(buffer, n);
    const int status = pclose(pipe);
    if (exitStatus != nullptr) *exitStatus = status;
    return output;
}

std::string JsonString(const std::string& json, const std::string& key)
{
    // Document() has to run before the lookup, as parsing fills the strings. Invalid JSON and a
    // missing key throw different messages.
    testsupport::JsonReader reader(json);
    if (!reader.Document()) throw std::runtime_error("no valid JSON");
    const auto found = reader.strings.find(key);
    if (found == reader.strings.end()) throw std::runtime_error("no string at " + key);
    return found->second;
}

}  // namespace guitest
