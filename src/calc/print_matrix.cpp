// Typesets the whole matrix into the protocol: every row over three lines
// (numerators, signs with whole numbers and fraction bars, denominators),
// right-aligned in columns as wide as the column's widest number.
#include <algorithm>
#include <string>
#include <vector>

#include "calc/calculation.h"
#include "calc/cp1252.h"

namespace lingls {
namespace {

constexpr int runLength = 35;   // the longest run of blanks or dashes
constexpr int largeWidth = 25;  // numbers wider than this bring the question

// A run of blanks or dashes; a count outside 0 to 35 gives all 35.
void AppendRun(std::string& line, char c, int count)
{
    if (count < 0 || count > runLength) count = runLength;
    line.append(static_cast<std::size_t>(count), c);
}

void AppendSignField(std::string& line, bool negative) { line += negative ? "  - " : "    "; }

// One cell of width w on the three lines.
void AppendCell(std::string& topLine, std::string& middleLine, std::string& bottomLine,
                const PrintoutCache::Cell& cell, int w)
{
    if (cell.fraction) {
        const int bar = std::max(cell.numeratorWidth, cell.denominatorWidth);
        topLine += "    ";
        AppendRun(topLine, ' ', w - cell.numeratorWidth);
        topLine += cell.numerator;
        AppendRun(middleLine, ' ', w - bar);
        AppendSignField(middleLine, cell.negative);
        AppendRun(middleLine, '-', bar);
        bottomLine += "    ";
        AppendRun(bottomLine, ' ', w - cell.denominatorWidth);
        bottomLine += cell.denominator;
    } else {
        AppendRun(middleLine, ' ', w - static_cast<int>(cell.whole.size()));
        AppendSignField(middleLine, cell.negative);
        middleLine += cell.whole;
        topLine += "    ";
        AppendRun(topLine, ' ', w);
        bottomLine += "    ";
        AppendRun(bottomLine, ' ', w);
    }
}

}  // namespace

void Calculation::AskLargeCoefficientQuestion()
{
    messageText = W("Die Koeffizienten sind sehr groß.\nDie Ergebnisse werden ungenau.\nSoll eine Berechnung erfolgen ?");
    ShowCustomDialog(messageText, DialogMode::Question);
    largeCoefficientAsked = true;
}

void Calculation::PrintMatrix()
{
    const int n = system.equationCount;
    const int columns = system.Columns();
    const std::size_t sizeBefore = protocolText.size();

    // Every cell measures its column over all rows; the matrix does not
    // change during a printout, so each column is measured once.  partial is
    // the width reached after the first row at which the running maximum
    // exceeds 25, where the question interrupts the measuring.
    std::vector<int> fullWidth(static_cast<std::size_t>(columns) + 1, 0);
    std::vector<int> partialWidth(static_cast<std::size_t>(columns) + 1, -1);
    bool questionDue = false;
    for (int s = 1; s <= n; ++s) {
        const std::vector<PrintoutCache::Cell>& cells = printout_.Cells(system, s);
        for (int c = 1; c <= columns; ++c) {
            int& w = fullWidth[static_cast<std::size_t>(c)];
            w = std::max(w, cells[static_cast<std::size_t>(c - 1)].width);
            if (w > largeWidth && partialWidth[static_cast<std::size_t>(c)] < 0) {
                partialWidth[static_cast<std::size_t>(c)] = w;
                questionDue = true;
            }
        }
    }
    fullWidth.erase(fullWidth.begin());  // column c at c - 1 from here on

    std::string topLine, middleLine, bottomLine;
    for (int r = 1; r <= n; ++r) {
        // A row printed in full, with no question and no stop inside it, is
        // the same text as last time when its entries and widths are.
        const bool plainRow = !abortFlag && (largeCoefficientAsked || !questionDue);
        if (plainRow) {
            if (const std::string* lines = printout_.Lines(system, r, fullWidth)) {
                protocolText += *lines;
                columnWidth = fullWidth.back();
                continue;
            }
        }
        const std::vector<PrintoutCache::Cell>& cells = printout_.Cells(system, r);
        topLine.clear();
        middleLine.clear();
        bottomLine.clear();
        for (int c = 1; c <= columns; ++c) {
            if (abortFlag) continue;
            int w = fullWidth[static_cast<std::size_t>(c - 1)];
            if (!largeCoefficientAsked && partialWidth[static_cast<std::size_t>(c)] >= 0) {
                w = partialWidth[static_cast<std::size_t>(c)];
                AskLargeCoefficientQuestion();
            }
            columnWidth = w;
            if (abortFlag) continue;
            AppendCell(topLine, middleLine, bottomLine, cells[static_cast<std::size_t>(c - 1)], w);
        }
        std::string lines;
        lines.reserve(topLine.size() + middleLine.size() + bottomLine.size() + 4);
        lines += '\n';
        lines += topLine;
        lines += '\n';
        lines += middleLine;
        lines += '\n';
        lines += bottomLine;
        lines += '\n';
        protocolText += lines;
        if (plainRow && !abortFlag) printout_.KeepLines(system, r, fullWidth, std::move(lines));
    }

    if (onPrintout && !abortFlag) onPrintout(system, sizeBefore);

    // The printout in which the question was answered "Ja" (or the box was
    // closed) shows the matrix exactly as it stands; every step after it
    // computes in doubles, as the question announced.
    const bool turnsToDoubles = largeCoefficientAsked && !abortFlag && !system.inDoubles;
    if (turnsToDoubles) GoOnInDoubles();

    // The exact numbers of the printout that turns to doubles can be far
    // wider than any printout after it: the next one gives the measure.
    if (turnsToDoubles) {
        ++printouts_;
    } else {
        ReserveProtocol(protocolText.size() - sizeBefore);
    }
}

// The protocol grows by one printout per step, to many megabytes for large
// systems: room is made ahead, from the size of the latest printout, instead
// of copying the text every time it doubles.  Exact numbers grow from step
// to step, so twice that size is made for every remaining printout.  In
// doubles the numbers keep their width but the printouts shrink as the
// matrix fills with zeros and ones, so room is made for one pivot step at a
// time, at least half the text so far.  (On the web the room is memory taken
// at once, written or not.)
void Calculation::ReserveProtocol(std::size_t lastPrintout)
{
    ++printouts_;
    if (protocolText.capacity() - protocolText.size() >= 2 * lastPrintout) return;
    // the first printout, at most two in each pivot step and one for every
    // other row
    const std::size_t n = static_cast<std::size_t>(system.equationCount);
    const std::size_t most = 1 + n * (n + 1);
    const std::size_t left = most > printouts_ ? most - printouts_ : 1;
    std::size_t room = 2 * lastPrintout * left;
    if (system.inDoubles) {
        room = std::min(room, std::max(protocolText.size() / 2, (lastPrintout + lastPrintout / 4) * (n + 1)));
    }
    protocolText.reserve(protocolText.size() + room + 256);
}

}  // namespace lingls
