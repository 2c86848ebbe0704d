// One pass over the text with a small state machine; the open elements as a stack.
#include "html/MarkupContext.h"

#include <algorithm>
#include <iterator>

namespace {

constexpr QStringView kVoidElements[] = {
    u"area",  u"base",   u"br",    u"col",      u"embed",   u"hr",      u"img",
    u"input", u"link",   u"meta",  u"param",    u"source",  u"track",   u"wbr",
    u"frame", u"keygen", u"image", u"basefont", u"bgsound", u"isindex",
};

bool isNameStart(QChar c) {
    return c.isLetter() || c == u'_' || c == u':';
}

bool isBlank(QChar c) {
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\f';
}

class Scanner {
  public:
    Scanner(QStringView text, bool html)
        : m_text(text), m_case(html ? Qt::CaseInsensitive : Qt::CaseSensitive), m_html(html) {}

    MarkupContext run() {
        while (m_at < m_text.size())
            step();
        return m_context;
    }

  private:
    void step() {
        switch (m_context.place) {
        case MarkupPlace::Text:
            return text();
        case MarkupPlace::TagName:
            return tagName();
        case MarkupPlace::InTag:
            return inTag();
        case MarkupPlace::AttributeValue:
            return attributeValue();
        case MarkupPlace::EndTag:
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
        m_context.place = place;
        m_at += skip;
    }

    void text() {
        const qsizetype open = m_text.indexOf(u'<', m_at);
        if (open < 0) {
            m_at = m_text.size();
            return;
        }
        m_at = open;
        const QStringView rest = m_text.mid(open);
        if (rest.startsWith(u"<!--")) return enter(MarkupPlace::Comment, 4);
        if (rest.startsWith(u"<![CDATA[")) return enter(MarkupPlace::Cdata, 9);
        if (rest.startsWith(u"<!")) return enter(MarkupPlace::Declaration, 2);
        if (rest.startsWith(u"<?")) return enter(MarkupPlace::Processing, 2);
        const bool end = rest.startsWith(u"</");
        const qsizetype nameAt = end ? 2 : 1;
        if (rest.size() == nameAt || isNameStart(rest[nameAt])) {
            m_context.element.clear();
            m_context.attribute.clear();
            m_context.endTag = end;
            m_pendingAttribute.clear();
            m_afterEquals = false;
            m_lastMark = QChar();
            return enter(MarkupPlace::TagName, nameAt);
        }
        ++m_at; // a "<" that starts no tag is text
    }

    void tagName() {
        const QChar c = m_text[m_at];
        if (isNameCharacter(c)) {
            m_context.element += c;
            ++m_at;
            return;
        }
        m_context.place = m_context.endTag ? MarkupPlace::EndTag : MarkupPlace::InTag;
    }

    void inTag() {
        const QChar c = m_text[m_at];
        if (isBlank(c)) {
            if (!m_context.attribute.isEmpty())
                m_pendingAttribute = std::exchange(m_context.attribute, QString());
            ++m_at;
            return;
        }
        if (c == u'>') {
            ++m_at;
            return finishStartTag(m_lastMark == u'/');
        }
        m_lastMark = c;
        if (c == u'=') {
            if (!m_context.attribute.isEmpty()) m_pendingAttribute = m_context.attribute;
            m_context.attribute.clear();
            m_afterEquals = true;
            ++m_at;
            return;
        }
        if (m_afterEquals && !isBlank(c)) {
            // A value, quoted or not, of the attribute before the "=".
            m_afterEquals = false;
            m_context.attribute = m_pendingAttribute;
            m_quote = (c == u'"' || c == u'\'') ? c : QChar();
            m_context.place = MarkupPlace::AttributeValue;
            if (!m_quote.isNull()) ++m_at;
            m_context.contentStart = m_at;
            return;
        }
        if (isNameCharacter(c)) {
            m_context.attribute += c;
        } else {
            m_context.attribute.clear();
        }
        m_pendingAttribute.clear();
        ++m_at;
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
            const QChar c = m_text[m_at];
            if (!isBlank(c) && c != u'>') {
                ++m_at;
                return;
            }
        }
        m_context.place = MarkupPlace::InTag;
        m_context.attribute.clear();
        m_pendingAttribute.clear();
        m_lastMark = QChar();
    }

    void finishStartTag(bool selfClosing) {
        const QString& name = m_context.element;
        m_context.place = MarkupPlace::Text;
        m_context.lastStartTagEnd = m_at;
        m_context.lastStartTag = name;
        m_context.lastStartTagOpens = !selfClosing && !(m_html && isVoidElement(name));
        if (!m_context.lastStartTagOpens) return;
        m_context.open.append(name);
        if (m_html &&
            (name.compare(u"script", m_case) == 0 || name.compare(u"style", m_case) == 0)) {
            m_context.place = MarkupPlace::RawText;
            m_context.element = name.toLower();
            m_context.contentStart = m_at;
        }
    }

    // An end tag closes its element and whatever was left open inside it; one that closes
    // nothing open is ignored.
    void closeElement() {
        m_context.place = MarkupPlace::Text;
        QStringList& open = m_context.open;
        for (qsizetype i = open.size() - 1; i >= 0; --i) {
            if (open[i].compare(m_context.element, m_case) == 0) {
                open.erase(open.begin() + i, open.end());
                return;
            }
        }
    }

    void rawText() {
        const QString end = QStringLiteral("</") + m_context.element;
        const qsizetype at = m_text.indexOf(end, m_at, Qt::CaseInsensitive);
        if (at < 0) {
            m_at = m_text.size();
            return;
        }
        m_at = at;
        m_context.place = MarkupPlace::Text;
    }

    void skipTo(QStringView end) {
        const qsizetype at = m_text.indexOf(end, m_at);
        if (at < 0) {
            m_at = m_text.size();
            return;
        }
        m_at = at + end.size();
        m_context.place = MarkupPlace::Text;
    }

    QStringView m_text;
    Qt::CaseSensitivity m_case;
    bool m_html;
    qsizetype m_at = 0;
    MarkupContext m_context;
    QString m_pendingAttribute; // the name before a blank or "=", for the value after it
    bool m_afterEquals = false;
    QChar m_quote;
    QChar m_lastMark; // the last character in the tag that was not a blank
};

} // namespace

MarkupContext markupContextAt(QStringView text, bool html) {
    return Scanner(text, html).run();
}

bool isVoidElement(QStringView name) {
    return std::any_of(std::begin(kVoidElements), std::end(kVoidElements),
                       [name](QStringView v) { return name.compare(v, Qt::CaseInsensitive) == 0; });
}

bool isNameCharacter(QChar c) {
    return c.isLetterOrNumber() || c == u'-' || c == u'_' || c == u':' || c == u'.';
}
