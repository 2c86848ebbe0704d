// One pass over the text with a small state machine; the open elements as a stack.
#include "html/MarkupContext.h"

#include <QVarLengthArray>

#include <algorithm>
#include <iterator>

namespace {

// Elements that never have content, so no end tag is waited for. The order does not matter, as
// isVoidElement compares with each in turn.
constexpr QStringView kVoidElements[] = {
    u"area",  u"base",   u"br",    u"col",      u"embed",   u"hr",      u"img",
    u"input", u"link",   u"meta",  u"param",    u"source",  u"track",   u"wbr",
    u"frame", u"keygen", u"image", u"basefont", u"bgsound", u"isindex",
};

bool isNameStart(QChar c) {
    return c.isLetter() || c == u'_' || c == u':';
}

bool isNamed(QStringView name, QStringView what) {
    return name.size() == what.size() && name.compare(what, Qt::CaseInsensitive) == 0;
}

bool isBlank(QChar c) {
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\f';
}

// Names are kept as views into the text while it is read, so a tag costs no allocation.
class Scanner {
  public:
    // In HTML, end tags match in any case, void elements are never left open, and script and style
    // hold raw text; otherwise none of this applies.
    Scanner(QStringView text, bool html)
        : m_text(text), m_case(html ? Qt::CaseInsensitive : Qt::CaseSensitive), m_html(html) {}

    // Each step moves m_at forward or changes to a state that will, so the loop ends. Whatever
    // state is left when the text runs out is the answer. Nothing is reset, so a Scanner runs
    // once.
    MarkupContext run() {
        while (m_at < m_text.size())
            step();
        MarkupContext c;
        c.place = m_place;
        c.element = m_element.toString();
        // The tag may have been written in any case; lower case gives callers one spelling of
        // script and style.
        if (m_place == MarkupPlace::RawText) c.element = c.element.toLower();
        c.endTag = m_endTag;
        c.attribute = m_attribute.toString();
        // In other places the list may still hold the names of a tag already finished.
        if (m_place == MarkupPlace::InTag || m_place == MarkupPlace::AttributeValue) {
            for (QStringView name : m_tagAttributes)
                c.tagAttributes.append(name.toString());
        }
        c.contentStart = m_contentStart;
        c.open.reserve(m_open.size());
        for (QStringView name : m_open)
            c.open.append(name.toString());
        c.lastStartTagEnd = m_lastStartTagEnd;
        c.lastStartTag = m_lastStartTag.toString();
        c.lastStartTagOpens = m_lastStartTagOpens;
        return c;
    }

  private:
    void step() {
        switch (m_place) {
        case MarkupPlace::Text:
            return text();
        case MarkupPlace::TagName:
            return tagName();
        case MarkupPlace::InTag:
            return inTag();
        case MarkupPlace::AttributeValue:
            return attributeValue();
        case MarkupPlace::EndTag:
            // Whatever stands between the name and the closing bracket is passed over.
            if (m_text[m_at++] == u'>') closeElement();
            return;
        case MarkupPlace::Comment:
            return skipTo(u"-->");
        case MarkupPlace::Processing:
            return skipTo(u"?>");
        case MarkupPlace::Cdata:
            return skipTo(u"]]>");
        case MarkupPlace::Declaration:
            return skipTo(u">");
        case MarkupPlace::RawText:
            return rawText();
        }
    }

    void enter(MarkupPlace place, qsizetype skip) {
        m_place = place;
        m_at += skip;
    }

    // The name that runs from start to the read position.
    QStringView upToHere(qsizetype start) const { return m_text.mid(start, m_at - start); }

    void text() {
        const qsizetype open = m_text.indexOf(u'<', m_at);
        if (open < 0) {
            m_at = m_text.size();
            return;
        }
        m_at = open;
        const QStringView rest = m_text.mid(open);
        // Comment and CDATA openings also begin with "<!", so they are tested before the general
        // declaration.
        if (rest.startsWith(u"<!--")) return enter(MarkupPlace::Comment, 4);
        if (rest.startsWith(u"<![CDATA[")) return enter(MarkupPlace::Cdata, 9);
        if (rest.startsWith(u"<!")) return enter(MarkupPlace::Declaration, 2);
        if (rest.startsWith(u"<?")) return enter(MarkupPlace::Processing, 2);
        const bool end = rest.startsWith(u"</");
        const qsizetype nameAt = end ? 2 : 1;
        // A "<" at the very end counts as a tag just begun, with an empty name. In "a < b" a blank
        // follows, so it stays text.
        if (rest.size() == nameAt || isNameStart(rest[nameAt])) {
            m_endTag = end;
            m_element = {};
            m_attribute = {};
            m_pendingAttribute = {};
            m_afterEquals = false;
            m_lastMark = QChar();
            m_tagAttributes.clear();
            enter(MarkupPlace::TagName, nameAt);
            m_nameStart = m_at;
            return;
        }
        ++m_at; // a "<" that starts no tag is text
    }

    void tagName() {
        while (m_at < m_text.size() && isNameCharacter(m_text[m_at]))
            ++m_at;
        m_element = upToHere(m_nameStart);
        // A name that reaches the end of the text may be unfinished, so the place stays TagName.
        if (m_at < m_text.size()) m_place = m_endTag ? MarkupPlace::EndTag : MarkupPlace::InTag;
    }

    void inTag() {
        const QChar c = m_text[m_at];
        if (isBlank(c)) {
            // In href = "x" the name has to survive the blank before the "=", so it waits here
            // until the value takes it back.
            if (!m_attribute.isEmpty()) m_pendingAttribute = std::exchange(m_attribute, {});
            ++m_at;
            return;
        }
        if (c == u'>') {
            ++m_at;
            return finishStartTag(m_lastMark == u'/');
        }
        m_lastMark = c;
        if (c == u'=') {
            if (!m_attribute.isEmpty()) m_pendingAttribute = m_attribute;
            m_attribute = {};
            m_afterEquals = true;
            ++m_at;
            return;
        }
        if (m_afterEquals) {
            // A value, quoted or not, of the attribute before the "=".
            m_afterEquals = false;
            m_attribute = m_pendingAttribute;
            m_quote = (c == u'"' || c == u'\'') ? c : QChar();
            m_place = MarkupPlace::AttributeValue;
            // Stepping over the quote makes m_contentStart the first character of the value
            // itself.
            if (!m_quote.isNull()) ++m_at;
            m_contentStart = m_at;
            return;
        }
        if (isNameCharacter(c)) {
            const qsizetype start = m_at;
            while (m_at < m_text.size() && isNameCharacter(m_text[m_at]))
                ++m_at;
            m_attribute = upToHere(start);
            m_lastMark = m_text[m_at - 1];
            // A name cut off by the end of the text is reported as the current attribute but not
            // yet listed as one the tag has.
            if (m_at < m_text.size()) m_tagAttributes.append(m_attribute);
        } else {
            m_attribute = {};
            ++m_at;
        }
        m_pendingAttribute = {};
    }

    void attributeValue() {
        if (!m_quote.isNull()) {
            const qsizetype close = m_text.indexOf(m_quote, m_at);
            if (close < 0) {
                m_at = m_text.size();
                return;
            }
            m_at = close + 1;
        } else {
            // The blank or bracket that ends an unquoted value is not consumed; inTag reads it
            // next.
            const QChar c = m_text[m_at];
            if (!isBlank(c) && c != u'>') {
                ++m_at;
                return;
            }
        }
        m_place = MarkupPlace::InTag;
        m_attribute = {};
        m_pendingAttribute = {};
        // In href=/ followed by the closing bracket, m_lastMark was set to the slash as the value
        // began. Clearing it keeps the tag from counting as self-closing.
        m_lastMark = QChar();
    }

    void finishStartTag(bool selfClosing) {
        const QStringView name = m_element;
        m_place = MarkupPlace::Text;
        m_lastStartTagEnd = m_at;
        m_lastStartTag = name;
        // A void or self-closing tag is still recorded as the last start tag, but never goes on
        // the stack.
        m_lastStartTagOpens = !selfClosing && !(m_html && isVoidElement(name));
        if (!m_lastStartTagOpens) return;
        m_open.append(name);
        // The element is already on the stack here, so the end tag after the raw text finds it
        // there.
        if (m_html && (isNamed(name, u"script") || isNamed(name, u"style"))) {
            m_place = MarkupPlace::RawText;
            m_contentStart = m_at;
        }
    }

    // An end tag closes its element and whatever was left open inside it; one that closes
    // nothing open is ignored.
    void closeElement() {
        m_place = MarkupPlace::Text;
        for (qsizetype i = m_open.size() - 1; i >= 0; --i) {
            // Outside HTML the case must match too, so an end tag "a" does not close "A".
            if (m_open[i].size() == m_element.size() && m_open[i].compare(m_element, m_case) == 0) {
                m_open.resize(i);
                return;
            }
        }
    }

    void rawText() {
        // m_element is the script or style element whose end tag ends the text.
        qsizetype at = m_at;
        // Other end tags inside a script, such as one in a string, are passed over.
        while ((at = m_text.indexOf(u"</", at)) >= 0) {
            if (m_text.mid(at + 2).startsWith(m_element, Qt::CaseInsensitive)) break;
            at += 2;
        }
        if (at < 0) {
            m_at = m_text.size();
            return;
        }
        // The read position stays on the end tag, so that text() reads it as a tag and
        // closeElement() takes the element off the stack.
        m_at = at;
        m_place = MarkupPlace::Text;
    }

    void skipTo(QStringView end) {
        // Without the end mark the place is kept, so an unclosed comment reaches to the end of the
        // text.
        const qsizetype at = m_text.indexOf(end, m_at);
        if (at < 0) {
            m_at = m_text.size();
            return;
        }
        m_at = at + end.size();
        m_place = MarkupPlace::Text;
    }

    QStringView m_text;
    Qt::CaseSensitivity m_case;
    bool m_html;
    qsizetype m_at = 0;
    MarkupPlace m_place = MarkupPlace::Text;
    QStringView m_element;
    qsizetype m_nameStart = 0;
    bool m_endTag = false;
    QStringView m_attribute;
    QStringView m_pendingAttribute; // the name before a blank or "=", for the value after it
    bool m_afterEquals = false;
    QChar m_quote;
    QChar m_lastMark; // the last character in the tag that was not a blank
    // Start of the latest attribute value or raw text; later markup does not clear it, so it has
    // meaning only in those places.
    qsizetype m_contentStart = 0;
    // Innermost element last; allocates only when more than 32 are open.
    QVarLengthArray<QStringView, 32> m_open;
    QVarLengthArray<QStringView, 8> m_tagAttributes; // of the tag being read
    // Position just after the closing bracket, or -1 until a start tag is finished.
    qsizetype m_lastStartTagEnd = -1;
    QStringView m_lastStartTag;
    bool m_lastStartTagOpens = false;
};

} // namespace

// Describes the end of the text, so pass only what stands before the position of interest. The
// names are copied into the result, which may outlive the text.
MarkupContext markupContextAt(QStringView text, bool html) {
    return Scanner(text, html).run();
}

bool isVoidElement(QStringView name) {
    return std::any_of(std::begin(kVoidElements), std::end(kVoidElements), [name](QStringView v) {
        return v.size() == name.size() && name.compare(v, Qt::CaseInsensitive) == 0;
    });
}

// Also accepts digits, "-" and ".", which isNameStart refuses: h1 is a name, while "<1" begins no
// tag.
bool isNameCharacter(QChar c) {
    const char16_t u = c.unicode();
    if (u < 0x80) {
        return (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || (u >= u'0' && u <= u'9') ||
               u == u'-' || u == u'_' || u == u':' || u == u'.';
    }
    return c.isLetterOrNumber();
}
