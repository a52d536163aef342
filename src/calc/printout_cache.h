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
        std::string numerator, denominator;
        std::string whole;      // the text on the middle line of a whole number
        int numeratorWidth = 0, denominatorWidth = 0;
        // the widest of the entry's value, numerator and denominator
        int width = 0;
    };

    void Reset() { rows_.clear(); }

    // The cells of row r, formatted anew only when the row has changed.
    const std::vector<Cell>& Cells(const EquationSystem& system, int r);
    // The widths of the cells of row r, one after the other.
    const std::vector<int>& Widths(const EquationSystem& system, int r);

    // A stretch of the protocol.  The protocol of a run only grows, and the
    // cache is reset with every run, so a stretch once written stays valid.
    struct Span {
        std::size_t offset = 0, length = 0;
    };

    // Where the lines of row r were last printed, when they were made from
    // the row as it stands and for these widths; nullptr otherwise.
    const Span* Lines(const EquationSystem& system, int r, const std::vector<int>& widths) const;
    void KeepLines(const EquationSystem& system, int r, const std::vector<int>& widths, Span lines);

private:
    struct Row {
        std::uint64_t cellStamp = 0, linesStamp = 0;
        bool cellsValid = false, linesValid = false;
        std::vector<Cell> cells;
        std::vector<int> cellWidths;
        std::vector<int> widths;
        Span lines;
    };
    Row& RowOf(const EquationSystem& system, int r);
    std::vector<Row> rows_;
};

}  // namespace lingls
