// The place comes from the markup context before the caret; CSS places from the last
// punctuation before the word.
#include "editing/Completion.h"

#include "html/MarkupContext.h"

#include <QSet>

#include <algorithm>

namespace {

using namespace Completion;

// How far back a CSS property name's place is looked for.
constexpr qsizetype kCssLookBack = 4096;

bool isWordCharacter(QChar c) {
    return c.isLetterOrNumber() || c == u'_' || c == u'-';
}

bool startsWord(QChar c) {
    return c.isLetter() || c == u'_';
}

QStringView trailingWord(QStringView text) {
    qsizetype start = text.size();
    while (start > 0 && isWordCharacter(text[start - 1]))
        --start;
    return text.mid(start);
}

// Whether the end of css is where a declaration's property name goes. inBlock: the text
// starts inside a declaration block (a style attribute) rather than before a selector.
bool atPropertyName(QStringView css, bool inBlock) {
    const qsizetype stop = std::max<qsizetype>(0, css.size() - kCssLookBack);
    for (qsizetype i = css.size() - 1; i >= stop; --i) {
        const QChar c = css[i];
        if (c == u'{' || c == u';') return true;
        if (c == u':' || c == u'}') return false;
    }
    return stop == 0 && inBlock;
}

bool isPropertyPrefix(QStringView word) {
    for (QChar c : word)
        if (!c.isLetter() && c != u'-') return false;
    return true;
}

Request words(QStringView word, QChar typed) {
    if (!typed.isNull() && (word.size() != kWordPrefixWhileTyping || word.back() != typed))
        return {};
    if (!word.isEmpty() && !startsWord(word.front())) return {};
    return {Kind::Words, word.toString(), {}, {}};
}

// A CSS property when css ends where one goes, otherwise the words.
Request cssOrWords(QStringView css, bool inBlock, QStringView word, QChar typed) {
    const QStringView name = trailingWord(css);
    if (!atPropertyName(css.chopped(name.size()), inBlock) || !isPropertyPrefix(name))
        return words(word, typed);
    if (!typed.isNull() && !(name.size() == 1 && name.back() == typed)) return {};
    return {Kind::CssProperties, name.toString(), {}, {}};
}

Request markupRequest(QStringView before, QStringView word, QChar typed) {
    const MarkupContext c = markupContextAt(before, true);
    const bool asked = typed.isNull();
    switch (c.place) {
    case MarkupPlace::TagName:
        if (asked || (typed == u'<' && c.element.isEmpty()))
            return {Kind::Elements, c.element, {}, {}};
        return {};
    case MarkupPlace::InTag:
        if (asked || (typed == u' ' && c.attribute.isEmpty()))
            return {Kind::Attributes, c.attribute, c.element, c.tagAttributes};
        return {};
    case MarkupPlace::EndTag:
        return {};
    case MarkupPlace::AttributeValue:
        if (c.attribute.compare(u"style", Qt::CaseInsensitive) == 0)
            return cssOrWords(before.mid(c.contentStart), true, word, typed);
        break;
    case MarkupPlace::RawText:
        if (c.element == u"style")
            return cssOrWords(before.mid(c.contentStart), false, word, typed);
        break;
    default:
        break;
    }
    return words(word, typed);
}

} // namespace

namespace Completion {

Request requestAt(QStringView before, Vocabulary vocabulary, QChar typed) {
    const QStringView word = trailingWord(before);
    switch (vocabulary) {
    case Vocabulary::Markup:
        return markupRequest(before, word, typed);
    case Vocabulary::Css:
        return cssOrWords(before, false, word, typed);
    case Vocabulary::WordsOnly:
        break;
    }
    return words(word, typed);
}

QStringList wordsOf(QStringView text, qsizetype caret, QStringView prefix, int limit) {
    QSet<QStringView> seen;
    QStringList found;
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n) {
        if (!isWordCharacter(text[i])) {
            ++i;
            continue;
        }
        const qsizetype start = i;
        while (i < n && isWordCharacter(text[i]))
            ++i;
        if (start <= caret && caret <= i) continue; // the word being typed
        qsizetype end = i;
        while (end > start && text[end - 1] == u'-')
            --end;
        const QStringView word = text.mid(start, end - start);
        if (word.size() <= prefix.size() || !startsWord(word.front())) continue;
        if (!word.startsWith(prefix, Qt::CaseInsensitive) || seen.contains(word)) continue;
        seen.insert(word);
        found.append(word.toString());
    }
    // Case only breaks ties, so the order never depends on where a word was found.
    std::sort(found.begin(), found.end(), [](const QString& a, const QString& b) {
        const int order = a.compare(b, Qt::CaseInsensitive);
        return order != 0 ? order < 0 : a < b;
    });
    if (found.size() > limit) found.resize(limit);
    return found;
}

QStringList startingWith(const QStringList& words, QStringView prefix) {
    QStringList found;
    for (const QString& word : words)
        if (word.size() > prefix.size() && word.startsWith(prefix, Qt::CaseInsensitive))
            found.append(word);
    return found;
}

} // namespace Completion
