/*
 * Starts a run and carries its errors. Solve empties the outputs and hands over to Calculate,
 * which resets the run state, then normalises, analyses and eliminates in that order. Errors pass
 * through ReportError to ShowCustomDialog, and abortFlag carries the stop back to the stages.
 */
#include "calc/calculation.h"

#include "calc/limits.h"

namespace lingls {

std::string QuotedText(std::string_view text)
{
    if (text.size() <= maxQuotedLength) return std::string(text);
    std::string cut(text.substr(0, maxQuotedLength));
    cut += '\x85';  // «…» in Windows-1252
    return cut;
}

void Calculation::Solve(RunHost& host, const std::function<void()>& setFieldFonts)
{
    host.SetSolutionText("");
    host.SetProtocolText("");
    inputText = host.InputText();
    solutionText.clear();
    protocolText.clear();
    if (setFieldFonts) setFieldFonts();
    host.SetInputText(inputText);
    host.SetSolutionText(solutionText);
    host.SetProtocolText(protocolText);
    Calculate(host);
}

void Calculation::Calculate(RunHost& host)
{
    // Set before any stage runs, because ShowCustomDialog reaches the host only through this
    // pointer.
    host_ = &host;
    abortFlag = false;
    largeCoefficientAsked = false;
    notSolvable = false;
    questionAnsweredNo = false;
    dialogCount = 0;
    // protocolText and solutionText are not reset here; Solve empties them beforehand.
    system.Reset();
    printout_.Reset();
    printouts_ = 0;
    solutionValues.clear();
    displayText.clear();
    inputText = host.InputText();

    NormaliseInput();
    if (!AnalyseEquations()) {
        system.ReleaseMatrix();
        return;
    }
    EliminateAndReport();
}

void Calculation::ShowCustomDialog(const std::string& message, DialogMode mode)
{
    // Once dialogCount reaches maxDialogs, the run aborts without sound or dialog, and
    // questionAnsweredNo keeps its value.
    if (DialogLimitReached()) {
        abortFlag = true;
        return;
    }
    ++dialogCount;
    // The dialog sounds once, before it is shown; the question sounds the
    // information sound although it shows the warning picture.
    host_->PlaySound(mode == DialogMode::Error ? Sound::Error : Sound::Information);
    if (host_->ShowDialog(mode, message) == DialogAnswer::No) {
        abortFlag = true;
        questionAnsweredNo = true;
    }
}

void Calculation::ReportError(const std::string& message)
{
    // Set ahead of the dialog, so the abort holds whatever the answer.
    abortFlag = true;
    messageText = message;
    ShowCustomDialog(messageText, DialogMode::Error);
}

}  // namespace lingls
