// Style elements found around the shown part, their CSS scanned and marked word by word.
#include "syntax/EmbeddedCss.h"

#include "platform/EditorFont.h"
#include "platform/QsciHeaders.h"
#include "syntax/CssTokens.h"
#include "syntax/LexerFactory.h"

// The lexer's header uses these two words; they are defined just around it so that it also
// compiles where Qt's own keywords are turned off.
#define signals Q_SIGNALS
#define slots Q_SLOTS
#include <Qsci/qscilexercss.h>
#undef signals
#undef slots

#include <QByteArray>
#include <QLatin1StringView>
#include <QPalette>
#include <algorithm>
#include <memory>

namespace {
using Base = QsciScintillaBase;

// How far before the shown part a style element may start and still be found.
constexpr long kReach = 64 * 1024;

// Scintilla wants red in the lowest byte: red 255, green 128, blue 0 gives 255 + 128 * 256 =
// 33023.
long bgr(const QColor& c) {
    return long(c.red()) | long(c.green()) << 8 | long(c.blue()) << 16;
}

// Read as Latin-1, each byte is one character, so the index returned is a byte offset even in
// UTF-8 text.
qsizetype find(QByteArrayView text, const char* what, qsizetype from) {
    return QLatin1StringView(text).indexOf(QLatin1StringView(what), from, Qt::CaseInsensitive);
}
} // namespace

EmbeddedCss::EmbeddedCss(QsciScintilla& box) : m_box(box) {
    sci(Base::SCI_INDICSETSTYLE, kIndicator, Base::INDIC_TEXTFORE);
    // The colour of each stretch is in its value.
    sci(Base::SCI_INDICSETFLAGS, kIndicator, Base::SC_INDICFLAG_VALUEBEFORE);
}

long EmbeddedCss::sci(unsigned int message, unsigned long wParam, long lParam) const {
    return m_box.SendScintilla(message, wParam, lParam);
}

void EmbeddedCss::setColours(const EditorFont& font, const QPalette& palette) {
    // The lexer serves only to look up colours; without a parent, the pointer here is its one
    // owner.
    const std::unique_ptr<QsciLexer> css(makeLexer(Language::Css, font, palette, nullptr));
    // In the order of CssKind.
    const int styles[] = {
        QsciLexerCSS::Tag,      QsciLexerCSS::CSS1Property,       QsciLexerCSS::Value,
        QsciLexerCSS::Comment,  QsciLexerCSS::DoubleQuotedString, QsciLexerCSS::AtRule,
        QsciLexerCSS::Important};
    m_colours.clear();
    for (int style : styles)
        m_colours.append(bgr(css->color(style)));
    m_from = m_to = -1; // new colours: mark again
}

// Fills the current indicator, so callers select kIndicator first. Before setColours() has run
// there are no colours and nothing is marked.
void EmbeddedCss::mark(long from, long length, int kind) {
    if (length <= 0 || kind >= m_colours.size()) return;
    // The extra bit keeps the value of black from being 0, which Scintilla takes as no indicator.
    sci(Base::SCI_SETINDICATORVALUE,
        static_cast<unsigned long>(Base::SC_INDICVALUEBIT | m_colours[kind]));
    sci(Base::SCI_INDICATORFILLRANGE, static_cast<unsigned long>(from), length);
}

void EmbeddedCss::colourShown(long from, long to, quint64 revision) {
    // These three values are shared with colourCustomProperties(): whichever runs second for the
    // same range and revision returns at once, unless clear() or setColours() came between. A
    // changed text needs a new revision to be marked again.
    if (from == m_from && to == m_to && revision == m_revision) return;
    m_from = from;
    m_to = to;
    m_revision = revision;
    const long length = sci(Base::SCI_GETLENGTH);
    const long start = std::max(0L, from - kReach);
    const long end = std::min(length, to + 1);
    // One byte more than the text, for the terminating zero Scintilla writes; chop() then takes it
    // off.
    QByteArray text(int(end - start) + 1, '\0');
    m_box.SendScintilla(Base::SCI_GETTEXTRANGE, start, end, text.data());
    text.chop(1);
    sci(Base::SCI_SETINDICATORCURRENT, kIndicator);
    sci(Base::SCI_INDICATORCLEARRANGE, static_cast<unsigned long>(from), to - from);
    for (qsizetype open = find(text, "<style", 0); open >= 0;
         open = find(text, "<style", open + 6)) {
        const qsizetype tagEnd = text.indexOf('>', open);
        if (tagEnd < 0) break;
        qsizetype close = find(text, "</style", tagEnd);
        // An element still open at the end of the bytes read is scanned up to there.
        if (close < 0) close = text.size();
        if (start + close < from) continue; // ends before the shown part
        const QByteArrayView css = QByteArrayView(text).sliced(tagEnd + 1, close - tagEnd - 1);
        // Scanned from the tag on even when only its end is shown, since a word's kind depends on
        // the blocks opened before it.
        for (const CssToken& t : cssTokens(css)) {
            const long at = start + long(tagEnd + 1 + t.start);
            // Cut to the shown part: with from 100 and to 200, a token at 95 to 105 is marked from
            // 100 for 5 bytes.
            const long stop = std::min(at + long(t.length), to);
            if (stop <= from || at >= to) continue;
            const long clipped = std::max(at, from);
            mark(clipped, stop - clipped, int(t.kind));
            m_marked = true;
        }
        open = close;
    }
}

// Works without the CSS scanner: any name starting with "--" in the range gets the property
// colour, wherever it stands.
void EmbeddedCss::colourCustomProperties(long from, long to, quint64 revision) {
    if (from == m_from && to == m_to && revision == m_revision) return;
    m_from = from;
    m_to = to;
    m_revision = revision;
    const long end = std::min(sci(Base::SCI_GETLENGTH), to + 1);
    if (end <= from) return;
    QByteArray text(int(end - from) + 1, '\0');
    m_box.SendScintilla(Base::SCI_GETTEXTRANGE, from, end, text.data());
    text.chop(1);
    sci(Base::SCI_SETINDICATORCURRENT, kIndicator);
    sci(Base::SCI_INDICATORCLEARRANGE, static_cast<unsigned long>(from), to - from);
    const auto nameChar = [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
               c == '-' || c == '_' || (c & 0x80);
    };
    const int property = int(CssKind::Property);
    for (qsizetype at = text.indexOf("--"); at >= 0; at = text.indexOf("--", at)) {
        // Dashes inside a longer name, as in "block--wide", start no custom property.
        if (at > 0 && nameChar(text[at - 1])) {
            at += 2;
            continue;
        }
        qsizetype stop = at + 2;
        while (stop < text.size() && nameChar(text[stop]))
            ++stop;
        // Bare dashes, as in "-->", are left plain. With from 100, "--main-bg" found at 10 stops
        // at 19 and is marked at 110 for 9 bytes.
        if (stop > at + 2) {
            mark(from + long(at), long(stop - at), property);
            m_marked = true;
        }
        at = stop;
    }
}

void EmbeddedCss::clear() {
    // Forgotten before the early return, so that the next colouring call does its work even if
    // nothing was marked.
    m_from = m_to = -1;
    if (!m_marked) return;
    sci(Base::SCI_SETINDICATORCURRENT, kIndicator);
    sci(Base::SCI_INDICATORCLEARRANGE, 0, sci(Base::SCI_GETLENGTH));
    m_marked = false;
}
