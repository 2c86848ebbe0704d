// Builds the entities submenu from its tables.
#include "html/EntitiesMenu.h"

#include "app/CommandIds.h"
#include "app/CommandTable.h"
#include "app/Shell.h"
#include "html/EntityCommands.h"
#include "html/EntityMenuTables.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>

namespace {

using Click = void (*)(Shell&, int);

// The array name and index together form the command's identifier, and the same index goes to the
// click handler. The lambda holds the shell by reference, so the shell must outlive the menu's
// actions.
void addItem(QMenu* menu, Shell& shell, const char* array, int index, const char* caption,
             Click click) {
    QAction* action = menu->addAction(QCoreApplication::translate("EntitiesMenu", caption));
    QObject::connect(action, &QAction::triggered, action,
                     [&shell, click, index] { click(shell, index); });
    shell.commands().addAction(CommandId::item(array, index), action, Availability::Always);
}

// An item's position in the captions is also its command index, so reordering a caption table
// changes what its items do.
void addArray(QMenu* menu, Shell& shell, const char* array, std::span<const char* const> captions,
              Click click) {
    for (int i = 0; i < int(captions.size()); ++i)
        addItem(menu, shell, array, i, captions[size_t(i)], click);
}

} // namespace

QMenu* buildEntitiesMenu(QWidget* parent, Shell& shell) {
    auto* menu = new QMenu(QCoreApplication::translate("EntitiesMenu", "HTML &Entities"), parent);
    for (const EntityItem& item : EntityMenuTables::entities()) {
        // Entities carry their own index, which need not be their position in the menu;
        // insertEntity looks the entity up by it.
        addItem(menu, shell, CommandId::FormatHtmlEntities, item.index, item.caption, insertEntity);
        // addItem appends, so the last action is the one just added. A hidden item is still
        // registered as a command.
        menu->actions().last()->setVisible(item.visible);
    }
    menu->addSeparator();
    addArray(menu, shell, CommandId::FormatHtmlEntitiesSurround,
             EntityMenuTables::surroundCaptions(), runSurroundItem);
    menu->addSeparator();
    addArray(menu, shell, CommandId::FormatHtmlEntitiesEscape, EntityMenuTables::escapeCaptions(),
             runEscapeItem);

    // The items themselves are registered as always available; the need for an open document is
    // placed on the submenu that holds them.
    shell.commands().addSubmenu(CommandId::item(CommandId::FormatHTML, 6), menu,
                                Availability::Document);
    return menu;
}
