// A window without a screen: the three fields are kept as texts, every
// dialog and sound is recorded, and questions get a fixed answer.  The
// command line and the tests drive the run through it.
#pragma once

#include <string>
#include <vector>

#include "run_host.h"

namespace lingls {

struct DialogRecord {
    DialogMode mode;
    std::string text;      // Windows-1252
    DialogAnswer answer;
};

class RecordingHost : public RunHost {
public:
    explicit RecordingHost(std::string input, DialogAnswer questionAnswer = DialogAnswer::Closed)
        : input_(std::move(input)), questionAnswer_(questionAnswer) {}

    std::string InputText() override { return input_; }
    void SetInputText(const std::string& text) override;
    void SetSolutionText(const std::string& text) override;
    void SetProtocolText(const std::string& text) override;
    DialogAnswer ShowDialog(DialogMode mode, const std::string& message) override;
    void PlaySound(Sound sound) override;

    const std::string& Input() const { return input_; }
    const std::string& Solutions() const { return solutions_; }
    const std::string& Protocol() const { return protocol_; }
    const std::vector<DialogRecord>& Dialogs() const { return dialogs_; }
    const std::vector<Sound>& Sounds() const { return sounds_; }

    // Every call in order, one short line each: «WxMemo1 = <text>»,
    // «WxMemo2 = <text>», «WxMemo3 = <size> bytes», «dialog error: <text>»,
    // «dialog question: <text>», «sound error», «sound information».
    const std::vector<std::string>& Calls() const { return calls_; }

    // Called with each dialog as it is shown, e.g. to print it at once.
    void (*onDialog)(const DialogRecord&) = nullptr;

private:
    std::string input_, solutions_, protocol_;
    DialogAnswer questionAnswer_;
    std::vector<DialogRecord> dialogs_;
    std::vector<Sound> sounds_;
    std::vector<std::string> calls_;
};

}  // namespace lingls
