// Lines as the user sees them in a box of the text component, whose own lines may be pieces.
#pragma once

class QsciScintillaBase;

// A line longer than the box's threshold is kept by the text component as pieces of about a
// kilobyte, each a line of its own to Scintilla: SCI_LINEFROMPOSITION, SCI_POSITIONFROMLINE,
// SCI_GETLINE, SCI_LINELENGTH, SCI_GETLINEENDPOSITION, SCI_GETLINECOUNT and SCI_GETCOLUMN
// count pieces. Every reader of a line the user sees goes through here instead. In a box
// without such lines, a line here is Scintilla's line.
class HardLines {
  public:
    explicit HardLines(const QsciScintillaBase& box) : m_box(box) {}

    long count() const;
    long fromPosition(long position) const;
    // The line's first byte; the text's length past the last line.
    long start(long line) const;
    // Just before the line's own break; the text's length for the last line.
    long end(long line) const;
    // A place on a line and its column, kept by a reader of columns along one line so that
    // the next column is counted from there; it holds while no text before it changes.
    struct ColumnMark {
        long position = -1;
        long column = 0;
        long tabWidth = 0;
    };
    // Characters from the line's start to position, a tab reaching the next tab stop: what
    // SCI_GETCOLUMN counts on a line of one piece. Past a line's first piece it is counted
    // from the mark when that lies before position on the same line, and leaves the mark at
    // the start of position's piece: moving along a piece then costs one piece, however long
    // the line. Long stretches without a tab are counted by the component's UTF-32 index when
    // it keeps one.
    long column(long position, ColumnMark* mark = nullptr) const;

    // Scintilla's line (a piece) <-> the line it belongs to.
    long fromPiece(long piece) const;
    long firstPiece(long line) const;
    // True for a piece that continues a line rather than starting one.
    bool continuesLine(long piece) const;

  private:
    // The column at to, from column at from on the same line.
    long columnAfter(long from, long to, long column) const;
    long characters(long from, long to) const;
    long sci(unsigned int message, unsigned long wParam = 0, long lParam = 0) const;

    const QsciScintillaBase& m_box;
};
