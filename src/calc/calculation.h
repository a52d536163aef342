// One parse-and-solve run: the text of the input field is normalised, read
// into the coefficient matrix and solved by Gauss-Jordan elimination, with a
// German protocol of every step.  The members below are the run-wide state;
// each run resets what it needs, and only the run itself changes them.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "calc/equation_system.h"
#include "calc/limits.h"
#include "calc/printout_cache.h"
#include "calc/run_host.h"
#include "calc/run_result.h"

namespace lingls {

namespace detail {
class RunStages;
}

// A term or name as a message quotes it: a text of more than 60 characters
// is cut after the 60th, which is followed by «…».
std::string QuotedText(std::string_view text);

class Calculation {
public:
    // The "Lösen" command: empties the output fields and texts, takes the
    // input field's text and runs Calculate.  setFieldFonts, when given, runs
    // where the window applies the chosen font size.
    void Solve(RunHost& host, const std::function<void()>& setFieldFonts = {});

    // The run itself; reads the input field through the host.
    void Calculate(RunHost& host);

    // What the last run left.
    bool AbortFlag() const { return abortFlag; }
    bool NotSolvable() const { return notSolvable; }  // the run has reported "nicht lösbar"
    bool QuestionAnsweredNo() const { return questionAnsweredNo; }  // "Nein" to the large-coefficient question
    const std::string& ProtocolText() const { return protocolText; }
    const std::string& SolutionText() const { return solutionText; }
    const EquationSystem& System() const { return system; }
    // The texts of the last run handed over, for a caller that is done with
    // the run: they are empty afterwards, until the next run.
    std::string TakeDisplayText() { return std::exchange(displayText, {}); }
    std::string TakeProtocolText() { return std::exchange(protocolText, {}); }
    // The constant column after a successful elimination, row by row, for
    // callers that want the numbers themselves.
    std::vector<SolutionValue> TakeSolutionValues() { return std::exchange(solutionValues, {}); }

    // Called after every printout that the run completed, with the matrix as
    // it was printed and the protocol position where the printout began, so
    // that another form of the protocol (the LaTeX document) can follow it.
    void SetOnPrintout(std::function<void(const EquationSystem&, std::size_t printoutStart)> callback)
    {
        onPrintout = std::move(callback);
    }

private:
    // The tests and the core's own tools drive the stages one by one.
    friend class detail::RunStages;

    bool DialogLimitReached() const { return dialogCount >= maxDialogs; }

    // Stages of the run.
    void NormaliseInput();
    // displayText: the normalised text with an empty line after every
    // equation but the last.
    void BuildDisplayText();
    bool AnalyseEquations();
    void EliminateAndReport();
    void ShowFailure();
    void PrintMatrix();
    void PivotStep(int k);
    void EliminateRow(int i, int k);
    void ReportError(const std::string& message);

    // Reads one term («+ 3a», «- 1/2w», «+ 4,25») into a fraction.  False
    // means stop: a message has been shown and the term must not be stored.
    bool ReadTerm(const std::string& termText, bool isVariableTerm, int equation, Fraction& result);

    // The message dialog: "Ok" in error mode, "Ja"/"Nein" in question mode;
    // "Nein" sets abortFlag.
    void ShowCustomDialog(const std::string& message, DialogMode mode);

    // The steps of NormaliseInput that look for input errors.
    void CheckCharacters();
    void CheckDoubledSigns();
    void CheckVariablesInFractions();
    void CheckVariableNames();

    // The steps of AnalyseEquations; false means the run has ended.
    bool CheckSquareSystem();
    bool ReadEquations();
    bool AnalyseLine(std::string_view line, int r);  // a view into inputText
    bool ReportMissingSides(std::string_view line, int r);
    void ReportRepeatedVariables(std::string_view line, int r);
    int ReadTerms(std::string_view line, int r);
    bool ReportUnreadText(std::string_view line, int r, std::size_t from, std::size_t to);
    bool StoreTerm(std::string_view term, bool leftOfEquals, int r, int& constantTerms);

    // The steps of PrintMatrix.
    void AppendRowAskingQuestion(int r, const std::vector<int>& full, const std::vector<int>& partial);
    void AskLargeCoefficientQuestion();
    void FinishPrintout(std::size_t sizeBefore);
    void GoOnInDoubles();
    void ReserveProtocol(std::size_t lastPrintout);

    // The steps of PivotStep and EliminateRow.
    bool EntryIsZero(int row, int column) const;
    void ExchangeWithLowerRow(int k);
    void MakeDiagonalOne(int k);
    void StopIfNotFinite(int r);
    void ReportNotSolvable();
    void ReportTooLargeForDoubles();
    void NormaliseRow(int k);
    void AddMultipleOfRow(int i, int k);

    // The steps of EliminateAndReport.
    void WriteProtocolHeading();
    void RunGaussJordanSteps();
    void WriteSolutions();
    std::string SolutionLine(int r);

    int dialogCount = 0;

    // Run-wide state.
    bool abortFlag = false;
    bool largeCoefficientAsked = false;
    bool notSolvable = false;
    bool questionAnsweredNo = false;
    std::string messageText;
    std::string protocolText;
    std::string solutionText;
    int columnWidth = 0;
    int pivotIndex = 0;
    int rowIndex = 0;
    std::string inputText;
    std::string displayText;
    EquationSystem system;
    std::vector<SolutionValue> solutionValues;

    std::function<void(const EquationSystem&, std::size_t printoutStart)> onPrintout;

    PrintoutCache printout_;
    std::size_t printouts_ = 0;  // in this run
    RunHost* host_ = nullptr;
};

}  // namespace lingls
