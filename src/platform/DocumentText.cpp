// A document's text apart from the widgets that show it.
#include "platform/DocumentText.h"

#include "platform/DocumentBox.h"
#include "platform/TextEngine.h"

// Passes text calls on to whichever box holds the text now; outside a box the text is a Scintilla
// document handle and some saved state. Reads and edits go through bound(), which puts a homeless
// text into the engine's hidden box, so even a const read can move it there. Calls about what is
// on screen use view() instead, and without a window fall back on stored fields or do nothing.
// DocumentBox, a friend, shares those fields, and attach() must set m_box.
DocumentText::DocumentText(TextEngine& engine) : m_engine(&engine) {}

// Leaves m_engine null, so bound() may be called on such a text only while m_box is set.
DocumentText::DocumentText(DocumentBox& home) : m_home(&home) {}

DocumentText::~DocumentText() {
    // Another box lets go of the text before the document's reference is released below.
    if (m_box && m_box != m_home) m_box->attach(nullptr);
    // Zero means the text was never put into a box, so there is nothing to release.
    if (!m_document) return;
    // Releasing is a message to some Scintilla widget, so the home box or the engine must outlive
    // the text.
    DocumentBox& via = m_home ? *m_home : m_engine->box();
    via.SendScintilla(QsciScintillaBase::SCI_RELEASEDOCUMENT, 0, m_document);
}

DocumentBox& DocumentText::bound() const {
    // Attaching changes where the text is held, not what it says, so const readers may cause it.
    auto* self = const_cast<DocumentText*>(this);
    if (!m_box) m_engine->box().attach(self);
    return *m_box;
}

DocumentBox* DocumentText::view() const {
    // The engine's box counts as no view, which keeps scrolling, focus and fonts away from the
    // hidden widget.
    return m_box && !m_box->isEngine() ? m_box : nullptr;
}

QWidget* DocumentText::widget() {
    return view();
}

QString DocumentText::text() const {
    return bound().text();
}
QByteArray DocumentText::utf8() const {
    return bound().utf8();
}
void DocumentText::setText(const QString& text) {
    bound().setText(text);
}
void DocumentText::loadText(const QString& text) {
    bound().loadText(text);
}
bool DocumentText::loadUtf8(const QByteArray& bytes) {
    return bound().loadUtf8(bytes);
}
bool DocumentText::beginLoad(qsizetype capacity, bool styled, bool large) {
    return bound().beginLoad(capacity, styled, large);
}
char* DocumentText::loadRoom(qsizetype size) {
    return bound().loadRoom(size);
}
void DocumentText::loadAppend(qsizetype size) {
    bound().loadAppend(size);
}
void DocumentText::endLoad() {
    bound().endLoad();
}
void DocumentText::abandonLoad() {
    // Does not use bound(): a text in no box has no load to drop and need not be attached for it.
    if (m_box) m_box->abandonLoad();
}
int DocumentText::length() const {
    return bound().length();
}
qsizetype DocumentText::size() const {
    return bound().size();
}
QString DocumentText::textRange(int start, int count) const {
    return bound().textRange(start, count);
}
int DocumentText::selStart() const {
    return bound().selStart();
}
void DocumentText::setSelStart(int start) {
    bound().setSelStart(start);
}
int DocumentText::selLength() const {
    return bound().selLength();
}
void DocumentText::setSelLength(int length) {
    bound().setSelLength(length);
}
QString DocumentText::selText() const {
    return bound().selText();
}
void DocumentText::setSelText(const QString& text) {
    bound().setSelText(text);
}
QByteArrayView DocumentText::utf8View() const {
    return bound().utf8View();
}
// Both views point into Scintilla's own buffer and hold only until the text changes. With 10 bytes
// and the gap at 4, they cover bytes 0 to 3 and 4 to 9.
std::pair<QByteArrayView, QByteArrayView> DocumentText::utf8Parts() const {
    DocumentBox& box = bound();
    using Base = QsciScintillaBase;
    const long length = box.SendScintilla(Base::SCI_GETLENGTH);
    const long gap = qBound(0L, box.SendScintilla(Base::SCI_GETGAPPOSITION), length);
    const auto range = [&](long from, long count) {
        // An empty side asks for no pointer, as when the gap lies at either end.
        if (count == 0) return QByteArrayView();
        // Scintilla moves the gap only for a range that spans it; these two meet at it, so the
        // second call leaves the first pointer good.
        return QByteArrayView(
            reinterpret_cast<const char*>(box.SendScintilla(
                Base::SCI_GETRANGEPOINTER, static_cast<unsigned long>(from), count)),
            count);
    };
    return {range(0, gap), range(gap, length - gap)};
}
qsizetype DocumentText::utf8FromIndex(int index) const {
    return bound().utf8FromIndex(index);
}
int DocumentText::indexFromUtf8(qsizetype offset) const {
    return bound().indexFromUtf8(offset);
}
long DocumentText::lineOfUtf8(qsizetype offset) const {
    return HardLines(bound()).fromPosition(long(offset));
}
long DocumentText::columnOfUtf8(qsizetype offset) const {
    // Counting along a line costs its length: a line longer than this shows no column.
    constexpr long kLongestCountedLine = 1 << 20;
    const HardLines lines(bound());
    // The distance is in bytes from the line's start: 1048576 is still counted, 1048577 gives -1.
    if (long(offset) - lines.start(lines.fromPosition(long(offset))) > kLongestCountedLine)
        return -1;
    return lines.column(long(offset));
}
void DocumentText::setIndicator(int indicator, int value, qsizetype offset, qsizetype length) {
    DocumentBox& box = bound();
    using Base = QsciScintillaBase;
    // Clearing and filling act on the box's current indicator, so it is chosen first.
    box.SendScintilla(Base::SCI_SETINDICATORCURRENT, static_cast<unsigned long>(indicator));
    if (value == 0) {
        box.SendScintilla(Base::SCI_INDICATORCLEARRANGE, static_cast<unsigned long>(offset),
                          long(length));
        return;
    }
    // The fill takes the current value, so this must come before it.
    box.SendScintilla(Base::SCI_SETINDICATORVALUE, static_cast<unsigned long>(value));
    box.SendScintilla(Base::SCI_INDICATORFILLRANGE, static_cast<unsigned long>(offset),
                      long(length));
}
int DocumentText::indicatorAt(int indicator, qsizetype offset) const {
    return int(bound().SendScintilla(QsciScintillaBase::SCI_INDICATORVALUEAT,
                                     static_cast<unsigned long>(indicator), long(offset)));
}
void DocumentText::beginEditGroup() {
    bound().beginEditGroup();
}
void DocumentText::endEditGroup() {
    bound().endEditGroup();
}
void DocumentText::undoLastStep() {
    bound().undoLastStep();
}
void DocumentText::setLineBreak(LineBreak style) {
    bound().setLineBreak(style);
}
bool DocumentText::convertLineBreaks(LineBreak style) {
    return bound().convertLineBreaks(style);
}
void DocumentText::setEditorFont(const EditorFont& font) {
    m_font = font;
    // In the engine's box only m_font changes, and editorFont() already answers with it.
    if (DocumentBox* shown = view()) shown->setEditorFont(font);
}

bool DocumentText::canUndo() const {
    return bound().canUndo();
}
bool DocumentText::canRedo() const {
    return bound().canRedo();
}
void DocumentText::undoEdit() {
    bound().undoEdit();
}
void DocumentText::redoEdit() {
    bound().redoEdit();
}
void DocumentText::setModified(bool modified) {
    bound().setModified(modified);
}
long DocumentText::firstVisibleLine() const {
    // Asks view(), not bound(), so that reading the scroll position never pulls a text into the
    // engine.
    if (const DocumentBox* shown = view())
        return shown->SendScintilla(QsciScintillaBase::SCI_GETFIRSTVISIBLELINE);
    return m_firstLine;
}
void DocumentText::setFirstVisibleLine(long line) {
    if (DocumentBox* shown = view()) {
        shown->SendScintilla(QsciScintillaBase::SCI_SETFIRSTVISIBLELINE,
                             static_cast<unsigned long>(line));
        return;
    }
    m_firstLine = line;
    m_caretMovedUnseen = false; // the place is given: the caret is not scrolled to
}
void DocumentText::setFocus() {
    // Without a window the request is dropped, not remembered for the next view.
    if (DocumentBox* shown = view()) shown->setFocus();
}
bool DocumentText::hasFocus() const {
    const DocumentBox* shown = view();
    return shown && shown->hasFocus();
}
