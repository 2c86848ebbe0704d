// The typing aids on one box: tags that close themselves, completion on Ctrl+Space and while
// typing, several carets. Kept as one object beside the box, made on first use.
#pragma once

#include "syntax/Language.h"

#include <QObject>
#include <QString>

class DocumentBox;

struct TypingAidOptions {
    bool closeTags = false;
    bool completeWhileTyping = false;
    bool operator==(const TypingAidOptions&) const = default;
};

class TypingAids : public QObject {
    Q_OBJECT
  public:
    static TypingAids& of(DocumentBox& box);

    // The document's language and the View menu's options for what the box shows from now on.
    void apply(Language language, const TypingAidOptions& options);
    // Ctrl+Space: the list that fits the caret's place, if it has anything to offer.
    void complete();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    explicit TypingAids(DocumentBox& box);
    void typed(char32_t c);
    bool closeTag(QChar typed);
    void offerCompletion(QChar typed);
    // The text before and after the caret, as far as the aids look.
    QString textBefore(int caret, int length) const;
    QString textAfter(int caret, int length) const;

    DocumentBox& m_box;
    Language m_language = Language::Plain;
    TypingAidOptions m_options;
};
