// Keeps a lexer to the part of a document the box shows: before a paint far beyond the
// coloured text, the text in between is left uncoloured instead of lexed; a part left so is
// coloured when it is shown itself.
#pragma once

#include <utility>
#include <vector>

class QsciScintilla;

class ShownStyling {
  public:
    explicit ShownStyling(QsciScintilla& box) : m_box(box) {}

    // Lexing more than this before the shown part would keep the user waiting.
    static constexpr long kLongestLexedGap = 256 * 1024;

    // Runs before each paint of the box while a lexer colours it.
    void beforePaint();
    // The document positions of the lines the box shows, from the first one's start to the
    // last one's end.
    static std::pair<long, long> shownRange(const QsciScintilla& box);
    // The lexer's colours are gone (a new lexer, cleared styles): nothing is left out.
    void reset() { m_gaps.clear(); }

  private:
    struct Gap {
        long from;
        long to;
    };
    long sci(unsigned int message, unsigned long wParam = 0, long lParam = 0) const;
    // Scintilla treats everything from endStyled on as uncoloured; gaps lie only before it.
    void forgetFrom(long endStyled);

    QsciScintilla& m_box;
    std::vector<Gap> m_gaps; // left uncoloured, ascending
};
