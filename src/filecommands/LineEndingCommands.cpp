// Line Endings: converting a whole document between LF, CR LF and CR in one undoable step.
#include "filecommands/LineEndingCommands.h"

#include "app/CommandIds.h"
#include "app/CommandTable.h"
#include "app/Shell.h"
#include "documents/Document.h"
#include "documents/DocumentManager.h"
#include "platform/DocumentText.h"
#include "platform/WaitCursor.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QMenu>

namespace {

// Offers the line-break styles as a submenu of exclusive items and converts the active document to
// the one picked. One index ties together a table row, its menu action and its command id. The
// document holds the real state: the check marks are set again from it after a conversion and
// whenever the submenu is about to show.
struct LineEndingItem {
    const char* caption;
    LineBreak style;
};

// The position of a row is the item number that callers pass and that goes into the command id, so
// reordering rows changes what a number means.
const LineEndingItem kItems[] = {
    {QT_TRANSLATE_NOOP("LineEndingCommands", "&Unix (LF)"), LineBreak::Lf},
    {QT_TRANSLATE_NOOP("LineEndingCommands", "&Windows (CR LF)"), LineBreak::CrLf},
    {QT_TRANSLATE_NOOP("LineEndingCommands", "Classic &Mac (CR)"), LineBreak::Cr},
};
constexpr int kItemCount = int(std::size(kItems));

const QString kMenu = CommandId::FormatLineEndings;

// Registration and lookup both build the id here, so they cannot drift apart: item 1 gives kMenu
// followed by "(1)".
QString itemId(int item) {
    return QStringLiteral("%1(%2)").arg(kMenu).arg(item);
}

} // namespace

void LineEndingCommands::convertLineEndings(Shell& shell, int item) {
    Document* document = shell.documents().active();
    if (document && item >= 0 && item < kItemCount) {
        WaitCursor wait;
        document->text()->convertLineBreaks(kItems[item].style);
    }
    // Runs even when nothing was converted, since a click has already moved the check mark by
    // itself.
    showActiveLineEnding(shell);
}

void LineEndingCommands::addLineEndingsMenu(Shell& shell, QMenu& formatMenu) {
    auto* menu =
        new QMenu(QCoreApplication::translate("LineEndingCommands", "Line Ending&s"), &formatMenu);
    // An action group is exclusive by default, so checking one item unchecks the others.
    auto* group = new QActionGroup(menu);
    for (int i = 0; i < kItemCount; ++i) {
        QAction* action =
            menu->addAction(QCoreApplication::translate("LineEndingCommands", kItems[i].caption));
        action->setCheckable(true);
        group->addAction(action);
        QObject::connect(action, &QAction::triggered, action,
                         [&shell, i] { convertLineEndings(shell, i); });
        shell.commands().addAction(itemId(i), action, Availability::Document);
    }
    QObject::connect(menu, &QMenu::aboutToShow, menu, [&shell] { showActiveLineEnding(shell); });
    formatMenu.addMenu(menu);
    shell.commands().addSubmenu(kMenu, menu, Availability::Document);
}

void LineEndingCommands::showActiveLineEnding(Shell& shell) {
    const Document* active = shell.documents().active();
    for (int i = 0; i < kItemCount; ++i) {
        const QString id = itemId(i);
        // Without registered items there is nothing to check, so a call before the menu is built
        // does nothing.
        if (!shell.commands().contains(id)) return;
        shell.commands().action(id)->setChecked(active && active->lineBreak() == kItems[i].style);
    }
}
