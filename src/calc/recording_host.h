// A window without a screen: the three fields are kept as texts, every
// dialog and sound is recorded, and questions get a fixed answer.  The
// command line, the web page and the tests drive the run through it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "calc/run_host.h"

namespace lingls {

struct DialogRecord {
    DialogMode mode;
    std::string text;      // Windows-1252
    DialogAnswer answer;
};

// The entries of the call log, one short line each: «WxMemo1 = <text>»,
// «WxMemo2 = <text>», «WxMemo3 = <size> bytes», «dialog error: <text>»,
// «dialog question: <text>», «sound error», «sound information».  The window
// tests write the same lines for what the real window did.
std::string FieldLogEntry(int field, std::string_view text);
std::string DialogLogEntry(DialogMode mode, std::string_view text);
std::string SoundLogEntry(Sound sound);

class RecordingHost : public RunHost {
public:
    // The call log is kept only when asked for: it holds the texts of the
    // input field, which can be many megabytes long.
    explicit RecordingHost(std::string input, DialogAnswer questionAnswer = DialogAnswer::Closed,
                           bool logCalls = false)
        : input_(std::move(input)), questionAnswer_(questionAnswer), logCalls_(logCalls) {}

    std::string_view InputText() override { return Input(); }
    void SetInputText(const std::string& text) override;
    void SetSolutionText(const std::string& text) override;
    void SetProtocolText(const std::string& text) override;
    DialogAnswer ShowDialog(DialogMode mode, const std::string& message) override;
    void PlaySound(Sound sound) override;

    // A run's protocol is as large as 16 MB, and its display text as large
    // as the typed text.  When the text handed to SetProtocolText or
    // SetInputText is the run's own protocolText or displayText (which outlive
    // the host's use), the host refers to it instead of copying it.
    void BorrowTextsOf(const std::string* runProtocol, const std::string* runDisplay)
    {
        borrowableProtocol_ = runProtocol;
        borrowableInput_ = runDisplay;
    }

    const std::string& Input() const { return shownInput_ != nullptr ? *shownInput_ : input_; }
    const std::string& Solutions() const { return solutions_; }
    const std::string& Protocol() const { return shownProtocol_ != nullptr ? *shownProtocol_ : protocol_; }
    bool InputIsBorrowed() const { return shownInput_ != nullptr; }
    bool ProtocolIsBorrowed() const { return shownProtocol_ != nullptr; }
    std::string TakeInput() { return std::move(input_); }
    std::string TakeSolutions() { return std::move(solutions_); }
    std::string TakeOwnProtocol() { return std::move(protocol_); }
    std::vector<DialogRecord> TakeDialogs() { return std::move(dialogs_); }
    std::vector<Sound> TakeSounds() { return std::move(sounds_); }
    std::vector<std::string> TakeCalls() { return std::move(calls_); }

    const std::vector<DialogRecord>& Dialogs() const { return dialogs_; }
    const std::vector<Sound>& Sounds() const { return sounds_; }
    const std::vector<std::string>& Calls() const { return calls_; }

    // Called with each dialog as it is shown, e.g. to print it at once.
    void (*onDialog)(const DialogRecord&) = nullptr;

private:
    void Log(std::string entry);

    std::string input_, solutions_, protocol_;
    const std::string* borrowableProtocol_ = nullptr;
    const std::string* borrowableInput_ = nullptr;
    const std::string* shownProtocol_ = nullptr;
    const std::string* shownInput_ = nullptr;
    DialogAnswer questionAnswer_;
    bool logCalls_;
    std::vector<DialogRecord> dialogs_;
    std::vector<Sound> sounds_;
    std::vector<std::string> calls_;
};

}  // namespace lingls
