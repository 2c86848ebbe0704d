// The start or end tag that belongs to the tag under the caret, found in a stretch of text.
#pragma once

#include <QByteArrayView>

struct TagMatch {
    // The caret is in a start or end tag that has a partner somewhere: not in a comment, a
    // self-closing tag, or an HTML element without an end tag (br, img...).
    bool inTag = false;
    // The search for the partner reached the end of the text given before finding it.
    bool reachedEdge = false;
    // The names of the tag under the caret and of its partner (partnerStart -1: none found).
    qsizetype nameStart = -1;
    qsizetype nameLength = 0;
    qsizetype partnerStart = -1;
    qsizetype partnerLength = 0;

    bool found() const { return partnerStart >= 0; }
};

// The caret is a position in text, from just before a tag's "<" to just after its ">".
// html: names compare in any case, elements without end tags have no partner, and the
// contents of script and style elements are not markup.
TagMatch matchTag(QByteArrayView text, qsizetype caret, bool html);
