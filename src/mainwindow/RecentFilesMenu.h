// File > Recent Files: the cleaned recent list as up to eight numbered items that reopen them.
#pragma once

#include <QObject>

class QAction;
class QMenu;
class Shell;

class RecentFilesMenu : public QObject {
    Q_OBJECT
  public:
    static constexpr int kItems = 8;

    // Builds the submenu into fileMenu before the item before.
    RecentFilesMenu(Shell& shell, QMenu& fileMenu, QAction* before);

    // Cleans the stored list and rebuilds the items from it.
    void update();

  private:
    void open(int item);

    Shell& m_shell;
    QMenu* m_menu = nullptr;
};
