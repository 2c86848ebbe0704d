// What a document box shows besides its text: the lexer, the line-number margin, wrapping,
// the current line and the matching highlights, kept as one object beside the box.
#pragma once

#include "syntax/EmbeddedCss.h"
#include "syntax/Language.h"
#include "syntax/MatchHighlighter.h"
#include "syntax/ShownStyling.h"
#include "syntax/ViewOptions.h"

#include <QList>
#include <QObject>

class DocumentBox;
class QsciLexer;

class ViewState : public QObject {
    Q_OBJECT
  public:
    // The box's state, made on first use.
    static ViewState& of(DocumentBox& box);

    void apply(Language language, const ViewOptions& options);
    const QsciLexer* lexer() const { return m_lexer; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    explicit ViewState(DocumentBox& box);
    long sci(unsigned int message, unsigned long wParam = 0, long lParam = 0) const;

    bool wantsLexer() const;
    // HTML's lexer leaves the CSS of style elements plain; EmbeddedCss colours it.
    bool coloursStyleElements() const;
    // A style sheet's custom properties, which no keyword list can name.
    bool coloursCustomProperties() const;
    void attachLexer();
    void detachLexer();
    // The box shows another Scintilla document than before (a new one for a large text, or
    // another document's).
    void noticeNewDocument();
    // The colours of every style, the margin and the highlights, from the palette and the
    // editor font; runs whenever the box has set its styles again.
    void paintColours();
    // True when the margin's width changed.
    bool updateMargin();
    void textOrCaretMoved(int updated);

    DocumentBox& m_box;
    Language m_language = Language::Plain;
    ViewOptions m_options;
    QsciLexer* m_lexer = nullptr;
    Language m_lexerLanguage = Language::Plain;
    long m_lexedDocument = 0; // the Scintilla document the lexer was set up on
    long m_shownDocument = 0;
    QList<int> m_lexerStyles;
    bool m_attachPending = false;
    bool m_applied = false;  // apply has set the box up once
    int m_marginDigits = -1; // of the width the margin has; 0 hidden, -1 not known
    ShownStyling m_shown;
    MatchHighlighter m_matches;
    EmbeddedCss m_css;
};
