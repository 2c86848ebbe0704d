// Escaping to entities and character references, and the entity surround texts.
#include "html/EntityEscape.h"

#include "html/EntityMenuTables.h"
#include "html/EntityTable.h"
#include "platform/Windows1252.h"

namespace {

// The code point at i and the number of UTF-16 units it takes.
char32_t codePointAt(const QString& text, qsizetype i, int& units) {
    const QChar c = text.at(i);
    if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
        units = 2;
        return QChar::surrogateToUcs4(c, text.at(i + 1));
    }
    units = 1;
    return c.unicode();
}

// Windows-1252 code of a code point, -1 outside the code page.
int cp1252Code(char32_t cp) {
    return cp > 0xFFFF ? -1 : windows1252Code(QChar(char16_t(cp)));
}

QString reference(char32_t code) {
    return QStringLiteral("&#%1;").arg(uint(code));
}

} // namespace

QString escapeNonAsciiText(const QString& text, bool& escaped) {
    escaped = false;
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size();) {
        int units = 1;
        const char32_t cp = codePointAt(text, i, units);
        const int code = cp1252Code(cp);
        if (code >= 128) {
            out += entityText(code);
            escaped = true;
        } else if (code < 0 || code <= 8 || (code >= 14 && code <= 31)) {
            out += reference(code < 0 ? cp : char32_t(code));
            escaped = true;
        } else {
            out += QStringView(text).mid(i, units);
        }
        i += units;
    }
    return out;
}

QString escapeSelectedCharacters(const QString& text) {
    QString out;
    for (qsizetype i = 0; i < text.size();) {
        int units = 1;
        const char32_t cp = codePointAt(text, i, units);
        const int code = cp1252Code(cp);
        out += reference(code < 0 ? cp : char32_t(code));
        i += units;
    }
    return out;
}

SurroundTexts surroundTextsFor(int item, qsizetype selectionLength) {
    switch (SurroundItem(item)) {
    case SurroundItem::AngleBrackets:
        return {QStringLiteral("&lt;"), QStringLiteral(">")};
    case SurroundItem::QuoteMarks:
        // A lone character or the caret gets an apostrophe: the "'s" of a possessive.
        if (selectionLength < 2) return {QStringLiteral("&rsquo;"), QString()};
        return {QStringLiteral("&lsquo;"), QStringLiteral("&rsquo;")};
    case SurroundItem::Speechmarks:
        return {QStringLiteral("&ldquo;"), QStringLiteral("&rdquo;")};
    }
    return {};
}
