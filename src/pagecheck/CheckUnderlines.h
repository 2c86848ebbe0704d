// The optional squiggly underlines of a page check's results in the text, with the message
// as the tooltip over them. They are an indicator of the document's text, so they move with
// it and show in whichever window shows the text.
#pragma once

#include "documents/Document.h"
#include <QObject>
#include <QPointer>
#include <QSet>

class CheckResults;

class CheckUnderlines : public QObject {
    Q_OBJECT
  public:
    // The box indicators 8 to 10 are the strikethrough, the matching tag and embedded CSS.
    static constexpr int kIndicator = 11;

    CheckUnderlines(CheckResults& results, QObject* parent);
    ~CheckUnderlines() override;

    void setShown(bool shown);
    bool isShown() const { return m_shown; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void refill();
    void unmark();
    void prepareBox(Document& document);

    CheckResults& m_results;
    QPointer<Document> m_marked; // the document whose text carries the underlines
    QMetaObject::Connection m_shownConnection;
    QSet<QObject*> m_watched; // the boxes' viewports whose tooltips are ours
    bool m_shown = false;
};
