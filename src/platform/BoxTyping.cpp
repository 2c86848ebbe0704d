// QScintilla's messages for the typing aids.
#include "platform/BoxTyping.h"

#include "platform/DocumentBox.h"

namespace {
using Base = QsciScintillaBase;

long sci(const DocumentBox& box, unsigned int message, unsigned long wParam = 0, long lParam = 0) {
    return box.SendScintilla(message, wParam, lParam);
}
} // namespace

namespace BoxTyping {

void watchTypedCharacters(DocumentBox& box, QObject* context, std::function<void(char32_t)> typed) {
    QObject::connect(&box, &QsciScintillaBase::SCN_CHARADDED, context,
                     [typed = std::move(typed)](int c) { typed(char32_t(c)); });
}

// The first setting permits several selections; without the second, typing would reach only the
// main one.
void allowSeveralCarets(DocumentBox& box) {
    sci(box, Base::SCI_SETMULTIPLESELECTION, 1);
    sci(box, Base::SCI_SETADDITIONALSELECTIONTYPING, 1);
}

int caretCount(const DocumentBox& box) {
    return int(sci(box, Base::SCI_GETSELECTIONS));
}

void keepOneCaret(DocumentBox& box) {
    // A rectangle within a single line counts as one selection but is still rectangular, so the
    // count alone would miss it.
    if (caretCount(box) <= 1 && !sci(box, Base::SCI_SELECTIONISRECTANGLE)) return;
    const long main = sci(box, Base::SCI_GETMAINSELECTION);
    const long caret = sci(box, Base::SCI_GETSELECTIONNCARET, static_cast<unsigned long>(main));
    const long anchor = sci(box, Base::SCI_GETSELECTIONNANCHOR, static_cast<unsigned long>(main));
    // This message drops every other selection, so the main one's ends are read beforehand. It
    // takes the caret first, then the anchor, which keeps the selection's direction.
    sci(box, Base::SCI_SETSELECTION, static_cast<unsigned long>(caret), anchor);
}

// Any list already open is closed first, so an empty words leaves none on screen.
void showCompletionList(DocumentBox& box, const QString& prefix, const QStringList& words) {
    closeCompletionList(box);
    if (words.isEmpty()) return;
    sci(box, Base::SCI_AUTOCSETIGNORECASE, 1);
    sci(box, Base::SCI_AUTOCSETCASEINSENSITIVEBEHAVIOUR,
        Base::SC_CASEINSENSITIVEBEHAVIOUR_IGNORECASE);
    // Scintilla sorts the list itself, so callers may pass the words in any order.
    sci(box, Base::SCI_AUTOCSETORDER, Base::SC_ORDER_PERFORMSORT);
    // Must match the character the words are joined with below; a word may then contain spaces,
    // Scintilla's default separator.
    sci(box, Base::SCI_AUTOCSETSEPARATOR, '\n');
    sci(box, Base::SCI_AUTOCSETMAXHEIGHT, 10);
    sci(box, Base::SCI_AUTOCSETAUTOHIDE, 1);
    // A single match is still listed instead of being inserted unasked.
    sci(box, Base::SCI_AUTOCSETCHOOSESINGLE, 0);
    const QByteArray list = words.join(QLatin1Char('\n')).toUtf8();
    // Scintilla wants the prefix's length in bytes, not characters: "é" counts 2. A wrong count
    // would replace the wrong stretch of text before the caret.
    box.SendScintilla(Base::SCI_AUTOCSHOW, static_cast<unsigned long>(prefix.toUtf8().size()),
                      list.constData());
}

bool isCompletionListShown(const DocumentBox& box) {
    return sci(box, Base::SCI_AUTOCACTIVE) != 0;
}

void closeCompletionList(DocumentBox& box) {
    // With no list open nothing is sent, so showCompletionList can call this unconditionally.
    if (isCompletionListShown(box)) sci(box, Base::SCI_AUTOCCANCEL);
}

} // namespace BoxTyping
