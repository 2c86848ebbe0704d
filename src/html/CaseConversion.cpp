// Title case in two passes: words between spaces, then fields between tabs.
#include "html/CaseConversion.h"

#include <QStringList>

namespace {

// Length in UTF-16 units of the first character, so a letter outside the BMP stays whole.
qsizetype firstCharLength(const QString& s) {
    return s.size() > 1 && s.at(0).isHighSurrogate() && s.at(1).isLowSurrogate() ? 2 : 1;
}

qsizetype characterCount(const QString& s) {
    qsizetype n = 0;
    for (qsizetype i = 0; i < s.size(); ++i) {
        if (!(s.at(i).isLowSurrogate() && i > 0 && s.at(i - 1).isHighSurrogate())) ++n;
    }
    return n;
}

QString capitalise(const QString& word, bool lowerRest) {
    if (word.isEmpty()) return word;
    const qsizetype k = firstCharLength(word);
    const QString rest = word.mid(k);
    return word.left(k).toUpper() + (lowerRest ? rest.toLower() : rest);
}

// First and last pieces always get their capital; inner ones only when 4 or more characters
// long, while shorter inner ones take shortRule.
QString capitalisePieces(const QString& text, QChar separator, bool lowerRest,
                         QString (*shortRule)(const QString&)) {
    QStringList pieces = text.split(separator);
    const qsizetype last = pieces.size() - 1;
    for (qsizetype i = 0; i <= last; ++i) {
        QString& piece = pieces[i];
        if (i == 0 || i == last || characterCount(piece) >= 4)
            piece = capitalise(piece, lowerRest);
        else
            piece = shortRule(piece);
    }
    return pieces.join(separator);
}

QString lowerAll(const QString& s) {
    return s.toLower();
}
QString unchanged(const QString& s) {
    return s;
}

} // namespace

QString toTitleCase(const QString& text) {
    const QString words = capitalisePieces(text, u' ', true, lowerAll);
    // A tab sits inside a word of the first pass, so each field's first word is done here.
    return capitalisePieces(words, u'\t', false, unchanged);
}

QString convertCase(CaseConversion conversion, const QString& text) {
    switch (conversion) {
    case CaseConversion::Lower:
        return text.toLower();
    case CaseConversion::Upper:
        return text.toUpper();
    case CaseConversion::Title:
        return toTitleCase(text);
    }
    return text;
}
