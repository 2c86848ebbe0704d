// Lines as the user sees them, from the text component's pieces.
#include "platform/HardLines.h"

#include "platform/QsciHeaders.h"

#include <QByteArrayView>
#include <algorithm>

namespace {
using Base = QsciScintillaBase;
} // namespace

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
    if (line >= count()) return sci(Base::SCI_GETLENGTH);
    return sci(Base::SCI_POSITIONFROMLINE, static_cast<unsigned long>(firstPiece(line)));
}

long HardLines::end(long line) const {
    if (line >= count() - 1) return sci(Base::SCI_GETLENGTH);
    const long lastPiece = firstPiece(line + 1) - 1;
    return sci(Base::SCI_GETLINEENDPOSITION, static_cast<unsigned long>(lastPiece));
}

long HardLines::column(long position) const {
    const long piece = sci(Base::SCI_LINEFROMPOSITION, static_cast<unsigned long>(position));
    if (!continuesLine(piece))
        return sci(Base::SCI_GETCOLUMN, static_cast<unsigned long>(position));
    // Across pieces Scintilla's tab stops would restart at each piece: characters are counted
    // between the tabs, on both sides of the buffer's gap so that nothing moves.
    const long from = start(fromPiece(piece));
    const long tabWidth = std::max(1L, sci(Base::SCI_GETTABWIDTH));
    const long gap = std::clamp(sci(Base::SCI_GETGAPPOSITION), from, position);
    long column = 0;
    long counted = from; // characters before this position are in column
    for (const auto& [begin, finish] : {std::pair{from, gap}, std::pair{gap, position}}) {
        if (finish <= begin) continue;
        const auto* bytes = reinterpret_cast<const char*>(
            sci(Base::SCI_GETRANGEPOINTER, static_cast<unsigned long>(begin), finish - begin));
        const QByteArrayView view(bytes, finish - begin);
        for (qsizetype tab = view.indexOf('\t'); tab >= 0; tab = view.indexOf('\t', tab + 1)) {
            const long at = begin + long(tab);
            column += sci(Base::SCI_COUNTCHARACTERS, static_cast<unsigned long>(counted), at);
            column = (column / tabWidth + 1) * tabWidth;
            counted = at + 1;
        }
    }
    return column + sci(Base::SCI_COUNTCHARACTERS, static_cast<unsigned long>(counted), position);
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
