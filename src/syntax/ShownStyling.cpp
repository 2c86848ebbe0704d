// Moving the lexer's start over text that is not shown, and back to it when it is.
#include "syntax/ShownStyling.h"

#include "platform/QsciHeaders.h"

#include <algorithm>

long ShownStyling::sci(unsigned int message, unsigned long wParam, long lParam) const {
    return m_box.SendScintilla(message, wParam, lParam);
}

void ShownStyling::forgetFrom(long endStyled) {
    std::erase_if(m_gaps, [endStyled](const Gap& g) { return g.from >= endStyled; });
    for (Gap& g : m_gaps)
        g.to = std::min(g.to, endStyled);
}

void ShownStyling::beforePaint() {
    using Base = QsciScintillaBase;
    // An edit moves the styled end back to where it happened.
    const long endStyled = sci(Base::SCI_GETENDSTYLED);
    forgetFrom(endStyled);
    const long top = sci(Base::SCI_GETFIRSTVISIBLELINE);
    const long firstLine = sci(Base::SCI_DOCLINEFROMVISIBLE, static_cast<unsigned long>(top));
    const long lastLine = sci(Base::SCI_DOCLINEFROMVISIBLE,
                              static_cast<unsigned long>(top + sci(Base::SCI_LINESONSCREEN)));
    const long shownFrom = sci(Base::SCI_POSITIONFROMLINE, static_cast<unsigned long>(firstLine));
    const long shownTo = sci(Base::SCI_GETLINEENDPOSITION, static_cast<unsigned long>(lastLine));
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
            return;
        }
    }
}
