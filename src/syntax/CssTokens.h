// The words of a style sheet by kind, for colouring the CSS inside an HTML page's style
// elements, which the HTML lexer leaves plain.
#pragma once

#include <QByteArrayView>
#include <QList>

enum class CssKind { Selector, Property, Value, Comment, String, AtRule, Important };

struct CssToken {
    qsizetype start;
    qsizetype length;
    CssKind kind;
    bool operator==(const CssToken&) const = default;
};

// The tokens of css in order; what is not a token (blanks, braces, colons, semicolons) stays
// plain. A sheet cut off anywhere still gives tokens up to the cut.
QList<CssToken> cssTokens(QByteArrayView css);
