/*
 * Turns one solving run into a LaTeX article. LatexDocumentOf hooks a LatexRecorder into the run,
 * so that each printout adds the sentences since the previous one and then a matrix built from the
 * live system, not from the protocol's text. protocolRead_ marks how far the protocol is dealt
 * with, and the sentences must be added before it moves on. Once the run is over, Document puts
 * the preamble, the equations, body_ and the closing sections in order. Protocol, messages and
 * solutions are Windows-1252 and pass through Utf8FromCp1252 before they are set.
 */
#include "calc/latex_document.h"

#include <algorithm>

#include "calc/check.h"
#include "calc/cp1252.h"
#include "calc/latex_text.h"
#include "calc/solution_set.h"
#include "calc/typed_system.h"

namespace lingls {
namespace {

// amsmath gives align*, amssymb \checkmark and graphicx \resizebox, so these three must stay as
// long as the code writes those commands. The larger \arraystretch keeps fractions in neighbouring
// matrix rows apart, and \allowdisplaybreaks lets a long align* run over the end of a page.
constexpr const char* preamble =
    "\\documentclass[12pt,a4paper]{article}\n"
    "\\usepackage[utf8]{inputenc}\n"
    "\\usepackage[T1]{fontenc}\n"
    "\\usepackage{lmodern}\n"
    "\\usepackage[ngerman]{babel}\n"
    "\\usepackage{amsmath}\n"
    "\\usepackage{amssymb}\n"
    "\\usepackage{graphicx}\n"
    "\\setlength{\\parindent}{0pt}\n"
    "\\setlength{\\parskip}{0.5\\baselineskip}\n"
    "\\renewcommand{\\arraystretch}{1.4}\n"
    "\\allowdisplaybreaks\n"
    "\\begin{document}\n";

// A matrix wider than this many digits is scaled down to the line width.
constexpr std::size_t widestReadableMatrix = 56;

// Lines of formulas, one below the other, aligned at their first «=».
std::string AlignedLines(const std::vector<std::string>& lines)
{
    std::string out = "\\begin{align*}\n";
    for (std::size_t i = 0; i < lines.size(); ++i) {
        std::string line = LatexMath(lines[i]);
        const std::size_t equals = line.find('=');
        // «x = 1/2» becomes «x &= \frac{1}{2}»; a line without «=» gets no alignment mark.
        if (equals != std::string::npos) line.insert(equals, "&");
        // The last line goes without the row break, which would open an empty row below it.
        out += line + (i + 1 < lines.size() ? " \\\\\n" : "\n");
    }
    return out + "\\end{align*}\n\n";
}

// The lines of a text that are not empty.
std::vector<std::string> LinesOf(std::string_view text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        // A last line without a line feed ends at the size of the text; start then passes the size
        // and the loop ends.
        const std::size_t lf = std::min(text.find('\n', start), text.size());
        if (lf > start) lines.emplace_back(text.substr(start, lf - start));
        start = lf + 1;
    }
    return lines;
}

std::string EquationsSection(const RunResult& result, const std::string& letters)
{
    const TypedSystem system = ReadTypedSystem(result.input, letters);
    std::vector<std::string> lines;
    for (const TypedEquation& equation : system.equations) lines.push_back(EquationText(equation));
    return "\\section*{Gleichungssystem}\n\nDie Gleichungen, wie LinGls sie gelesen hat:\n" + AlignedLines(lines);
}

// «für alle Zahlen t1 und t2.» with the names as formulas.
std::string ParameterSentence(const std::string& line, const SolutionSet& set)
{
    std::string out;
    std::size_t start = 0;
    while (start < line.size()) {
        // Blanks, commas and full stops end a word and are copied as they are, so «t2.» is looked
        // up as «t2» and comes out as «$t_{2}$.».
        std::size_t end = std::min(line.find_first_of(" ,.", start), line.size());
        const std::string word = line.substr(start, end - start);
        const bool name = std::find(set.parameters.begin(), set.parameters.end(), word) != set.parameters.end();
        out += name ? "$" + LatexMath(word) + "$" : LatexText(word);
        if (end < line.size()) out += line[end];
        start = end + 1;
    }
    return out;
}

// SolutionSetText must yield at least one line that is not empty, since front() is taken without a
// test.
std::string SolutionSetSection(const SolutionSet& set)
{
    // the first line says what kind of set it is, the last one of an
    // infinite set names the parameters
    std::vector<std::string> lines = LinesOf(SolutionSetText(set));
    std::string out = "\\section*{Lösungsmenge}\n\n" + LatexText(lines.front()) + "\n";
    lines.erase(lines.begin());
    // A set told in one sentence has no formulas: it returns here, before back() could be called
    // on an empty vector.
    if (lines.empty()) return out + "\n";
    std::string last;
    if (set.kind == SolutionSet::Kind::Infinite) {
        last = ParameterSentence(lines.back(), set);
        lines.pop_back();
    }
    return out + AlignedLines(lines) + last + "\n\n";
}

std::string FailureSection(const RunResult& result)
{
    std::string out = "\\section*{Ergebnis}\n\n";
    for (const DialogRecord& dialog : result.dialogs) {
        out += LatexText(Utf8FromCp1252(dialog.text));
        if (dialog.mode == DialogMode::Question)
            out += dialog.answer == DialogAnswer::No ? " \\emph{Nein}" : " \\emph{Ja}";
        out += "\n\n";
    }
    // The protocol is read from its beginning, so Document adds no closing sentences for a failed
    // run. Lines of nothing but blanks are dropped, and leading blanks are cut.
    for (const std::string& line : LinesOf(Utf8FromCp1252(result.protocol)))
        if (line.find_first_not_of(' ') != std::string::npos)
            out += LatexText(line.substr(line.find_first_not_of(' '))) + "\n\n";
    SolutionSet set;
    if (SolutionSetOfRun(result, set)) out += SolutionSetSection(set);
    return out;
}

std::string CheckSection(const RunResult& result)
{
    std::string out = "\\section*{Probe}\n\n";
    const std::vector<CheckLine> lines = CheckOfRun(result);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const CheckLine& line = lines[i];
        // fractions at full size: inline ones are too small to read
        out += std::to_string(i + 1) + ". Gleichung: $\\displaystyle " +
               LatexMath(line.leftTerms + " = " + line.leftValue) + "$ und $\\displaystyle " +
               LatexMath(line.rightTerms + " = " + line.rightValue) + "$";
        // The verdict must not be empty. One that starts with a comma continues the sentence as
        // text; otherwise its first character is replaced by the blank before the formula, so « ✓»
        // gives « $\checkmark$».
        out += line.verdict.front() == ',' ? LatexText(line.verdict) : " $" + LatexMath(line.verdict.substr(1)) + "$";
        out += "\n\n";
    }
    return out;
}

}  // namespace

// printoutStart must not lie before protocolRead_, or the length of the piece would wrap around.
// The printout's own text, from printoutStart on, is passed over because the matrix stands in its
// place.
void LatexRecorder::OnPrintout(const EquationSystem& system, std::string_view protocol, std::size_t printoutStart)
{
    if (letters_.empty()) letters_ = system.VariableLetters();
    AppendSentences(protocol.substr(protocolRead_, printoutStart - protocolRead_));
    AppendMatrix(system);
    protocolRead_ = protocol.size();
}

// Each line of the protocol between two printouts is one sentence; the
// first line of all is the heading.
void LatexRecorder::AppendSentences(std::string_view piece)
{
    std::size_t start = 0;
    while (start < piece.size()) {
        const std::size_t lf = std::min(piece.find('\n', start), piece.size());
        const std::string line = Utf8FromCp1252(piece.substr(start, lf - start));
        start = lf + 1;
        if (line.empty()) continue;
        // Trailing colons are cut from the heading; a line of colons alone would give an empty
        // one, as npos + 1 is 0.
        if (protocolRead_ == 0 && body_.empty())
            body_ += "\\section*{" + LatexText(line.substr(0, line.find_last_not_of(':') + 1)) + "}\n\n";
        else
            body_ += LatexText(line) + "\n\n";
    }
}

void LatexRecorder::AppendMatrix(const EquationSystem& system)
{
    const int n = system.EquationCount();
    std::vector<std::size_t> widths(static_cast<std::size_t>(system.Columns()), 0);
    std::string rows;
    for (int r = 1; r <= n; ++r) {
        const std::vector<PrintoutCache::Cell>& cells = cells_.Cells(system, r);
        for (std::size_t c = 0; c < cells.size(); ++c) {
            const PrintoutCache::Cell& cell = cells[c];
            rows += c == 0 ? "" : " & ";
            if (cell.negative) rows += '-';
            if (cell.fraction) {
                rows += "\\frac{" + cell.numerator + "}{" + cell.denominator + "}";
                // Numerator and denominator stand one above the other, so the longer one sets the
                // width. The sign is not counted.
                widths[c] = std::max({widths[c], cell.numerator.size(), cell.denominator.size()});
            } else {
                rows += LatexMath(cell.whole);
                widths[c] = std::max(widths[c], cell.whole.size());
            }
        }
        rows += r < n ? " \\\\\n" : "\n";
    }
    std::size_t width = 0;
    // Two more per column allow for the gaps: four columns of 12 digits make 4 * 14 = 56 and stay
    // at full size, while 13 digits make 60 and are scaled.
    for (std::size_t w : widths) width += w + 2;
    const std::string matrix = "\\left(\\begin{array}{" + std::string(static_cast<std::size_t>(n), 'c') + "|c}\n" +
                               rows + "\\end{array}\\right)";
    if (width > widestReadableMatrix)
        body_ += "\\[\\resizebox{\\linewidth}{!}{$\\displaystyle " + matrix + "$}\\]\n\n";
    else
        body_ += "\\[" + matrix + "\\]\n\n";
}

// Call it once, after the run: the closing sentences go into body_ without moving protocolRead_,
// so a second call would add them again. The std::min keeps substr from throwing when the final
// protocol is shorter than what was read.
std::string LatexRecorder::Document(const RunResult& result, bool withCheck)
{
    // the closing sentence after the last printout
    if (result.solved) AppendSentences(std::string_view(result.protocol).substr(std::min(protocolRead_, result.protocol.size())));
    std::string out = preamble;
    // Without a printout there are no letters to read the equations with, and the section is left
    // out.
    if (!letters_.empty()) out += EquationsSection(result, letters_);
    out += body_;
    if (result.solved) {
        out += "\\section*{Lösungen}\n" + AlignedLines(LinesOf(Utf8FromCp1252(result.solutions)));
        if (withCheck) out += CheckSection(result);
    } else {
        out += FailureSection(result);
    }
    return out + "\\end{document}\n";
}

std::string LatexDocumentOf(std::string input, RunOptions options, bool withCheck, RunResult* result)
{
    LatexRecorder recorder;
    // Replaces any onPrintout the caller had set, in this function's own copy of the options. The
    // recorder is held by reference and must outlive SolveText.
    options.onPrintout = [&recorder](const EquationSystem& system, std::string_view protocol, std::size_t start) {
        recorder.OnPrintout(system, protocol, start);
    };
    RunResult run = SolveText(std::move(input), options);
    std::string document = recorder.Document(run, withCheck);
    // Only after Document has read the run may it be moved away.
    if (result != nullptr) *result = std::move(run);
    return document;
}

}  // namespace lingls
