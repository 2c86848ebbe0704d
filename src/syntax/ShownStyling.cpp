// Moving the lexer's start over text that is not shown, and back to it when it is.
#include "syntax/ShownStyling.h"

#include "platform/QsciHeaders.h"

#include <algorithm>

// Steers where lexing starts by moving Scintilla's styled end before a paint. beforePaint() first
// fits the recorded gaps to the present styled end, then either skips ahead and records a new gap,
// or moves back into a gap that has come into view.
long ShownStyling::sci(unsigned int message, unsigned long wParam, long lParam) const {
    return m_box.SendScintilla(message, wParam, lParam);
}

void ShownStyling::forgetFrom(long endStyled) {
    std::erase_if(m_gaps, [endStyled](const Gap& g) { return g.from >= endStyled; });
    for (Gap& g : m_gaps)
        g.to = std::min(g.to, endStyled);
}

std::pair<long, long> ShownStyling::shownRange(const QsciScintilla& box) {
    using Base = QsciScintillaBase;
    const auto sci = [&box](unsigned int message, long wParam) {
        return box.SendScintilla(message, static_cast<unsigned long>(wParam), 0L);
    };
    const long top = sci(Base::SCI_GETFIRSTVISIBLELINE, 0);
    const long firstLine = sci(Base::SCI_DOCLINEFROMVISIBLE, top);
    // Folding and wrapping make screen lines differ from document lines, hence the conversion.
    const long lastLine = sci(Base::SCI_DOCLINEFROMVISIBLE, top + sci(Base::SCI_LINESONSCREEN, 0));
    return {sci(Base::SCI_POSITIONFROMLINE, firstLine),
            sci(Base::SCI_GETLINEENDPOSITION, lastLine)};
}

void ShownStyling::beforePaint() {
    using Base = QsciScintillaBase;
    // An edit moves the styled end back to where it happened.
    const long endStyled = sci(Base::SCI_GETENDSTYLED);
    forgetFrom(endStyled);
    const auto [shownFrom, shownTo] = shownRange(m_box);
    // With the styled end at 10000 and the view at 300000, the 290000 bytes between exceed 262144
    // and become a gap.
    if (shownFrom - endStyled > kLongestLexedGap) {
        m_gaps.push_back({endStyled, shownFrom});
        sci(Base::SCI_STARTSTYLING, static_cast<unsigned long>(shownFrom));
        return;
    }
    for (const Gap& g : m_gaps) {
        if (g.from < shownTo && g.to > shownFrom) {
            const long from = std::max(g.from, shownFrom);
            sci(Base::SCI_STARTSTYLING, static_cast<unsigned long>(from));
            forgetFrom(from);
            // forgetFrom() has just changed the vector this loop walks, so the loop must not go
            // on.
            return;
        }
    }
}
