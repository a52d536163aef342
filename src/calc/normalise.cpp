// Rewrites the typed text into the normal form that the analysis reads:
//   « + 3a + 2z = + 4,25 - 5y\n»
// one equation per line, every sign and "=" with one blank on each side,
// every term with its sign and every variable with its coefficient.
//
// Each step is one pass, so that a pasted text of any length is rewritten in
// linear time; the result is the same as inserting and erasing character by
// character from left to right.  The steps that only erase work in place,
// the others write a new text with room for the most they can insert, so
// that a large text is never held more than twice.
#include <algorithm>
#include <cstddef>
#include <string>
#include <utility>

#include "calc/calculation.h"
#include "calc/char_sets.h"
#include "calc/cp1252.h"
#include "calc/limits.h"

namespace lingls {
namespace {

char Before(const std::string& s, std::size_t n)  // n-th character before the end
{
    return s.size() >= n ? s[s.size() - n] : '\0';
}

void RemoveBlanks(std::string& text) { std::erase(text, ' '); }

std::string WithBlanksAroundSigns(const std::string& text)
{
    std::string out;
    out.reserve(text.size() * 3);  // at most « + » for each character
    for (char c : text) {
        if (IsSign(c) || c == '=') {
            if (out.empty() || out.back() != ' ') out += ' ';
            out += c;
            out += ' ';
        } else {
            out += c;
        }
    }
    return out;
}

std::string WithImplicitCoefficients(const std::string& text)
{
    std::string out;
    // at most one "1" for each letter
    out.reserve(text.size() + static_cast<std::size_t>(std::count_if(text.begin(), text.end(), IsLetter)));
    for (char c : text) {
        if (IsLetter(c)) {
            const char before = Before(out, 1);
            if (IsSign(before) || before == '\n' || before == ' ') out += '1';
        }
        out += c;
    }
    return out;
}

std::string WithLeadingSigns(const std::string& text)
{
    std::string out;
    // A sign goes only right behind a line feed or two places behind "="
    // (which no insertion writes), so at most one per line feed and one per "=".
    out.reserve(text.size() + 3 * static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) +
                2 * static_cast<std::size_t>(std::count(text.begin(), text.end(), '=')));
    for (char c : text) {
        if (IsDigit(c)) {
            if (Before(out, 2) == '=')
                out += "+ ";
            else if (Before(out, 1) == '\n')
                out += " + ";
        }
        out += c;
    }
    return out;
}

// A run of "/" is cut to one, and that one goes too when a blank stands
// before it, or a blank, a line feed or the end of the text after it.  Only
// erases, so the text is rewritten in place.
void RemoveStrayFractionBars(std::string& text)
{
    std::size_t kept = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] != '/') {
            text[kept++] = text[i++];
            continue;
        }
        std::size_t end = i;
        while (end < text.size() && text[end] == '/') ++end;
        const char left = kept > 0 ? text[kept - 1] : '\0';
        const char right = end < text.size() ? text[end] : '\0';
        if (left != ' ' && right != '\0' && right != '\n' && right != ' ') text[kept++] = '/';
        i = end;
    }
    text.resize(kept);
}

void MergeLineFeeds(std::string& text)
{
    std::size_t kept = 0;
    for (char c : text) {
        if (c == '\n' && (kept == 0 || text[kept - 1] == '\n')) continue;
        text[kept++] = c;
    }
    text.resize(kept);
}

// Whether c gets a sign, or as a letter its 1, when before1 and before2 are
// the last two characters in front of it.
bool OpensBareTerm(char c, char before1, char before2)
{
    if (!(IsLetter(c) || IsDigit(c) || c == ',' || c == '.' || c == '/')) return false;
    return before1 == '\0' || before1 == '\n' || (before1 == ' ' && (before2 == '=' || IsLetter(c)));
}

// A number that opens a side with ",", "." or "/" («,5a = 3», «3a = ,5»), or
// whose opening "/" was a stray bar («3a = /5»), has not got its sign yet: it
// is read as if a "+" stood before it, like every other leading number.  A
// letter behind a stray bar («a = /b», «a + /b») has lost the bar only now,
// after the implicit coefficients: it gets its 1 here, and its sign where it
// opens a side, so that no term is dropped.
void WithSignsBeforeBareTerms(std::string& text)
{
    // Nearly always there is no such term: then the text stays as it is,
    // without a copy.
    std::size_t first = 0;
    while (first < text.size() &&
           !OpensBareTerm(text[first], first > 0 ? text[first - 1] : '\0', first > 1 ? text[first - 2] : '\0'))
        ++first;
    if (first == text.size()) return;

    std::string out;
    out.reserve(text.size() + 16);
    out.append(text, 0, first);
    for (std::size_t i = first; i < text.size(); ++i) {
        const char c = text[i];
        const char before = Before(out, 1);
        if (OpensBareTerm(c, before, Before(out, 2))) {
            if (before == '\0' || before == '\n')
                out += " + ";
            else if (Before(out, 2) == '=')
                out += "+ ";
            if (IsLetter(c)) out += '1';
        }
        out += c;
    }
    text = std::move(out);
}

}  // namespace

void Calculation::NormaliseInput()
{
    inputText += '\n';  // the closing line feed
    CheckCharacters();
    RemoveBlanks(inputText);
    if (!abortFlag) CheckDoubledSigns();
    inputText = WithBlanksAroundSigns(inputText);
    // Two line feeds in front, so that every line follows a line feed.
    inputText.insert(0, "\n\n");
    inputText = WithImplicitCoefficients(inputText);
    inputText = WithLeadingSigns(inputText);
    RemoveStrayFractionBars(inputText);
    MergeLineFeeds(inputText);
    WithSignsBeforeBareTerms(inputText);
    if (!abortFlag) CheckVariablesInFractions();
    if (!abortFlag) CheckVariableNames();
    // The display text is made by BuildDisplayText once the analysis gets to
    // the equations: before that no run shows it, and for a large text that
    // fails early it would be the largest text of the run.
}

// One report for the whole text.
void Calculation::CheckCharacters()
{
    for (char c : inputText) {
        if (!IsAllowed(c)) {
            ReportError(W("Unzulässiges Zeichen."));
            break;
        }
    }
}

// One report for every sign that follows a sign, quoting the run of signs
// from the one before it.
void Calculation::CheckDoubledSigns()
{
    std::size_t runEnd = 0;
    for (std::size_t i = 1; i < inputText.size() && !DialogLimitReached(); ++i) {
        if (!IsSign(inputText[i]) || !IsSign(inputText[i - 1])) continue;
        if (runEnd <= i) {
            runEnd = i;
            while (runEnd < inputText.size() && IsSign(inputText[runEnd])) ++runEnd;
        }
        std::string run = inputText.substr(i - 1, runEnd - (i - 1));
        if (run.size() > maxReportedSignRun) run = run.substr(0, maxReportedSignRun) + "\x85";
        ReportError("Doppelte Vorzeichen " + run + W(" sind unzulässig."));
    }
}

// A letter right before or after a fraction bar.
void Calculation::CheckVariablesInFractions()
{
    for (std::size_t i = 0; i < inputText.size(); ++i) {
        if (!IsLetter(inputText[i])) continue;
        if ((i > 0 && inputText[i - 1] == '/') || (i + 1 < inputText.size() && inputText[i + 1] == '/')) {
            ReportError(W("Eine Variable als Zähler oder Nenner ist unzulässig."));
            break;
        }
    }
}

// The first name of several letters is reported, quoted.
void Calculation::CheckVariableNames()
{
    for (std::size_t i = 1; i < inputText.size(); ++i) {
        if (!IsLetter(inputText[i]) || !IsLetter(inputText[i - 1])) continue;
        std::size_t end = i;
        while (end < inputText.size() && IsLetter(inputText[end])) ++end;
        ReportError(W("Variablennamen aus mehreren Buchstaben sind unzulässig:\n") +
                    QuotedText(std::string_view(inputText).substr(i - 1, end - (i - 1))));
        break;
    }
}

void Calculation::BuildDisplayText()
{
    displayText.clear();
    displayText.reserve(inputText.size() + static_cast<std::size_t>(std::count(inputText.begin(), inputText.end(), '\n')));
    for (char c : inputText) {
        displayText += c;
        if (c == '\n') displayText += '\n';
    }
    if (!displayText.empty()) displayText.pop_back();
}

}  // namespace lingls
