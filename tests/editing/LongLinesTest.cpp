// A line long enough for the text component to keep it in pieces is still one line to the
// user: the caret panel's line and column, Home and End, Go to line and Enter's indentation
// all count the real line, at the pieces' boundaries too.
#include "EditingHelpers.h"

#include "editing/GoToLine.h"
#include "platform/HardLines.h"

#include <QAbstractEventDispatcher>
#include <QClipboard>
#include <QGuiApplication>

namespace {
using Base = QsciScintillaBase;

// "ab", then an indented line of many pieces with tabs and characters beyond the BMP in it,
// then "end".
const QString kIndent = QStringLiteral("  \t");
QString longLineText(int pieces) {
    const QString chunk = QStringLiteral("word\t\u00e9x\U0001F600 <b>long</b> ");
    const qsizetype bytes = DocumentBox::kLongLinePiece * pieces;
    const QString line = kIndent + chunk.repeated(bytes / chunk.toUtf8().size() + 1);
    return QStringLiteral("ab\r\n") + line + QStringLiteral("\r\nend");
}

// The column SCI_GETCOLUMN would give counting from the real line's start: one a character
// (a surrogate pair is one), a tab to the next stop.
int modelColumn(const QString& text, int lineStart, int index, int tabWidth) {
    int column = 0;
    for (int i = lineStart; i < index; ++i) {
        if (text[i] == QLatin1Char('\t'))
            column = (column / tabWidth + 1) * tabWidth;
        else if (!text[i].isLowSurrogate())
            ++column;
    }
    return column;
}

// The character indexes where a piece other than a line's first begins.
std::vector<int> pieceStarts(DocumentBox& box) {
    std::vector<int> starts;
    const long lines = box.SendScintilla(Base::SCI_GETLINECOUNT);
    for (long line = 1; line < lines; ++line)
        if (box.SendScintilla(Base::SCI_ISSOFTLINESTART, static_cast<unsigned long>(line)))
            starts.push_back(box.indexFromPosition(
                box.SendScintilla(Base::SCI_POSITIONFROMLINE, static_cast<unsigned long>(line))));
    return starts;
}

class LongLines : public EditingTest {
  protected:
    DocumentBox* openLongLine(int pieces = 300) {
        text = longLineText(pieces);
        DocumentBox* box = open(text);
        starts = pieceStarts(*box);
        lineStart = int(text.indexOf(QLatin1Char('\n'))) + 1;
        lineEnd = int(text.lastIndexOf(QLatin1Char('\r')));
        return box;
    }
    // Positions around the boundaries of a few pieces, and the line's own ends; none inside
    // a surrogate pair, where no caret can stand.
    std::vector<int> probes() const {
        std::vector<int> at{lineStart, lineStart + 2, lineStart + 3, lineEnd};
        for (size_t i : {size_t(0), size_t(1), starts.size() / 2, starts.size() - 1})
            for (int delta : {-1, 0, 1})
                if (!text[starts[i] + delta].isLowSurrogate()) at.push_back(starts[i] + delta);
        return at;
    }
    QString text;
    std::vector<int> starts;
    int lineStart = 0;
    int lineEnd = 0;
};

TEST_F(LongLines, TheLineIsInPiecesAndTheMarginCountsRealLines) {
    DocumentBox* box = openLongLine();
    ASSERT_GT(starts.size(), size_t(100)) << "a line over the threshold is kept in pieces";
    const HardLines lines(*box);
    EXPECT_EQ(lines.count(), 3);
    for (int index : probes()) {
        const long position = box->positionFromIndex(index);
        EXPECT_EQ(lines.fromPosition(position), 1) << index;
        EXPECT_EQ(box->indexFromPosition(lines.start(1)), lineStart);
        EXPECT_EQ(box->indexFromPosition(lines.end(1)), lineEnd);
    }
    EXPECT_EQ(lines.fromPosition(box->positionFromIndex(lineEnd + 2)), 2);
    EXPECT_EQ(lines.start(3), box->SendScintilla(Base::SCI_GETLENGTH)) << "past the last line";

    DocumentBox* shortLines = open(QStringLiteral("a\nb\r\nc\rd"));
    EXPECT_EQ(pieceStarts(*shortLines), std::vector<int>{}) << "short lines are never split";
    EXPECT_EQ(HardLines(*shortLines).count(), 4);
}

// The lines and columns of byte offsets, where the page check's results are shown, count the
// real line too.
TEST_F(LongLines, TheLineAndColumnOfAByteAreTheRealOnes) {
    DocumentBox* box = openLongLine();
    const DocumentText* bytes = box->attached();
    const int tabWidth = int(box->SendScintilla(Base::SCI_GETTABWIDTH));
    for (int index : probes()) {
        const long offset = box->positionFromIndex(index);
        EXPECT_EQ(bytes->lineOfUtf8(offset), 1) << index;
        EXPECT_EQ(bytes->columnOfUtf8(offset), modelColumn(text, lineStart, index, tabWidth))
            << index;
    }
    const long end = box->SendScintilla(Base::SCI_GETLENGTH);
    EXPECT_EQ(bytes->lineOfUtf8(end - 1), 2);
    EXPECT_EQ(bytes->columnOfUtf8(end - 1), 2);
}

TEST_F(LongLines, TheCaretPanelShowsTheRealLineAndColumn) {
    DocumentBox* box = openLongLine();
    const int tabWidth = int(box->SendScintilla(Base::SCI_GETTABWIDTH));
    for (int index : probes()) {
        box->setSelStart(index);
        QCoreApplication::processEvents();
        const QString expected =
            QStringLiteral("Ln 2, Col %1").arg(modelColumn(text, lineStart, index, tabWidth) + 1);
        EXPECT_EQ(w->caretPanelText(), expected) << index;
    }
    box->setSelStart(int(text.size()));
    QCoreApplication::processEvents();
    EXPECT_EQ(w->caretPanelText(), "Ln 3, Col 4");
}

TEST_F(LongLines, HomeAndEndGoToTheRealLinesEnds) {
    DocumentBox* box = openLongLine();
    const int textStart = lineStart + int(kIndent.size());
    for (int index : probes()) {
        if (index == lineStart) continue;
        const auto pressAt = [&](Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
            box->setSelStart(index);
            press(box, key, modifiers);
        };
        pressAt(Qt::Key_Home);
        EXPECT_EQ(box->selStart(), index == textStart ? lineStart : textStart) << index;
        if (index != textStart) {
            press(box, Qt::Key_Home);
            EXPECT_EQ(box->selStart(), lineStart) << "Home again: the line's start " << index;
        }
        pressAt(Qt::Key_End);
        EXPECT_EQ(box->selStart(), lineEnd) << index;
        pressAt(Qt::Key_End, Qt::ShiftModifier);
        EXPECT_EQ(box->selStart(), index);
        EXPECT_EQ(box->selLength(), lineEnd - index) << index;
        pressAt(Qt::Key_Home, Qt::ShiftModifier);
        if (index > textStart) {
            EXPECT_EQ(box->selStart(), textStart) << index;
            EXPECT_EQ(box->selLength(), index - textStart) << index;
        }
    }
    EXPECT_TRUE(box->text() == text);
}

TEST_F(LongLines, GoToLineTakesAColumnInTheMillions) {
    const QString line = QStringLiteral("\tx").repeated(1'500'000);
    const QString page = QStringLiteral("a\n") + line + QStringLiteral("\nb");
    DocumentBox* box = open(page);
    ASSERT_FALSE(pieceStarts(*box).empty());
    const struct {
        int line;
        int column;
        int index;
    } cases[] = {
        {2, 1, 2},
        {2, 1'000'001, 2 + 1'000'000},
        {2, 2'999'999, 2 + 2'999'998},
        {2, 3'000'001, 2 + 3'000'000}, // just past the last character: the line's end
        {2, 9'000'000, 2 + 3'000'000}, // far past it: the line's end too
        {3, 1, 2 + 3'000'001},
    };
    for (const auto& c : cases) {
        GoToLine::moveCaret(*box, c.line, c.column);
        EXPECT_EQ(box->selStart(), c.index) << c.line << ":" << c.column;
    }
    GoToLine::moveCaret(*box, 2, 1'000'001);
    QCoreApplication::processEvents();
    EXPECT_EQ(w->caretPanelText(), "Ln 2, Col 4000002") << "half a million tabs before it";
    GoToLine::moveCaret(*box, 2, 2'999'999);
    QCoreApplication::processEvents();
    EXPECT_EQ(w->caretPanelText(), "Ln 2, Col 11999994") << "a column far along is counted";
}

// Past a megabyte into a line the caret panel still counts the column, tabs to their stops
// and a character beyond the BMP as one, while the caret moves either way, text is typed at
// it, text before it changes and the tab width changes.
TEST_F(LongLines, TheCaretPanelCountsColumnsFarAlongALine) {
    DocumentBox* box = openLongLine(1500);
    ASSERT_GT(lineEnd - lineStart, 1'200'000);
    int tabWidth = int(box->SendScintilla(Base::SCI_GETTABWIDTH));
    const auto expectColumnAt = [&](int index, const char* step) {
        box->setSelStart(index);
        QCoreApplication::processEvents();
        EXPECT_EQ(
            w->caretPanelText(),
            QStringLiteral("Ln 2, Col %1").arg(modelColumn(text, lineStart, index, tabWidth) + 1))
            << step << " at " << index;
    };
    const int far = starts[starts.size() - 3] + 1;
    for (int index : {far, lineEnd, far + 1, starts[starts.size() / 2], starts[1] + 1})
        expectColumnAt(index, "moved");

    box->setSelStart(far);
    for (const QString& typed : {QStringLiteral("a"), QStringLiteral("	"), QStringLiteral("b")}) {
        box->setSelText(typed);
        text.insert(box->selStart() - int(typed.size()), typed);
        lineEnd += int(typed.size());
        expectColumnAt(box->selStart(), "typed");
    }
    const int caret = box->selStart();
    box->setSelStart(lineStart + 5);
    box->setSelText(QStringLiteral("	😀"));
    text.insert(lineStart + 5, QStringLiteral("	😀"));
    expectColumnAt(caret + 3, "text changed before it");
    box->setTabWidth(tabWidth = 3);
    expectColumnAt(caret + 4, "another tab width");
    EXPECT_TRUE(box->text() == text);
}

TEST_F(LongLines, EnterTypesTheRealLinesIndentation) {
    DocumentBox* box = openLongLine(280);
    const QString lineBreak = lineBreakText(box->lineBreak());
    QString model = text;
    // From the back, so that each Enter leaves the places of the ones before it alone.
    std::vector<int> at = probes();
    std::sort(at.begin(), at.end(), std::greater<>());
    at.erase(std::unique(at.begin(), at.end()), at.end());
    for (int index : at) {
        if (index <= lineStart + 3) continue;
        box->setSelStart(index);
        press(box, Qt::Key_Return);
        model.insert(index, lineBreak + kIndent);
        EXPECT_EQ(box->selStart(), index + int(lineBreak.size() + kIndent.size())) << index;
    }
    EXPECT_TRUE(box->text() == model);
    box->setSelStart(lineStart + 2);
    press(box, Qt::Key_Return);
    model.insert(lineStart + 2, lineBreak + QStringLiteral("  "));
    EXPECT_TRUE(box->text() == model) << "the blanks up to the caret only";
}

// With word wrap on, Ctrl+End wraps the pieces about the end, not the whole line before it:
// the end is shown at once, and stays shown while idle time wraps the rest.
TEST_F(LongLines, CtrlEndInAWrappedLineShowsItsEnd) {
    DocumentBox* box = openLongLine(600);
    box->setWrapMode(QsciScintilla::WrapWord);
    QCoreApplication::processEvents();
    press(box, Qt::Key_End, Qt::ControlModifier);
    box->viewport()->repaint();
    const long caret = box->SendScintilla(Base::SCI_GETCURRENTPOS);
    EXPECT_EQ(caret, box->SendScintilla(Base::SCI_GETLENGTH));
    const auto caretShown = [&] {
        const long y = box->SendScintilla(Base::SCI_POINTYFROMPOSITION, 0UL, caret);
        return y >= 0 && y < box->viewport()->height();
    };
    EXPECT_TRUE(caretShown());
    const long lastPiece =
        box->SendScintilla(Base::SCI_LINEFROMPOSITION, static_cast<unsigned long>(caret)) - 1;
    EXPECT_GT(box->SendScintilla(Base::SCI_WRAPCOUNT, static_cast<unsigned long>(lastPiece)), 1)
        << "a piece wider than the window is wrapped";
    for (int i = 0; i < 50; ++i)
        QTest::qWait(5);
    EXPECT_TRUE(caretShown()) << "idle wrapping keeps the shown part in place";
    EXPECT_EQ(HardLines(*box).fromPosition(caret), 2);
    EXPECT_TRUE(box->text() == text);
}

// Without wrap, Ctrl+End scrolls right to the caret at the end of the last piece: the pieces
// above it reach as far, so their text is shown about the caret, not blank rows.
TEST_F(LongLines, CtrlEndShowsThePiecesAboveTheEnd) {
    for (const qsizetype extra : {0, 1, 700}) {
        const QString line(DocumentBox::kLongLinePiece * 300 + extra, QLatin1Char('x'));
        DocumentBox* box = open(line);
        box->resize(600, 400);
        box->show();
        QCoreApplication::processEvents();
        press(box, Qt::Key_End, Qt::ControlModifier);
        box->viewport()->repaint();
        const long caret = box->SendScintilla(Base::SCI_GETCURRENTPOS);
        ASSERT_EQ(caret, long(line.size()));
        const auto x = [&](long position) {
            return box->SendScintilla(Base::SCI_POINTXFROMPOSITION, 0UL, position);
        };
        ASSERT_GE(x(caret), 0);
        ASSERT_LT(x(caret), box->viewport()->width());
        const long last =
            box->SendScintilla(Base::SCI_LINEFROMPOSITION, static_cast<unsigned long>(caret));
        ASSERT_GT(last, 5);
        for (long row = last - 5; row < last; ++row) {
            const long rowEnd =
                box->SendScintilla(Base::SCI_GETLINEENDPOSITION, static_cast<unsigned long>(row));
            // A row's end is the next one's start: its last character is compared.
            EXPECT_GE(x(rowEnd - 1), x(caret - 1))
                << "row " << row << " ends left of the caret, " << extra << " bytes over";
        }
    }
}

// The pieces Ctrl+End skipped are wrapped in idle time until the whole line is, and then the
// idle work stops: the event loop finds nothing more to do, so an idle program is idle.
TEST_F(LongLines, IdleWrappingReachesTheWholeLineThenRests) {
    DocumentBox* box = openLongLine(600);
    box->setWrapMode(QsciScintilla::WrapWord);
    QCoreApplication::processEvents();
    press(box, Qt::Key_End, Qt::ControlModifier);
    box->viewport()->repaint();
    const long first = box->SendScintilla(Base::SCI_LINEFROMHARDLINE, 1UL);
    const long end = box->SendScintilla(Base::SCI_LINEFROMHARDLINE, 2UL);
    const auto unwrapped = [&] {
        long count = 0;
        for (long piece = first; piece < end; ++piece)
            count += box->SendScintilla(Base::SCI_WRAPCOUNT, static_cast<unsigned long>(piece)) < 2;
        return count;
    };
    QAbstractEventDispatcher* events = QAbstractEventDispatcher::instance();
    for (int pass = 0; pass < 10'000 && unwrapped() > 0; ++pass)
        events->processEvents(QEventLoop::AllEvents);
    EXPECT_EQ(unwrapped(), 0);
    int busy = 0;
    for (int pass = 0; pass < 50; ++pass)
        busy += events->processEvents(QEventLoop::AllEvents);
    EXPECT_LT(busy, 10) << "idle work goes on after the line is wrapped";
    EXPECT_TRUE(box->text() == text);
}

TEST_F(LongLines, DeleteLineDeletesTheRealLine) {
    DocumentBox* box = openLongLine();
    box->setSelStart(starts[starts.size() / 2]);
    w->commands().action(QStringLiteral("mnuEditDeleteLine"))->trigger();
    QCoreApplication::processEvents();
    EXPECT_TRUE(box->text() == QStringLiteral("ab\r\nend"));
    box->undo();
    EXPECT_TRUE(box->text() == text);
}

// A rectangle over rows that are pieces of one line copies their parts without a line break
// between them: the clipboard holds no break the text does not have.
TEST_F(LongLines, ARectangleOverPiecesCopiesNoBreakBetweenThem) {
    DocumentBox* box = openLongLine();
    const auto position = [&](int index) { return box->positionFromIndex(index); };
    // From the second piece's start to two characters into the fourth, then "end".
    const long anchor = position(starts[1]);
    const long caret = position(starts[3] + 2);
    box->SendScintilla(Base::SCI_SETRECTANGULARSELECTIONANCHOR, static_cast<unsigned long>(anchor));
    box->SendScintilla(Base::SCI_SETRECTANGULARSELECTIONCARET, static_cast<unsigned long>(caret));
    ASSERT_EQ(box->SendScintilla(Base::SCI_GETSELECTIONS), 3);
    box->SendScintilla(Base::SCI_COPY);
    const QString copied = QGuiApplication::clipboard()->text();
    const QString expected = text.mid(starts[1], 2) + text.mid(starts[2], 2) +
                             text.mid(starts[3], 2) + lineBreakText(box->lineBreak());
    EXPECT_EQ(copied, expected);
    EXPECT_TRUE(box->text() == text);
}

} // namespace
