// What the subsystems ask of the main window. The main window implements it; subsystems never
// include the main window itself.
#pragma once

#include <QString>

class FileSystem;
class Prompts;
class TextBox;
class QAction;
class QMdiArea;
class QWidget;
struct ProgramState;

class Shell {
public:
    virtual ~Shell() = default;

    virtual ProgramState& state() = 0;
    virtual Prompts& prompts() = 0;
    virtual FileSystem& fileSystem() = 0;
    virtual QWidget* mainWidget() = 0;
    virtual QMdiArea* mdiArea() = 0;

    // Status panel 1.
    virtual void setStatusText(const QString& text) = 0;
    virtual QString statusText() const = 0;

    // A menu command or toolbar button by its control name ("mnuFileSave", "tbr:save");
    // null when that command does not exist yet.
    virtual QAction* action(const QString& name) = 0;

    // Makes a command reachable by its control name.
    virtual void registerAction(const QString& name, QAction* action) = 0;

    // Slot of the active document window, or 0 when none.
    virtual int activeSlot() = 0;
    // The active document's text box, or null when no document is open.
    virtual TextBox* activeTextBox() = 0;
    // Target of the Edit commands: the focused find-panel box while the panel has the focus,
    // otherwise the active document's box, otherwise null.
    virtual TextBox* editTarget() = 0;

    // Refreshers called by the document lifecycle.
    virtual void UpdateSizePanel() = 0;
    virtual void UpdateEditCommands() = 0;
    virtual void UpdateSaveCommands() = 0;
    virtual void UpdateWindowList() = 0;
    virtual void MarkActiveWindow() = 0;
    virtual void ApplyCaptionRule() = 0;
    // Docked bars, for the document windows' border lines.
    virtual bool isSidebarShown() const = 0;
    virtual bool isFindPanelShown() const = 0;
    virtual bool isStatusBarShown() const = 0;

    // Folder of the program, beside which the settings and dictionary live.
    virtual QString programFolder() const = 0;

    // Enables or disables the commands that need an open document.
    virtual void SetDocumentCommandsEnabled(bool enabled) = 0;
};
