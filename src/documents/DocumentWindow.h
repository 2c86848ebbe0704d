// The document window: one document's text box inside the main window's document area.
#pragma once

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
    // A new document with its window in the lowest free slot, shown and active. A bulk open
    // passes maximised false and maximises the last window once (maximiseActiveDocument):
    // every maximise of a new frame restores the previous one, at a cost that grows with the
    // number of windows.
    static Document* open(Shell& shell, bool maximised = true);

    Document* document() const { return m_document; }
    DocumentBox* box() const { return m_box; }
    // The frame inside the document area that holds this window.
    QMdiSubWindow* subWindow() const { return m_frame; }

    // The frame's title follows the document's name.
    void showName(const QString& name);
    // The document is gone; the window only waits to be deleted.
    void detach() { m_document = nullptr; }

    // The window became the active document.
    void activate();
    // Makes the window the active one in the document area and gives its text the focus.
    void bringForward();
    // Gives the frame its usable size for the normal state, once.
    void giveNormalSize();
    // Lays out the borders and the text box for the current client size.
    void layoutBox();

  protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    explicit DocumentWindow(Shell& shell);
    void textChanged();
    void selectionChanged();
    void gotFocus();
    void syncFrameTitle();
    bool ignoresEvents() const;
    void activateLastUsedDocument(bool maximised);

    Shell& m_shell;
    Document* m_document = nullptr;
    DocumentBox* m_box = nullptr;
    QPointer<QMdiSubWindow> m_frame;
    std::array<QFrame*, 3> m_borders{}; // top, left, bottom
    DiskChangeBar* m_diskBar = nullptr; // above the text while the file changed on disk
    QString m_name;
    bool m_sized = false;
};

// Maximises the active document window when it is not.
void maximiseActiveDocument(Shell& shell);
// Asks the document's window to close; false when it refused (the user cancelled).
bool closeDocument(Shell& shell, Document* document);
