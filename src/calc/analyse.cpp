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

// The letters that occur in text, in alphabetical order.
std::string VariableLettersOf(const std::string& text)
{
    std::array<bool, 26> present{};
    for (char c : text)
        if (IsLetter(c)) present[static_cast<std::size_t>(c - 'a')] = true;
    std::string letters;
    for (std::size_t l = 0; l < present.size(); ++l)
        if (present[l]) letters += letterChars[l];
    return letters;
}

std::array<int, 26> LetterCounts(std::string_view line)
{
    std::array<int, 26> occurrences{};
    for (char c : line)
        if (IsLetter(c)) ++occurrences[static_cast<std::size_t>(c - 'a')];
    return occurrences;
}

// A line without any digit or letter (« + = + ») ends in a sign as well.
bool EndsInSign(std::string_view line)
{
    const std::size_t lastSign = line.find_last_of("+-");
    const std::size_t lastOperand = line.find_last_of("abcdefghijklmnopqrstuvwxyz0123456789");
    return lastOperand == std::string::npos || (lastSign == std::string::npos ? true : lastSign > lastOperand);
}

// What stands in line[from, to) besides blanks and "=", from its first such
// character to its last; empty when there is nothing.
std::string_view UnreadText(std::string_view line, std::size_t from, std::size_t to)
{
    const std::size_t first = line.find_first_not_of(" =", from);
    if (first >= to) return {};
    const std::size_t last = line.find_last_not_of(" =", to - 1);
    return line.substr(first, last + 1 - first);
}

}  // namespace

bool Calculation::AnalyseEquations()
{
    // An equation line is every piece of the text before a line feed.
    system.SetEquationCount(static_cast<int>(std::count(inputText.begin(), inputText.end(), '\n')));
    if (!abortFlag && system.EquationCount() < 2) ReportError(W("Bitte vollständige Gleichungen eingeben !"));
    system.SetVariableLetters(VariableLettersOf(inputText));
    if (!CheckSquareSystem()) return false;

    system.CreateMatrix();
    // the text that the reading of the equations shows
    BuildDisplayText();
    return ReadEquations();
}

// Ends the run, unless no report has come yet and there are as many
// equations as variables.
bool Calculation::CheckSquareSystem()
{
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
    return true;
}

bool Calculation::ReadEquations()
{
    std::size_t start = 0;
    for (int r = 1; r <= system.EquationCount(); ++r) {
        const std::size_t lf = inputText.find('\n', start);
        if (!AnalyseLine(std::string_view(inputText).substr(start, lf - start), r)) return false;
        start = lf + 1;
    }
    return true;
}

bool Calculation::AnalyseLine(std::string_view line, int r)
{
    if (!ReportMissingSides(line, r)) {
        ReportRepeatedVariables(line, r);
        if (EndsInSign(line)) {
            ReportError(InEquation("Unzulässiges Vorzeichen am Ende der Gleichung %d.", r));
            ShowFailure();
            return false;
        }
        const int constantTerms = ReadTerms(line, r);
        if (!abortFlag && constantTerms > 1) ReportError(InEquation("Mehrere Konstanten in Gleichung %d.", r));
    }

    // The reading is shown, whether the line was read to its end or not.
    host_->SetInputText(displayText);
    if (abortFlag) {
        ShowFailure();
        return false;
    }
    system.ReduceMatrix();
    return true;
}

// In the normal form a line opens with « + » and closes with its last term,
// so "=" there means a side without terms.  Both sides are reported.
bool Calculation::ReportMissingSides(std::string_view line, int r)
{
    const bool leftMissing = At(line, 1) == '=';
    if (leftMissing) ReportError(InEquation("Linke Seite fehlt in Gleichung %d.", r));
    const bool rightMissing = line.size() >= 2 && line[line.size() - 2] == '=';
    if (rightMissing) ReportError(InEquation("Rechte Seite fehlt in Gleichung %d.", r));
    return leftMissing || rightMissing;
}

// One report for every letter that occurs more than once.
void Calculation::ReportRepeatedVariables(std::string_view line, int r)
{
    for (int count : LetterCounts(line))
        if (count > 1) ReportError(InEquation("Variable in Gleichung %d mehrfach vorhanden.", r));
}

// Every character of the line is read: between two terms and after the last
// one only blanks and "=" may stand, anything else is text that no term
// takes and is refused.  The result is the number of constants with digits
// among the terms read.
int Calculation::ReadTerms(std::string_view line, int r)
{
    const std::size_t equals = line.find('=');
    int constantTerms = 0;
    std::size_t t = 0;
    std::size_t readUpTo = 0;  // end of the last term
    while (line.find_first_of("+-=", t) != std::string::npos) {
        if (DialogLimitReached()) return constantTerms;
        if (equals == std::string::npos) {
            ReportError(InEquation("Fehlendes Gleichheitszeichen in Gleichung %d.", r));
            return constantTerms;
        }
        const std::size_t s = line.find_first_of("+-", t);
        if (s == std::string::npos) break;  // only an "=" is left
        if (ReportUnreadText(line, r, readUpTo, s)) return constantTerms;
        const std::size_t blank = line.find(' ', s + 3);
        readUpTo = blank == std::string::npos ? line.size() : blank;
        if (!StoreTerm(line.substr(s, readUpTo - s), s < equals, r, constantTerms)) return constantTerms;
        t = s + 1;
    }
    ReportUnreadText(line, r, readUpTo, line.size());
    return constantTerms;
}

bool Calculation::ReportUnreadText(std::string_view line, int r, std::size_t from, std::size_t to)
{
    const std::string_view unread = UnreadText(line, from, to);
    if (unread.empty()) return false;
    ReportError(InEquation("Unzulässiger Koeffizient %s in Gleichung %d.", r, unread));
    return true;
}

// The term is brought to its side: variables to the left, the constant to
// the right, with the sign turned where it moves.  False means stop.
bool Calculation::StoreTerm(std::string_view term, bool leftOfEquals, int r, int& constantTerms)
{
    std::string termText(term);
    const bool isVariableTerm = termText.find_first_of(letterChars) != std::string::npos;
    if (leftOfEquals != isVariableTerm) termText[0] = termText[0] == '+' ? '-' : '+';

    Fraction value;
    if (!ReadTerm(termText, isVariableTerm, r, value)) return false;
    if (isVariableTerm) {
        if (!abortFlag && value.numerator.is_zero()) ReportError(InEquation("Koeffizient 0 in Gleichung %d.", r));
        const std::size_t column = system.VariableLetters().find(termText.back());
        if (column != std::string::npos) system.SetEntry(r, static_cast<int>(column) + 1, value);
    } else {
        system.SetEntry(r, system.EquationCount() + 1, value);
        if (termText.find_first_of(digitChars) != std::string::npos) ++constantTerms;
    }
    return true;
}

}  // namespace lingls
