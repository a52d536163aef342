// Cuts the normalised text into equations, collects the variables, insists on
// a square system and reads every equation term by term into the matrix.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "calc/calculation.h"
#include "calc/char_sets.h"
#include "calc/cp1252.h"

namespace lingls {
namespace {

char At(std::string_view s, std::size_t i) { return i < s.size() ? s[i] : '\0'; }

// The message with its "%d" replaced by the equation number and its "%s",
// if any, by the quoted text.
std::string InEquation(std::string_view message, int r, std::string_view quoted = {})
{
    std::string text = W(message);
    const std::size_t at = text.find("%d");
    if (at != std::string::npos) text.replace(at, 2, std::to_string(r));
    const std::size_t term = text.find("%s");
    if (term != std::string::npos) text.replace(term, 2, QuotedText(quoted));
    return text;
}

}  // namespace

bool Calculation::AnalyseEquations()
{
    // 1. Equation lines: every piece of the text before a line feed.
    const auto lineCount = std::count(inputText.begin(), inputText.end(), '\n');
    system.SetEquationCount(static_cast<int>(lineCount));

    // 2. Enough equations.
    if (!abortFlag && system.EquationCount() < 2) ReportError(W("Bitte vollständige Gleichungen eingeben !"));

    // 3. Variable letters, in alphabetical order.
    std::array<bool, 26> present{};
    for (char c : inputText)
        if (IsLetter(c)) present[static_cast<std::size_t>(c - 'a')] = true;
    std::string letters;
    for (std::size_t l = 0; l < present.size(); ++l)
        if (present[l]) letters += letterChars[l];
    system.SetVariableLetters(std::move(letters));

    // 4. Square system.
    if (abortFlag) {
        ShowFailure();
        return false;
    }
    if (system.EquationCount() > system.VariableCount()) {
        ReportError(W("Mehr Gleichungen als Variablen."));
        ShowFailure();
        return false;
    }
    if (system.VariableCount() > system.EquationCount()) {
        ReportError(W("Mehr Variablen als Gleichungen."));
        ShowFailure();
        return false;
    }

    // 5. Matrix, and the text that the reading of the equations shows.
    system.CreateMatrix();
    BuildDisplayText();

    // 6. Equations.
    std::size_t start = 0;
    for (int r = 1; r <= system.EquationCount(); ++r) {
        const std::size_t lf = inputText.find('\n', start);
        if (!AnalyseLine(std::string_view(inputText).substr(start, lf - start), r)) return false;
        start = lf + 1;
    }

    // 7. Done.
    return true;
}

bool Calculation::AnalyseLine(std::string_view line, int r)
{
    const int n = system.EquationCount();
    bool sideMissing = false;

    // 6.1 Sides present: in the normal form a line opens with « + » and
    // closes with its last term, so "=" there means a side without terms.
    if (At(line, 1) == '=') {
        ReportError(InEquation("Linke Seite fehlt in Gleichung %d.", r));
        sideMissing = true;
    }
    if (line.size() >= 2 && line[line.size() - 2] == '=') {
        ReportError(InEquation("Rechte Seite fehlt in Gleichung %d.", r));
        sideMissing = true;
    }

    if (!sideMissing) {
        // 6.2 Repeated variables.
        std::array<int, 26> occurrences{};
        for (char c : line)
            if (IsLetter(c)) ++occurrences[static_cast<std::size_t>(c - 'a')];
        for (int count : occurrences)
            if (count > 1) ReportError(InEquation("Variable in Gleichung %d mehrfach vorhanden.", r));

        // 6.3 Sign at the end.  A line without any digit or letter (« + = + »)
        // ends in a sign as well.
        const std::size_t lastSign = line.find_last_of("+-");
        const std::size_t lastOperand = line.find_last_of("abcdefghijklmnopqrstuvwxyz0123456789");
        const bool signAtEnd = lastOperand == std::string::npos ||
                               (lastSign == std::string::npos ? true : lastSign > lastOperand);
        if (signAtEnd) {
            ReportError(InEquation("Unzulässiges Vorzeichen am Ende der Gleichung %d.", r));
            ShowFailure();
            return false;
        }

        // 6.4 Terms.  Every character of the line is read: between two terms
        // and after the last one only blanks and "=" may stand, anything else
        // is text that no term takes and is refused.
        const std::size_t e = line.find('=');
        int constantTerms = 0;
        std::size_t t = 0;
        std::size_t readUpTo = 0;  // end of the last term
        bool stopped = false;
        const auto unread = [&](std::size_t from, std::size_t to) {
            const std::size_t first = line.find_first_not_of(" =", from);
            if (first >= to) return false;
            const std::size_t last = line.find_last_not_of(" =", to - 1);
            ReportError(InEquation("Unzulässiger Koeffizient %s in Gleichung %d.", r, line.substr(first, last + 1 - first)));
            return true;
        };
        while (line.find_first_of("+-=", t) != std::string::npos) {
            if (DialogLimitReached()) {
                stopped = true;
                break;
            }
            if (e == std::string::npos) {
                ReportError(InEquation("Fehlendes Gleichheitszeichen in Gleichung %d.", r));
                stopped = true;
                break;
            }
            const std::size_t s = line.find_first_of("+-", t);
            if (s == std::string::npos) break;  // only an "=" is left
            if (unread(readUpTo, s)) {
                stopped = true;
                break;
            }
            const std::size_t blank = line.find(' ', s + 3);
            std::string termText(line.substr(s, blank == std::string::npos ? std::string::npos : blank - s));
            readUpTo = blank == std::string::npos ? line.size() : blank;

            const bool isVariableTerm = termText.find_first_of(letterChars) != std::string::npos;
            const bool leftOfEquals = s < e;
            if (leftOfEquals != isVariableTerm) termText[0] = termText[0] == '+' ? '-' : '+';

            Fraction term;
            if (!ReadTerm(termText, isVariableTerm, r, term)) {
                stopped = true;
                break;
            }

            if (isVariableTerm) {
                if (!abortFlag && term.numerator.is_zero()) ReportError(InEquation("Koeffizient 0 in Gleichung %d.", r));
                const std::size_t column = system.VariableLetters().find(termText.back());
                if (column != std::string::npos) system.SetEntry(r, static_cast<int>(column) + 1, term);
            } else {
                system.SetEntry(r, n + 1, term);
                if (termText.find_first_of(digitChars) != std::string::npos) ++constantTerms;
            }
            t = s + 1;
        }
        if (!stopped) unread(readUpTo, line.size());

        // 6.5 One constant.
        if (!abortFlag && constantTerms > 1) ReportError(InEquation("Mehrere Konstanten in Gleichung %d.", r));
    }

    // 6.6 Show the reading.
    host_->SetInputText(displayText);

    // 6.7 Go on or stop.
    if (abortFlag) {
        ShowFailure();
        return false;
    }
    system.ReduceMatrix();
    return true;
}

}  // namespace lingls
