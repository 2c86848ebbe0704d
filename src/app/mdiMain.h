// The main window: owner of the program-wide state, host of the document windows, and the
// start-up and shutdown sequences.
#pragma once

#include "app/state/ProgramState.h"
#include "app/state/Shell.h"
#include "platform/EditorFont.h"
#include "platform/FileSystem.h"

#include <QHash>
#include <QMainWindow>
#include <QRect>
#include <QStringList>
#include <memory>

// Declares the window that is both the Qt main frame and the Shell handed to the subsystems. Load
// must run once after construction: it fills the tables, reads settings and shows the window. From
// then on, moves and resizes record the normal rectangle, and closeEvent asks QueryUnload before
// Unload writes the settings. The state these steps share lives in programState and in the flags
// at the end of the class.
class QLabel;
class QMenu;
class QToolBar;

class mdiMain : public QMainWindow, public Shell {
    Q_OBJECT
public:
    // programFolder holds (or would hold) the settings file; prompts outlives the window.
    mdiMain(const QString& programFolder, Prompts& prompts,
            std::unique_ptr<FileSystem> fileSystem = nullptr);
    // Deletes the document area explicitly, while the state its windows refer to still exists.
    ~mdiMain() override;

    // The start-up sequence, with the paths named on the command line.
    void Load(const QStringList& arguments);

    void mnuFileExit_Click();
    void mnuHelpAbout_Click();
    void mnuViewToolbar_Click();
    void mnuViewStatusBar_Click();

    QString settingsPath() const { return strSettingsPath; }
    QString sizePanelText() const;
    bool isSizePanelEnabled() const;
    QToolBar* toolBar() const { return ToolBar; }
    EditorFont fontDialogFont; // where the font dialog starts

    // Shell
    ProgramState& state() override { return programState; }
    // Held by reference and not owned, unlike the file system.
    Prompts& prompts() override { return prompter; }
    FileSystem& fileSystem() override { return *files; }
    QWidget* mainWidget() override { return this; }
    QMdiArea* mdiArea() override { return mdiClient; }
    void setStatusText(const QString& text) override;
    QString statusText() const override;
    QAction* action(const QString& name) override;
    void registerAction(const QString& name, QAction* action) override;
    int activeSlot() override;
    TextBox* activeTextBox() override;
    TextBox* editTarget() override;
    void UpdateSizePanel() override;
    void UpdateEditCommands() override;
    void UpdateSaveCommands() override;
    void UpdateWindowList() override;
    void MarkActiveWindow() override;
    void ApplyCaptionRule() override;
    bool isSidebarShown() const override { return false; }
    bool isFindPanelShown() const override { return false; }
    bool isStatusBarShown() const override;
    QString programFolder() const override { return strProgramFolder; }
    void SetDocumentCommandsEnabled(bool enabled) override;

protected:
    void closeEvent(QCloseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void BuildMenus();
    void BuildToolBar();
    void BuildStatusBar();
    void FillTables();
    void TakeFirstRunValues(bool onlyEmpty);
    void ApplySettings();
    void RestoreWindowPlacement();
    void RememberNormalGeometry();
    bool QueryUnload();
    void Unload();
    void SaveSettings();
    void onSubWindowActivated();

    ProgramState programState;
    Prompts& prompter;
    std::unique_ptr<FileSystem> files;
    QString strProgramFolder;
    QString strSettingsPath;
    // Until this is set, RememberNormalGeometry ignores move and resize events, so the provisional
    // geometry of start-up cannot overwrite the stored rectangle.
    bool blnStarted = false;  // the start-up sequence has shown the window
    // Lets a second close request through at once, without asking again or saving twice.
    bool blnUnloaded = false; // the final sequence has run
    // Set once rctPlacement and intStoredState hold values; RestoreWindowPlacement does nothing
    // before that.
    bool blnRestorePlacement = false;
    QRect rctPlacement;       // stored outer rectangle, pixels
    // 0 is normal, 1 minimised and 2 maximised, the same codes SaveSettings writes.
    int intStoredState = 0;

    // Names to actions, not owned; toolbar buttons are entered with the prefix "tbr:".
    QHash<QString, QAction*> actions;
    class QMdiArea* mdiClient = nullptr;
    QToolBar* ToolBar = nullptr;
    QLabel* pnlMessage = nullptr;
    QLabel* pnlSize = nullptr;
    QMenu* mnuFile = nullptr;
    QMenu* mnuEdit = nullptr;
    QMenu* mnuView = nullptr;
    QMenu* mnuFormat = nullptr;
    QMenu* mnuWindow = nullptr;
    QMenu* mnuHelp = nullptr;
};
