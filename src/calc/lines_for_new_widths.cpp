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
    const std::size_t lineLength = LineLength(before);
    // at most a stretch and blanks for every column and line, and the «\n»
    pieces_.reserve(3 * (2 * before.size() + 1) + 1);
    for (std::size_t line = 0; line < 3; ++line) {
        const std::size_t start = line * (lineLength + 1);
        AddCopy(start, 1);  // the «\n» in front
        AddLine(before, after, start + 1);
    }
    oldLength_ = 3 * (lineLength + 1) + 1;
    AddCopy(oldLength_ - 1, 1);
    newLength_ = 3 * (LineLength(after) + 1) + 1;
}

// The columns of one line, which begins at start in the old lines.
void LinesForNewWidths::AddLine(const std::vector<int>& before, const std::vector<int>& after, std::size_t start)
{
    std::size_t x = start;
    for (std::size_t c = 0; c < before.size(); ++c) {
        const std::size_t old = signFieldWidth + static_cast<std::size_t>(before[c]);
        const std::size_t now = signFieldWidth + static_cast<std::size_t>(after[c]);
        if (now > old) {
            AddBlanks(now - old);
            AddCopy(x, old);
        } else {
            AddCopy(x + old - now, now);
        }
        x += old;
    }
}

void LinesForNewWidths::AddBlanks(std::size_t count)
{
    if (pieces_.empty() || pieces_.back().length > 0) pieces_.push_back({});
    pieces_.back().blanks += count;
}

// Stretches that follow each other in the old lines are copied together.
void LinesForNewWidths::AddCopy(std::size_t from, std::size_t length)
{
    if (!pieces_.empty()) {
        Piece& last = pieces_.back();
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
    pieces_.push_back({0, from, length});
}

// The row is made blank first, so that only the stretches need copying
// into it: one call of their own each.
void LinesForNewWidths::Append(std::string& protocol, std::size_t from) const
{
    const std::size_t start = protocol.size();
    protocol.append(newLength_, ' ');
    char* to = protocol.data() + start;
    const char* old = protocol.data() + from;
    for (const Piece& piece : pieces_) {
        to += piece.blanks;
        std::memcpy(to, old + piece.from, piece.length);
        to += piece.length;
    }
}

}  // namespace lingls
