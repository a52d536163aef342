// Runs the calculation on typed text as the "Lösen" command does and hands
// back everything the window would show, in UTF-8.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "calculation.h"
#include "cp1252.h"
#include "recording_host.h"

namespace lingls::test {

struct Outcome {
    bool solved = false;
    std::string input;      // WxMemo1 after the run
    std::string solutions;  // WxMemo2
    std::string protocol;   // WxMemo3
    std::vector<std::string> messages;  // «Fehler: …» or «Frage: …», in order
    std::vector<Sound> sounds;
    std::string protocolText;  // the run's own protocol, also after a failure
};

inline Outcome Solve(std::string_view typed, DialogAnswer answer = DialogAnswer::Yes)
{
    RecordingHost host(Cp1252FromUtf8(typed), answer);
    Calculation run;
    run.Solve(host);
    Outcome outcome;
    outcome.solved = !run.abortFlag;
    outcome.input = Utf8FromCp1252(host.Input());
    outcome.solutions = Utf8FromCp1252(host.Solutions());
    outcome.protocol = Utf8FromCp1252(host.Protocol());
    for (const DialogRecord& dialog : host.Dialogs())
        outcome.messages.push_back((dialog.mode == DialogMode::Error ? "Fehler: " : "Frage: ") + Utf8FromCp1252(dialog.text));
    outcome.sounds = host.Sounds();
    outcome.protocolText = Utf8FromCp1252(run.protocolText);
    return outcome;
}

inline const std::string failureText =
    "\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n   Das Gleichungssystem kann nicht gelöst werden !";

// Stops the run after the analysis, so that a test can look at the matrix.
struct Analysed {
    RecordingHost host;
    Calculation run;
    bool ok = false;

    explicit Analysed(std::string_view typed) : host(Cp1252FromUtf8(typed))
    {
        run.SetHost(host);
        run.inputText = host.InputText();
        run.NormaliseInput();
        ok = run.AnalyseEquations();
    }
    std::string Entry(int r, int c) const
    {
        const auto& s = run.system;
        return FixedNumber(s.Numerator(r, c)) + "/" + FixedNumber(s.Denominator(r, c));
    }
    static std::string FixedNumber(double x);
};

}  // namespace lingls::test
