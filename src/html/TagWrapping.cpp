// The tag-wrapping operations behind every HTML command.
#include "html/TagWrapping.h"

#include <QStringList>

namespace {

const QString kCrLf = QStringLiteral("\r\n");

// CR and LF count as blanks at the front only. At the back they stop the trim, so wrapInline has
// splitTrailingBreaks take them off first.
bool isLeadingSpace(QChar c) {
    return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n';
}

bool isTrailingSpace(QChar c) {
    return c == u' ' || c == u'\t';
}

bool isAsciiDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

// Runs after closeStartTag, so BreakAfterStart lands behind the ">". DropOuterSpace matches no
// test here and leaves both tags as they are.
void applyBreakFlags(int flags, QString& startTag, QString& endTag) {
    if (flags & BreakBeforeStart) startTag.prepend(kCrLf);
    if (flags & BreakAfterStart) startTag.append(kCrLf);
    if (flags & BreakBeforeEnd) endTag.prepend(kCrLf);
    if (flags & BreakAfterEnd) endTag.append(kCrLf);
}

// An empty start tag without attributes stays empty, so no stray ">" reaches the text.
void closeStartTag(QString& startTag, const QString& attributes) {
    if (!attributes.isEmpty()) startTag += attributes;
    if (!startTag.isEmpty()) startTag += u'>';
}

// Every run of line breaks, blank lines included, becomes one line boundary.
QStringList splitCollapsedLines(QString text) {
    // CRLF, LF and CR all end up as runs of CR. One replace does not look again at what it has put
    // in, so four CRs become two, then one, and the loop must repeat. A line holding only spaces
    // survives as an entry of its own, and a break at the very start gives an empty first entry.
    text.replace(u'\n', u'\r');
    while (text.contains(QLatin1String("\r\r")))
        text.replace(QLatin1String("\r\r"), QLatin1String("\r"));
    return text.split(u'\r');
}

// Expects a line already trimmed, because the marker is looked for at index 0. Three characters
// are the least that hold a marker, its blank and some text.
void removeListMarker(QString& line) {
    const int length = line.size();
    if (length < 3) return;
    static const QString bullets = QStringLiteral("\"\u2022\u00B7*\u00A2-#+'");
    const QChar first = line[0];
    const QChar second = line[1];
    if (bullets.contains(first)) {
        if (second == u'\t' || second == u' ' || second == u'-') line.remove(0, 2);
        return;
    }
    if (!isAsciiDigit(first)) return;
    // Numbered item: digits, then "." or ")" and a blank; "1.5 metres" keeps its number.
    int j = 0;
    // The bound keeps j + 1 inside the line for the two reads below. For "12. x" j stops at 2,
    // mark is ".", gap is the blank, and four characters go, leaving "x".
    while (j <= length - 3 && isAsciiDigit(line[j]))
        ++j;
    const QChar mark = line[j];
    const QChar gap = line[j + 1];
    if ((mark == u'.' || mark == u')') && (gap == u'\t' || gap == u' ')) line.remove(0, j + 2);
}

void stripRun(QString& text, QChar mark, bool atStart) {
    if (atStart) {
        int n = 0;
        while (n < text.size() && text[n] == mark)
            ++n;
        text.remove(0, n);
    } else {
        int n = text.size();
        while (n > 0 && text[n - 1] == mark)
            --n;
        text.truncate(n);
    }
}

} // namespace

QString crLfToLf(QString& text) {
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    return text;
}

// Expects bare LFs: a CRLF still in the text would become CR CR LF, so splitTrailingBreaks runs
// crLfToLf first.
QString lfToCrLf(QString& text) {
    text.replace(QLatin1String("\n"), QLatin1String("\r\n"));
    return text;
}

// A CR ends the count, so "a\r\n\r\n" gives 1 unless the text went through crLfToLf before.
int countTrailingLineFeeds(const QString& text) {
    int n = 0;
    while (n < text.size() && text[text.size() - 1 - n] == u'\n')
        ++n;
    return n;
}

// For "a\nb\r\n\n" the text becomes "a\r\nb" and two CRLFs are returned. Counting has to happen
// between the two conversions, while each break is a single LF.
QString splitTrailingBreaks(QString& text) {
    if (text.isEmpty()) return QString();
    crLfToLf(text);
    const int n = countTrailingLineFeeds(text);
    text.chop(n);
    lfToCrLf(text);
    return kCrLf.repeated(n);
}

// A text of blanks alone ends empty with one space in leading and none in trailing, so the space
// is not doubled when a caller joins the parts again.
void trimOuterWhitespace(QString& text, QString& leading, QString& trailing) {
    if (text.isEmpty()) return;
    int start = 0;
    while (start < text.size() && isLeadingSpace(text[start]))
        ++start;
    if (start > 0) {
        text.remove(0, start);
        leading = QStringLiteral(" ");
    }
    if (text.isEmpty()) return;
    int end = text.size();
    while (end > 0 && isTrailingSpace(text[end - 1]))
        --end;
    if (end < text.size()) {
        text.truncate(end);
        trailing = QStringLiteral(" ");
    }
}

// With "<b", "</b>", flags 0 and the text " word \r\n" the result is " <b>word</b> \r\n". The
// breaks are cut before the trim, which would otherwise stop at them and leave the blank before
// them inside the element. Flags drop the outer spaces but not these breaks.
QString wrapInline(QString startTag, QString endTag, QString text, int flags,
                   const QString& attributes) {
    closeStartTag(startTag, attributes);
    const QString breaks = splitTrailingBreaks(text);
    QString leading;
    QString trailing;
    trimOuterWhitespace(text, leading, trailing);
    if (flags != 0) {
        leading.clear();
        trailing.clear();
    }
    applyBreakFlags(flags, startTag, endTag);
    return leading + startTag + text + endTag + trailing + breaks;
}

QString wrapLines(QString text, QString startTag, QString endTag, int flags,
                  const QString& attributes) {
    // The CRLF after every line stands in for the selection's own trailing breaks.
    splitTrailingBreaks(text);
    const QStringList lines = splitCollapsedLines(text);
    closeStartTag(startTag, attributes);
    // Added before the flags are applied, so BreakAfterEnd puts a second CRLF behind each element,
    // which shows as a blank line.
    endTag += kCrLf;
    applyBreakFlags(flags, startTag, endTag);

    QString result;
    for (QString line : lines) {
        QString unused;
        // The marker test needs the first visible character at index 0. The same string serves for
        // both outputs since neither is read.
        trimOuterWhitespace(line, unused, unused);
        removeListMarker(line);
        if (line.isEmpty()) continue;
        // Takes the blanks that stood behind the marker, as in "-   item", where removeListMarker
        // cuts only the first two characters.
        trimOuterWhitespace(line, unused, unused);
        result += startTag + line + endTag;
    }
    return result;
}

// Unlike wrapLines, this keeps list markers and adds no line breaks: the results follow each other
// directly unless the tags passed in contain breaks.
QString wrapLinesAlternating(QString text, QString startTag1, const QString& endTag1,
                             QString startTag2, const QString& endTag2) {
    startTag1 += u'>';
    startTag2 += u'>';
    // On CRLF text this takes one LF at most; the CR left behind only yields an empty last entry,
    // which the loop skips.
    text.chop(countTrailingLineFeeds(text));
    const QStringList lines = splitCollapsedLines(text);

    QString result;
    for (int i = 0; i < lines.size(); ++i) {
        // A blank line still takes its turn, so the pairs follow the line index.
        QString line = lines[i];
        QString unused;
        trimOuterWhitespace(line, unused, unused);
        if (line.isEmpty()) continue;
        result += (i % 2 == 0) ? startTag1 + line + endTag1 : startTag2 + line + endTag2;
    }
    return result;
}

// Outer whitespace goes first so that the quotes stand at the very ends. The kinds are then tried
// in a fixed order, double before single: single quotes inside double ones are removed too, while
// double quotes inside single ones stay.
void stripQuotes(QString& text) {
    QString leading;
    QString trailing;
    trimOuterWhitespace(text, leading, trailing);

    const QChar straightDouble = u'"';
    if (text.startsWith(straightDouble)) stripRun(text, straightDouble, true);
    if (text.endsWith(straightDouble)) stripRun(text, straightDouble, false);

    if (text.startsWith(QChar(0x201C))) stripRun(text, QChar(0x201C), true);
    if (text.endsWith(QChar(0x201D))) stripRun(text, QChar(0x201D), false);

    // Closing single marks go only with an opening one, so "dogs'" keeps its apostrophe.
    if (text.startsWith(u'\'')) {
        stripRun(text, u'\'', true);
        stripRun(text, u'\'', false);
    }
    if (text.startsWith(QChar(0x2018))) {
        stripRun(text, QChar(0x2018), true);
        stripRun(text, QChar(0x2019), false);
    }
    text = leading + text + trailing;
}

// The ampersand must go first, or the one in a fresh "&lt;" would be escaped again. Entities
// already in the text are escaped like any other ampersand.
void escapeHtmlTokens(QString& text) {
    text.replace(u'&', QLatin1String("&amp;"));
    text.replace(u'<', QLatin1String("&lt;"));
}
