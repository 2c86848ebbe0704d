// Tag matching over bytes: nesting of same-named elements is counted, comments, CDATA and
// processing instructions are skipped, quoted attribute values may hold "<" and ">".
#include "syntax/TagMatching.h"

#include <QByteArray>
#include <QLatin1StringView>
#include <algorithm>
#include <cstring>

namespace {

// How far back from the caret the "<" of the tag under it may be.
constexpr qsizetype kTagReach = 16 * 1024;

const char* const kVoidElements[] = {"area",  "base", "br",   "col",   "embed",  "hr",    "img",
                                     "input", "link", "meta", "param", "source", "track", "wbr"};

bool isNameStart(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}
bool isNameChar(char c) {
    return isNameStart(c) || (c >= '0' && c <= '9') || c == '-' || c == '.' || c == ':';
}

struct Tag {
    qsizetype start = -1; // its "<"
    qsizetype end = -1;   // just after its ">"
    qsizetype nameStart = -1;
    qsizetype nameLength = 0;
    bool closing = false;
    bool selfClosing = false;
    bool cut = false; // the text ends inside it
    bool valid() const { return nameLength > 0 && end > start; }
};

constexpr qsizetype kTextEnded = -1;
constexpr qsizetype kNoTag = -2;

// The ">" that ends a tag whose attributes begin at from; kTextEnded when the text ends first,
// kNoTag at a "<" outside quotes.
qsizetype tagEnd(QByteArrayView text, qsizetype from) {
    char quote = 0;
    for (qsizetype i = from; i < text.size(); ++i) {
        const char c = text[i];
        if (quote) {
            if (c == quote) quote = 0;
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == '>') {
            return i;
        } else if (c == '<') {
            return kNoTag;
        }
    }
    return kTextEnded;
}

// The tag whose "<" is at start; invalid when none starts there (or the text ends in it).
Tag tagAt(QByteArrayView text, qsizetype start) {
    Tag tag;
    qsizetype p = start + 1;
    if (p < text.size() && text[p] == '/') {
        tag.closing = true;
        ++p;
    }
    if (p >= text.size() || !isNameStart(text[p])) return tag;
    const qsizetype name = p;
    while (p < text.size() && isNameChar(text[p]))
        ++p;
    const qsizetype gt = tagEnd(text, p);
    tag.cut = gt == kTextEnded;
    if (gt < 0) return tag;
    tag.start = start;
    tag.end = gt + 1;
    tag.nameStart = name;
    tag.nameLength = p - name;
    tag.selfClosing = text[gt - 1] == '/';
    return tag;
}

QByteArrayView nameOf(QByteArrayView text, const Tag& tag) {
    return text.sliced(tag.nameStart, tag.nameLength);
}

bool sameName(QByteArrayView a, QByteArrayView b, bool html) {
    if (a.size() != b.size()) return false;
    if (!html) return a == b;
    return QLatin1StringView(a).compare(QLatin1StringView(b), Qt::CaseInsensitive) == 0;
}

bool isVoidElement(QByteArrayView name) {
    return std::any_of(std::begin(kVoidElements), std::end(kVoidElements),
                       [&](const char* v) { return sameName(name, QByteArrayView(v), true); });
}

bool isRawText(QByteArrayView name) {
    return sameName(name, "script", true) || sameName(name, "style", true);
}

qsizetype indexOf(QByteArrayView text, QByteArrayView what, qsizetype from, bool anyCase) {
    if (!anyCase) return text.indexOf(what, from);
    const QLatin1StringView haystack(text);
    return haystack.indexOf(QLatin1StringView(what), from, Qt::CaseInsensitive);
}

// Where a markup declaration, comment, CDATA section or processing instruction starting at i
// ends (just after it); i itself when none starts there; -1 when the text ends in it.
qsizetype skipNonTag(QByteArrayView text, qsizetype i) {
    const QByteArrayView rest = text.sliced(i);
    const auto past = [&](QByteArrayView close) {
        const qsizetype at = text.indexOf(close, i + 2);
        return at < 0 ? -1 : at + close.size();
    };
    if (rest.startsWith("<!--")) return past("-->");
    if (rest.startsWith("<![CDATA[")) return past("]]>");
    if (rest.startsWith("<!") || rest.startsWith("<?")) return past(">");
    return i;
}

// The tag under the caret, if the caret is in one.
Tag tagUnderCaret(QByteArrayView text, qsizetype caret) {
    qsizetype lt = -1;
    if (caret < text.size() && text[caret] == '<') {
        lt = caret;
    } else {
        const qsizetype limit = std::max<qsizetype>(0, caret - kTagReach);
        bool afterEnd = caret > 0 && text[caret - 1] == '>';
        for (qsizetype i = caret - 1 - (afterEnd ? 1 : 0); i >= limit; --i) {
            if (text[i] == '<') {
                lt = i;
                break;
            }
            if (text[i] == '>' && !afterEnd) return {};
        }
    }
    if (lt < 0) return {};
    // Inside a comment nothing is a tag.
    if (text.first(lt).lastIndexOf("<!--") > text.first(lt).lastIndexOf("-->")) return {};
    const Tag tag = tagAt(text, lt);
    return tag.valid() && caret <= tag.end ? tag : Tag{};
}

TagMatch forward(QByteArrayView text, const Tag& here, bool html, TagMatch match) {
    const QByteArrayView name = nameOf(text, here);
    int depth = 0;
    qsizetype i = here.end;
    while (true) {
        i = text.indexOf('<', i);
        if (i < 0) break;
        if (const qsizetype past = skipNonTag(text, i); past != i) {
            if (past < 0) break;
            i = past;
            continue;
        }
        const Tag tag = tagAt(text, i);
        if (!tag.valid()) {
            if (tag.cut) break;
            ++i;
            continue;
        }
        const QByteArrayView other = nameOf(text, tag);
        if (sameName(other, name, html)) {
            if (tag.closing) {
                if (depth == 0) {
                    match.partnerStart = tag.nameStart;
                    match.partnerLength = tag.nameLength;
                    return match;
                }
                --depth;
            } else if (!tag.selfClosing) {
                ++depth;
            }
        } else if (html && !tag.closing && !tag.selfClosing && isRawText(other)) {
            // Script and style contents are not markup: on to their end tag.
            const QByteArray close = "</" + other.toByteArray();
            const qsizetype at = indexOf(text, close, tag.end, true);
            if (at < 0) break;
            i = at;
            continue;
        }
        i = tag.end;
    }
    match.reachedEdge = true;
    return match;
}

TagMatch backward(QByteArrayView text, const Tag& here, bool html, TagMatch match) {
    const QByteArrayView name = nameOf(text, here);
    int depth = 0;
    for (qsizetype i = here.start - 1; i >= 0; --i) {
        const char c = text[i];
        if (c == '>' && i >= 2 &&
            (text.sliced(i - 2, 3) == "-->" || text.sliced(i - 2, 3) == "]]>")) {
            const bool comment = text[i - 1] == '-';
            const qsizetype open = text.first(i - 2).lastIndexOf(comment ? "<!--" : "<![CDATA[");
            if (open < 0) break;
            i = open;
            continue;
        }
        if (c != '<') continue;
        const Tag tag = tagAt(text.first(here.start), i);
        if (!tag.valid()) continue;
        const QByteArrayView other = nameOf(text, tag);
        if (sameName(other, name, html)) {
            if (tag.closing) {
                ++depth;
            } else if (!tag.selfClosing) {
                if (depth == 0) {
                    match.partnerStart = tag.nameStart;
                    match.partnerLength = tag.nameLength;
                    return match;
                }
                --depth;
            }
        } else if (html && tag.closing && isRawText(other)) {
            // Back over the script or style element's contents to its start tag.
            const QByteArray open = "<" + other.toByteArray();
            const QLatin1StringView before(text.first(i));
            const qsizetype at =
                before.lastIndexOf(QLatin1StringView(open), -1, Qt::CaseInsensitive);
            if (at < 0) break;
            i = at;
        }
    }
    match.reachedEdge = true;
    return match;
}

} // namespace

TagMatch matchTag(QByteArrayView text, qsizetype caret, bool html) {
    TagMatch match;
    if (caret < 0 || caret > text.size()) return match;
    const Tag here = tagUnderCaret(text, caret);
    if (!here.valid() || here.selfClosing) return match;
    if (html && isVoidElement(nameOf(text, here))) return match;
    match.inTag = true;
    match.nameStart = here.nameStart;
    match.nameLength = here.nameLength;
    return here.closing ? backward(text, here, html, match) : forward(text, here, html, match);
}
