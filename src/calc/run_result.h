// One "Lösen" run without a window: a recording host is made for the typed
// text, the run solves it, and everything the window would have shown is
// collected.  The command line, the web page, the tests and the benchmarks
// all run the calculation this way.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "calc/equation_system.h"
#include "calc/recording_host.h"
#include "calc/run_host.h"

namespace lingls {

struct RunOptions {
    // The answer to the large-coefficient question; closing the question
    // box counts as "Ja".
    DialogAnswer questionAnswer = DialogAnswer::Yes;
    // Keep the call log (RunResult::calls).
    bool logCalls = false;
    // Called with each dialog as it is shown.
    void (*onDialog)(const DialogRecord&) = nullptr;
    // Called after each completed printout with the matrix as printed, the
    // protocol so far and the position where the printout began in it.
    std::function<void(const EquationSystem&, std::string_view protocol, std::size_t printoutStart)> onPrintout;
    // The typed characters that the code page lacks, in order (see
    // TypedTextFromUtf8): where the run leaves the input as typed, its JSON
    // shows them as typed, as the window and the page do.
    std::vector<std::string> typedOutside;
};

// A solution as a whole-number numerator over a positive denominator, each
// as its decimal text: exact, or the doubles as the protocol prints them
// when the run went on in doubles.
struct SolutionValue {
    std::string numerator;
    std::string denominator;
};

struct RunResult {
    bool solved = false;
    bool notSolvable = false;  // failed with "Das Gleichungssystem ist nicht lösbar."
    // The three fields after the run (Windows-1252).
    std::string input, solutions, protocol;
    std::vector<DialogRecord> dialogs;
    std::vector<Sound> sounds;
    std::vector<std::string> calls;  // only with RunOptions::logCalls
    // When the run read every equation (solved, or not solvable).
    std::string variables;
    // Only when solved.
    std::vector<SolutionValue> values;
    bool exact = true;  // false once the run has gone on in doubles
    // The protocol the run wrote: the shown protocol when solved; after a
    // failure, which shows the failure text, the text written up to there.
    const std::string& RunProtocol() const { return solved ? protocol : unshownProtocol; }
    std::string unshownProtocol;
    // RunOptions::typedOutside, when the input field still holds each of them.
    std::vector<std::string> typedOutside;
};

// input is the text of the input field (Windows-1252).
RunResult SolveText(std::string input, const RunOptions& options = {});

}  // namespace lingls
