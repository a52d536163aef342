// One parse-and-solve run: the text of the input field is normalised, read
// into the coefficient matrix and solved by Gauss-Jordan elimination, with a
// German protocol of every step.  The members below are the run-wide state;
// each run resets what it needs.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "equation_system.h"
#include "run_host.h"

namespace lingls {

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

    // At most this many message dialogs come up in one run.  A run that has
    // shown them all is failed: it reports nothing more and ends with the
    // failure text, however many faults the rest of the text holds.
    static constexpr int maxDialogs = 25;
    int dialogCount = 0;
    bool DialogLimitReached() const { return dialogCount >= maxDialogs; }

    // Run-wide state.
    bool abortFlag = false;
    bool largeCoefficientAsked = false;
    std::string messageText;
    std::string protocolText;
    std::string solutionText;
    int columnWidth = 0;
    int pivotIndex = 0;
    int rowIndex = 0;
    std::string inputText;
    std::string displayText;
    EquationSystem system;

    // The constant column after a successful elimination, row by row: the
    // solutions as fractions, for callers that want the numbers themselves.
    std::vector<Fraction> solutionValues;

    // Stages of the run; public so that the tests can drive each one.
    void NormaliseInput();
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

    void SetHost(RunHost& host) { host_ = &host; }

private:
    // The message dialog; its mode follows *modeFlag (true: error, "Ok";
    // false: question, "Ja"/"Nein").  "Nein" sets abortFlag.
    void ShowCustomDialog(const std::string& message, const bool* modeFlag);
    bool AnalyseLine(const std::string& line, int r);
    void AskLargeCoefficientQuestion();

    // Texts of the matrix entries as last printed, so that a printout only
    // formats the entries that changed since the one before.
    struct CellText {
        double value = 0.0, numerator = 0.0, denominator = 0.0;
        bool valid = false;
        std::string valueText, numeratorText, denominatorText;  // magnitudes
        int valueWidth = 0, numeratorWidth = 0, denominatorWidth = 0;
    };
    const CellText& TextOf(int r, int c);
    std::vector<CellText> cellTexts_;

    // The last printout of each matrix row with the entries and column widths
    // it was made from: most steps change one row, so the others are copied.
    struct RowText {
        std::vector<double> values, numerators, denominators;
        std::vector<int> widths;
        std::string block;  // the row's three lines, each after a line feed
    };
    bool RowTextFits(int r, const std::vector<int>& widths) const;
    void KeepRowText(int r, const std::vector<int>& widths, std::string block);
    std::vector<RowText> rowTexts_;

    RunHost* host_ = nullptr;
};

}  // namespace lingls
