// The Edit menu's find commands.
#include "find/FindCommands.h"

#include "app/CommandIds.h"
#include "app/CommandTable.h"
#include "app/Shell.h"
#include "find/ApplyToList.h"
#include "find/FindPanel.h"
#include "find/FindReplace.h"
#include "platform/PlainTextBox.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>

namespace {
// Registers the find commands and keeps Undo Replace All in step with the engine. Two commands go
// into the Edit menu; the panel's buttons and labels go into the command table alone. The actions
// hold references to the shell, the panel and the engine, which must therefore outlive them.
// Whether the undo is enabled is asked of the engine after an undo, when the menu opens and when
// the engine reports a change.
const QString kUndoReplaceAll = CommandId::EditUndoReplaceAll;
}

void addFindCommands(Shell& shell, QMenu& editMenu, FindPanel& panel, FindReplace& engine) {
    Command undo;
    undo.id = kUndoReplaceAll;
    undo.caption = QCoreApplication::translate("FindCommands", "Undo Replace A&ll");
    undo.run = [&engine, &shell] {
        engine.undoReplaceAll();
        updateUndoReplaceAll(shell, engine);
    };
    editMenu.addAction(shell.commands().add(undo));
    shell.commands().action(kUndoReplaceAll)->setEnabled(false);
    editMenu.addSeparator();

    Command find;
    find.id = CommandId::EditFind;
    find.caption = QCoreApplication::translate("FindCommands", "&Find/Replace...");
    find.checkable = true;
    find.icon = QStringLiteral("edit-find");
    find.fallbackIcon = QStyle::SP_FileDialogContentsView;
    find.run = [&panel] { panel.runFindCommand(); };
    editMenu.addAction(shell.commands().add(find));

    // The panel's buttons and labels as commands of their own, for the keys that reach them
    // (F3, Alt+N and the others); the menus do not show them.
    for (int i = FindPanel::FindNext; i <= FindPanel::ApplyTo; ++i) {
        Command button;
        button.id = CommandId::item(CommandId::FindButton, i);
        button.caption = button.id;
        // The index is captured by value, since the loop variable is gone by the time the command
        // runs.
        button.run = [&panel, i] { panel.runButton(i); };
        shell.commands().add(button);
    }
    for (int i = 0; i < 2; ++i) {
        Command label;
        label.id = CommandId::item(CommandId::FindLabel, i);
        label.caption = label.id;
        label.run = [&panel, i] { panel.focusBox(i == 0 ? panel.findBox() : panel.replaceBox()); };
        shell.commands().add(label);
    }

    // The menu is the connection's context object, so the connection ends with the menu.
    QObject::connect(&editMenu, &QMenu::aboutToShow, &editMenu,
                     [&shell, &engine] { updateUndoReplaceAll(shell, engine); });
    engine.undoStateChanged = [&shell, &engine] { updateUndoReplaceAll(shell, engine); };
}

void updateUndoReplaceAll(Shell& shell, const FindReplace& engine) {
    if (shell.commands().contains(kUndoReplaceAll))
        shell.commands().action(kUndoReplaceAll)->setEnabled(engine.canUndoReplaceAll());
}
