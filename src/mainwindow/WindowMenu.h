// The Window menu: arranging the document windows, the active window's state and the numbered
// list of the first eight open documents.
#pragma once

#include <QObject>

class QMenu;
class Shell;

class WindowMenu : public QObject {
    Q_OBJECT
  public:
    static constexpr int kListItems = 8;

    WindowMenu(Shell& shell, QMenu& menu);

    // Rebuilds the numbered list from the open documents and checks the active one.
    void updateWindowList();
    // Checks the active document's item.
    void markActiveWindow();

  private:
    void leaveTabbedMode();
    void arrange(int mode);
    void setActiveState(int state);
    void updateStateItems();
    void activateListed(int item);

    Shell& m_shell;
    QMenu& m_menu;
};
