// A plain multi-line box (the find panel's) behind the TextBox contract: line breaks read back
// as CR LF and count two, as Enter types them.
#include "platform/PlainTextBox.h"

#include "platform/EditorFontQt.h"
#include "platform/SystemColor.h"

#include <QMimeData>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>

namespace {
// Bridges two ways of counting: the Qt document has one position for a line break, while the
// indexes used outside count CR and LF separately. indexFromPosition and positionFromIndex convert
// between them, withLf reduces breaks on the way in and withCrLf expands them on the way out. Qt's
// signals pass through textChanged and checkSelection, which hold back the callbacks while m_quiet
// is above zero. edit and the edit groups raise that count, and when it is back at zero a change
// noted meanwhile is reported once, followed by a selection check.
const QString kCrLf = QStringLiteral("\r\n");

// The editor's block separators become CR LF.
QString withCrLf(QString text) {
    return text.replace(QChar::ParagraphSeparator, kCrLf);
}

// CR LF, LF and lone CR each make one line break.
QString withLf(QString text) {
    // CR LF has to go first; otherwise its CR would become a second line break.
    text.replace(kCrLf, QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}
} // namespace

PlainTextBox::PlainTextBox(QWidget* parent) : QPlainTextEdit(parent) {
    setLineWrapMode(QPlainTextEdit::NoWrap);
    connect(this, &QPlainTextEdit::textChanged, this, [this] { textChanged(); });
    // One move can raise both this signal and the next; checkSelection compares with the last
    // reported state, so it is passed on once.
    connect(this, &QPlainTextEdit::cursorPositionChanged, this, [this] { checkSelection(); });
    connect(this, &QPlainTextEdit::selectionChanged, this, [this] { checkSelection(); });
}

int PlainTextBox::indexFromPosition(int position) const {
    // Each block before this one adds the extra character of its break: position 5 in the third
    // block is index 7.
    return position + document()->findBlock(position).blockNumber();
}

int PlainTextBox::positionFromIndex(int index, bool* insideBreak) const {
    if (insideBreak) {
        *insideBreak = false;
    }
    index = std::clamp(index, 0, length());
    // The last block whose first index is at or before the index.
    int low = 0;
    int high = document()->blockCount() - 1;
    while (low < high) {
        // Rounding up makes low = middle advance when only two blocks are left; rounding down
        // would loop forever.
        const int middle = (low + high + 1) / 2;
        const QTextBlock block = document()->findBlockByNumber(middle);
        // A block's first index is its position plus its number, which grows from block to block,
        // so the search can halve.
        if (block.position() + middle <= index) {
            low = middle;
        } else {
            high = middle - 1;
        }
    }
    const QTextBlock block = document()->findBlockByNumber(low);
    const int offset = index - (block.position() + low);
    // A block's length includes its separator. In "ab", CR LF, "cd", index 2 is the end of "ab",
    // and index 3 falls inside the break and is mapped back to position 2.
    if (offset > block.length() - 1) {
        if (insideBreak) {
            *insideBreak = true; // between the CR and the LF
        }
        return block.position() + block.length() - 1;
    }
    return block.position() + offset;
}

QString PlainTextBox::text() const {
    return withCrLf(document()->toRawText());
}

int PlainTextBox::length() const {
    const QTextDocument* doc = document();
    // characterCount includes a final separator, hence the first - 1. The other breaks are counted
    // once there and once more by the block count: "ab", CR LF, "cd" gives 6 - 1 + 2 - 1 = 6.
    return doc->characterCount() - 1 + doc->blockCount() - 1;
}

QString PlainTextBox::textRange(int start, int count) const {
    start = std::clamp(start, 0, length());
    count = std::clamp(count, 0, length() - start);
    bool startInside = false;
    bool endInside = false;
    const int from = positionFromIndex(start, &startInside);
    const int to = positionFromIndex(start + count, &endInside);
    QTextCursor cursor(document());
    // Qt cannot select half a break. A range that starts at its LF is selected from the next block
    // on, and the LF is put in front by hand below.
    cursor.setPosition(from + (startInside ? 1 : 0));
    // When an empty range lies inside a break, to is one position before the cursor; max keeps the
    // selection from running backwards over the break.
    cursor.setPosition(std::max(to, cursor.position()), QTextCursor::KeepAnchor);
    QString range = withCrLf(cursor.selectedText());
    if (startInside) {
        range.prepend(QLatin1Char('\n'));
    }
    // The selection stops before the break, so the CR that belongs to the range is added here.
    if (endInside && count > 0) {
        range.append(QLatin1Char('\r'));
    }
    // Drops the LF put in front when the range was empty.
    return range.left(count);
}

int PlainTextBox::selStart() const {
    return indexFromPosition(textCursor().selectionStart());
}

int PlainTextBox::selLength() const {
    const QTextCursor cursor = textCursor();
    // Both ends are converted before subtracting, so that each selected break counts two.
    return indexFromPosition(cursor.selectionEnd()) - indexFromPosition(cursor.selectionStart());
}

void PlainTextBox::setSelStart(int start) {
    QTextCursor cursor = textCursor();
    cursor.setPosition(positionFromIndex(start));
    setTextCursor(cursor);
}

void PlainTextBox::setSelLength(int length) {
    QTextCursor cursor = textCursor();
    const int start = selStart();
    // The anchor goes to the start and the caret to the end, whichever way round the selection was
    // before.
    cursor.setPosition(positionFromIndex(start));
    cursor.setPosition(positionFromIndex(start + std::max(length, 0)), QTextCursor::KeepAnchor);
    setTextCursor(cursor);
}

QString PlainTextBox::selText() const {
    return withCrLf(textCursor().selectedText());
}

void PlainTextBox::edit(const std::function<void()>& change) {
    ++m_quiet;
    change();
    if (--m_quiet == 0) {
        // The flag is cleared before the callback, so an edit made inside onChange starts with a
        // clean one.
        if (std::exchange(m_changed, false) && onChange) {
            onChange();
        }
        checkSelection();
    }
}

void PlainTextBox::setText(const QString& text) {
    edit([&] {
        QTextCursor cursor(document());
        cursor.select(QTextCursor::Document);
        cursor.insertText(withLf(text));
        cursor.setPosition(0);
        setTextCursor(cursor);
    });
}

void PlainTextBox::loadText(const QString& text) {
    // setPlainText clears the undo history, whereas setText inserts through a cursor and can be
    // undone.
    edit([&] { setPlainText(withLf(text)); });
}

void PlainTextBox::setSelText(const QString& text) {
    edit([&] {
        QTextCursor cursor = textCursor();
        cursor.insertText(withLf(text));
        setTextCursor(cursor);
    });
}

void PlainTextBox::setEditorFont(const EditorFont& font) {
    m_font = font;
    setFont(toQFont(font));
    QPalette colours = palette();
    colours.setColor(QPalette::Text, colorFromNumber(font.color, colours));
    setPalette(colours);
}

void PlainTextBox::beginEditGroup() {
    // Only the outermost group opens an edit block, which makes the changes up to its end one undo
    // step; nested ones just deepen the count.
    if (m_quiet++ == 0) {
        m_group = std::make_unique<QTextCursor>(document());
        m_group->beginEditBlock();
    }
}

void PlainTextBox::endEditGroup() {
    // An unmatched call must not take the count below zero, or later notifications would go wrong.
    if (m_quiet == 0) {
        return;
    }
    if (--m_quiet > 0) {
        return;
    }
    if (m_group) {
        m_group->endEditBlock();
        m_group.reset();
    }
    // The notifications the group held back, once.
    if (std::exchange(m_changed, false) && onChange) {
        onChange();
    }
    checkSelection();
}

void PlainTextBox::textChanged() {
    ++m_revision;
    if (m_quiet > 0) {
        m_changed = true;
    } else if (onChange) {
        onChange();
    }
}

void PlainTextBox::checkSelection() {
    if (m_quiet > 0) {
        return;
    }
    const QTextCursor cursor = textCursor();
    // Anchor and caret are compared rather than start and length, so turning a selection round
    // counts as a change.
    if (cursor.anchor() == m_lastAnchor && cursor.position() == m_lastCaret) {
        return;
    }
    // Stored before the callback, so that a nested call finds nothing new unless the callback
    // itself moves the caret.
    m_lastAnchor = cursor.anchor();
    m_lastCaret = cursor.position();
    if (onSelChange) {
        onSelChange();
    }
}

bool PlainTextBox::canInsertFromMimeData(const QMimeData* source) const {
    // Content without a text form, such as a bare image, is refused.
    return source && source->hasText();
}

void PlainTextBox::insertFromMimeData(const QMimeData* source) {
    if (source && source->hasText()) insertPlainText(source->text());
}

void PlainTextBox::focusInEvent(QFocusEvent* event) {
    // The base class handles the focus first, so onGotFocus runs on a box that already has it.
    QPlainTextEdit::focusInEvent(event);
    // The focus coming back with the whole window is no move inside the program.
    if (onGotFocus && event->reason() != Qt::ActiveWindowFocusReason) {
        onGotFocus();
    }
}
