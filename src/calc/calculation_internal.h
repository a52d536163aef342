// The stages of a run one at a time, for the tests and for the core's own
// tools that read a system without solving it; the faces run whole runs
// through Calculation itself.
#pragma once

#include <string>
#include <string_view>

#include "calc/calculation.h"

namespace lingls::detail {

class RunStages {
public:
    // The stages of run, which shows its dialogs through host.
    RunStages(Calculation& run, RunHost& host) : run_(run) { run_.host_ = &host; }

    // The working text as the run takes it from the input field, and the
    // text that the reading of the equations shows.
    void SetInputText(std::string_view text) { run_.inputText = text; }
    void SetDisplayText(std::string_view text) { run_.displayText = text; }
    const std::string& InputText() const { return run_.inputText; }
    const std::string& DisplayText() const { return run_.displayText; }
    EquationSystem& System() { return run_.system; }
    int ColumnWidth() const { return run_.columnWidth; }

    void NormaliseInput() { run_.NormaliseInput(); }
    void BuildDisplayText() { run_.BuildDisplayText(); }
    bool AnalyseEquations() { return run_.AnalyseEquations(); }
    void PrintMatrix() { run_.PrintMatrix(); }
    bool ReadTerm(const std::string& termText, bool isVariableTerm, int equation, Fraction& result)
    {
        return run_.ReadTerm(termText, isVariableTerm, equation, result);
    }

private:
    Calculation& run_;
};

}  // namespace lingls::detail
