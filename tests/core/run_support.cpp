#include "run_support.h"

#include "calc/integer.h"

namespace lingls::test {

Outcome Solve(std::string_view typed, DialogAnswer answer)
{
    RunOptions options;
    options.questionAnswer = answer;
    options.logCalls = true;
    Outcome outcome;
    outcome.result = SolveText(Cp1252FromUtf8(typed), options);
    const RunResult& result = outcome.result;
    outcome.solved = result.solved;
    outcome.input = Utf8FromCp1252(result.input);
    outcome.solutions = Utf8FromCp1252(result.solutions);
    outcome.protocol = Utf8FromCp1252(result.protocol);
    for (const DialogRecord& dialog : result.dialogs)
        outcome.messages.push_back((dialog.mode == DialogMode::Error ? "Fehler: " : "Frage: ") + Utf8FromCp1252(dialog.text));
    outcome.sounds = result.sounds;
    outcome.protocolText = Utf8FromCp1252(result.RunProtocol());
    for (const std::string& call : result.calls) outcome.calls.push_back(Utf8FromCp1252(call));
    return outcome;
}

std::string Analysed::Entry(int r, int c) const
{
    const EquationSystem& s = run.System();
    return DecimalText(s.Numerator(r, c)) + "/" + DecimalText(s.Denominator(r, c));
}

}  // namespace lingls::test
