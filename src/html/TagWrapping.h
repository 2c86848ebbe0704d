// The text-building core of the HTML commands: wrapping text in tags, line-break handling,
// whitespace and quote trimming, and token escaping. Pure functions over QString.
#pragma once

#include <QString>

// Line-break flags of the wrap operations; they combine by addition.
enum WrapFlag : int {
    BreakBeforeStart = 1,
    BreakAfterStart = 2,
    BreakBeforeEnd = 4,
    BreakAfterEnd = 8,
    // Adds no break; any non-zero value only makes wrapInline drop the outer whitespace.
    DropOuterSpace = 16,
};

// startTag is open (no ">"); attributes each carry their leading space. Whitespace around the
// text moves outside the element (flags 0) or is dropped (any flag); trailing breaks follow it.
QString wrapInline(QString startTag, QString endTag, QString text, int flags,
                   const QString& attributes);

// Wraps every non-blank line, dropping list markers; each end tag is followed by CRLF.
QString wrapLines(QString text, QString startTag, QString endTag, int flags,
                  const QString& attributes);

// Wraps lines alternately in the first and the second pair, by line index.
QString wrapLinesAlternating(QString text, QString startTag1, const QString& endTag1,
                             QString startTag2, const QString& endTag2);

// Cuts the trailing line breaks off text (normalising the breaks left inside to CRLF) and
// returns them as that many CRLFs.
QString splitTrailingBreaks(QString& text);

int countTrailingLineFeeds(const QString& text);

QString crLfToLf(QString& text);
QString lfToCrLf(QString& text);

// Removes leading space/tab/CR/LF and trailing space/tab; sets leading or trailing to one
// space when it removed something there (never clears them).
void trimOuterWhitespace(QString& text, QString& leading, QString& trailing);

// Removes straight and curly quotes around a text, keeping the outer whitespace as one space.
void stripQuotes(QString& text);

// "&" to "&amp;", then "<" to "&lt;".
void escapeHtmlTokens(QString& text);
