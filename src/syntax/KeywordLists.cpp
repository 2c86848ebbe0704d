// Reading the keyword lists once, the first time a lexer asks.
#include "syntax/KeywordLists.h"

#include <QByteArray>
#include <QFile>
#include <QList>
#include <initializer_list>

namespace {

// The words of the named lists, comments left out, joined by single spaces.
QByteArray joinedWords(std::initializer_list<const char*> names) {
    QByteArrayList words;
    for (const char* name : names) {
        QFile file(QStringLiteral(":/keywords/") + QLatin1String(name));
        if (!file.open(QIODevice::ReadOnly)) continue;
        for (const QByteArray& line : file.readAll().split('\n')) {
            if (line.trimmed().startsWith('#')) continue;
            for (const QByteArray& word : line.simplified().split(' '))
                if (!word.isEmpty()) words.append(word.toLower());
        }
    }
    return words.join(' ');
}

} // namespace

namespace KeywordLists {

const char* html() {
    static const QByteArray words =
        joinedWords({"html-elements.txt", "html-attributes.txt", "svg.txt", "mathml.txt"});
    return words.constData();
}

const char* cssProperties() {
    static const QByteArray words = joinedWords({"css-properties.txt"});
    return words.constData();
}

const char* cssPseudoClasses() {
    static const QByteArray words = joinedWords({"css-pseudo-classes.txt"});
    return words.constData();
}

const char* cssPseudoElements() {
    static const QByteArray words = joinedWords({"css-pseudo-elements.txt"});
    return words.constData();
}

} // namespace KeywordLists
