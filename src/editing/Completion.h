// What completion offers at the caret: element names after "<", the element's attributes in a
// start tag, CSS properties in style, otherwise the words of the text around the caret. Text
// in, words out; the box's side is in TypingAids.
#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

namespace Completion {

enum class Kind { None, Elements, Attributes, CssProperties, Words };
// Which vocabulary the document's language has besides its words.
enum class Vocabulary { Markup, Css, WordsOnly };

struct Request {
    Kind kind = Kind::None;
    QString prefix;      // the start of the word before the caret, which the chosen word replaces
    QString element;     // Attributes: the tag's element
    QStringList written; // Attributes: those the tag already has, not offered again
};

// How many characters a word has when completion offers its list while typing.
inline constexpr int kWordPrefixWhileTyping = 3;

// What to offer for before, the text up to the caret. typed: the character just typed, when
// the list is to come while typing, which happens only at a "<", a blank in a start tag, a
// CSS property's first letter and a word's kWordPrefixWhileTyping-th character; null for
// Ctrl+Space, which always offers what fits the place.
Request requestAt(QStringView before, Vocabulary vocabulary, QChar typed);

// The words of text that begin with prefix, ignoring case, without the word that spans
// caret (an index into text) and without prefix itself; unique and sorted, at most limit.
QStringList wordsOf(QStringView text, qsizetype caret, QStringView prefix, int limit = 1000);

// The words of the vocabulary that begin with prefix, ignoring case, prefix itself left out.
QStringList startingWith(const QStringList& words, QStringView prefix);

} // namespace Completion
