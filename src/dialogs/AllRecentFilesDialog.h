// All Recent Files: the whole stored recent list, to open any selection of it, remove entries
// and reorder them. OK stores the edited list, Cancel forgets the edits; every activation reads
// the stored list afresh.
#pragma once

#include "app/DialogGeometry.h"

#include <QDialog>

class ListContextMenu;
class ListRefresh;
class QFrame;
class QLabel;
class QListWidget;
class QPushButton;
class Shell;

class AllRecentFilesDialog : public QDialog {
    Q_OBJECT
  public:
    enum Button { Open, Remove, MoveUp, MoveDown, SelectAll };

    AllRecentFilesDialog(Shell& shell, QWidget* owner);

    void present();
    // Fills the list from the stored recent list, the first entry selected.
    void readRecentFiles();
    // Writes the list back as the stored recent list.
    void saveRecentFiles();
    void updateControls();
    void runButton(Button button);

    QListWidget* list() const { return m_list; }
    QPushButton* button(Button b) const { return m_buttons[b]; }
    ListContextMenu* contextMenu() const { return m_menu; }

  protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void done(int result) override;

  private:
    void openSelection();
    void layoutControls();

    Shell& m_shell;
    DialogGeometry m_geometry;
    bool m_placed = false;
    QLabel* m_label;
    QListWidget* m_list;
    QPushButton* m_buttons[5];
    QPushButton* m_ok;
    QPushButton* m_cancel;
    QFrame* m_separator;
    ListContextMenu* m_menu;
    ListRefresh* m_refresh;
};
