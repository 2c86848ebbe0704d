// All Windows: every open document in one list, and commands for any selection of them: bring
// one forward, reload, close or save several at once, select all or only the unsaved ones. It
// is also where the exit question sends the user to save.
#pragma once

#include "app/DialogGeometry.h"

#include <QDialog>
#include <QPointer>
#include <functional>
#include <vector>

class Document;
class ListContextMenu;
class ListRefresh;
class QFrame;
class QLabel;
class QListWidget;
class QPushButton;
class Shell;

class AllWindowsDialog : public QDialog {
    Q_OBJECT
  public:
    enum Button { Display, Reload, Close, Save, SelectAll, SelectUnsaved };

    AllWindowsDialog(Shell& shell, QWidget* owner);

    // Shows the dialog beside the main window, placed as stored on its first showing.
    void present();
    // Shows it modally and returns when it has closed.
    static void runModal(Shell& shell);

    // Rebuilds the list from the open documents, the active one selected.
    void populateList();
    void updateControls();
    void runButton(Button button);

    QListWidget* list() const { return m_list; }
    QPushButton* button(Button b) const { return m_buttons[b]; }
    ListContextMenu* contextMenu() const { return m_menu; }

    // "Error 7 (Out of memory) in procedure cmdRight_Click of Form frmMultiSave".
    static QString errorReport(int number, const QString& description, const QString& procedure);

  protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void done(int result) override;

  private:
    // Runs one event procedure; a run-time error is reported by name and the dialog goes on.
    void guarded(const char* procedure, const std::function<void()>& work);
    std::vector<QPointer<Document>> selectedDocuments() const;
    void displayFiles();
    void reloadFiles();
    void closeFiles();
    void saveFiles();
    void selectUnsaved();
    void forgetSlot(int slot);
    void renameSlot(Document* document);
    void layoutControls();
    void place();

    Shell& m_shell;
    DialogGeometry m_geometry;
    bool m_placed = false;
    QString m_afterActivation; // a message that the coming activation must not replace
    QLabel* m_label;
    QListWidget* m_list;
    QPushButton* m_buttons[6];
    QPushButton* m_closeButton;
    QFrame* m_separator;
    ListContextMenu* m_menu;
    ListRefresh* m_refresh;
};
