// File > Recent Files: cleaning the stored list and showing its first eight entries.
#include "mainwindow/RecentFilesMenu.h"

#include "app/CommandIds.h"
#include "app/CommandTable.h"
#include "app/ProgramState.h"
#include "app/Shell.h"
#include "app/UniqueItems.h"
#include "dialogs/DialogCommands.h"
#include "filecommands/FileCommands.h"
#include "recovery/LastSession.h"

#include <QAction>
#include <QFileInfo>
#include <QMenu>
#include <algorithm>

namespace {

// Builds the recent-files submenu once, then keeps it current by rewriting the same fixed actions
// instead of making new ones. The constructor registers each action under a command id, and the
// update before each opening of the File menu finds them again by that id. The update also writes
// the tidied list back to the settings and stores each path in its action, which is where opening
// an entry reads it from. Number 0 is the placeholder for an empty list, and 1 to kItems are the
// files.
QString itemId(int k) {
    return CommandId::item(CommandId::FileRecentItem, k);
}

} // namespace

RecentFilesMenu::RecentFilesMenu(Shell& shell, QMenu& fileMenu, QAction* before)
    : QObject(&fileMenu), m_shell(shell) {
    m_menu = new QMenu(tr("Recent &Files"), &fileMenu);
    fileMenu.insertMenu(before, m_menu);
    fileMenu.insertSeparator(m_menu->menuAction());
    CommandTable& commands = shell.commands();
    commands.addSubmenu(CommandId::FileRecent, m_menu, Availability::Always);
    Command empty;
    empty.id = itemId(0);
    empty.caption = tr("(Empty)");
    empty.availability = Availability::Never;
    m_menu->addAction(commands.add(empty));
    for (int k = 1; k <= kItems; ++k) {
        Command item;
        item.id = itemId(k);
        // The id only stands in as caption; the item stays hidden until an update gives it a path
        // and a real text.
        item.caption = itemId(k);
        item.run = [this, k] { open(k); };
        QAction* action = commands.add(item);
        action->setVisible(false);
        m_menu->addAction(action);
    }
    m_menu->addSeparator()->setObjectName(CommandId::FileRecentListAllSep);
    Command all;
    all.id = CommandId::FileRecentListAll;
    all.caption = tr("All Recent &Files...");
    all.run = [this] { DialogCommands::showAllRecentFiles(m_shell); };
    m_menu->addAction(commands.add(all));
    Command session;
    session.id = CommandId::FileRecentReopenSession;
    session.caption = tr("Reopen Last &Session");
    session.availability = Availability::Always;
    session.run = [this] { LastSession::reopen(m_shell); };
    m_menu->addAction(commands.add(session));
    Command atStartup;
    atStartup.id = CommandId::FileRecentReopenAtStartup;
    atStartup.caption = tr("Reopen the last session at start-up");
    atStartup.availability = Availability::Always;
    atStartup.checkable = true;
    QAction* atStartupAction = commands.add(atStartup);
    // This fires for a setChecked() from code as well as for a click, so update() has to block it.
    connect(atStartupAction, &QAction::toggled, this, [this](bool on) {
        m_shell.state().settings.set(reopen_session, SettingText::fromBool(on));
    });
    m_menu->addAction(atStartupAction);
    connect(&fileMenu, &QMenu::aboutToShow, this, &RecentFilesMenu::update);
    // Comes last, as it looks up the commands registered above.
    update();
}

void RecentFilesMenu::update() {
    Settings& settings = m_shell.state().settings;
    const QString stored = settings[recent_filelist];
    const QStringList entries = uniqueItems(stored.split(QLatin1Char(';')));
    // A list that is empty or holds nothing but ";" counts as no entries, and is then not written
    // back.
    const bool any =
        std::any_of(stored.cbegin(), stored.cend(), [](QChar c) { return c != QLatin1Char(';'); });
    CommandTable& commands = m_shell.commands();
    // Entry 0 is never shown, so the items count from 1: with three entries n is 2, and items 1
    // and 2 show entries[1] and entries[2].
    const int n = any ? int(entries.size()) - 1 : 0;
    if (any) settings.set(recent_filelist, entries.join(QLatin1Char(';')));
    for (int k = 1; k <= kItems; ++k) {
        QAction* item = commands.action(itemId(k));
        item->setVisible(k <= n);
        // An item past the end keeps its old path and text, but hidden.
        if (k > n) continue;
        // The path is kept whole in the item; its caption shows a "&" of a name as itself.
        item->setData(entries[k]);
        // The path goes in last, so a "%1" within a file name is not taken for a placeholder.
        item->setText(QStringLiteral("&%1 %2").arg(k).arg(
            QString(entries[k]).replace(QLatin1Char('&'), QLatin1String("&&"))));
    }
    commands.action(itemId(0))->setVisible(!any);
    commands.action(CommandId::FileRecentListAll)->setVisible(any);
    if (auto* separator = m_menu->findChild<QAction*>(CommandId::FileRecentListAllSep))
        separator->setVisible(any);
    // Both offered once an exit left files to reopen.
    const bool session = QFileInfo::exists(LastSession::filePath());
    commands.action(CommandId::FileRecentReopenSession)->setVisible(session);
    QAction* atStartup = commands.action(CommandId::FileRecentReopenAtStartup);
    atStartup->setVisible(session);
    // Without this, showing the stored value would fire toggled and write the setting again.
    const QSignalBlocker quiet(atStartup);
    atStartup->setChecked(SettingText::toBool(settings[reopen_session], false));
}

// Opens the path the item got at the last update, even if the stored list has changed since.
void RecentFilesMenu::open(int item) {
    // One path as it is: names with blanks, quotes or ";" need no quoting in a split list.
    const QString path = m_shell.commands().action(itemId(item))->data().toString();
    FileCommands::openFiles(m_shell, QStringList{path});
}
