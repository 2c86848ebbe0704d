// The tabs above the document area in the tabbed mode: one per open document, with its name and
// a mark while unsaved; a click brings the document forward, the current tab's close button and
// a middle click ask as Ctrl+W does, and tabs can be dragged into another order.
#pragma once

#include <QTabBar>

class Document;
class QToolButton;
class Shell;

class DocumentTabBar : public QTabBar {
    Q_OBJECT
  public:
    DocumentTabBar(Shell& shell, QWidget* parent);

    // The tab of the document, or -1.
    int tabOf(const Document* document) const;
    // The tab's caption: the file name, marked while unsaved.
    static QString caption(const Document& document);

    // The tabs anew from the open documents; none outside the tabbed mode.
    void rebuild();

  protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    ButtonPosition closeSide() const;
    void detachCloseButton();
    void placeCloseButton();
    void add(Document* document);
    void updateTab(Document* document);
    void followActive();
    Document* documentAt(int index) const;

    Shell& m_shell;
    bool m_following = false;
    QToolButton* m_closeButton = nullptr; // on the current tab
};
