#include "calc/printout_cache.h"

#include <algorithm>
#include <cmath>

#include "calc/number_text.h"

namespace lingls {
namespace {

int Length(const std::string& text) { return static_cast<int>(text.size()); }

void FormatExact(PrintoutCache::Cell& cell, const Integer& p, const Integer& q)
{
    cell.fraction = q > 1 && !p.is_zero();
    cell.negative = p.sign() < 0;
    cell.numerator.clear();
    AppendDigitsOf(cell.numerator, p);
    cell.denominator.clear();
    AppendDigitsOf(cell.denominator, q);
    cell.numeratorWidth = Length(cell.numerator);
    cell.denominatorWidth = Length(cell.denominator);
    // A whole number is its numerator over 1, or 0; the rounded value of a
    // fraction is never wider than its numerator.
    cell.whole = p.is_zero() ? "0" : cell.numerator;
    cell.width = std::max(cell.numeratorWidth, cell.denominatorWidth);
}

void FormatRounded(PrintoutCache::Cell& cell, double v, double p, double q)
{
    cell.fraction = q > 1 && v != 0;
    cell.negative = cell.fraction ? p < 0 : v < 0;
    cell.numerator = FixedText(std::fabs(p));
    cell.denominator = FixedText(std::fabs(q));
    cell.whole = FixedText(std::fabs(v));
    // the widths are those of the signed texts without their minus sign,
    // which are the lengths of the magnitudes' texts ("-nan" and "nan" too)
    cell.numeratorWidth = Length(cell.numerator);
    cell.denominatorWidth = Length(cell.denominator);
    cell.width = std::max({Length(cell.whole), cell.numeratorWidth, cell.denominatorWidth});
}

}  // namespace

PrintoutCache::Row& PrintoutCache::RowOf(const EquationSystem& system, int r)
{
    if (rows_.size() != static_cast<std::size_t>(system.EquationCount()))
        rows_.assign(static_cast<std::size_t>(system.EquationCount()), Row{});
    return rows_[static_cast<std::size_t>(r - 1)];
}

const std::vector<PrintoutCache::Cell>& PrintoutCache::Cells(const EquationSystem& system, int r)
{
    Row& row = RowOf(system, r);
    if (row.cellsValid && row.cellStamp == system.RowStamp(r)) return row.cells;
    row.cells.resize(static_cast<std::size_t>(system.Columns()));
    for (int c = 1; c <= system.Columns(); ++c) {
        Cell& cell = row.cells[static_cast<std::size_t>(c - 1)];
        if (system.InDoubles())
            FormatRounded(cell, system.Value(r, c), system.RoundedNumerator(r, c), system.RoundedDenominator(r, c));
        else
            FormatExact(cell, system.Numerator(r, c), system.Denominator(r, c));
    }
    row.cellWidths.resize(row.cells.size());
    for (std::size_t c = 0; c < row.cells.size(); ++c) row.cellWidths[c] = row.cells[c].width;
    row.cellStamp = system.RowStamp(r);
    row.cellsValid = true;
    return row.cells;
}

const std::vector<int>& PrintoutCache::Widths(const EquationSystem& system, int r)
{
    Cells(system, r);
    return RowOf(system, r).cellWidths;
}

const PrintoutCache::Span* PrintoutCache::Lines(const EquationSystem& system, int r, const std::vector<int>& widths) const
{
    if (rows_.size() != static_cast<std::size_t>(system.EquationCount())) return nullptr;
    const Row& row = rows_[static_cast<std::size_t>(r - 1)];
    if (!row.linesValid || row.linesStamp != system.RowStamp(r) || row.widths != widths) return nullptr;
    return &row.lines;
}

void PrintoutCache::KeepLines(const EquationSystem& system, int r, const std::vector<int>& widths, Span lines)
{
    Row& row = RowOf(system, r);
    row.linesStamp = system.RowStamp(r);
    row.linesValid = true;
    row.widths = widths;
    row.lines = lines;
}

}  // namespace lingls
