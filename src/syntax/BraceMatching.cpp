// Bracket matching over bytes, counting the nesting of the bracket's own kind.
#include "syntax/BraceMatching.h"

namespace {

// The partner of a bracket, and whether it is an opening one; 0 for no bracket.
char partnerOf(char c, bool* opening) {
    switch (c) {
    case '(':
        *opening = true;
        return ')';
    case '[':
        *opening = true;
        return ']';
    case '{':
        *opening = true;
        return '}';
    case ')':
        *opening = false;
        return '(';
    case ']':
        *opening = false;
        return '[';
    case '}':
        *opening = false;
        return '{';
    default:
        return 0;
    }
}

} // namespace

BraceMatch matchBrace(QByteArrayView text, qsizetype caret,
                      const std::function<bool(qsizetype)>& counts) {
    BraceMatch match;
    bool opening = false;
    // The byte before the caret is tried first, so with the caret at 1 in "()" the "(" at 0 is
    // taken and the ")" at 1 is not looked at.
    for (qsizetype at : {caret - 1, caret}) {
        if (at >= 0 && at < text.size() && partnerOf(text[at], &opening) &&
            (!counts || counts(at))) {
            match.brace = at;
            break;
        }
    }
    if (match.brace < 0) return match;
    const char self = text[match.brace];
    const char partner = partnerOf(self, &opening);
    const qsizetype step = opening ? 1 : -1;
    // Counts the brackets like the first one that still wait for their partner. From the "(" at 0
    // in "(a(b))", the one at 2 raises it to 1, the ")" at 4 brings it back to 0 and the ")" at 5
    // is the partner.
    int depth = 0;
    for (qsizetype i = match.brace + step; i >= 0 && i < text.size(); i += step) {
        const char c = text[i];
        // Other kinds are passed over, so in "([)" the bracket at 0 pairs with the one at 2.
        if (c != self && c != partner) continue;
        if (counts && !counts(i)) continue;
        if (c == self) {
            ++depth;
        } else if (depth == 0) {
            match.partner = i;
            return match;
        } else {
            --depth;
        }
    }
    match.reachedEdge = true;
    return match;
}
