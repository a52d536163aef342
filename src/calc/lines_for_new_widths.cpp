/*
 * Turns two sets of column widths into a list of pieces, each some blanks to leave and then a
 * stretch of the old row to copy, and replays that list for any row. The constructor works out the
 * pieces of one line and repeats them at the offset of each of the three lines. Append then needs
 * only the place of the old row, never its cells.
 */
#include "calc/lines_for_new_widths.h"

#include <cstring>

namespace lingls {
namespace {

std::size_t LineLength(const std::vector<int>& widths)
{
    std::size_t length = 0;
    for (int w : widths) length += signFieldWidth + static_cast<std::size_t>(w);
    return length;
}

}  // namespace

LinesForNewWidths::LinesForNewWidths(const std::vector<int>& before, const std::vector<int>& after)
{
    // every line is changed alike
    const std::vector<Piece> line = LinePieces(before, after);
    const std::size_t lineLength = LineLength(before);
    // The first «\n» opens a piece; each later one joins the copy that ends the line before it,
    // hence the single extra piece.
    pieces_.reserve(3 * line.size() + 1);
    for (std::size_t k = 0; k < 3; ++k) {
        const std::size_t start = k * (lineLength + 1);
        AddCopy(pieces_, start, 1);  // the «\n» in front
        for (const Piece& piece : line) {
            AddBlanks(pieces_, piece.blanks);
            AddCopy(pieces_, start + 1 + piece.from, piece.length);
        }
    }
    oldLength_ = 3 * (lineLength + 1) + 1;
    AddCopy(pieces_, oldLength_ - 1, 1);
    newLength_ = 3 * (LineLength(after) + 1) + 1;
}

// The pieces of one line, from its start.
std::vector<LinesForNewWidths::Piece> LinesForNewWidths::LinePieces(const std::vector<int>& before,
                                                                      const std::vector<int>& after)
{
    std::vector<Piece> pieces;
    std::size_t x = 0;
    // Widths {3, 5} to {5, 4}: cells of 7 and 9 characters become 9 and 8, giving 2 blanks with 7
    // characters from 0, then 8 characters from 8.
    for (std::size_t c = 0; c < before.size(); ++c) {
        const std::size_t old = signFieldWidth + static_cast<std::size_t>(before[c]);
        const std::size_t now = signFieldWidth + static_cast<std::size_t>(after[c]);
        if (now > old) {
            AddBlanks(pieces, now - old);
            AddCopy(pieces, x, old);
        } else {
            // Equal widths come here too and copy the whole cell from x, which lets unchanged
            // neighbours merge.
            AddCopy(pieces, x + old - now, now);
        }
        x += old;
    }
    return pieces;
}

void LinesForNewWidths::AddBlanks(std::vector<Piece>& pieces, std::size_t count)
{
    // An empty piece would take the next stretch and keep it from joining the one before.
    if (count == 0) return;
    if (pieces.empty() || pieces.back().length > 0) pieces.push_back({});
    pieces.back().blanks += count;
}

// Stretches that follow each other in the old lines are copied together.
void LinesForNewWidths::AddCopy(std::vector<Piece>& pieces, std::size_t from, std::size_t length)
{
    if (!pieces.empty()) {
        Piece& last = pieces.back();
        if (last.length == 0) {
            last.from = from;
            last.length = length;
            return;
        }
        if (last.from + last.length == from) {
            last.length += length;
            return;
        }
    }
    pieces.push_back({0, from, length});
}

// The row is made blank first, so that only the stretches need copying
// into it: one call of their own each.
void LinesForNewWidths::Append(std::string& protocol, std::size_t from) const
{
    const std::size_t start = protocol.size();
    protocol.append(newLength_, ' ');
    // Both pointers are taken after the append, which may move the text. The old row must end at
    // or before start, since memcpy allows no overlap.
    char* to = protocol.data() + start;
    const char* old = protocol.data() + from;
    for (const Piece& piece : pieces_) {
        to += piece.blanks;
        std::memcpy(to, old + piece.from, piece.length);
        to += piece.length;
    }
}

}  // namespace lingls
