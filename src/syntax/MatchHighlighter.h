// Highlights the bracket matching the one at the caret and, in markup, the start or end tag
// matching the tag under the caret. Each search looks at a stretch of text around the caret
// that grows only while it needs to, up to a limit, so a caret move never reads a large
// document whole. Only the first stretch is looked at on every key: a partner farther away is
// looked for once the keys stop.
#pragma once

#include "syntax/Language.h"

#include <QByteArray>
#include <QTimer>

class QColor;
class QsciScintilla;

class MatchHighlighter {
  public:
    explicit MatchHighlighter(QsciScintilla& box);

    // The indicator that marks the matching tags' names.
    static constexpr int kTagIndicator = 9;
    // The farthest a search looks on either side of the caret.
    static constexpr long kLongestReach = 1024 * 1024;
    // How long the caret and the text stay put before the wider search.
    static constexpr int kSettleMs = 150;

    void setLanguage(Language language);
    void setTagColour(const QColor& colour);
    // After the caret moved or the text changed.
    void update();
    // The box shows another document: the marks made are that one's.
    void forget();

  private:
    long sci(unsigned int message, unsigned long wParam = 0, long lParam = 0) const;
    // The text from..to, both clamped to the document.
    QByteArray textBetween(long from, long to) const;
    // Each searches as far as longest and returns whether a wider search could still answer.
    bool updateBrace(long caret, long longest);
    bool updateTags(long caret, long longest);
    void clearTags();
    void searchWider();

    QsciScintilla& m_box;
    Language m_language = Language::Plain;
    long m_lastCaret = -1;
    quint64 m_lastLength = 0;
    long m_lastDocument = 0;
    QTimer m_wider;
    // The names marked, as document positions: the tag under the caret's and its partner's.
    long m_marked[2][2] = {{-1, 0}, {-1, 0}};
};
