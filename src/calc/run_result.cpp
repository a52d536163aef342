#include "calc/run_result.h"

#include <algorithm>

#include "calc/calculation.h"
#include "calc/cp1252.h"

namespace lingls {

RunResult SolveText(std::string input, const RunOptions& options)
{
    RecordingHost host(std::move(input), options.questionAnswer, options.logCalls);
    host.onDialog = options.onDialog;
    Calculation run;
    if (options.onPrintout)
        run.SetOnPrintout([&](const EquationSystem& system, std::size_t start) {
            options.onPrintout(system, run.ProtocolText(), start);
        });
    run.Solve(host);

    // The host shows views of the run's texts, which are taken from the run:
    // the input field shows the typed text or the display text, and the
    // protocol field the run's protocol exactly when the run has solved.
    RunResult result;
    result.solved = !run.AbortFlag();
    result.notSolvable = run.NotSolvable();
    result.input = host.ShowsTypedText() ? host.TakeTypedText() : run.TakeDisplayText();
    // A run rewrites the input only once every character in it is valid, so
    // the field holds the typed text exactly when all of them are still in.
    if (static_cast<std::size_t>(std::count(result.input.begin(), result.input.end(), unmappableByte)) ==
        options.typedOutside.size())
        result.typedOutside = options.typedOutside;
    result.solutions = host.Solutions();
    if (result.solved) {
        result.protocol = run.TakeProtocolText();
    } else {
        result.protocol = host.Protocol();
        result.unshownProtocol = run.TakeProtocolText();
    }
    result.dialogs = host.TakeDialogs();
    result.sounds = host.TakeSounds();
    result.calls = host.TakeCalls();
    if (result.solved || result.notSolvable) result.variables = run.System().VariableLetters();
    if (result.solved) {
        result.values = run.TakeSolutionValues();
        result.exact = !run.System().InDoubles();
    }
    return result;
}

}  // namespace lingls
