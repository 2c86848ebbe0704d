// Bracket and tag matching on the box: windows of text fetched around the caret, the pure
// matchers run over them, the results shown as brace highlights and an indicator.
#include "syntax/MatchHighlighter.h"

#include "platform/QsciHeaders.h"
#include "syntax/BraceMatching.h"
#include "syntax/TagMatching.h"

#include <QColor>
#include <algorithm>

namespace {
using Base = QsciScintillaBase;
// The first stretch looked at on either side; each next one is sixteen times wider.
constexpr long kFirstReach = 4 * 1024;
} // namespace

// Sets up the two-stage search: update() looks at the first stretch at once and starts m_wider
// when a partner may lie farther off, and the timer then runs searchWider(). The tag indicator is
// a translucent rounded box.
MatchHighlighter::MatchHighlighter(QsciScintilla& box) : m_box(box) {
    m_wider.setSingleShot(true);
    m_wider.setInterval(kSettleMs);
    // The box is the context object, so the connection ends with it and the lambda cannot run on a
    // box that is gone.
    QObject::connect(&m_wider, &QTimer::timeout, &box, [this] { searchWider(); });
    sci(Base::SCI_INDICSETSTYLE, kTagIndicator, Base::INDIC_ROUNDBOX);
    sci(Base::SCI_INDICSETALPHA, kTagIndicator, 90);
    sci(Base::SCI_INDICSETOUTLINEALPHA, kTagIndicator, 160);
    // Drawn under the text, so the box does not cover the letters.
    sci(Base::SCI_INDICSETUNDER, kTagIndicator, 1);
}

long MatchHighlighter::sci(unsigned int message, unsigned long wParam, long lParam) const {
    return m_box.SendScintilla(message, wParam, lParam);
}

void MatchHighlighter::setLanguage(Language language) {
    m_language = language;
    // No caret position is -1, so the next update() searches again even if nothing moved. Old tag
    // marks need clearing here only when the new language has no tags; otherwise updateTags()
    // clears them itself.
    m_lastCaret = -1;
    m_wider.stop();
    if (!hasTags(language)) clearTags();
}

void MatchHighlighter::setTagColour(const QColor& colour) {
    m_box.SendScintilla(Base::SCI_INDICSETFORE, kTagIndicator, colour);
}

QByteArray MatchHighlighter::textBetween(long from, long to) const {
    from = std::max(0L, from);
    to = std::min(to, sci(Base::SCI_GETLENGTH));
    // One byte more than the text, because Scintilla ends the range with a NUL; chop removes it.
    // In a document of 100 bytes, 60..4156 is cut to 60..100 and gives 40 bytes from a buffer of
    // 41.
    QByteArray bytes(int(std::max(0L, to - from)) + 1, '\0');
    m_box.SendScintilla(Base::SCI_GETTEXTRANGE, from, to, bytes.data());
    bytes.chop(1);
    return bytes;
}

void MatchHighlighter::update() {
    const long caret = sci(Base::SCI_GETCURRENTPOS);
    const auto length = quint64(sci(Base::SCI_GETLENGTH));
    // Returning before the timer is stopped matters: a repeated call without a change does not put
    // off a wider search that is waiting.
    if (caret == m_lastCaret && length == m_lastLength) return;
    m_lastCaret = caret;
    m_lastLength = length;
    m_lastDocument = sci(Base::SCI_GETDOCPOINTER);
    m_wider.stop();
    // A partner beyond the first stretch would cost a search of megabytes on every key typed
    // beside an unmatched tag or bracket.
    const bool brace = updateBrace(caret, kFirstReach);
    // Each result is stored before the two are combined, so a bracket search that wants more text
    // does not keep the tag search from running.
    const bool tags = hasTags(m_language) && updateTags(caret, kFirstReach);
    if (brace || tags) m_wider.start();
}

void MatchHighlighter::searchWider() {
    const long caret = sci(Base::SCI_GETCURRENTPOS);
    // The caret, length and document must still be those update() saw, or the search would serve a
    // place the user has left.
    if (caret != m_lastCaret || quint64(sci(Base::SCI_GETLENGTH)) != m_lastLength ||
        sci(Base::SCI_GETDOCPOINTER) != m_lastDocument)
        return;
    updateBrace(caret, kLongestReach);
    if (hasTags(m_language)) updateTags(caret, kLongestReach);
}

// Stretches of 4 KB, 64 KB and 1 MB on either side are tried in turn until one answers or longest
// is reached. update() allows just the first, searchWider() all three.
bool MatchHighlighter::updateBrace(long caret, long longest) {
    const long length = sci(Base::SCI_GETLENGTH);
    const bool coloured = sci(Base::SCI_GETLEXER) != Base::SCLEX_CONTAINER;
    for (long reach = kFirstReach;; reach *= 16) {
        const long from = std::max(0L, caret - reach);
        const QByteArray text = textBetween(from, caret + reach);
        // Brackets in a string or comment do not pair with those in code: only brackets of
        // the caret's bracket's colour take part, where the lexer has coloured them.
        const long endStyled = sci(Base::SCI_GETENDSTYLED);
        // Taken from the first coloured bracket matchBrace asks about and then required of the
        // others; it starts afresh with each stretch. Text past the styled end has no colour to
        // compare, so brackets there count.
        int style = -1;
        const auto counts = [&](qsizetype i) {
            const long at = from + long(i);
            if (!coloured || at >= endStyled) return true;
            const int s = int(sci(Base::SCI_GETSTYLEAT, static_cast<unsigned long>(at)));
            if (style < 0) style = s;
            return s == style;
        };
        const BraceMatch match = matchBrace(text, caret - from, counts);
        if (match.brace < 0) {
            sci(Base::SCI_BRACEHIGHLIGHT, static_cast<unsigned long>(-1), -1);
            return false;
        }
        // Only a stretch that covers the whole document proves that a partner is missing. With the
        // caret at 1000 in 3000 bytes the first stretch does, so the bracket is shown as bad at
        // once.
        const bool whole = from == 0 && caret + reach >= length;
        if (match.partner >= 0) {
            sci(Base::SCI_BRACEHIGHLIGHT, static_cast<unsigned long>(from + match.brace),
                from + long(match.partner));
            return false;
        }
        if (whole) {
            sci(Base::SCI_BRACEBADLIGHT, static_cast<unsigned long>(from + match.brace));
            return false;
        }
        // Out of reach is not the same as unmatched, so the bracket gets no highlight at all.
        // After the 4 KB stretch this returns true and the timer starts; after 1 MB it returns
        // false.
        if (reach >= longest) {
            sci(Base::SCI_BRACEHIGHLIGHT, static_cast<unsigned long>(-1), -1);
            return reach < kLongestReach;
        }
    }
}

// Drops the positions without touching the indicator: they belong to the document shown before,
// and clearing them now would act on the new one.
void MatchHighlighter::forget() {
    for (auto& mark : m_marked) {
        mark[0] = -1;
        mark[1] = 0;
    }
    m_lastCaret = -1;
    m_wider.stop();
}

void MatchHighlighter::clearTags() {
    // Scintilla's fill and clear calls work on the current indicator, so it has to be chosen
    // first.
    sci(Base::SCI_SETINDICATORCURRENT, kTagIndicator);
    for (auto& mark : m_marked) {
        if (mark[0] >= 0)
            sci(Base::SCI_INDICATORCLEARRANGE, static_cast<unsigned long>(mark[0]), mark[1]);
        mark[0] = -1;
        mark[1] = 0;
    }
}

bool MatchHighlighter::updateTags(long caret, long longest) {
    // Clearing first means that each return without a match leaves no old marks behind.
    clearTags();
    const long length = sci(Base::SCI_GETLENGTH);
    const bool html = m_language != Language::Xml;
    for (long reach = kFirstReach;; reach *= 16) {
        const long from = std::max(0L, caret - reach);
        const QByteArray text = textBetween(from, caret + reach);
        const TagMatch match = matchTag(text, caret - from, html);
        if (!match.inTag) return false;
        if (match.found()) {
            // The matcher counts from the start of the stretch, so from is added. The ranges are
            // kept so that clearTags() can later undo exactly these marks.
            m_marked[0][0] = from + long(match.nameStart);
            m_marked[0][1] = long(match.nameLength);
            m_marked[1][0] = from + long(match.partnerStart);
            m_marked[1][1] = long(match.partnerLength);
            sci(Base::SCI_SETINDICATORCURRENT, kTagIndicator);
            for (const auto& mark : m_marked)
                sci(Base::SCI_INDICATORFILLRANGE, static_cast<unsigned long>(mark[0]), mark[1]);
            return false;
        }
        const bool whole = from == 0 && caret + reach >= length;
        // If the matcher gave up before the edge of the stretch, more text is not fetched.
        if (whole || !match.reachedEdge) return false;
        if (reach >= longest) return reach < kLongestReach;
    }
}
