// The bracket that matches another, found in a stretch of text.
#pragma once

#include <QByteArrayView>
#include <functional>

struct BraceMatch {
    qsizetype brace = -1;     // the bracket at the caret; -1: none
    qsizetype partner = -1;   // its partner; -1: none found
    bool reachedEdge = false; // the search ended with the text given, not with a mismatch
};

// The bracket ( ) [ ] { } just before the caret, else just after it, and its partner. counts
// says whether a bracket at a position takes part (one in a string or comment, say, may not).
BraceMatch matchBrace(QByteArrayView text, qsizetype caret,
                      const std::function<bool(qsizetype)>& counts = {});
