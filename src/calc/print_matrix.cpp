// Typesets the whole matrix into the protocol: every row over three lines
// (numerators, signs with whole numbers and fraction bars, denominators),
// right-aligned in columns as wide as the column's widest number.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "calculation.h"
#include "cp1252.h"
#include "number_text.h"

namespace lingls {
namespace {

constexpr int runLength = 35;  // the longest run of blanks or dashes
constexpr int largeWidth = 25;  // numbers wider than this bring the question

// A run of blanks or dashes; a count outside 0 to 35 gives all 35.
void AppendRun(std::string& line, char c, int count)
{
    if (count < 0 || count > runLength) count = runLength;
    line.append(static_cast<std::size_t>(count), c);
}

void AppendSignField(std::string& line, bool negative) { line += negative ? "  - " : "    "; }

}  // namespace

const Calculation::CellText& Calculation::TextOf(int r, int c)
{
    CellText& cell = cellTexts_[system.Index(r, c)];
    const double value = system.Value(r, c);
    const double numerator = system.Numerator(r, c);
    const double denominator = system.Denominator(r, c);
    if (!cell.valid || cell.value != value || cell.numerator != numerator || cell.denominator != denominator) {
        cell.value = value;
        cell.numerator = numerator;
        cell.denominator = denominator;
        cell.valueText = FixedText(std::fabs(value));
        cell.numeratorText = FixedText(std::fabs(numerator));
        cell.denominatorText = FixedText(std::fabs(denominator));
        cell.valueWidth = NumberWidth(value);
        cell.numeratorWidth = NumberWidth(numerator);
        cell.denominatorWidth = NumberWidth(denominator);
        cell.valid = true;
    }
    return cell;
}

bool Calculation::RowTextFits(int r, const std::vector<int>& widths) const
{
    const RowText& row = rowTexts_[static_cast<std::size_t>(r - 1)];
    if (row.widths != widths) return false;
    const std::size_t first = system.Index(r, 1);
    const std::size_t bytes = static_cast<std::size_t>(system.Columns()) * sizeof(double);
    // compared bit for bit, so that a NaN entry matches itself
    return std::memcmp(row.values.data(), &system.values[first], bytes) == 0 &&
           std::memcmp(row.numerators.data(), &system.numerators[first], bytes) == 0 &&
           std::memcmp(row.denominators.data(), &system.denominators[first], bytes) == 0;
}

void Calculation::KeepRowText(int r, const std::vector<int>& widths, std::string block)
{
    RowText& row = rowTexts_[static_cast<std::size_t>(r - 1)];
    const auto first = static_cast<std::ptrdiff_t>(system.Index(r, 1));
    const auto last = first + system.Columns();
    row.values.assign(system.values.begin() + first, system.values.begin() + last);
    row.numerators.assign(system.numerators.begin() + first, system.numerators.begin() + last);
    row.denominators.assign(system.denominators.begin() + first, system.denominators.begin() + last);
    row.widths = widths;
    row.block = std::move(block);
}

void Calculation::AskLargeCoefficientQuestion()
{
    messageText = W("Die Koeffizienten sind sehr groß.\nDie Ergebnisse werden ungenau.\nSoll eine Berechnung erfolgen ?");
    ShowCustomDialog(messageText, &largeCoefficientAsked);
    largeCoefficientAsked = true;
}

void Calculation::PrintMatrix()
{
    const int n = system.equationCount;
    const int columns = system.Columns();
    cellTexts_.resize(static_cast<std::size_t>(n) * static_cast<std::size_t>(columns));
    rowTexts_.resize(static_cast<std::size_t>(n));

    // Every cell measures its column over all rows; the matrix does not
    // change during a printout, so each column is measured once.  partial is
    // the width reached when the running maximum first exceeds 25, where the
    // question interrupts the measuring.
    std::vector<int> fullWidth(static_cast<std::size_t>(columns) + 1, 0);
    std::vector<int> partialWidth(static_cast<std::size_t>(columns) + 1, -1);
    for (int c = 1; c <= columns; ++c) {
        int w = 0;
        for (int s = 1; s <= n; ++s) {
            const CellText& cell = TextOf(s, c);
            w = std::max({w, cell.valueWidth, cell.numeratorWidth, cell.denominatorWidth});
            if (w > largeWidth && partialWidth[static_cast<std::size_t>(c)] < 0) partialWidth[static_cast<std::size_t>(c)] = w;
        }
        fullWidth[static_cast<std::size_t>(c)] = w;
    }

    bool questionDue = false;
    for (int c = 1; c <= columns; ++c) questionDue = questionDue || partialWidth[static_cast<std::size_t>(c)] >= 0;

    std::string topLine, middleLine, bottomLine;
    for (int r = 1; r <= n; ++r) {
        // A row printed in full, with no question and no stop inside it, is
        // the same text as last time when its entries and widths are.
        const bool plainRow = !abortFlag && (largeCoefficientAsked || !questionDue);
        if (plainRow && RowTextFits(r, fullWidth)) {
            protocolText += rowTexts_[static_cast<std::size_t>(r - 1)].block;
            columnWidth = fullWidth[static_cast<std::size_t>(columns)];
            continue;
        }
        topLine.clear();
        middleLine.clear();
        bottomLine.clear();
        for (int c = 1; c <= columns; ++c) {
            if (abortFlag) continue;
            int w = fullWidth[static_cast<std::size_t>(c)];
            if (!largeCoefficientAsked && partialWidth[static_cast<std::size_t>(c)] >= 0) {
                w = partialWidth[static_cast<std::size_t>(c)];
                AskLargeCoefficientQuestion();
            }
            columnWidth = w;
            if (abortFlag) continue;

            const CellText& cell = TextOf(r, c);
            const double p = system.Numerator(r, c);
            const double q = system.Denominator(r, c);
            const double v = system.Value(r, c);
            if (q > 1 && v != 0) {
                const int bar = std::max(cell.numeratorWidth, cell.denominatorWidth);
                topLine += "    ";
                AppendRun(topLine, ' ', w - cell.numeratorWidth);
                topLine += cell.numeratorText;
                AppendRun(middleLine, ' ', w - bar);
                AppendSignField(middleLine, p < 0);
                AppendRun(middleLine, '-', bar);
                bottomLine += "    ";
                AppendRun(bottomLine, ' ', w - cell.denominatorWidth);
                bottomLine += cell.denominatorText;
            } else {
                AppendRun(middleLine, ' ', w - cell.valueWidth);
                AppendSignField(middleLine, v < 0);
                middleLine += cell.valueText;
                topLine += "    ";
                AppendRun(topLine, ' ', w);
                bottomLine += "    ";
                AppendRun(bottomLine, ' ', w);
            }
        }
        std::string block;
        block.reserve(topLine.size() + middleLine.size() + bottomLine.size() + 4);
        block += '\n';
        block += topLine;
        block += '\n';
        block += middleLine;
        block += '\n';
        block += bottomLine;
        block += '\n';
        protocolText += block;
        if (plainRow && !abortFlag) KeepRowText(r, fullWidth, std::move(block));
    }
}

}  // namespace lingls
