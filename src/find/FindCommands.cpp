// The Edit menu's find commands.
#include "find/FindCommands.h"

#include "app/CommandTable.h"
#include "app/Shell.h"
#include "find/ApplyToList.h"
#include "find/FindPanel.h"
#include "find/FindReplace.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>

namespace {
const QString kUndoReplaceAll = QStringLiteral("mnuEditUndoReplaceAll");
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
    find.id = QStringLiteral("mnuEditFind");
    find.caption = QCoreApplication::translate("FindCommands", "&Find/Replace...");
    find.shortcut = QKeySequence(QStringLiteral("Ctrl+F"));
    find.checkable = true;
    find.icon = QStringLiteral("edit-find");
    find.fallbackIcon = QStyle::SP_FileDialogContentsView;
    find.toolTip = QCoreApplication::translate("FindCommands", "Find/Replace (Ctrl+F)");
    find.run = [&panel] { panel.runFindCommand(); };
    editMenu.addAction(shell.commands().add(find));

    QObject::connect(&editMenu, &QMenu::aboutToShow, &editMenu,
                     [&shell, &engine] { updateUndoReplaceAll(shell, engine); });
    engine.undoStateChanged = [&shell, &engine] { updateUndoReplaceAll(shell, engine); };
}

void updateUndoReplaceAll(Shell& shell, const FindReplace& engine) {
    if (shell.commands().contains(kUndoReplaceAll))
        shell.commands().action(kUndoReplaceAll)->setEnabled(engine.canUndoReplaceAll());
}
