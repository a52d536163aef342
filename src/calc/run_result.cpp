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
    host.BorrowTextsOf(&run.protocolText, &run.displayText);
    if (options.onPrintout)
        run.onPrintout = [&](const EquationSystem& system, std::size_t start) {
            options.onPrintout(system, run.protocolText, start);
        };
    run.Solve(host);

    RunResult result;
    result.solved = !run.abortFlag;
    result.notSolvable = run.notSolvable;
    result.input = host.InputIsBorrowed() ? std::move(run.displayText) : host.TakeInput();
    // A run rewrites the input only once every character in it is valid, so
    // the field holds the typed text exactly when all of them are still in.
    if (static_cast<std::size_t>(std::count(result.input.begin(), result.input.end(), unmappableByte)) ==
        options.typedOutside.size())
        result.typedOutside = options.typedOutside;
    result.solutions = host.TakeSolutions();
    if (host.ProtocolIsBorrowed()) {
        result.protocol = std::move(run.protocolText);
    } else {
        result.protocol = host.TakeOwnProtocol();
        result.unshownProtocol = std::move(run.protocolText);
    }
    result.dialogs = host.TakeDialogs();
    result.sounds = host.TakeSounds();
    result.calls = host.TakeCalls();
    if (result.solved || result.notSolvable) result.variables = run.system.variableLetters;
    if (result.solved) {
        result.values = std::move(run.solutionValues);
        result.exact = !run.system.inDoubles;
    }
    return result;
}

}  // namespace lingls
