// The Window menu's commands and its numbered window list.
#include "mainwindow/WindowMenu.h"

#include "app/BusyState.h"
#include "app/CommandIds.h"
#include "app/CommandTable.h"
#include "app/DeferredCall.h"
#include "app/ProgramState.h"
#include "app/Shell.h"
#include "dialogs/DialogCommands.h"
#include "documents/Document.h"
#include "documents/DocumentManager.h"
#include "platform/DocumentBox.h"
#include "platform/WaitCursor.h"
#include "windows/DocumentWindow.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QStyle>
#include <cmath>

namespace {

// Builds the Window menu and keeps it in step with the open documents. The constructor registers
// the commands with the shell's command table and ties each to a private method by its index, so
// the tables, the enum and the switch must keep one order. Document signals rebuild the numbered
// list through a deferred call, while a change of active document only moves the check mark. An
// arrangement first leaves tabbed mode, then lays out the frames with the free functions below.
enum Arrangement { Cascade, TileVertically, TileHorizontally, ArrangeIcons };

// Both texts are raw literals: the caption is only marked for translation here and translated when
// the constructor adds the command.
struct Item {
    const char* caption;
    const char* shortcut;
};

// The index is passed to arrange() as its mode, so the rows must stand in the order of
// Arrangement.
const Item kArrangeItems[] = {
    {QT_TRANSLATE_NOOP("WindowMenu", "&Cascade"), "Shift+F5"},
    {QT_TRANSLATE_NOOP("WindowMenu", "Tile &Vertically"), "Shift+F7"},
    {QT_TRANSLATE_NOOP("WindowMenu", "Tile &Horizontally"), "Shift+F8"},
    {QT_TRANSLATE_NOOP("WindowMenu", "&Arrange Icons"), "Shift+F9"},
};

// The index is the state setActiveState() takes and updateStateItems() tests: 0 restores, 1
// minimises, 2 maximises.
const Item kStateItems[] = {
    {QT_TRANSLATE_NOOP("WindowMenu", "R&estore"), "Ctrl+F5"},
    {QT_TRANSLATE_NOOP("WindowMenu", "Mi&nimise"), "Ctrl+F7"},
    {QT_TRANSLATE_NOOP("WindowMenu", "Ma&ximise"), "Ctrl+F8"},
};

// k runs from 1 here, to match the number shown in the item; the other two groups count from 0.
QString listId(int k) {
    return CommandId::item(CommandId::WindowList, k);
}
QString stateId(int k) {
    return CommandId::item(CommandId::WindowState, k);
}

// The document frames that take part in an arrangement, in the order they were opened.
QList<QMdiSubWindow*> frames(QMdiArea* area, bool minimised) {
    QList<QMdiSubWindow*> result;
    // Creation order keeps a window's place the same whichever one was used last. Hidden frames
    // are left out, so they take up no share of the area.
    for (QMdiSubWindow* frame : area->subWindowList(QMdiArea::CreationOrder))
        if (!frame->isHidden() && frame->isMinimized() == minimised) result.append(frame);
    return result;
}

// Side by side (columns) or one above the other (rows), filling the document area.
void tile(QMdiArea* area, bool columns) {
    const QList<QMdiSubWindow*> list = frames(area, false);
    if (list.isEmpty()) return;
    // A maximised frame goes back to normal first, since the geometry given below is that of a
    // normal window.
    for (QMdiSubWindow* frame : list)
        if (frame->isMaximized()) frame->showNormal();
    const QRect room = area->viewport()->rect();
    const int n = int(list.size());
    for (int i = 0; i < n; ++i) {
        // Each size is the difference of two rounded edges, so the rounding leaves no gap. A room
        // 1000 wide with three windows has edges 0, 333, 666 and 1000, hence widths 333, 333 and
        // 334.
        const QRect r =
            columns ? QRect(room.width() * i / n, 0,
                            room.width() * (i + 1) / n - room.width() * i / n, room.height())
                    : QRect(0, room.height() * i / n, room.width(),
                            room.height() * (i + 1) / n - room.height() * i / n);
        list[i]->setGeometry(r);
    }
}

// Overlapping windows from the top left, each one title bar lower and to the right, all of one
// usable size; with more windows than fit, the steps start again at the top left.
void cascade(QMdiArea* area) {
    const QList<QMdiSubWindow*> list = frames(area, false);
    if (list.isEmpty()) return;
    for (QMdiSubWindow* frame : list)
        if (frame->isMaximized()) frame->showNormal();
    const QRect room = area->viewport()->rect();
    // The floor of 1 keeps the divisions by the step below from dividing by zero under a style
    // that reports no title bar height.
    const int step = std::max(1, list.first()->style()->pixelMetric(QStyle::PM_TitleBarHeight));
    // The steps go down at most half the height. With a height of 600 and a step of 24, twelve
    // windows fit before the thirteenth starts again at the top left. The inner maximum keeps the
    // upper bound at 1 or more in a very low area, as clamp requires.
    const int steps = std::clamp(int(list.size()), 1, std::max(1, room.height() / 2 / step));
    // The last step ends at the area's edge: five windows with a step of 24 in 800 by 600 are each
    // 704 by 504, the fifth starting at 96, 96. In a narrow area the width stops at half the room.
    const QSize size(std::max(room.width() - (steps - 1) * step, room.width() / 2),
                     std::max(room.height() - (steps - 1) * step, room.height() / 2));
    for (int i = 0; i < int(list.size()); ++i) {
        const int k = i % steps;
        list[i]->setGeometry(QRect(QPoint(k * step, k * step), size));
        // Raising in the same order lays each title bar over the window before it.
        list[i]->raise();
    }
    // The window that takes the typing is the one in front.
    if (QMdiSubWindow* active = area->activeSubWindow(); active && list.contains(active))
        active->raise();
}

// The minimised windows in rows along the bottom of the document area, from the left.
void arrangeIcons(QMdiArea* area) {
    const QList<QMdiSubWindow*> list = frames(area, true);
    if (list.isEmpty()) return;
    const QRect room = area->viewport()->rect();
    const QSize icon = list.first()->size();
    // At least one per row, even when an icon is wider than the area, since i is divided by this
    // below.
    const int perRow = std::max(1, room.width() / std::max(1, icon.width()));
    for (int i = 0; i < int(list.size()); ++i) {
        const int row = i / perRow;
        const int column = i % perRow;
        // Rows are counted up from the bottom. With six to a row, the eighth window (i = 7) lands
        // in row 1, column 1, one icon in from the left and two icon heights above the bottom
        // edge.
        list[i]->move(column * icon.width(), room.height() - (row + 1) * icon.height());
    }
}

} // namespace

WindowMenu::WindowMenu(Shell& shell, QMenu& menu) : QObject(&menu), m_shell(shell), m_menu(menu) {
    CommandTable& commands = shell.commands();
    const auto add = [&](const QString& id, const Item& item, std::function<void()> run) {
        Command c;
        c.id = id;
        // The context must be the one named in QT_TRANSLATE_NOOP, or the catalogue's entry is not
        // found.
        c.caption = QCoreApplication::translate("WindowMenu", item.caption);
        c.shortcut = QKeySequence(QString::fromLatin1(item.shortcut));
        c.availability = Availability::Document;
        c.run = std::move(run);
        m_menu.addAction(commands.add(c));
    };
    for (int k = 0; k < 4; ++k)
        add(CommandId::item(CommandId::WindowArrange, k), kArrangeItems[k],
            [this, k] { arrange(k); });
    m_menu.addSeparator();
    for (int k = 0; k < 3; ++k)
        add(stateId(k), kStateItems[k], [this, k] { setActiveState(k); });
    // The name lets updateWindowList() find this separator again and hide it when the list is
    // empty.
    m_menu.addSeparator()->setObjectName(CommandId::WindowListSep);
    // All the items are made once and hidden; updateWindowList() fills and shows as many as it
    // needs. The id only stands in as a caption until then.
    for (int k = 1; k <= kListItems; ++k) {
        Command c;
        c.id = listId(k);
        c.caption = listId(k);
        c.checkable = true;
        c.run = [this, k] { activateListed(k); };
        QAction* action = commands.add(c);
        action->setVisible(false);
        m_menu.addAction(action);
    }
    m_menu.addSeparator()->setObjectName(CommandId::WindowListAllSep);
    Command all;
    all.id = CommandId::WindowListAll;
    all.caption = tr("All &Windows...");
    all.shortcut = QKeySequence(Qt::Key_F9);
    all.availability = Availability::Document;
    all.run = [this] { DialogCommands::showAllWindows(m_shell); };
    m_menu.addAction(commands.add(all));
    // The state items are refined while the menu shows; their shortcuts work whenever a
    // document is open.
    connect(&m_menu, &QMenu::aboutToShow, this, [this] {
        updateWindowList();
        updateStateItems();
    });
    // A disabled action ignores its shortcut, so what updateStateItems() switched off must come
    // back on. Otherwise Ctrl+F8 would stay dead after the menu was opened over a maximised window
    // that is later restored.
    connect(&m_menu, &QMenu::aboutToHide, this, [this] {
        for (int k = 0; k < 3; ++k)
            m_shell.commands().action(stateId(k))->setEnabled(m_shell.documents().any());
    });

    // Bulk work refreshes the list once, at its end.
    DocumentManager& documents = shell.documents();
    auto* refresh = new DeferredCall(
        m_shell.busy(), [this] { updateWindowList(); }, this);
    connect(&documents, &DocumentManager::added, refresh, &DeferredCall::request);
    connect(&documents, &DocumentManager::renamed, refresh, &DeferredCall::request);
    connect(&documents, &DocumentManager::removed, refresh, &DeferredCall::request);
    // Not deferred, as only the check moves; markActiveWindow() itself does nothing during busy
    // work.
    connect(&documents, &DocumentManager::activeChanged, this, [this] { markActiveWindow(); });
    updateWindowList();
}

void WindowMenu::updateWindowList() {
    CommandTable& commands = m_shell.commands();
    int j = 0;
    for (const Document* document : m_shell.documents().all()) {
        // Documents after the eighth get no item here and are reached through All Windows.
        if (j == kListItems) break;
        ++j;
        QAction* item = commands.action(listId(j));
        QString name = document->name();
        // The ampersand before the number makes the digit the access key, and those in the name
        // are doubled to show as themselves: "R&D.html" in first place becomes "&1 R&&D.html". The
        // name is filled in last, so a "%1" within it stays as it is.
        item->setText(QStringLiteral("&%1 %2").arg(j).arg(
            name.replace(QLatin1Char('&'), QLatin1String("&&"))));
        // activateListed() looks the document up by this slot, so the item holds no pointer to a
        // document that may close.
        item->setData(document->slot());
        item->setVisible(true);
    }
    for (int k = j + 1; k <= kListItems; ++k)
        commands.action(listId(k))->setVisible(false);
    if (QAction* separator = m_menu.findChild<QAction*>(CommandId::WindowListSep))
        separator->setVisible(j > 0);
    markActiveWindow();
}

void WindowMenu::markActiveWindow() {
    if (m_shell.busy().isBusy()) return;
    const Document* active = m_shell.documents().active();
    // Items count from 1, so 0 for no active document matches none and clears every check. So does
    // a position past the last item.
    const int n = active ? m_shell.documents().position(active->slot()) : 0;
    for (int k = 1; k <= kListItems; ++k)
        m_shell.commands().action(listId(k))->setChecked(k == n);
}

void WindowMenu::updateStateItems() {
    const Document* active = m_shell.documents().active();
    const QMdiSubWindow* frame = windowOf(active) ? windowOf(active)->subWindow() : nullptr;
    // Which state the window is in now, in the order of kStateItems. Only the other two are
    // offered: a maximised window can be restored or minimised.
    const bool states[] = {frame && !frame->isMaximized() && !frame->isMinimized(),
                           frame && frame->isMinimized(), frame && frame->isMaximized()};
    for (int k = 0; k < 3; ++k)
        m_shell.commands().action(stateId(k))->setEnabled(frame && !states[k]);
}

void WindowMenu::arrange(int mode) {
    WaitCursor wait;
    leaveTabbedMode();
    QMdiArea* area = m_shell.documentArea();
    // The documents used last get windows to arrange; the icons are only the minimised ones.
    if (mode != ArrangeIcons) giveDocumentsWindows(m_shell);
    switch (mode) {
    case Cascade:
        cascade(area);
        break;
    case TileVertically:
        tile(area, true);
        break;
    case TileHorizontally:
        tile(area, false);
        break;
    case ArrangeIcons:
        arrangeIcons(area);
        break;
    }
}

void WindowMenu::setActiveState(int state) {
    const Document* active = m_shell.documents().active();
    if (!windowOf(active)) return;
    WaitCursor wait;
    // Maximising is the one state that can stay in tabbed mode.
    if (state != 2) leaveTabbedMode();
    // The frame is asked for only after tabbed mode has been left, so that it is the one in use
    // then.
    QMdiSubWindow* frame = windowOf(active)->subWindow();
    if (state == 0)
        frame->showNormal();
    else if (state == 1)
        frame->showMinimized();
    else
        frame->showMaximized();
}

// Arranging, restoring and minimising are about windows: the tabs give way to them.
void WindowMenu::leaveTabbedMode() {
    // The View command is a toggle, so it may be triggered only while the tabs are on; otherwise
    // it would turn them on.
    if (m_shell.isTabbedMode())
        m_shell.commands().action(CommandId::ViewTabbedDocuments)->trigger();
}

void WindowMenu::activateListed(int item) {
    const int slot = m_shell.commands().action(listId(item))->data().toInt();
    // The slot may no longer belong to an open document, in which case nothing is activated.
    if (Document* document = m_shell.documents().bySlot(slot)) document->activate();
    // Choosing a checkable item flips its check, so picking the document that is already active
    // would uncheck it. The marks are set again from the real state.
    markActiveWindow();
}
