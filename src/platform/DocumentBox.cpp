// The document's text box: a QsciScintilla set up as a plain-text box behind the TextBox contract.
#include "platform/DocumentBox.h"

#include "platform/DocumentBoxAccessible.h"

#include "platform/DocumentBoxKeys.h"
#include "platform/EditorFontQt.h"
#include "platform/HardLines.h"
#include "platform/SystemColor.h"

#include <QContextMenuEvent>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QFocusEvent>
#include <QMimeData>
#include <QStringDecoder>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

namespace {
using Base = QsciScintillaBase;
constexpr int kStrikeIndicator = Base::INDIC_CONTAINER;
constexpr int kUtf16 = Base::SC_LINECHARACTERINDEX_UTF16;

bool isAscii(QByteArrayView bytes) {
    unsigned char any = 0;
    for (const char c : bytes)
        any |= static_cast<unsigned char>(c);
    return any < 0x80;
}

// UTF-16 code units of a UTF-8 sequence from its lead byte.
int unitsOf(unsigned char lead) {
    return lead >= 0xF0 ? 2 : 1;
}
int bytesOf(unsigned char lead) {
    if (lead < 0x80) {
        return 1;
    }
    return lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
}
// The selection the program's commands act on: with several carets the main one, and for a
// rectangle the piece on the caret's line, not the whole span between its corners.
std::pair<long, long> mainSelection(const QsciScintillaBase& box) {
    const auto main = static_cast<unsigned long>(box.SendScintilla(Base::SCI_GETMAINSELECTION));
    return {box.SendScintilla(Base::SCI_GETSELECTIONNSTART, main),
            box.SendScintilla(Base::SCI_GETSELECTIONNEND, main)};
}

// A byte-order mark at the start is a character of the text, as when the file was read.
QString fromBoxUtf8(QByteArrayView bytes) {
    return QStringDecoder(QStringDecoder::Utf8, QStringConverter::Flag::ConvertInitialBom)
        .decode(bytes);
}
} // namespace

namespace {
constexpr int kStyleBits = 4; // a container step's token: old style | new style << kStyleBits

QsciScintilla::EolMode eolModeOf(LineBreak style) {
    switch (style) {
    case LineBreak::CrLf:
        return QsciScintilla::EolWindows;
    case LineBreak::Cr:
        return QsciScintilla::EolMac;
    case LineBreak::Lf:
        break;
    }
    return QsciScintilla::EolUnix;
}
} // namespace

DocumentBox::DocumentBox(QWidget* parent) : QsciScintilla(parent) {
    m_ownText.reset(new DocumentText(*this));
    attach(nullptr);
    setEolVisibility(false);
    setWrapMode(WrapNone);
    // The program shows no annotations. Shown ones (QScintilla's default) make every new
    // document and every change of the colouring lay out each line of a wrapped text whole.
    setAnnotationDisplay(AnnotationHidden);
    for (int margin = 0; margin < 5; ++margin) {
        setMarginWidth(margin, 0);
    }
    // No annotations: clearing the styles (a lexer attached or detached) then walks no lines.
    setAnnotationDisplay(AnnotationHidden);
    // A horizontal scroll bar only once a shown line is wider than the box.
    sci(SCI_SETSCROLLWIDTH, 1);
    sci(SCI_SETSCROLLWIDTHTRACKING, 1);
    // Only the "before" notifications: on the "after" ones QScintilla's accessibility support
    // counts the characters from the start of the text, on every keystroke.
    // SC_MOD_CONTAINER: the line-break style's own step in the undo history.
    sci(SCI_SETMODEVENTMASK, SC_MOD_BEFOREINSERT | SC_MOD_BEFOREDELETE | SC_MOD_CONTAINER);
    sci(SCI_INDICSETSTYLE, kStrikeIndicator, INDIC_STRIKE);
    keepPlainTextKeys(*standardCommands());
    DocumentBoxAccessible::install();
    applyStyle();

    connect(this, &QsciScintillaBase::SCN_MODIFIED, this,
            [this](int position, int modification, const char*, int length, int, int, int, int,
                   int token, int) {
                if (modification & SC_MOD_CONTAINER) {
                    styleStepReplayed(modification, token);
                    return;
                }
                // A column counted past the change no longer holds.
                if (position < m_text->m_columnMark.position) m_text->m_columnMark = {};
                if (!m_text->m_indexed) {
                    // The notice comes before the text is in place: the inserted bytes are
                    // looked at before the next change, or when a position is asked for.
                    checkInsertedText();
                    if (modification & SC_MOD_BEFOREINSERT) m_inserted = {position, length};
                }
                if (m_text->onAboutToChange) {
                    const bool inserting = modification & SC_MOD_BEFOREINSERT;
                    m_text->onAboutToChange(position, inserting ? 0 : length,
                                            inserting ? length : 0);
                }
                textAboutToChange(position);
            });
    connect(this, &QsciScintillaBase::SCN_SAVEPOINTREACHED, this,
            [this] { savePointMoved(false); });
    connect(this, &QsciScintillaBase::SCN_SAVEPOINTLEFT, this, [this] { savePointMoved(true); });
    connect(this, &QsciScintillaBase::SCN_UPDATEUI, this, [this](int) { checkSelection(); });
    connect(this, &QsciScintilla::selectionChanged, this, [this] { checkSelection(); });
    connect(this, &QsciScintilla::cursorPositionChanged, this, [this] { checkSelection(); });
}

DocumentBox::~DocumentBox() {
    abandonLoad();
    // A text shown here keeps its state for its next box; the own text goes with the box.
    if (m_text != m_ownText.get()) attach(nullptr);
}

void DocumentBox::attach(DocumentText* text) {
    if (!text) text = m_ownText.get();
    if (text == m_text) return;
    abandonLoad();
    if (text->m_box) text->m_box->attach(nullptr);
    if (m_text) {
        checkInsertedText();
        keepViewState();
    }
    bool fresh = false;
    if (!text->m_document) {
        // With a style byte beside each character, for colouring; loading a text too large
        // for that puts it into a document without them.
        text->m_document = sci(SCI_CREATEDOCUMENT, 0, SC_DOCUMENTOPTION_DEFAULT);
        fresh = true;
    }
    sci(SCI_SETDOCPOINTER, 0, text->m_document);
    m_text = text;
    text->m_box = this;
    if (fresh) setUpNewDocument();
    showViewState();
    fillStrikeIndicator();
}

// Where the text was left, for its next showing.
void DocumentBox::keepViewState() {
    DocumentText& t = *m_text;
    t.m_anchor = sci(SCI_GETANCHOR);
    t.m_caret = sci(SCI_GETCURRENTPOS);
    // The hidden box never scrolls: the text keeps the place a window left it at.
    if (!isEngine()) {
        t.m_firstLine = sci(SCI_GETFIRSTVISIBLELINE);
        t.m_xOffset = sci(SCI_GETXOFFSET);
    }
    t.m_editDepth = std::exchange(m_editDepth, 0);
    t.m_box = nullptr;
}

void DocumentBox::showViewState() {
    DocumentText& t = *m_text;
    m_editDepth = t.m_editDepth;
    m_lastAnchor = t.m_anchor;
    m_lastCaret = t.m_caret;
    sci(SCI_SETANCHOR, static_cast<unsigned long>(t.m_anchor));
    sci(SCI_SETCURRENTPOS, static_cast<unsigned long>(t.m_caret));
    if (isEngine()) return;
    sci(SCI_SETFIRSTVISIBLELINE, static_cast<unsigned long>(t.m_firstLine));
    sci(SCI_SETXOFFSET, static_cast<unsigned long>(t.m_xOffset));
    // A caret that moved while no window showed the text is brought into view.
    if (std::exchange(t.m_caretMovedUnseen, false)) sci(SCI_SCROLLCARET);
    // The scroll width tracks the widest line of this text, not of the last one.
    sci(SCI_SETSCROLLWIDTH, 1);
}

// Moves the caret and the anchor. A window scrolls the caret into view; the hidden box only
// notes that the text's window should, which spares laying out text nobody sees.
void DocumentBox::placeCaret(long anchor, long caret) {
    if (isEngine()) {
        sci(SCI_SETANCHOR, static_cast<unsigned long>(anchor));
        sci(SCI_SETCURRENTPOS, static_cast<unsigned long>(caret));
        m_text->m_caretMovedUnseen = true;
    } else if (anchor == caret) {
        sci(SCI_GOTOPOS, static_cast<unsigned long>(caret));
    } else {
        sci(SCI_SETSEL, static_cast<unsigned long>(anchor), caret);
    }
}

void DocumentBox::savePointMoved(bool modified) {
    DocumentText& t = *m_text;
    if (t.m_modified == modified) return;
    t.m_modified = modified;
    if (t.onSavePointChanged) t.onSavePointChanged();
}

bool DocumentBox::isModified() const {
    return m_text->m_modified;
}

void DocumentBox::setModified(bool modified) {
    if (!modified) sci(SCI_SETSAVEPOINT);
}

long DocumentBox::sci(unsigned int message, unsigned long wParam, long lParam) const {
    return SendScintilla(message, wParam, lParam);
}

// Positions and indexes are the same until a character beyond ASCII arrives: the index of
// UTF-16 positions is built then, once, and kept up to date from there on.
void DocumentBox::indexUtf16() const {
    m_inserted = {};
    if (m_text->m_indexed) return;
    sci(SCI_ALLOCATELINECHARACTERINDEX, kUtf16);
    m_text->m_indexed = true;
}

void DocumentBox::checkInsertedText() const {
    const auto [from, count] = std::exchange(m_inserted, {});
    if (count <= 0 || m_text->m_indexed) return;
    const long length = std::min<long>(count, sci(SCI_GETLENGTH) - from);
    if (from < 0 || length <= 0) return;
    const auto* bytes = reinterpret_cast<const char*>(
        sci(SCI_GETRANGEPOINTER, static_cast<unsigned long>(from), length));
    if (bytes && !isAscii(QByteArrayView(bytes, length))) indexUtf16();
}

// A new empty Scintilla document for the text, made with the options (SC_DOCUMENTOPTION_*).
long DocumentBox::showNewDocument(int options) {
    const long fresh = sci(SCI_CREATEDOCUMENT, 0, options);
    sci(SCI_SETDOCPOINTER, 0, fresh);
    setUpNewDocument();
    return fresh;
}

void DocumentBox::useNewDocument(int options) {
    DocumentText& t = *m_text;
    const long fresh = showNewDocument(options);
    // The text's own hold on the old document goes; it keeps the one the new one came with.
    sci(SCI_RELEASEDOCUMENT, 0, t.m_document);
    t.m_document = fresh;
    t.m_indexed = false;
    t.m_indexedUtf32 = false;
    t.m_columnMark = {};
    m_inserted = {};
}

// Scintilla keeps these per document, not per view: set on the box once, they would hold for
// its first document only.
void DocumentBox::setUpNewDocument() {
    setUtf8(true);
    setEolMode(eolModeOf(m_text->m_lineBreak));
    // Tab and Backspace type and delete one character, in the indentation too.
    setTabIndents(false);
    setBackspaceUnindents(false);
    sci(SCI_SETLONGLINEPIECES, kLongLineThreshold, kLongLinePiece);
}

long DocumentBox::column(long position) const {
    DocumentText& t = *m_text;
    const long piece = sci(SCI_LINEFROMPOSITION, static_cast<unsigned long>(position));
    if (!t.m_indexedUtf32 && sci(SCI_ISSOFTLINESTART, static_cast<unsigned long>(piece))) {
        // Only a column past a line's first piece pays for the index that counts along it.
        sci(SCI_ALLOCATELINECHARACTERINDEX, SC_LINECHARACTERINDEX_UTF32);
        t.m_indexedUtf32 = true;
    }
    return HardLines(*this).column(position, &t.m_columnMark);
}

bool DocumentBox::beginLoad(qsizetype capacity, bool styled, bool large) {
    abandonLoad();
    checkInsertedText();
    const int options =
        (styled ? 0 : SC_DOCUMENTOPTION_STYLES_NONE) | (large ? SC_DOCUMENTOPTION_TEXT_LARGE : 0);
    // A document that never held anything takes the text itself: a bulk open makes no second
    // document for each file.
    const bool inPlace = sci(SCI_GETLENGTH) == 0 && !sci(SCI_CANUNDO) && !sci(SCI_CANREDO) &&
                         !sci(SCI_GETMODIFY) && options == sci(SCI_GETDOCUMENTOPTIONS);
    m_loading = Kept{sci(SCI_GETANCHOR),  sci(SCI_GETCURRENTPOS), sci(SCI_GETFIRSTVISIBLELINE),
                     sci(SCI_GETXOFFSET), sci(SCI_GETLENGTH),     inPlace};
    if (!inPlace) showNewDocument(options);
    // The UTF-16 index is made on the way once a character beyond ASCII arrives.
    if (sci(SCI_LOADBEGIN, static_cast<unsigned long>(capacity), 1)) return true;
    abandonLoad();
    return false;
}

char* DocumentBox::loadRoom(qsizetype size) {
    return reinterpret_cast<char*>(sci(SCI_LOADROOM, static_cast<unsigned long>(size)));
}

void DocumentBox::loadAppend(qsizetype size) {
    sci(SCI_LOADAPPEND, static_cast<unsigned long>(size));
}

void DocumentBox::endLoad() {
    if (!m_loading) return;
    sci(SCI_LOADEND);
    DocumentText& t = *m_text;
    const Kept kept = *std::exchange(m_loading, std::nullopt);
    if (!kept.inPlace)
        sci(SCI_RELEASEDOCUMENT, 0, std::exchange(t.m_document, sci(SCI_GETDOCPOINTER)));
    // As replacing the text would tell: the old bytes went, the new ones came.
    if (t.onAboutToChange) {
        if (kept.length > 0) t.onAboutToChange(0, kept.length, 0);
        if (const long length = sci(SCI_GETLENGTH); length > 0) t.onAboutToChange(0, 0, length);
    }
    t.m_indexed = sci(SCI_GETLINECHARACTERINDEX) & kUtf16;
    t.m_indexedUtf32 = sci(SCI_GETLINECHARACTERINDEX) & SC_LINECHARACTERINDEX_UTF32;
    t.m_columnMark = {};
    m_inserted = {};
    {
        const Edit edit(*this);
        textAboutToChange();
        showFromTheStart();
    }
    sci(SCI_EMPTYUNDOBUFFER);
    sci(SCI_SETSAVEPOINT);
}

// A text just loaded: the caret at its start, and the start in view.
void DocumentBox::showFromTheStart() {
    placeCaret(0, 0);
    if (!isEngine()) {
        sci(SCI_SETFIRSTVISIBLELINE, 0);
        sci(SCI_SETXOFFSET, 0);
    }
}

void DocumentBox::abandonLoad() {
    if (!m_loading) return;
    const Kept kept = *std::exchange(m_loading, std::nullopt);
    if (kept.inPlace) {
        // Empty again, as it was: what came in is announced, then goes without undo.
        sci(SCI_LOADEND);
        sci(SCI_SETUNDOCOLLECTION, 0);
        sci(SCI_CLEARALL);
        sci(SCI_SETUNDOCOLLECTION, 1);
        sci(SCI_EMPTYUNDOBUFFER);
        sci(SCI_SETSAVEPOINT);
        m_text->m_indexed = sci(SCI_GETLINECHARACTERINDEX) & kUtf16;
        m_text->m_indexedUtf32 = sci(SCI_GETLINECHARACTERINDEX) & SC_LINECHARACTERINDEX_UTF32;
        m_text->m_columnMark = {};
        m_inserted = {};
        return;
    }
    const long fresh = sci(SCI_GETDOCPOINTER);
    sci(SCI_SETDOCPOINTER, 0, m_text->m_document);
    sci(SCI_RELEASEDOCUMENT, 0, fresh);
    sci(SCI_SETANCHOR, static_cast<unsigned long>(kept.anchor));
    sci(SCI_SETCURRENTPOS, static_cast<unsigned long>(kept.caret));
    if (isEngine()) return;
    sci(SCI_SETFIRSTVISIBLELINE, static_cast<unsigned long>(kept.firstLine));
    sci(SCI_SETXOFFSET, static_cast<unsigned long>(kept.xOffset));
}

long DocumentBox::positionFromIndex(int index) const {
    if (index <= 0) {
        return 0;
    }
    checkInsertedText();
    if (!m_text->m_indexed) return std::min<long>(index, sci(SCI_GETLENGTH));
    const long line = sci(SCI_LINEFROMINDEXPOSITION, static_cast<unsigned long>(index), kUtf16);
    const long lineStart = sci(SCI_POSITIONFROMLINE, static_cast<unsigned long>(line));
    const long lineEnd = line + 1 < sci(SCI_GETLINECOUNT)
                             ? sci(SCI_POSITIONFROMLINE, static_cast<unsigned long>(line + 1))
                             : sci(SCI_GETLENGTH);
    const long lineIndex = sci(SCI_INDEXPOSITIONFROMLINE, static_cast<unsigned long>(line), kUtf16);
    const long offset = index - lineIndex;
    const long units = lineUnits(line);
    if (offset >= units) {
        return lineEnd;
    }
    if (units == lineEnd - lineStart) {
        // One byte per code unit: the line is ASCII.
        return lineStart + offset;
    }
    if (units == sci(SCI_COUNTCHARACTERS, static_cast<unsigned long>(lineStart), lineEnd)) {
        // No surrogate pairs on the line, so Scintilla's walk cannot end inside one.
        return sci(SCI_POSITIONRELATIVECODEUNITS, static_cast<unsigned long>(lineStart), offset);
    }
    // An index inside a surrogate pair stands before the pair.
    QByteArray bytes(int(lineEnd - lineStart) + 1, '\0');
    SendScintilla(SCI_GETTEXTRANGE, lineStart, lineEnd, bytes.data());
    long counted = 0;
    long position = 0;
    while (position < lineEnd - lineStart) {
        const auto lead = static_cast<unsigned char>(bytes[int(position)]);
        if (counted + unitsOf(lead) > offset) {
            break;
        }
        counted += unitsOf(lead);
        position += bytesOf(lead);
    }
    return lineStart + position;
}

// UTF-16 code units of a line, from the line index rather than by counting.
long DocumentBox::lineUnits(long line) const {
    return sci(SCI_INDEXPOSITIONFROMLINE, static_cast<unsigned long>(line + 1), kUtf16) -
           sci(SCI_INDEXPOSITIONFROMLINE, static_cast<unsigned long>(line), kUtf16);
}

int DocumentBox::indexFromPosition(long position) const {
    checkInsertedText();
    if (!m_text->m_indexed) return int(std::clamp<long>(position, 0, sci(SCI_GETLENGTH)));
    const long line = sci(SCI_LINEFROMPOSITION, static_cast<unsigned long>(position));
    const long lineStart = sci(SCI_POSITIONFROMLINE, static_cast<unsigned long>(line));
    const long lineIndex = sci(SCI_INDEXPOSITIONFROMLINE, static_cast<unsigned long>(line), kUtf16);
    const long lineEnd = sci(SCI_POSITIONFROMLINE, static_cast<unsigned long>(line + 1));
    const long units = lineUnits(line);
    if (units == lineEnd - lineStart) {
        return int(lineIndex + position - lineStart); // an ASCII line: no counting
    }
    // Count from the nearer end of the line.
    if (position - lineStart <= lineEnd - position) {
        return int(lineIndex +
                   sci(SCI_COUNTCODEUNITS, static_cast<unsigned long>(lineStart), position));
    }
    return int(lineIndex + units -
               sci(SCI_COUNTCODEUNITS, static_cast<unsigned long>(position), lineEnd));
}

QString DocumentBox::text() const {
    // Straight from the widget's buffer: one conversion, no copy of the bytes first.
    const long end = sci(SCI_GETLENGTH);
    const auto* bytes = reinterpret_cast<const char*>(sci(SCI_GETCHARACTERPOINTER));
    return fromBoxUtf8(QByteArrayView(bytes, end));
}

QByteArrayView DocumentBox::utf8View() const {
    const long end = sci(SCI_GETLENGTH);
    return QByteArrayView(reinterpret_cast<const char*>(sci(SCI_GETCHARACTERPOINTER)), end);
}

QByteArray DocumentBox::utf8() const {
    const long end = sci(SCI_GETLENGTH);
    const auto* bytes = reinterpret_cast<const char*>(sci(SCI_GETCHARACTERPOINTER));
    return QByteArray(bytes, end);
}

void DocumentBox::replaceRange(long from, long to, const QByteArray& bytes) {
    sci(SCI_BEGINUNDOACTION);
    sci(SCI_SETTARGETRANGE, static_cast<unsigned long>(from), to);
    SendScintilla(SCI_REPLACETARGET, static_cast<uintptr_t>(bytes.size()), bytes.constData());
    sci(SCI_ENDUNDOACTION);
}

void DocumentBox::setText(const QString& text) {
    const Edit edit(*this);
    replaceRange(0, sci(SCI_GETLENGTH), text.toUtf8());
    placeCaret(0, 0);
}

void DocumentBox::loadText(const QString& text) {
    loadUtf8(text.toUtf8());
}

bool DocumentBox::loadUtf8(const QByteArray& bytes) {
    // As a file is read: into the component's buffer in one copy, with the line index made on
    // the way and no undo history. Without a style byte beside each character the box colours
    // nothing, and a large text would otherwise need as much again for its styles; a text of
    // 2 GB or more needs positions of 64 bits.
    const qsizetype size = bytes.size();
    const bool styled = size <= kLargestStyledText;
    const bool large = size >= std::numeric_limits<int>::max();
    // Room for typing up front: otherwise the first keys after loading a large text copy the
    // whole of it to grow the buffer. Small texts grow cheaply on their own.
    const qsizetype capacity = size >= 1024 * 1024 ? size + size / 64 : size;
    if (!beginLoad(capacity, styled, large)) return false;
    char* room = loadRoom(size);
    if (!room) {
        abandonLoad();
        return false;
    }
    std::memcpy(room, bytes.constData(), size_t(size));
    loadAppend(size);
    endLoad();
    return true;
}

qsizetype DocumentBox::size() const {
    checkInsertedText();
    if (!m_text->m_indexed) return sci(SCI_GETLENGTH);
    // The index's entry past the last line is the whole count: no walk along a long last line.
    return sci(SCI_INDEXPOSITIONFROMLINE, static_cast<unsigned long>(sci(SCI_GETLINECOUNT)),
               kUtf16);
}

QString DocumentBox::textRange(int start, int count) const {
    const int total = length();
    start = std::clamp(start, 0, total);
    count = std::clamp(count, 0, total - start);
    long from = positionFromIndex(start);
    if (indexFromPosition(from) < start) {
        from = positionFromIndex(start + 1); // start was inside a surrogate pair
    }
    const long to = std::max(from, positionFromIndex(start + count));
    QByteArray bytes(int(to - from) + 1, '\0');
    SendScintilla(SCI_GETTEXTRANGE, from, to, bytes.data());
    bytes.chop(1);
    return fromBoxUtf8(bytes);
}

int DocumentBox::selStart() const {
    return indexFromPosition(mainSelection(*this).first);
}

void DocumentBox::setSelStart(int start) {
    const long position = positionFromIndex(std::max(start, 0));
    placeCaret(position, position);
    checkSelection();
}

int DocumentBox::selLength() const {
    const auto [start, end] = mainSelection(*this);
    if (start == end) {
        return 0;
    }
    // A short selection is counted over itself; a long one (Select All in a large file) from
    // the line index, so neither walks more than a line.
    if (end - start <= 4096) {
        return int(sci(SCI_COUNTCODEUNITS, static_cast<unsigned long>(start), end));
    }
    return indexFromPosition(end) - indexFromPosition(start);
}

void DocumentBox::setSelLength(int length) {
    const int start = selStart();
    const long anchor = positionFromIndex(start);
    const long caret = positionFromIndex(start + std::max(length, 0));
    placeCaret(anchor, caret);
    checkSelection();
}

QString DocumentBox::selText() const {
    const auto [start, end] = mainSelection(*this);
    QByteArray bytes(int(end - start) + 1, '\0');
    SendScintilla(SCI_GETTEXTRANGE, start, end, bytes.data());
    bytes.chop(1);
    return fromBoxUtf8(bytes);
}

void DocumentBox::setSelText(const QString& text) {
    const Edit edit(*this);
    const QByteArray bytes = text.toUtf8();
    const auto [start, end] = mainSelection(*this);
    replaceRange(start, end, bytes);
    placeCaret(start + bytes.size(), start + bytes.size());
}

void DocumentBox::setLineBreak(LineBreak style) {
    m_text->m_lineBreak = style;
    setEolMode(eolModeOf(style));
}

bool DocumentBox::convertLineBreaks(LineBreak style) {
    if (style == m_text->m_lineBreak) return false;
    const Edit edit(*this);
    // The text where the widget keeps it, without a copy; read before anything changes it.
    const QByteArrayView before(reinterpret_cast<const char*>(sci(SCI_GETCHARACTERPOINTER)),
                                sci(SCI_GETLENGTH));
    const QByteArray after = utf8WithLineBreaks(before, style);
    // The caret keeps its line and column: converting never changes the number of lines.
    const HardLines lines(*this);
    const long caret = sci(SCI_GETCURRENTPOS);
    const long line = lines.fromPosition(caret);
    const long column = caret - lines.start(line);
    sci(SCI_BEGINUNDOACTION);
    if (after != before) {
        // Building the UTF-16 index again afterwards beats keeping it up to date line by line.
        checkInsertedText();
        const bool indexed = m_text->m_indexed;
        if (indexed) sci(SCI_RELEASELINECHARACTERINDEX, kUtf16);
        m_text->m_indexed = true; // the text is known: no scan of it on the way in
        sci(SCI_SETTARGETRANGE, 0, sci(SCI_GETLENGTH));
        SendScintilla(SCI_REPLACETARGET, static_cast<uintptr_t>(after.size()), after.constData());
        m_text->m_indexed = false;
        m_inserted = {};
        if (indexed) indexUtf16();
    }
    // After the text: Scintilla announces leaving the save point for a change of the text, but
    // not for a step of ours, which would otherwise hide that change.
    sci(SCI_ADDUNDOACTION,
        static_cast<unsigned long>(int(m_text->m_lineBreak) | int(style) << kStyleBits), 0);
    sci(SCI_ENDUNDOACTION);
    if (sci(SCI_GETMODIFY) && !m_text->m_modified) savePointMoved(true);
    setLineBreak(style);
    const long kept = std::min(lines.start(line) + column, lines.end(line));
    placeCaret(kept, kept);
    m_changed = true; // a style change alone is a change of the document too
    return true;
}

void DocumentBox::styleStepReplayed(int modification, int token) {
    if (!(modification & (SC_PERFORMED_UNDO | SC_PERFORMED_REDO))) return;
    const int mask = (1 << kStyleBits) - 1;
    const int old = token & mask;
    const int now = token >> kStyleBits & mask;
    setLineBreak(LineBreak(modification & SC_PERFORMED_UNDO ? old : now));
    textAboutToChange();
}

void DocumentBox::setEditorFont(const EditorFont& font) {
    m_font = font;
    applyStyle();
}

void DocumentBox::applyStyle() {
    const QColor fore = colorFromNumber(m_font.color, palette());
    const EditorFont shown = shownEditorFont(m_font);
    const QByteArray name = shown.name.toUtf8();
    SendScintilla(SCI_STYLESETFONT, static_cast<uintptr_t>(STYLE_DEFAULT), name.constData());
    sci(SCI_STYLESETSIZEFRACTIONAL, STYLE_DEFAULT,
        std::lround(shown.size * double(SC_FONT_SIZE_MULTIPLIER)));
    sci(SCI_STYLESETBOLD, STYLE_DEFAULT, m_font.bold);
    sci(SCI_STYLESETITALIC, STYLE_DEFAULT, m_font.italic);
    sci(SCI_STYLESETUNDERLINE, STYLE_DEFAULT, m_font.underline);
    SendScintilla(SCI_STYLESETFORE, STYLE_DEFAULT, fore);
    SendScintilla(SCI_STYLESETBACK, STYLE_DEFAULT, palette().color(QPalette::Base));
    sci(SCI_STYLECLEARALL);
    setCaretForegroundColor(fore);
    SendScintilla(SCI_INDICSETFORE, kStrikeIndicator, fore);
    fillStrikeIndicator();
}

// Strikethrough is an indicator over the whole text, which belongs to the text, not the box.
void DocumentBox::fillStrikeIndicator() {
    sci(SCI_SETINDICATORCURRENT, kStrikeIndicator);
    const long end = sci(SCI_GETLENGTH);
    if (m_font.strikethru) {
        sci(SCI_INDICATORFILLRANGE, 0, end);
    } else if (sci(SCI_INDICATOREND, kStrikeIndicator, 0) > 0) {
        sci(SCI_INDICATORCLEARRANGE, 0, end);
    }
    if (onStyleReset) onStyleReset();
}

void DocumentBox::beginEditGroup() {
    ++m_editDepth;
    sci(SCI_BEGINUNDOACTION);
}

void DocumentBox::endEditGroup() {
    sci(SCI_ENDUNDOACTION);
    if (m_editDepth > 0 && --m_editDepth == 0) {
        settle();
    }
}

void DocumentBox::textAboutToChange(long from) {
    ++m_text->m_revision;
    if (m_text->m_firstEdited < 0 || from < m_text->m_firstEdited) m_text->m_firstEdited = from;
    m_changed = true;
    if (m_editDepth == 0 && !m_settleQueued) {
        // A change from outside our own edits and events: notify once the change is done.
        m_settleQueued = true;
        QTimer::singleShot(0, this, [this] {
            m_settleQueued = false;
            settle();
        });
    }
}

void DocumentBox::settle() {
    checkInsertedText();
    if (m_editDepth > 0) {
        return;
    }
    if (std::exchange(m_changed, false)) {
        if (m_font.strikethru) {
            sci(SCI_SETINDICATORCURRENT, kStrikeIndicator);
            sci(SCI_INDICATORFILLRANGE, 0, sci(SCI_GETLENGTH));
        }
        DocumentText* text = m_text;
        if (onChange) {
            onChange();
        }
        if (text == m_text && text->onTextChanged) {
            text->onTextChanged();
        }
    }
    checkSelection();
}

void DocumentBox::checkSelection() {
    if (m_editDepth > 0) {
        return;
    }
    const long anchor = sci(SCI_GETANCHOR);
    const long caret = sci(SCI_GETCURRENTPOS);
    if (anchor == m_lastAnchor && caret == m_lastCaret) {
        return;
    }
    m_lastAnchor = anchor;
    m_lastCaret = caret;
    if (QAccessible::isActive()) {
        QAccessibleTextCursorEvent moved(this, indexFromPosition(caret));
        QAccessible::updateAccessibility(&moved);
    }
    DocumentText* text = m_text;
    if (onSelChange) {
        onSelChange();
    }
    if (text == m_text && text->onSelectionMoved) {
        text->onSelectionMoved();
    }
}

void DocumentBox::keyPressEvent(QKeyEvent* event) {
    // Alt with a character key is an access key, never typed text (AltGr is not Alt).
    const Qt::KeyboardModifiers m = event->modifiers();
    if ((m & Qt::AltModifier) && !(m & Qt::ControlModifier) && !event->text().isEmpty() &&
        event->text().at(0).isPrint()) {
        event->ignore();
        return;
    }
    const Edit edit(*this);
    QsciScintilla::keyPressEvent(event);
}

void DocumentBox::inputMethodEvent(QInputMethodEvent* event) {
    const Edit edit(*this);
    QsciScintilla::inputMethodEvent(event);
}

void DocumentBox::mousePressEvent(QMouseEvent* event) {
    const Edit edit(*this);
    QsciScintilla::mousePressEvent(event);
}

void DocumentBox::mouseReleaseEvent(QMouseEvent* event) {
    const Edit edit(*this);
    QsciScintilla::mouseReleaseEvent(event);
}

void DocumentBox::contextMenuEvent(QContextMenuEvent* event) {
    // The application key opens the program's Edit menu instead (the keyboard dispatcher).
    if (event->reason() == QContextMenuEvent::Keyboard) {
        event->accept();
        return;
    }
    if (onContextMenu && onContextMenu(event->globalPos())) {
        event->accept();
        return;
    }
    const Edit edit(*this);
    QsciScintilla::contextMenuEvent(event);
}

void DocumentBox::undo() {
    const Edit edit(*this);
    QsciScintilla::undo();
}

void DocumentBox::redo() {
    const Edit edit(*this);
    QsciScintilla::redo();
}

void DocumentBox::cut() {
    const Edit edit(*this);
    QsciScintilla::cut();
}

void DocumentBox::paste() {
    const Edit edit(*this);
    QsciScintilla::paste();
}

void DocumentBox::clear() {
    const Edit edit(*this);
    QsciScintilla::clear();
}

void DocumentBox::removeSelectedText() {
    const Edit edit(*this);
    QsciScintilla::removeSelectedText();
}

void DocumentBox::focusInEvent(QFocusEvent* event) {
    QsciScintilla::focusInEvent(event);
    // The focus coming back with the whole window is no move inside the program.
    if (onGotFocus && event->reason() != Qt::ActiveWindowFocusReason) {
        onGotFocus();
    }
}

void DocumentBox::changeEvent(QEvent* event) {
    QsciScintilla::changeEvent(event);
    if (event->type() == QEvent::PaletteChange) {
        applyStyle();
    }
}

void DocumentBox::dragEnterEvent(QDragEnterEvent* event) {
    if (event->mimeData()->hasUrls()) {
        event->ignore();
        return;
    }
    QsciScintilla::dragEnterEvent(event);
}

void DocumentBox::dragMoveEvent(QDragMoveEvent* event) {
    if (event->mimeData()->hasUrls()) {
        event->ignore();
        return;
    }
    QsciScintilla::dragMoveEvent(event);
}

void DocumentBox::dropEvent(QDropEvent* event) {
    if (event->mimeData()->hasUrls()) {
        event->ignore();
        return;
    }
    const Edit edit(*this);
    QsciScintilla::dropEvent(event);
}
