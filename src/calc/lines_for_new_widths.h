// A row's three printed lines remade for changed column widths from the
// lines printed for the old ones, without its numbers: every cell stands
// right-aligned in its column, so a column d wider gives each of its cells d
// more blanks in front on each line, and a column d narrower takes d of
// them away (blanks, since no column is narrower than its cells).
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace lingls {

// The sign field in front of every number: "    " or "  - ".
constexpr std::size_t signFieldWidth = 4;

class LinesForNewWidths {
public:
    // From lines made for the widths before to lines for the widths after,
    // both of the same columns and of rows laid out as one block (each cell
    // the sign field and its width on each line).
    LinesForNewWidths(const std::vector<int>& before, const std::vector<int>& after);

    // The length of a row's lines, «\n» before each and after the last, for
    // the widths before.
    std::size_t OldLength() const { return oldLength_; }
    // Appends the row whose old lines stand at from in protocol, for the
    // widths after.
    void Append(std::string& protocol, std::size_t from) const;

private:
    // blanks, then the stretch of the old lines at from
    struct Piece {
        std::size_t blanks = 0, from = 0, length = 0;
    };
    static std::vector<Piece> LinePieces(const std::vector<int>& before, const std::vector<int>& after);
    static void AddBlanks(std::vector<Piece>& pieces, std::size_t count);
    static void AddCopy(std::vector<Piece>& pieces, std::size_t from, std::size_t length);

    std::vector<Piece> pieces_;
    std::size_t oldLength_ = 0, newLength_ = 0;
};

}  // namespace lingls
