// What the subsystems ask of the main window. The main window implements it; subsystems never
// include the main window itself.
#pragma once

#include <QString>
#include <vector>

class BusyState;
class CommandTable;
class DocumentManager;
class EditTarget;
struct EditorFont;
class FileSystem;
class ProgramState;
class Prompts;
class QMdiArea;
class QWidget;
class TextBox;

class Shell {
  public:
    virtual ~Shell() = default;

    virtual ProgramState& state() = 0;
    virtual Prompts& prompts() = 0;
    virtual FileSystem& fileSystem() = 0;
    virtual CommandTable& commands() = 0;
    virtual DocumentManager& documents() = 0;
    // The busy and changing-text flags (the document manager's).
    virtual BusyState& busy() = 0;
    virtual QWidget* mainWidget() = 0;
    virtual QMdiArea* documentArea() = 0;

    // Status panel 1.
    virtual void setStatusText(const QString& text) = 0;
    virtual QString statusText() const = 0;

    // The active document's text box, or null when no document is open.
    virtual TextBox* activeTextBox() = 0;
    // Target of the Edit commands: the focused find-panel box while the panel has the focus,
    // otherwise the active document's box, otherwise null.
    virtual TextBox* editTarget() = 0;
    // Where the focus is, for the Edit target.
    virtual EditTarget& editFocus() = 0;
    // Every open document's text box, in slot order.
    virtual std::vector<TextBox*> documentTextBoxes() = 0;

    // Docked bars, for the document windows' border lines.
    virtual bool isSidebarShown() const = 0;
    virtual bool isFindPanelShown() const = 0;
    virtual bool isStatusBarShown() const = 0;
    // Documents show as tabs above one window instead of in windows of their own.
    virtual bool isTabbedMode() const { return false; }

    // Runs the keyboard dispatcher on a control's keys: a panel control (the find panel, the
    // go-to bar) or a document window's box, which is then also the box the keys act on.
    virtual void installKeyFilter(QWidget* control, TextBox* documentBox = nullptr) = 0;

    // Folder of the program, beside which the settings and dictionary live.
    virtual QString programFolder() const = 0;
};
