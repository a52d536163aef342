/*
 * Lets tests write UTF-8 while the run works on Windows-1252, and lets them fill a matrix without
 * going through typed text. Solve converts its argument once on the way in and the texts on the
 * way out; outcome.result keeps the unconverted bytes.
 */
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

EquationSystem SystemOf(const std::vector<std::vector<Fraction>>& rows)
{
    EquationSystem system;
    // The tests count on n equations giving n + 1 columns, the last for the right side, so five
    // rows hold six entries.
    system.SetEquationCount(static_cast<int>(rows.size()));
    system.CreateMatrix();
    for (int r = 1; r <= system.EquationCount(); ++r)
        for (int c = 1; c <= system.Columns(); ++c) {
            const std::size_t column = static_cast<std::size_t>(c - 1);
            // Short or empty rows are skipped here instead of read past their end; entries beyond
            // Columns() are never looked at.
            if (column < rows[static_cast<std::size_t>(r - 1)].size())
                system.SetEntry(r, c, rows[static_cast<std::size_t>(r - 1)][column]);
        }
    return system;
}

std::string Analysed::Entry(int r, int c) const
{
    const EquationSystem& s = run.System();
    return DecimalText(s.Numerator(r, c)) + "/" + DecimalText(s.Denominator(r, c));
}

}  // namespace lingls::test
