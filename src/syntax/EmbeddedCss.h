// Colours the CSS of an HTML page's style elements where the box shows them: the HTML lexer
// leaves it plain, so the CSS words are marked with an indicator that colours their text.
#pragma once

class QColor;
class QPalette;
class QsciScintilla;
struct EditorFont;

#include <QList>
#include <QRgb>

class EmbeddedCss {
  public:
    explicit EmbeddedCss(QsciScintilla& box);

    static constexpr int kIndicator = 10;

    // The colours of the CSS words: those of the CSS lexer, readable on the palette.
    void setColours(const EditorFont& font, const QPalette& palette);
    // Marks the CSS words of the style elements within from..to and clears the marks there
    // that no longer fit; nothing when neither the part nor the text (its revision) changed,
    // since each change of the marks asks for another paint.
    void colourShown(long from, long to, quint64 revision);
    // In a style sheet, marks the custom properties (--name) within from..to as properties:
    // the CSS lexer knows only the listed names and would colour them as unknown.
    void colourCustomProperties(long from, long to, quint64 revision);
    // No marks anywhere (the page is no longer coloured as HTML).
    void clear();

  private:
    long sci(unsigned int message, unsigned long wParam = 0, long lParam = 0) const;
    void mark(long from, long length, int kind);

    QsciScintilla& m_box;
    QList<long> m_colours; // per CssKind, as Scintilla's 0xBBGGRR
    bool m_marked = false;
    // What the marks were last made for.
    long m_from = -1;
    long m_to = -1;
    quint64 m_revision = 0;
};
