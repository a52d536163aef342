#include "calc/printout_cache.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "calc/number_text.h"

namespace lingls {
namespace {

int Length(const std::string& text) { return static_cast<int>(text.size()); }

// The magnitude of p goes to the text the printout shows: the numerator of
// a fraction, else the whole number (0 for 0).
void FormatExact(PrintoutCache::Cell& cell, const Integer& p, const Integer& q)
{
    cell.fraction = q > 1 && !p.is_zero();
    cell.negative = p.sign() < 0;
    std::string& magnitude = cell.fraction ? cell.numerator : cell.whole;
    magnitude.clear();
    AppendDigitsOf(magnitude, p);
    cell.denominator.clear();
    AppendDigitsOf(cell.denominator, q);
    cell.numeratorWidth = Length(magnitude);
    cell.denominatorWidth = Length(cell.denominator);
    // the rounded value of a fraction is never wider than its numerator
    cell.width = std::max(cell.numeratorWidth, cell.denominatorWidth);
}

void FormatRounded(PrintoutCache::Cell& cell, double v, double p, double q)
{
    cell.fraction = q > 1 && v != 0;
    cell.negative = cell.fraction ? p < 0 : v < 0;
    AssignFixedText(cell.numerator, std::fabs(p));
    AssignFixedText(cell.denominator, std::fabs(q));
    AssignFixedText(cell.whole, std::fabs(v));
    // the widths are those of the signed texts without their minus sign,
    // which are the lengths of the magnitudes' texts ("-nan" and "nan" too)
    cell.numeratorWidth = Length(cell.numerator);
    cell.denominatorWidth = Length(cell.denominator);
    cell.width = std::max({Length(cell.whole), cell.numeratorWidth, cell.denominatorWidth});
}

}  // namespace

// The limbs beyond the number's own are 0, so that keys compare in full.
PrintoutCache::NumberKey PrintoutCache::KeyOf(const Integer& number)
{
    NumberKey key;
    const auto& backend = number.backend();
    if (backend.size() > NumberKey::capacity) return key;
    key.size = backend.size();
    key.negative = backend.sign();
    for (std::size_t i = 0; i < NumberKey::capacity; ++i) key.limbs[i] = i < key.size ? backend.limbs()[i] : 0;
    return key;
}

// Read from the number in place: a key made on the stack and read back at
// once in other pieces stalls at every cell.
bool PrintoutCache::Same(const NumberKey& key, const Integer& number)
{
    const auto& backend = number.backend();
    const unsigned size = backend.size();
    if (key.size == 0 || key.size != size || key.negative != backend.sign()) return false;
    const auto* limbs = backend.limbs();
    for (unsigned i = 0; i < size; ++i)
        if (key.limbs[i] != limbs[i]) return false;
    return true;
}

// A row operation leaves the entries of the columns where the other row has
// zeros as they were, in Gauss-Jordan about a third of a row: their cells
// keep their texts.
void PrintoutCache::FormatExactRow(Row& row, const EquationSystem& system, int r)
{
    for (std::size_t i = 0; i < row.cells.size(); ++i) {
        const int c = static_cast<int>(i) + 1;
        const Integer& p = system.Numerator(r, c);
        const Integer& q = system.Denominator(r, c);
        Source& source = row.sources[i];
        if (Same(source.numerator, p) && Same(source.denominator, q)) continue;
        FormatExact(row.cells[i], p, q);
        source.numerator = KeyOf(p);
        source.denominator = KeyOf(q);
    }
}

// Doubles that compare equal print alike (0 and -0 print as 0); a NaN,
// equal to nothing, is formatted every time.
void PrintoutCache::FormatRoundedRow(Row& row, const EquationSystem& system, int r)
{
    for (std::size_t i = 0; i < row.cells.size(); ++i) {
        const int c = static_cast<int>(i) + 1;
        const double v = system.Value(r, c), p = system.RoundedNumerator(r, c), q = system.RoundedDenominator(r, c);
        Source& source = row.sources[i];
        if (source.inDoubles && source.value == v && source.roundedNumerator == p && source.roundedDenominator == q)
            continue;
        FormatRounded(row.cells[i], v, p, q);
        source = Source{};
        source.inDoubles = true;
        source.value = v;
        source.roundedNumerator = p;
        source.roundedDenominator = q;
    }
}

PrintoutCache::Row& PrintoutCache::RowOf(const EquationSystem& system, int r)
{
    if (rows_.size() != static_cast<std::size_t>(system.EquationCount())) NewRows(system);
    return rows_[static_cast<std::size_t>(r - 1)];
}

// Out of RowOf, which every printout asks for every row: its frame stays
// small.
void PrintoutCache::NewRows(const EquationSystem& system)
{
    rows_.assign(static_cast<std::size_t>(system.EquationCount()), Row{});
    columnWidths_.clear();
}

const std::vector<PrintoutCache::Cell>& PrintoutCache::Cells(const EquationSystem& system, int r)
{
    Row& row = RowOf(system, r);
    if (!row.cellsValid || row.cellStamp != system.RowStamp(r)) FormatRow(row, system, r);
    return row.cells;
}

void PrintoutCache::FormatRow(Row& row, const EquationSystem& system, int r)
{
    row.cells.resize(static_cast<std::size_t>(system.Columns()));
    row.sources.resize(row.cells.size());
    if (system.InDoubles())
        FormatRoundedRow(row, system, r);
    else
        FormatExactRow(row, system, r);
    row.cellWidths.resize(row.cells.size());
    for (std::size_t c = 0; c < row.cells.size(); ++c) row.cellWidths[c] = row.cells[c].width;
    row.cellStamp = system.RowStamp(r);
    row.cellsValid = true;
    row.measureAgain = true;
}

const std::vector<int>& PrintoutCache::Widths(const EquationSystem& system, int r)
{
    Cells(system, r);
    return RowOf(system, r).cellWidths;
}

// A column's maximum grows with a wider cell at once; a narrower cell where
// the maximum was leaves the column to be measured again.
void PrintoutCache::MeasureChangedRow(Row& row, std::vector<bool>& narrowed)
{
    for (std::size_t c = 0; c < columnWidths_.size(); ++c) {
        const int before = c < row.measured.size() ? row.measured[c] : 0;
        const int now = row.cellWidths[c];
        if (now > columnWidths_[c])
            columnWidths_[c] = now;
        else if (now < before && before == columnWidths_[c])
            narrowed[c] = true;
    }
    row.measured = row.cellWidths;
    row.measureAgain = false;
}

void PrintoutCache::MeasureColumnAgain(std::size_t c)
{
    int widest = 0;
    for (const Row& row : rows_) widest = std::max(widest, row.measured[c]);
    columnWidths_[c] = widest;
}

const std::vector<int>& PrintoutCache::ColumnWidths(const EquationSystem& system)
{
    const auto columns = static_cast<std::size_t>(system.Columns());
    for (int r = 1; r <= system.EquationCount(); ++r) Cells(system, r);
    // the widths before, in a vector that keeps its room from one printout
    // to the next, as narrowed_ does
    spareWidths_ = columnWidths_;
    if (columnWidths_.size() != columns) {
        columnWidths_.assign(columns, 0);
        for (Row& row : rows_) row.measured.clear();
    }
    narrowed_.assign(columns, false);
    for (Row& row : rows_)
        if (row.measureAgain || row.measured.size() != columns) MeasureChangedRow(row, narrowed_);
    for (std::size_t c = 0; c < columns; ++c)
        if (narrowed_[c]) MeasureColumnAgain(c);
    if (columnWidths_ != spareWidths_) {
        std::swap(previousWidths_, spareWidths_);
        ++widthsVersion_;
    }
    return columnWidths_;
}

// The row's lines, when they were made from the row as it stands, for the
// widths of any version.
PrintoutCache::Row* PrintoutCache::RowWithLines(const EquationSystem& system, int r)
{
    if (rows_.size() != static_cast<std::size_t>(system.EquationCount())) return nullptr;
    Row& row = rows_[static_cast<std::size_t>(r - 1)];
    return row.linesValid && row.linesStamp == system.RowStamp(r) ? &row : nullptr;
}

PrintoutCache::Span* PrintoutCache::Lines(const EquationSystem& system, int r)
{
    Row* row = RowWithLines(system, r);
    return row && row->linesWidths == widthsVersion_ ? &row->lines : nullptr;
}

const PrintoutCache::Span* PrintoutCache::LinesForPreviousWidths(const EquationSystem& system, int r)
{
    const Row* row = RowWithLines(system, r);
    return row && row->linesWidths + 1 == widthsVersion_ ? &row->lines : nullptr;
}

void PrintoutCache::KeepLines(const EquationSystem& system, int r, Span lines)
{
    Row& row = RowOf(system, r);
    row.linesStamp = system.RowStamp(r);
    row.linesValid = true;
    row.linesWidths = widthsVersion_;
    row.lines = lines;
}

}  // namespace lingls
