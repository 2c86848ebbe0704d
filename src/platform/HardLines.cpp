// Lines as the user sees them, from the text component's pieces.
#include "platform/HardLines.h"

#include "platform/QsciHeaders.h"

#include <QByteArrayView>
#include <algorithm>

namespace {
using Base = QsciScintillaBase;
} // namespace

// Translates between byte positions, the lines a user sees and the pieces Scintilla stores them
// as. Each question is sent to the box through sci and nothing is cached here, so the answers
// follow the box's current text. start and end turn a line into a piece and the piece into a
// position. Columns are left to Scintilla on a line's first piece; beyond it, column, columnAfter
// and characters do the tab and character arithmetic. Only a ColumnMark held by the caller carries
// anything from one call to the next.
long HardLines::sci(unsigned int message, unsigned long wParam, long lParam) const {
    return m_box.SendScintilla(message, wParam, lParam);
}

long HardLines::count() const {
    return sci(Base::SCI_GETHARDLINECOUNT);
}

long HardLines::fromPosition(long position) const {
    return fromPiece(sci(Base::SCI_LINEFROMPOSITION, static_cast<unsigned long>(position)));
}

long HardLines::start(long line) const {
    // With three lines, start(3) is the text's length, so start(line + 1) can serve as a line's
    // exclusive end even for the last one.
    if (line >= count()) return sci(Base::SCI_GETLENGTH);
    return sci(Base::SCI_POSITIONFROMLINE, static_cast<unsigned long>(firstPiece(line)));
}

long HardLines::end(long line) const {
    if (line >= count() - 1) return sci(Base::SCI_GETLENGTH);
    // The piece before the next line's first one is this line's last: if this line starts at piece
    // 8 and the next at 11, the break sits at the end of piece 10.
    const long lastPiece = firstPiece(line + 1) - 1;
    return sci(Base::SCI_GETLINEENDPOSITION, static_cast<unsigned long>(lastPiece));
}

long HardLines::column(long position, ColumnMark* mark) const {
    const long piece = sci(Base::SCI_LINEFROMPOSITION, static_cast<unsigned long>(position));
    // A first piece begins where its line does, so Scintilla's own column is right, and the mark
    // is left as it was.
    if (!continuesLine(piece))
        return sci(Base::SCI_GETCOLUMN, static_cast<unsigned long>(position));
    // Across pieces Scintilla's tab stops would restart at each piece: the line is counted
    // here, from its start or from the mark.
    long from = start(fromPiece(piece));
    long column = 0;
    const long tabWidth = sci(Base::SCI_GETTABWIDTH);
    // A mark on another line, past position or taken under another tab width is ignored. The
    // default mark fails the first test, as its position is -1.
    if (mark && mark->position >= from && mark->position <= position &&
        mark->tabWidth == tabWidth) {
        from = mark->position;
        column = mark->column;
    }
    const long pieceStart = sci(Base::SCI_POSITIONFROMLINE, static_cast<unsigned long>(piece));
    // The mark is put at the piece's start, not at position, so that a later query anywhere in
    // this piece can use it, even one further left.
    if (from < pieceStart) {
        column = columnAfter(from, pieceStart, column);
        from = pieceStart;
        if (mark) *mark = {pieceStart, column, tabWidth};
    }
    return columnAfter(from, position, column);
}

// Characters are counted between the tabs, on both sides of the buffer's gap so that nothing
// moves.
long HardLines::columnAfter(long from, long to, long column) const {
    const long tabWidth = std::max(1L, sci(Base::SCI_GETTABWIDTH));
    // A gap outside the range is clamped to one end, which leaves one of the two stretches empty.
    const long gap = std::clamp(sci(Base::SCI_GETGAPPOSITION), from, to);
    long counted = from; // characters before this position are in column
    for (const auto& [begin, finish] : {std::pair{from, gap}, std::pair{gap, to}}) {
        if (finish <= begin) continue;
        // The pointer stays in use while characters sends more messages, so those must remain
        // queries that leave the buffer in place.
        const auto* bytes = reinterpret_cast<const char*>(
            sci(Base::SCI_GETRANGEPOINTER, static_cast<unsigned long>(begin), finish - begin));
        const QByteArrayView view(bytes, finish - begin);
        for (qsizetype tab = view.indexOf('\t'); tab >= 0; tab = view.indexOf('\t', tab + 1)) {
            const long at = begin + long(tab);
            column += characters(counted, at);
            // With a tab width of 4, column 5 goes to 8 and column 8 to 12: a tab on a stop still
            // advances a full width.
            column = (column / tabWidth + 1) * tabWidth;
            counted = at + 1;
        }
    }
    return column + characters(counted, to);
}

long HardLines::characters(long from, long to) const {
    // Across whole pieces the index has the count; within a piece counting costs little.
    constexpr long kCountedAlong = 4096;
    if (to - from > kCountedAlong &&
        (sci(Base::SCI_GETLINECHARACTERINDEX) & Base::SC_LINECHARACTERINDEX_UTF32)) {
        // first is the piece after the one holding from; only when it comes before to's piece is
        // there a whole piece for the index to count.
        const long first = sci(Base::SCI_LINEFROMPOSITION, static_cast<unsigned long>(from)) + 1;
        const long last = sci(Base::SCI_LINEFROMPOSITION, static_cast<unsigned long>(to));
        if (first < last) {
            const auto index = [&](long line) {
                return sci(Base::SCI_INDEXPOSITIONFROMLINE, static_cast<unsigned long>(line),
                           Base::SC_LINECHARACTERINDEX_UTF32);
            };
            const long firstStart =
                sci(Base::SCI_POSITIONFROMLINE, static_cast<unsigned long>(first));
            const long lastStart =
                sci(Base::SCI_POSITIONFROMLINE, static_cast<unsigned long>(last));
            // The sum is the rest of from's piece, the whole pieces between, and the part of to's
            // piece before to. From piece 3 to piece 7, index(7) - index(4) covers pieces 4, 5 and
            // 6.
            return sci(Base::SCI_COUNTCHARACTERS, static_cast<unsigned long>(from), firstStart) +
                   index(last) - index(first) +
                   sci(Base::SCI_COUNTCHARACTERS, static_cast<unsigned long>(lastStart), to);
        }
    }
    return sci(Base::SCI_COUNTCHARACTERS, static_cast<unsigned long>(from), to);
}

long HardLines::fromPiece(long piece) const {
    return sci(Base::SCI_HARDLINEFROMLINE, static_cast<unsigned long>(piece));
}

long HardLines::firstPiece(long line) const {
    return sci(Base::SCI_LINEFROMHARDLINE, static_cast<unsigned long>(line));
}

bool HardLines::continuesLine(long piece) const {
    return sci(Base::SCI_ISSOFTLINESTART, static_cast<unsigned long>(piece)) != 0;
}
