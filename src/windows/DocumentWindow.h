// The document window: a frame in the main window's document area with a text box that shows
// one document at a time. While the active window is maximised, switching documents shows the
// next one in the same window, so the cost of a switch or an open never grows with the number
// of documents; in the normal state each document on screen has a window of its own, up to a
// bound.
#pragma once

#include "documents/DocumentPresenter.h"

#include <QMdiSubWindow>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <array>

class DiskChangeBar;
class Document;
class DocumentBox;
class QFrame;
class QMdiSubWindow;
class Shell;

class DocumentWindow : public QWidget {
    Q_OBJECT
  public:
    // The most windows in the normal state; beyond it the least recently used one closes (its
    // document stays open, a click away in the Window menu and the sidebar).
    static constexpr int kMostWindows = 36;

    Document* document() const { return m_document; }
    DocumentBox* box() const { return m_box; }
    // The frame inside the document area that holds this window.
    QMdiSubWindow* subWindow() const { return m_frame; }

    // Shows the document instead of the one shown so far; null shows none.
    void showDocument(Document* document);
    // The frame's title follows the document's name.
    void showName(const QString& name);
    // The document is gone; the window shows nothing until it gets another or closes.
    void detach();

    // The window's document became the active one.
    void activate();
    // Gives the frame its usable size for the normal state, once.
    void giveNormalSize();
    // Lays out the borders and the text box for the current client size.
    void layoutBox();

  protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    friend void showDocument(Shell&, Document*, bool);
    explicit DocumentWindow(Shell& shell);
    static DocumentWindow* create(Shell& shell, Document* document, bool maximised);
    void selectionChanged();
    void gotFocus();
    void syncFrameTitle();
    bool ignoresEvents() const;

    Shell& m_shell;
    Document* m_document = nullptr;
    DocumentBox* m_box = nullptr;
    QPointer<QMdiSubWindow> m_frame;
    std::array<QFrame*, 3> m_borders{}; // top, left, bottom
    DiskChangeBar* m_diskBar = nullptr; // above the text while the file changed on disk
    QString m_name;
    bool m_sized = false;
};

// The window that shows the document, or null.
DocumentWindow* windowOf(const Document* document);

// Shows the document and makes it the active one: in the active window while that one is
// maximised (or maximised is asked for and no window exists), else in a window of its own.
void showDocument(Shell& shell, Document* document, bool maximised = false);
// Gives the most recently used documents windows of their own, up to the bound, so that an
// arrangement has them to arrange.
void giveDocumentsWindows(Shell& shell);

// The document windows as the model's presenter: showing and retiring documents.
class WindowPresenter : public DocumentPresenter {
  public:
    explicit WindowPresenter(Shell& shell) : m_shell(shell) {}
    void show(Document* document, bool maximised) override;
    void retire(Document* document) override;

  private:
    Shell& m_shell;
};
