// Runs the calculation on typed text as the "Lösen" command does and hands
// back everything the window would show, in UTF-8.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "calc/calculation_internal.h"
#include "calc/cp1252.h"
#include "calc/recording_host.h"
#include "calc/run_result.h"

namespace lingls::test {

struct Outcome {
    bool solved = false;
    std::string input;      // WxMemo1 after the run
    std::string solutions;  // WxMemo2
    std::string protocol;   // WxMemo3
    std::vector<std::string> messages;  // «Fehler: …» or «Frage: …», in order
    std::vector<Sound> sounds;
    std::string protocolText;  // the run's own protocol, also after a failure
    std::vector<std::string> calls;  // the call log, in UTF-8
    RunResult result;
};

Outcome Solve(std::string_view typed, DialogAnswer answer = DialogAnswer::Yes);

inline const std::string failureText =
    "\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n   Das Gleichungssystem kann nicht gelöst werden !";

// A matrix of these rows, unreduced; entries missing at the end of a row
// stay 0.
EquationSystem SystemOf(const std::vector<std::vector<Fraction>>& rows);

// Stops the run after the analysis, so that a test can look at the matrix.
struct Analysed {
    RecordingHost host;
    Calculation run;
    bool ok = false;

    explicit Analysed(std::string_view typed) : host(Cp1252FromUtf8(typed))
    {
        detail::RunStages stages(run, host);
        stages.SetInputText(host.InputText());
        stages.NormaliseInput();
        ok = stages.AnalyseEquations();
    }
    std::string Entry(int r, int c) const;
};

}  // namespace lingls::test
