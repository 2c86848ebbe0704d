// File > Check Page (F7) and what goes with it: the results panel, stepping through the
// results (F8, Ctrl+Shift+F8), the underlines and the links' root folder, kept in the settings.
#pragma once

#include "documents/Document.h"
#include "pagecheck/PageFinding.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QTimer>

class CheckPanel;
class CheckResults;
class CheckUnderlines;
class PageCheckRunner;
class QAction;
class QMainWindow;
class QMenu;
class QWidget;
class Shell;

class PageCheckCommands : public QObject {
    Q_OBJECT
  public:
    // Check Page goes after View in Browser in the File menu, the steps at the end of the Edit
    // menu, the panel's and the underlines' items at the end of the View menu. The panel is
    // docked in window once it is first shown.
    PageCheckCommands(Shell& shell, QMenu& fileMenu, QMenu& editMenu, QMenu& viewMenu,
                      QMainWindow* window);

    // The underlines, the root folder and the panel's place from the settings, once they are
    // read.
    void takeSettings();

    // The panel, made and docked (hidden) when first asked for.
    CheckPanel* panel();
    CheckResults& results() const { return *m_results; }
    bool isChecking() const;

    // Checks the active page; the results replace the panel's when they arrive.
    void checkPage();
    // Steps by +1 or -1 through the results and goes to the one reached.
    void step(int by);
    // Shows the result's document with the caret at its place.
    void goTo(int row);
    // The site's root folder for links from "/"; empty for none. The page is checked again.
    void setRootFolder(const QString& folder);
    // The window is going: the panel's last changes are no longer the user's to keep.
    void stopKeepingPanelSettings();

  private:
    void check(Document* document);
    void finished(quint64 ticket, const PageFindings& findings);
    void updateEnabling();
    void underlinesToggled(bool on);
    void chooseRootFolder();
    void checkIfWritten();
    int firstFromCaret(int by) const;
    void keepPanelSettings();
    void keepDockSettings();

    Shell& m_shell;
    QMainWindow* m_window;
    CheckResults* m_results;
    CheckPanel* m_panel = nullptr;
    QList<QAction*> m_panelButtons;
    QAction* m_shown = nullptr; // View > Check Results
    Qt::DockWidgetArea m_panelArea = Qt::BottomDockWidgetArea;
    CheckUnderlines* m_underlines = nullptr;
    PageCheckRunner* m_runner = nullptr;
    QPointer<Document> m_checking; // the document the running check is about
    quint64 m_ticket = 0;
    quint64 m_revision = 0;     // its text's revision when the check took its copy
    QDateTime m_checkedAction;  // the results' document's last read or write when checked
    QPointer<Document> m_again; // changed while it was checked: checked again once still
    QTimer m_againTimer;
    QTimer m_writtenTimer;
    bool m_keepingPanelSettings = false;
    QList<QMetaObject::Connection> m_panelSettingsKept;
};
