// The context before the caret decides; for the end tag that may already be there, the tags
// after the caret are walked as far as the element they are in.
#include "html/TagCloser.h"

#include "html/MarkupContext.h"

#include <QStringList>

namespace {

// How many tags after the caret are looked at for an end tag that is already there.
constexpr int kTagsLookedAt = 2000;

QStringView nameAt(QStringView text, qsizetype from) {
    qsizetype end = from;
    while (end < text.size() && isNameCharacter(text[end]))
        ++end;
    return text.mid(from, end - from);
}

// Where the tag that starts at from ends (just after its ">", quotes respected), or -1.
qsizetype tagEnd(QStringView text, qsizetype from, bool* selfClosing) {
    QChar quote;
    QChar last;
    for (qsizetype i = from; i < text.size(); ++i) {
        const QChar c = text[i];
        if (!quote.isNull()) {
            if (c == quote) quote = QChar();
            continue;
        }
        if (c == u'"' || c == u'\'') {
            quote = c;
        } else if (c == u'>') {
            *selfClosing = last == u'/';
            return i + 1;
        }
        if (!c.isSpace()) last = c;
    }
    return -1;
}

// Whether the text after the caret already closes name before it closes anything around it.
// outer: the elements open around the new one; when the innermost of them is name too, an
// end tag that follows is taken to be the outer element's.
bool endTagFollows(const QString& name, const QStringList& outer, QStringView after, bool html) {
    const Qt::CaseSensitivity cs = html ? Qt::CaseInsensitive : Qt::CaseSensitive;
    QStringList open;
    qsizetype at = 0;
    for (int tags = 0; tags < kTagsLookedAt; ++tags) {
        at = after.indexOf(u'<', at);
        if (at < 0) return false;
        const QStringView rest = after.mid(at);
        if (rest.startsWith(u"<!--")) {
            const qsizetype close = after.indexOf(u"-->", at);
            if (close < 0) return false;
            at = close + 3;
            continue;
        }
        const bool end = rest.startsWith(u"</");
        const QStringView element = nameAt(after, at + (end ? 2 : 1));
        bool selfClosing = false;
        const qsizetype next = tagEnd(after, at + 1, &selfClosing);
        if (element.isEmpty() || next < 0) {
            ++at;
            continue;
        }
        at = next;
        if (!end) {
            if (!selfClosing && !(html && isVoidElement(element))) open.append(element.toString());
            continue;
        }
        if (!open.isEmpty() && open.last().compare(element, cs) == 0) {
            open.removeLast();
            continue;
        }
        if (!open.isEmpty()) continue; // an end tag of an element left open after the caret
        const bool outerIsSame = !outer.isEmpty() && outer.last().compare(name, cs) == 0;
        return element.compare(name, cs) == 0 && !outerIsSame;
    }
    return false;
}

} // namespace

namespace TagCloser {

QString endTagFor(QStringView before, QStringView after, bool html) {
    if (!before.endsWith(u'>')) return {};
    const MarkupContext context = markupContextAt(before, html);
    if (context.lastStartTagEnd != before.size() || !context.lastStartTagOpens) return {};
    QStringList outer = context.open;
    if (!outer.isEmpty()) outer.removeLast(); // the element the tag just opened
    if (endTagFollows(context.lastStartTag, outer, after, html)) return {};
    return QStringLiteral("</") + context.lastStartTag + QLatin1Char('>');
}

QString endTagCompletion(QStringView before, QStringView after, bool html) {
    if (!before.endsWith(u"</")) return {};
    const MarkupContext context = markupContextAt(before.chopped(2), html);
    if (context.place != MarkupPlace::Text || context.open.isEmpty()) return {};
    if (!after.isEmpty() && (isNameCharacter(after.front()) || after.front() == u'>')) return {};
    return context.open.last() + QLatin1Char('>');
}

} // namespace TagCloser
