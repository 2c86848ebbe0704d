// Refreshers of the size panel and the command state. Each runs on keystrokes and selection
// moves, so none of them looks at more than a document's length and selection length.
#include "app/modToolsCode.h"

#include "app/state/ByteSize.h"
#include "app/state/ProgramState.h"
#include "app/state/Shell.h"
#include "platform/TextBox.h"

#include <QAction>
#include <QLabel>

namespace {

// Derives the enabled state of commands from the active document, the edit target and the saved
// flags, and pushes it to menu items and toolbar buttons by name through the Shell. For editing, a
// table gives each command one rule, so a menu item and its button stay in step when they share a
// rule. Nothing is cached here: callers must run the refreshers after a change.
enum class Rule { Selection, Paste, Text, Target };

struct EditCommand {
    const char* name;
    Rule rule;
};

const EditCommand kEditCommands[] = {
    {"mnuEditCut", Rule::Selection},   {"mnuEditCopy", Rule::Selection},
    {"mnuEditPaste", Rule::Paste},     {"mnuEditDelete", Rule::Selection},
    {"mnuEditDeleteLine", Rule::Text}, {"mnuEditDate", Rule::Target},
    {"mnuEditSelectAll", Rule::Text},  {"tbr:cut", Rule::Selection},
    {"tbr:copy", Rule::Selection},     {"tbr:paste", Rule::Paste},
    {"tbr:delete", Rule::Selection},
};

// A name with no registered action is skipped, so the table may list commands that a menu has not
// added.
void enable(Shell& shell, const char* name, bool on) {
    if (QAction* a = shell.action(QLatin1String(name))) a->setEnabled(on);
}

} // namespace

void modToolsCode::UpdateSizePanel(Shell& shell, QLabel& sizePanel) {
    const TextBox* box = shell.activeTextBox();
    sizePanel.setText(sizePanelText(box != nullptr, box ? box->length() : 0));
}

void modToolsCode::UpdateEditCommands(Shell& shell, bool clipboardHasText) {
    const TextBox* target = shell.editTarget();
    const bool hasTarget = target != nullptr;
    const bool hasText = hasTarget && !target->isEmpty();
    // Compared with zero rather than tested for a positive length, so any nonzero value counts as
    // a selection.
    const bool hasSelection = hasTarget && target->selLength() != 0;
    for (const EditCommand& c : kEditCommands) {
        bool on = false;
        switch (c.rule) {
        case Rule::Selection:
            on = hasSelection;
            break;
        case Rule::Paste:
            on = hasTarget && clipboardHasText;
            break;
        case Rule::Text:
            on = hasText;
            break;
        case Rule::Target:
            on = hasTarget;
            break;
        }
        enable(shell, c.name, on);
    }
}

void modToolsCode::UpdateSaveCommands(Shell& shell) {
    const int active = shell.activeSlot();
    // With no active document the commands keep their present state; DisableSaveCommands is what
    // turns them off.
    if (active == 0) return;
    const ProgramState& s = shell.state();
    bool save = true;
    bool saveAll = true;
    // An unsaved active document enables both commands without a scan. Otherwise Save is off, and
    // Save All needs one other occupied, unsaved slot.
    if (s.udtDocuments[active].blnSaved) {
        save = false;
        saveAll = false;
        // Starts at 1 because slot 0 is the placeholder.
        for (std::size_t slot = 1; slot < s.udtDocuments.size(); ++slot) {
            const DocumentRecord& r = s.udtDocuments[slot];
            if (!r.blnFree && !r.blnSaved) {
                saveAll = true;
                break;
            }
        }
    }
    enable(shell, "mnuFileSave", save);
    enable(shell, "tbr:save", save);
    enable(shell, "mnuFileSaveAll", saveAll);
    enable(shell, "tbr:save all", saveAll);
}

void modToolsCode::DisableSaveCommands(Shell& shell) {
    for (const char* name : {"mnuFileSave", "tbr:save", "mnuFileSaveAll", "tbr:save all"})
        enable(shell, name, false);
}
