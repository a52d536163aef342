// The run as a LaTeX document for the classroom: the equations as read,
// every printout of the protocol as an augmented matrix with the step
// sentences between them, the solutions, and, when asked for, the check by
// substitution; for a system that is not solvable, its solution set.
#pragma once

#include <string>
#include <string_view>

#include "calc/printout_cache.h"
#include "calc/run_result.h"

namespace lingls {

// Follows a run printout by printout (RunOptions::onPrintout) and then
// writes the document (UTF-8).
class LatexRecorder {
public:
    void OnPrintout(const EquationSystem& system, std::string_view protocol, std::size_t printoutStart);
    std::string Document(const RunResult& result, bool withCheck);

private:
    void AppendSentences(std::string_view protocolPiece);
    void AppendMatrix(const EquationSystem& system);

    std::string letters_;  // the variables, known from the first printout on
    std::string body_;
    std::size_t protocolRead_ = 0;  // the protocol up to here is in body_
    PrintoutCache cells_;
};

// One run of the typed text (Windows-1252) with its document; result, when
// given, gets the run's outcome.
std::string LatexDocumentOf(std::string input, RunOptions options, bool withCheck, RunResult* result = nullptr);

}  // namespace lingls
