// The texts of the last matrix printout, kept per row: the number texts of
// every entry, and where the row's three printed lines stand in the protocol
// with the column widths they were made for.  Most steps change one row, so a
// printout formats only that row's numbers and copies the other rows' lines
// from the previous printout.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "calc/equation_system.h"

namespace lingls {

class PrintoutCache {
public:
    // One entry as the printout shows it.  The texts are magnitudes; the
    // widths are their lengths.
    struct Cell {
        bool fraction = false;  // over three lines: denominator above 1, value not 0
        bool negative = false;  // the sign field shows "-"
        // the numerator is shown, and of exact numbers set, only in a fraction
        std::string numerator, denominator;
        std::string whole;      // the text on the middle line of a whole number
        int numeratorWidth = 0, denominatorWidth = 0;
        // the widest of the entry's value, numerator and denominator
        int width = 0;
    };

    void Reset()
    {
        rows_.clear();
        columnWidths_.clear();
        previousWidths_.clear();
    }

    // The cells of row r, formatted anew only when the row has changed.
    const std::vector<Cell>& Cells(const EquationSystem& system, int r);
    // The widths of the cells of row r, one after the other.
    const std::vector<int>& Widths(const EquationSystem& system, int r);

    // A stretch of the protocol.  The protocol of a run only grows, and the
    // cache is reset with every run, so a stretch once written stays valid.
    struct Span {
        std::size_t offset = 0, length = 0;
    };

    // The widest cell of every column over all rows as they stand.  Only
    // the rows formatted anew since the last call are measured; a column is
    // measured over all rows again only when such a row held its maximum and
    // became narrower.
    const std::vector<int>& ColumnWidths(const EquationSystem& system);

    // Where the lines of row r were last printed, when they were made from
    // the row as it stands and for the latest ColumnWidths; nullptr
    // otherwise.  A printout that copies them sets the offset to where the
    // copy stands.
    Span* Lines(const EquationSystem& system, int r);
    // Where the lines of row r were last printed, when they were made from
    // the row as it stands but for the widths before the latest change, the
    // PreviousColumnWidths; nullptr otherwise.
    const Span* LinesForPreviousWidths(const EquationSystem& system, int r);
    void KeepLines(const EquationSystem& system, int r, Span lines);
    // The column widths before the latest change of ColumnWidths; empty
    // before the first change.
    const std::vector<int>& PreviousColumnWidths() const { return previousWidths_; }

private:
    // An exact number as a cell remembers it: sign and limbs when it has at
    // most 128 bits, as every number has that the printout shows more than
    // once; a longer one (size 0) is formatted every time.
    struct NumberKey {
        static constexpr std::size_t capacity = 16 / sizeof(boost::multiprecision::limb_type);
        boost::multiprecision::limb_type limbs[capacity] = {};
        unsigned size = 0;
        bool negative = false;
    };
    static NumberKey KeyOf(const Integer& number);
    static bool Same(const NumberKey& key, const Integer& number);  // false for a longer number
    // What a cell was last formatted from, so that the cells of a changed row
    // whose entries stayed as they were keep their texts: the exact
    // numerator and denominator, or in doubles the value and the rounded
    // numerator and denominator.
    struct Source {
        NumberKey numerator, denominator;
        bool inDoubles = false;
        double value = 0, roundedNumerator = 0, roundedDenominator = 0;
    };
    struct Row {
        std::uint64_t cellStamp = 0, linesStamp = 0, linesWidths = 0;
        bool cellsValid = false, linesValid = false;
        // cellWidths differ from measured, which ColumnWidths counted
        bool measureAgain = true;
        std::vector<Cell> cells;
        std::vector<Source> sources;
        std::vector<int> cellWidths;
        std::vector<int> measured;
        Span lines;
    };
    static void FormatRow(Row& row, const EquationSystem& system, int r);
    static void FormatExactRow(Row& row, const EquationSystem& system, int r);
    static void FormatRoundedRow(Row& row, const EquationSystem& system, int r);
    void NewRows(const EquationSystem& system);
    Row& RowOf(const EquationSystem& system, int r);
    Row* RowWithLines(const EquationSystem& system, int r);
    void MeasureChangedRow(Row& row, std::vector<bool>& narrowed);
    void MeasureColumnAgain(std::size_t c);
    std::vector<Row> rows_;
    std::vector<int> columnWidths_, previousWidths_;
    // the widths before and the columns to measure again, while ColumnWidths
    // measures
    std::vector<int> spareWidths_;
    std::vector<bool> narrowed_;
    // counts the changes of columnWidths_, so that lines know the widths
    // they were made for
    std::uint64_t widthsVersion_ = 0;
};

}  // namespace lingls
