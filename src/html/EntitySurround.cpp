// Surround: quotes stripped, outer whitespace moved outside as one space, trailing line breaks
// after the closing text.
#include "html/EntitySurround.h"

#include "html/EntityEscape.h"

namespace {

// Until the shared wrapping operations are on main: the same rules, for the surround only.
QString splitTrailingBreaks(QString& text) {
    if (text.isEmpty())
        return QString();
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    qsizetype n = 0;
    while (n < text.size() && text.at(text.size() - 1 - n) == u'\n')
        ++n;
    text.chop(n);
    text.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    return QStringLiteral("\r\n").repeated(n);
}

void trimOuterWhitespace(QString& text, QString& leading, QString& trailing) {
    qsizetype first = 0;
    while (first < text.size() && QStringView(u" \t\r\n").contains(text.at(first)))
        ++first;
    if (first > 0) {
        text.remove(0, first);
        leading = QStringLiteral(" ");
    }
    if (text.isEmpty())
        return;
    qsizetype last = text.size();
    while (last > 0 && (text.at(last - 1) == u' ' || text.at(last - 1) == u'\t'))
        --last;
    if (last < text.size()) {
        text.truncate(last);
        trailing = QStringLiteral(" ");
    }
}

void removeRun(QString& text, QChar c, bool atStart) {
    if (atStart) {
        while (text.startsWith(c))
            text.remove(0, 1);
    } else {
        while (text.endsWith(c))
            text.chop(1);
    }
}

void stripQuotes(QString& text) {
    QString leading, trailing;
    trimOuterWhitespace(text, leading, trailing);
    if (text.startsWith(u'"'))
        removeRun(text, u'"', true);
    if (text.endsWith(u'"'))
        removeRun(text, u'"', false);
    if (text.startsWith(QChar(0x201C)))
        removeRun(text, QChar(0x201C), true);
    if (text.endsWith(QChar(0x201D)))
        removeRun(text, QChar(0x201D), false);
    if (text.startsWith(u'\'')) {
        removeRun(text, u'\'', true);
        removeRun(text, u'\'', false);
    }
    if (text.startsWith(QChar(0x2018))) {
        removeRun(text, QChar(0x2018), true);
        removeRun(text, QChar(0x2019), false);
    }
    text = leading + text + trailing;
}

} // namespace

QString SurroundSelection(int item, const QString& selection) {
    const SurroundTexts texts = SurroundTextsFor(item, selection.size());
    QString text = selection;
    stripQuotes(text);
    const QString breaks = splitTrailingBreaks(text);
    QString leading, trailing;
    trimOuterWhitespace(text, leading, trailing);
    return leading + texts.opening + text + texts.closing + trailing + breaks;
}
