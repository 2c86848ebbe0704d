// Open Many: finds files by folder and patterns, optionally in every subfolder, and opens any
// number of them. It remembers its placement, the patterns, the subfolder choice and every
// folder searched. The search runs beside the window and shows what it found as it goes; a
// second Search or Close stops it.
#pragma once

#include "app/DialogGeometry.h"
#include "dialogs/FolderSearch.h"

#include <QDialog>
#include <vector>

class ListContextMenu;
class ListRefresh;
class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class Shell;

class OpenManyDialog : public QDialog {
    Q_OBJECT
  public:
    OpenManyDialog(Shell& shell, QWidget* owner);
    ~OpenManyDialog() override;

    // Shows the dialog, placed as stored on its first showing, and brings it forward.
    void present();

    // The folder box walks back to the longest leading part of its text that names a folder;
    // Search is enabled exactly when one was found.
    void validateFolder();
    // Search: starts a search, or stops the one that runs.
    void search();
    bool isSearching() const { return m_searching; }
    // Opens the selected results through the path-list opener and closes.
    void openSelection();
    // Cleans the stored folder history and refills the folder box's list from it.
    void updateSourcePaths();
    void updateControls();

    QListWidget* list() const { return m_list; }
    // What the folder box holds now.
    QString folderText() const;
    ListContextMenu* contextMenu() const { return m_menu; }

  protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void done(int result) override;

  private:
    void browse();
    void takeResults();
    void finishSearch();
    void showResultsLabel();
    bool handleListKey(QKeyEvent* event);
    bool handleBoxKey(QLineEdit* box, QKeyEvent* event);
    void layoutControls();

    Shell& m_shell;
    DialogGeometry m_geometry;
    FolderSearch m_search;
    bool m_placed = false;
    bool m_searching = false;
    bool m_stopped = false;
    QString m_searchedFolder;
    QString m_currentFolder; // the folder the search entered last
    QString m_rootError;
    std::vector<int> m_sectionSizes; // results per pattern, in list order

    QGroupBox* m_frame;
    QComboBox* m_folder;
    QPushButton* m_browse;
    QCheckBox* m_subfolders;
    QLineEdit* m_patterns;
    QLabel* m_resultsLabel;
    QListWidget* m_list;
    QPushButton* m_searchButton;
    QPushButton* m_openButton;
    QPushButton* m_selectAllButton;
    QPushButton* m_closeButton;
    QFrame* m_separator;
    ListContextMenu* m_menu;
    ListRefresh* m_refresh;
};
