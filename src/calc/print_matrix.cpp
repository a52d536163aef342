// Typesets the whole matrix into the protocol: every row over three lines
// (numerators, signs with whole numbers and fraction bars, denominators),
// right-aligned in columns as wide as the column's widest number.
#include <algorithm>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "calc/calculation.h"
#include "calc/cp1252.h"
#include "calc/huge_pages.h"
#include "calc/limits.h"
#include "calc/lines_for_new_widths.h"

namespace lingls {
namespace {

constexpr int runLength = 35;   // the longest run of blanks or dashes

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

// A row's three lines, «\n» before each and after the last.
void AppendLines(std::string& out, const std::string& top, const std::string& middle, const std::string& bottom)
{
    out += '\n';
    out += top;
    out += '\n';
    out += middle;
    out += '\n';
    out += bottom;
    out += '\n';
}

// The rows printed with the full widths of the columns, which are at least
// every cell's width: with no column wider than 35, every run of blanks and
// dashes lies inside 0 to 35, each cell is 4 + w characters on each of its
// three lines (the sign field, then the number right-aligned), and a row can
// be laid out as one block.
struct RowLayout {
    const std::vector<int>& widths;
    std::size_t lineLength = 0;
    bool asBlock = true;
};

RowLayout LayoutOf(const std::vector<int>& widths)
{
    RowLayout layout{widths};
    for (int w : widths) {
        layout.lineLength += signFieldWidth + static_cast<std::size_t>(w);
        if (w > runLength) layout.asBlock = false;
    }
    return layout;
}

// The texts and bars of a block are at most 35 characters, mostly a few:
// copied in pieces of fixed size, which overlap, instead of by a call.
void CopyShort(char* to, const char* from, std::size_t n)
{
    if (n >= 16) {
        if (n > 32) std::memcpy(to + 16, from + 16, 16);
        std::memcpy(to, from, 16);
        std::memcpy(to + n - 16, from + n - 16, 16);
    } else if (n >= 8) {
        std::memcpy(to, from, 8);
        std::memcpy(to + n - 8, from + n - 8, 8);
    } else if (n >= 4) {
        std::memcpy(to, from, 4);
        std::memcpy(to + n - 4, from + n - 4, 4);
    } else if (n > 0) {
        to[0] = from[0];
        to[n / 2] = from[n / 2];
        to[n - 1] = from[n - 1];
    }
}

void Put(char* at, const std::string& text) { CopyShort(at, text.data(), text.size()); }

const std::string dashes(runLength, '-');

// One cell of width w into its place on the three blank lines.
void WriteCell(char* top, char* middle, char* bottom, const PrintoutCache::Cell& cell, int w)
{
    if (cell.fraction) {
        const int bar = std::max(cell.numeratorWidth, cell.denominatorWidth);
        Put(top + 4 + w - cell.numeratorWidth, cell.numerator);
        if (cell.negative) middle[w - bar + 2] = '-';
        CopyShort(middle + 4 + w - bar, dashes.data(), static_cast<std::size_t>(bar));
        Put(bottom + 4 + w - cell.denominatorWidth, cell.denominator);
    } else {
        const int whole = static_cast<int>(cell.whole.size());
        if (cell.negative) middle[w - whole + 2] = '-';
        Put(middle + 4 + w - whole, cell.whole);
    }
}

// Appends a row laid out asBlock as one block of blanks, «\n» before each of
// its three lines and after the last, into which each cell writes its texts.
void AppendRowBlock(std::string& out, const std::vector<PrintoutCache::Cell>& cells, const RowLayout& layout)
{
    const std::vector<int>& widths = layout.widths;
    const std::size_t lineLength = layout.lineLength;
    const std::size_t start = out.size();
    out.append(3 * lineLength + 4, ' ');
    char* top = out.data() + start + 1;
    char* middle = top + lineLength + 1;
    char* bottom = middle + lineLength + 1;
    top[-1] = middle[-1] = bottom[-1] = bottom[lineLength] = '\n';
    std::size_t x = 0;
    for (std::size_t c = 0; c < widths.size(); ++c) {
        WriteCell(top + x, middle + x, bottom + x, cells[c], widths[c]);
        x += signFieldWidth + static_cast<std::size_t>(widths[c]);
    }
}

// Every cell measures its column over all rows; the matrix does not change
// during a printout, so each column is measured once.  partial is the width
// reached after the first row at which the running maximum exceeds
// maxUnaskedNumberWidth, where the question interrupts the measuring (-1
// where it never does): the width of that row's cell, since the maximum was
// within the bound before it.  It is needed only while the question has not
// been asked, and is empty where it interrupts no column.  full are the
// cache's widths, which stay as they are until the next printout: no copy
// is made of them for every printout.
struct ColumnWidths {
    const std::vector<int>& full;
    std::vector<int> partial;
    bool questionDue = false;
};

ColumnWidths MeasureColumns(PrintoutCache& printout, const EquationSystem& system, bool withPartial)
{
    ColumnWidths widths{printout.ColumnWidths(system), {}, false};
    widths.questionDue = std::any_of(widths.full.begin(), widths.full.end(), [](int w) { return w > maxUnaskedNumberWidth; });
    if (!widths.questionDue || !withPartial) return widths;
    widths.partial.assign(widths.full.size(), -1);
    for (int r = 1; r <= system.EquationCount(); ++r) {
        const std::vector<int>& row = printout.Widths(system, r);
        for (std::size_t c = 0; c < widths.full.size(); ++c)
            if (row[c] > maxUnaskedNumberWidth && widths.partial[c] < 0) widths.partial[c] = row[c];
    }
    return widths;
}

// Rows copied from the previous printout that stood next to each other there
// are copied with one append.
class RowCopies {
public:
    explicit RowCopies(std::string& protocol) : protocol_(protocol) {}
    ~RowCopies() { Flush(); }
    RowCopies(const RowCopies&) = delete;
    RowCopies& operator=(const RowCopies&) = delete;

    // Where the copy of lines will stand in the protocol.
    std::size_t Copy(PrintoutCache::Span lines)
    {
        if (from_ + length_ != lines.offset) Flush();
        if (length_ == 0) from_ = lines.offset;
        length_ += lines.length;
        return protocol_.size() + length_ - lines.length;
    }
    void Flush()
    {
        if (length_ > 0) protocol_.append(protocol_, from_, length_);
        length_ = 0;
    }

private:
    std::string& protocol_;
    std::size_t from_ = 0, length_ = 0;
};

// The rows with no question inside.  A row whose entries and widths are
// the same as last time is copied from the previous printout; one whose
// entries are the same but whose column widths changed since is remade from
// those lines where the old and the new layout are blocks; any other row is
// laid out from its cells' texts.  The cache then points at this printout's
// lines, so that the next printout copies unchanged rows from one stretch.
class PlainRows {
public:
    PlainRows(std::string& protocol, PrintoutCache& printout, const EquationSystem& system, const RowLayout& layout)
        : protocol_(protocol), printout_(printout), system_(system), layout_(layout), copies_(protocol)
    {
    }

    void Append(int r)
    {
        if (PrintoutCache::Span* lines = printout_.Lines(system_, r)) {
            lines->offset = copies_.Copy(*lines);
            return;
        }
        copies_.Flush();
        const std::size_t start = protocol_.size();
        if (!AppendForNewWidths(r)) LayOut(r);
        printout_.KeepLines(system_, r, {start, protocol_.size() - start});
    }
    // Before anything else is appended to the protocol.
    void Flush() { copies_.Flush(); }

private:
    // The old lines have the length of a block exactly when no run of
    // blanks or dashes in them was cut at 35 (a column is never narrower
    // than its cells, so no count is below 0), and then they are the
    // block's text.
    bool AppendForNewWidths(int r)
    {
        const PrintoutCache::Span* lines = printout_.LinesForPreviousWidths(system_, r);
        if (!lines) return false;
        const LinesForNewWidths* newWidths = NewWidths();
        if (!newWidths || lines->length != newWidths->OldLength()) return false;
        newWidths->Append(protocol_, lines->offset);
        return true;
    }

    // Made once a printout, at its first row printed for the previous widths.
    const LinesForNewWidths* NewWidths()
    {
        if (!newWidthsChecked_) {
            newWidthsChecked_ = true;
            const std::vector<int>& before = printout_.PreviousColumnWidths();
            if (layout_.asBlock && before.size() == layout_.widths.size()) newWidths_.emplace(before, layout_.widths);
        }
        return newWidths_ ? &*newWidths_ : nullptr;
    }

    void LayOut(int r)
    {
        const std::vector<PrintoutCache::Cell>& cells = printout_.Cells(system_, r);
        if (layout_.asBlock) {
            AppendRowBlock(protocol_, cells, layout_);
            return;
        }
        std::string topLine, middleLine, bottomLine;
        for (std::size_t c = 0; c < layout_.widths.size(); ++c)
            AppendCell(topLine, middleLine, bottomLine, cells[c], layout_.widths[c]);
        AppendLines(protocol_, topLine, middleLine, bottomLine);
    }

    std::string& protocol_;
    PrintoutCache& printout_;
    const EquationSystem& system_;
    const RowLayout& layout_;
    RowCopies copies_;
    std::optional<LinesForNewWidths> newWidths_;
    bool newWidthsChecked_ = false;
};

}  // namespace

void Calculation::AskLargeCoefficientQuestion()
{
    messageText = W("Die Koeffizienten sind sehr groß.\nDie Ergebnisse werden ungenau.\nSoll eine Berechnung erfolgen ?");
    ShowCustomDialog(messageText, DialogMode::Question);
    largeCoefficientAsked = true;
}

void Calculation::PrintMatrix()
{
    const std::size_t sizeBefore = protocolText.size();
    const ColumnWidths widths = MeasureColumns(printout_, system, !largeCoefficientAsked);
    {
        const RowLayout layout = LayoutOf(widths.full);
        PlainRows rows(protocolText, printout_, system, layout);
        for (int r = 1; r <= system.EquationCount(); ++r) {
            // a row printed in full, with no question and no stop inside it
            if (!abortFlag && (largeCoefficientAsked || !widths.questionDue)) {
                rows.Append(r);
                columnWidth = widths.full.back();
            } else {
                rows.Flush();
                AppendRowAskingQuestion(r, widths.full, widths.partial);
            }
        }
    }
    if (onPrintout && !abortFlag) onPrintout(system, sizeBefore);
    FinishPrintout(sizeBefore);
}

// A row in which the question is still due, or after a stop: the question
// comes at the first cell of a column that it interrupts, which then takes
// the width measured up to that row; after "Nein" the row's cells stay
// empty.
void Calculation::AppendRowAskingQuestion(int r, const std::vector<int>& full, const std::vector<int>& partial)
{
    const std::vector<PrintoutCache::Cell>& cells = printout_.Cells(system, r);
    std::string topLine, middleLine, bottomLine;
    for (int c = 1; c <= system.Columns(); ++c) {
        if (abortFlag) continue;
        const auto i = static_cast<std::size_t>(c - 1);
        int w = full[i];
        if (!largeCoefficientAsked && !partial.empty() && partial[i] >= 0) {
            w = partial[i];
            AskLargeCoefficientQuestion();
        }
        columnWidth = w;
        if (abortFlag) continue;
        AppendCell(topLine, middleLine, bottomLine, cells[i], w);
    }
    AppendLines(protocolText, topLine, middleLine, bottomLine);
}

void Calculation::FinishPrintout(std::size_t sizeBefore)
{
    // The printout in which the question was answered "Ja" (or the box was
    // closed) shows the matrix exactly as it stands; every step after it
    // computes in doubles, as the question announced.
    const bool turnsToDoubles = largeCoefficientAsked && !abortFlag && !system.InDoubles();
    if (turnsToDoubles) {
        GoOnInDoubles();
        // The exact numbers of the printout that turns to doubles can be far
        // wider than any printout after it: the next one gives the measure.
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
    const std::size_t n = static_cast<std::size_t>(system.EquationCount());
    const std::size_t most = 1 + n * (n + 1);
    const std::size_t left = most > printouts_ ? most - printouts_ : 1;
    std::size_t room = 2 * lastPrintout * left;
    if (system.InDoubles()) {
        room = std::min(room, std::max(protocolText.size() / 2, (lastPrintout + lastPrintout / 4) * (n + 1)));
    }
    protocolText.reserve(protocolText.size() + room + 256);
    AdviseHugePages(protocolText.data() + protocolText.size(), protocolText.capacity() - protocolText.size());
}

}  // namespace lingls
