// What screen readers see of the document box, through the box's own position index.
#include "platform/DocumentBoxAccessible.h"

#include "platform/DocumentBox.h"

// Answers a screen reader's questions by forwarding them to the box, and keeps no state of its
// own. Offsets that come in or go out are QString indexes, while the component counts UTF-8 bytes,
// so anything asked of it directly passes through positionFromIndex or indexFromPosition. Qt keeps
// the interface it first makes for an object, so install has to run before a box is first queried.
DocumentBoxAccessible::DocumentBoxAccessible(DocumentBox* box)
    : QAccessibleWidget(box, QAccessible::EditableText) {}

// The static's initializer runs once, so further calls do nothing. Qt asks the factory installed
// last first: to win over another one that knows the box, this has to be installed after it.
void DocumentBoxAccessible::install() {
    static const bool installed = [] {
        QAccessible::installFactory([](const QString&, QObject* object) -> QAccessibleInterface* {
            if (auto* box = qobject_cast<DocumentBox*>(object))
                return new DocumentBoxAccessible(box);
            // Null passes the object on to the other factories.
            return nullptr;
        });
        return true;
    }();
    (void)installed;
}

DocumentBox* DocumentBoxAccessible::box() const {
    return static_cast<DocumentBox*>(widget());
}

void* DocumentBoxAccessible::interface_cast(QAccessible::InterfaceType type) {
    // The cast matters: with two base classes, the text interface lies at another address than
    // this, and a void pointer can't be adjusted later.
    if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QString DocumentBoxAccessible::text(QAccessible::Text t) const {
    // The value of a large document is not copied whole for a name query.
    if (t == QAccessible::Value) return box()->textRange(0, 1000);
    return QAccessibleWidget::text(t);
}

void DocumentBoxAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const {
    *startOffset = *endOffset = 0;
    // There is one selection at most, so any other index gets 0 and 0. The end is exclusive: start
    // 10 with length 5 gives 10 and 15.
    if (selectionIndex != 0 || box()->selLength() == 0) return;
    *startOffset = box()->selStart();
    *endOffset = *startOffset + box()->selLength();
}

int DocumentBoxAccessible::selectionCount() const {
    return box()->selLength() > 0 ? 1 : 0;
}

// Replaces the current selection, as the box has just one.
void DocumentBoxAccessible::addSelection(int startOffset, int endOffset) {
    setSelection(0, startOffset, endOffset);
}

void DocumentBoxAccessible::removeSelection(int) {
    box()->setSelStart(box()->selStart());
}

void DocumentBoxAccessible::setSelection(int, int startOffset, int endOffset) {
    box()->setSelStart(startOffset);
    box()->setSelLength(endOffset - startOffset);
}

int DocumentBoxAccessible::cursorPosition() const {
    // Asks for the caret itself, which may be at either end of a selection, so selStart would not
    // do.
    return box()->indexFromPosition(box()->SendScintilla(QsciScintillaBase::SCI_GETCURRENTPOS));
}

void DocumentBoxAccessible::setCursorPosition(int position) {
    box()->setSelStart(position);
}

QString DocumentBoxAccessible::text(int startOffset, int endOffset) const {
    return box()->textRange(startOffset, endOffset - startOffset);
}

int DocumentBoxAccessible::characterCount() const {
    return box()->length();
}

QRect DocumentBoxAccessible::characterRect(int offset) const {
    const long pos = box()->positionFromIndex(offset);
    const int x = int(box()->SendScintilla(QsciScintillaBase::SCI_POINTXFROMPOSITION, 0, pos));
    const int y = int(box()->SendScintilla(QsciScintillaBase::SCI_POINTYFROMPOSITION, 0, pos));
    const long line = box()->SendScintilla(QsciScintillaBase::SCI_LINEFROMPOSITION, pos);
    const int h = int(box()->SendScintilla(QsciScintillaBase::SCI_TEXTHEIGHT, line));
    const long next = box()->SendScintilla(QsciScintillaBase::SCI_POSITIONAFTER, pos);
    const int x2 = int(box()->SendScintilla(QsciScintillaBase::SCI_POINTXFROMPOSITION, 0, next));
    const QPoint origin = box()->viewport()->mapToGlobal(QPoint(x, y));
    // At the end of the text next equals pos, and after a line's last character it lies on another
    // line, often further left; the width is then kept at 1.
    return QRect(origin, QSize(qMax(1, x2 - x), h));
}

int DocumentBoxAccessible::offsetAtPoint(const QPoint& point) const {
    const QPoint local = box()->viewport()->mapFromGlobal(point);
    const long pos = box()->SendScintilla(QsciScintillaBase::SCI_POSITIONFROMPOINTCLOSE,
                                          static_cast<unsigned long>(local.x()), local.y());
    // The component gives -1 when no text is close to the point, which must not be converted as a
    // position.
    return pos < 0 ? -1 : box()->indexFromPosition(pos);
}

// Scrolls by way of the caret, so the user's selection is replaced by the range.
void DocumentBoxAccessible::scrollToSubstring(int startIndex, int endIndex) {
    setSelection(0, startIndex, endIndex);
    box()->ensureCursorVisible();
}

QString DocumentBoxAccessible::attributes(int offset, int* startOffset, int* endOffset) const {
    *startOffset = *endOffset = offset;
    return {};
}
