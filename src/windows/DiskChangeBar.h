// The bar above a document's text that tells of its file changing on disk, with what the user
// can do about it: Reload or Ignore a change, Save or Close a document whose file is gone.
#pragma once

#include <QFrame>
#include <QPointer>
#include <functional>

class Document;
class QLabel;
class QPushButton;
class Shell;

class DiskChangeBar : public QFrame {
    Q_OBJECT
  public:
    DiskChangeBar(Shell& shell, QWidget* parent);

    // The document whose disk status the bar shows; null shows nothing.
    void setDocument(Document* document);
    // Runs when the bar appears or goes, so that its owner can lay out the text again.
    std::function<void()> onShownChanged;

  private:
    void build();
    void showStatus();
    void act(void (*command)(Shell&));
    void ignore();

    Shell& m_shell;
    QPointer<Document> m_document;
    QLabel* m_message = nullptr;
    QPushButton* m_reload = nullptr;
    QPushButton* m_ignore = nullptr;
    QPushButton* m_save = nullptr;
    QPushButton* m_close = nullptr;
};
