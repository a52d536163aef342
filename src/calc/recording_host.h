// A window without a screen: the three fields are kept as texts, every
// dialog and sound is recorded, and questions get a fixed answer.  The
// command line, the web page and the tests drive the run through it.
#pragma once

#include <string>
#include <string_view>
#include <utility>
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
        : typed_(std::move(input)), input_(typed_), questionAnswer_(questionAnswer), logCalls_(logCalls) {}
    // The input field's view may be of the host's own text.
    RecordingHost(const RecordingHost&) = delete;
    RecordingHost& operator=(const RecordingHost&) = delete;

    std::string_view InputText() override { return input_; }
    void SetInputText(std::string_view text) override;
    void SetSolutionText(std::string_view text) override;
    void SetProtocolText(std::string_view text) override;
    DialogAnswer ShowDialog(DialogMode mode, const std::string& message) override;
    void PlaySound(Sound sound) override;

    // What the fields show.  A protocol runs to 16 MB and the input to
    // 128 MiB, so the host keeps views of the texts it is given, as RunHost
    // allows; its own is the typed text it was made with, kept while the
    // input field shows it.
    std::string_view Input() const { return input_; }
    std::string_view Solutions() const { return solutions_; }
    std::string_view Protocol() const { return protocol_; }
    bool ShowsTypedText() const { return showsTyped_; }
    std::string TakeTypedText() { return std::move(typed_); }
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

    std::string typed_;
    bool showsTyped_ = true;
    std::string_view input_, solutions_, protocol_;
    DialogAnswer questionAnswer_;
    bool logCalls_;
    std::vector<DialogRecord> dialogs_;
    std::vector<Sound> sounds_;
    std::vector<std::string> calls_;
};

}  // namespace lingls
