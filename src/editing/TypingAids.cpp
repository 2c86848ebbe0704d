// The aids read a bounded stretch of text around the caret, so that a keystroke costs the
// same in a large document as in a small one.
#include "editing/TypingAids.h"

#include "editing/Completion.h"
#include "html/TagCloser.h"
#include "platform/BoxTyping.h"
#include "platform/DocumentBox.h"
#include "syntax/CompletionWords.h"

#include <QKeyEvent>

namespace {

// How much text before the caret tells the markup context, and how much after it an end tag
// that is already there is looked for.
constexpr int kContextBefore = 64 * 1024;
constexpr int kContextAfter = 16 * 1024;
// How far on each side of the caret the words of the document are gathered.
constexpr int kWordsAround = 32 * 1024;

bool closesTags(Language language) {
    return language == Language::Html || language == Language::Php || language == Language::Xml;
}

Completion::Vocabulary vocabularyOf(Language language) {
    switch (language) {
    case Language::Html:
    case Language::Php:
        return Completion::Vocabulary::Markup;
    case Language::Css:
        return Completion::Vocabulary::Css;
    default:
        return Completion::Vocabulary::WordsOnly;
    }
}

} // namespace

TypingAids& TypingAids::of(DocumentBox& box) {
    if (auto* aids = box.findChild<TypingAids*>(QString(), Qt::FindDirectChildrenOnly))
        return *aids;
    return *new TypingAids(box);
}

TypingAids::TypingAids(DocumentBox& box) : QObject(&box), m_box(box) {
    BoxTyping::allowSeveralCarets(box);
    BoxTyping::watchTypedCharacters(box, this, [this](char32_t c) { typed(c); });
    box.installEventFilter(this);
}

void TypingAids::apply(Language language, const TypingAidOptions& options) {
    m_language = language;
    m_options = options;
}

bool TypingAids::eventFilter(QObject* watched, QEvent* event) {
    if (watched != &m_box || event->type() != QEvent::KeyPress) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    const Qt::KeyboardModifiers modifiers =
        key->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    if (key->key() == Qt::Key_Space && modifiers == Qt::ControlModifier) {
        complete();
        return true;
    }
    // Escape closes a shown list first (the box's own), then goes back to one caret.
    if (key->key() == Qt::Key_Escape && modifiers == Qt::NoModifier &&
        !BoxTyping::isCompletionListShown(m_box) && BoxTyping::caretCount(m_box) > 1) {
        BoxTyping::keepOneCaret(m_box);
        return true;
    }
    return false;
}

QString TypingAids::textBefore(int caret, int length) const {
    const int start = std::max(0, caret - length);
    return m_box.textRange(start, caret - start);
}

QString TypingAids::textAfter(int caret, int length) const {
    return m_box.textRange(caret, length);
}

void TypingAids::typed(char32_t c) {
    // With several carets the typing happens at each of them; the aids keep out of it.
    if (BoxTyping::caretCount(m_box) != 1 || c > 0xffff) return;
    const QChar typed{char16_t(c)};
    if (m_options.closeTags && closesTags(m_language) && (typed == u'>' || typed == u'/') &&
        closeTag(typed))
        return;
    if (m_options.completeWhileTyping) offerCompletion(typed);
}

bool TypingAids::closeTag(QChar typed) {
    const int caret = m_box.selStart();
    const QString before = textBefore(caret, kContextBefore);
    const bool html = m_language != Language::Xml;
    if (typed == u'>') {
        const QString endTag = TagCloser::endTagFor(before, textAfter(caret, kContextAfter), html);
        if (endTag.isEmpty()) return false;
        BoxTyping::closeCompletionList(m_box);
        m_box.setSelText(endTag);
        m_box.setSelStart(caret);
        return true;
    }
    const QString rest = TagCloser::endTagCompletion(before, textAfter(caret, 1), html);
    if (rest.isEmpty()) return false;
    BoxTyping::closeCompletionList(m_box);
    m_box.setSelText(rest);
    return true;
}

void TypingAids::complete() {
    if (BoxTyping::caretCount(m_box) != 1) return;
    offerCompletion(QChar());
}

void TypingAids::offerCompletion(QChar typed) {
    // A shown list narrows itself as a word goes on; any other character ends it (the box
    // sees the character after this), and may start another list.
    if (!typed.isNull() && BoxTyping::isCompletionListShown(m_box)) {
        if (typed.isLetterOrNumber() || typed == u'_' || typed == u'-') return;
        BoxTyping::closeCompletionList(m_box);
    }
    const int caret = m_box.selStart() + m_box.selLength();
    const QString before = textBefore(caret, kContextBefore);
    const Completion::Request request =
        Completion::requestAt(before, vocabularyOf(m_language), typed);
    QStringList words;
    switch (request.kind) {
    case Completion::Kind::None:
        return;
    case Completion::Kind::Elements:
        words = Completion::startingWith(CompletionWords::elementNames(), request.prefix);
        break;
    case Completion::Kind::Attributes:
        words = Completion::startingWith(CompletionWords::attributesOf(request.element),
                                         request.prefix);
        for (const QString& written : request.written)
            words.removeAll(written.toLower());
        break;
    case Completion::Kind::CssProperties:
        words = Completion::startingWith(CompletionWords::cssProperties(), request.prefix);
        break;
    case Completion::Kind::Words: {
        const QStringView near = QStringView(before).right(kWordsAround);
        const QString text = near.toString() + textAfter(caret, kWordsAround);
        words = Completion::wordsOf(text, near.size(), request.prefix);
        break;
    }
    }
    if (words.isEmpty()) return;
    // Ctrl+Space over a selection replaces nothing: the list comes at the selection's end.
    if (m_box.selLength() > 0) m_box.setSelStart(caret);
    BoxTyping::showCompletionList(m_box, request.prefix, words);
}
