// The list helpers shared by the list dialogs.
#include "dialogs/ListBox.h"

#include "app/BusyState.h"
#include "app/CommandIds.h"
#include "app/ProgramState.h"
#include "app/Shell.h"
#include "dialogs/ListOperations.h"
#include "dialogs/SelectionStatus.h"
#include "platform/Clipboard.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QCoreApplication>
#include <QCursor>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>

namespace {

// Carries out the list commands of the dialogs, whether they come from the context menu, a key or
// a mouse button, and gets the dialog refreshed afterwards. The work on rows is left to
// ListOperations, while the functions here add the null and empty checks, the hiding during bulk
// changes and the status messages. Menu choices act on the list last given to prepare().
// ListRefresh listens to the list's models and folds many change signals into one queued refresh.
QString tr(const char* text) {
    return QCoreApplication::translate("ListBox", text);
}

// Hides the list while it changes so that it repaints once; shows it again and gives it the
// focus at the end.
class HiddenWhileChanging {
  public:
    // A list that was hidden already stays hidden and is not given the focus.
    explicit HiddenWhileChanging(QListWidget* list) : m_list(list), m_shown(!list->isHidden()) {
        if (m_shown) m_list->hide();
    }
    ~HiddenWhileChanging() {
        if (!m_shown) return;
        m_list->show();
        m_list->setFocus();
    }
    HiddenWhileChanging(const HiddenWhileChanging&) = delete;
    HiddenWhileChanging& operator=(const HiddenWhileChanging&) = delete;

  private:
    QListWidget* m_list;
    bool m_shown;
};

QString counted(int n, const char* one, const char* many) {
    // The number reaches translate(), which picks the plural form and fills in %n: 3 gives "3
    // items copied". One item has a text of its own.
    return n == 1 ? tr(one) : QCoreApplication::translate("ListBox", many, nullptr, n);
}

class ListMouse : public QObject {
  public:
    // Parented to the list, so the filter goes when the list does; the menu is held by reference
    // and must live at least as long.
    ListMouse(ListContextMenu& menu, QListWidget* list, std::function<void()> refresh)
        : QObject(list), m_menu(menu), m_list(list), m_refresh(std::move(refresh)) {}

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::MouseButtonRelease) return false;
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton && m_list->isEnabled() && m_list->isVisible()) {
            // The filter sees the release before the list does. Queuing the refresh lets the list
            // finish with the click first, and the call is dropped if the list is destroyed
            // meanwhile.
            QMetaObject::invokeMethod(m_list, m_refresh, Qt::QueuedConnection);
        } else if (mouse->button() == Qt::RightButton) {
            m_menu.showFor(m_list, mouse->globalPosition().toPoint());
            // popup() returns at once, so the waiting events are handled here before the refresh
            // runs.
            QCoreApplication::processEvents();
            m_refresh();
        }
        // The release is only observed; the list still receives it.
        return false;
    }

  private:
    ListContextMenu& m_menu;
    QListWidget* m_list;
    std::function<void()> m_refresh;
};

} // namespace

void ListBox::copyItems(Shell& shell, QListWidget* list) {
    if (!list || !list->selectionModel()->hasSelection()) return;
    const int n = int(ListOperations::selectedRows(*list->selectionModel()).size());
    Clipboard clipboard;
    clipboard.clear();
    clipboard.setText(ListOperations::selectedText(*list->selectionModel()));
    shell.setStatusText(
        counted(n, "1 item copied", QT_TRANSLATE_N_NOOP("ListBox", "%n items copied")));
}

void ListBox::removeItems(Shell& shell, QListWidget* list) {
    // An empty list returns without a message, whereas a filled list with nothing selected reports
    // "No items removed".
    if (!list || list->count() == 0) return;
    int n = 0;
    {
        // The block ends before the message is set, so the list is visible and focused again by
        // then.
        HiddenWhileChanging hidden(list);
        n = ListOperations::removeSelected(*list->selectionModel());
    }
    shell.setStatusText(
        n == 0 ? tr("No items removed")
               : counted(n, "1 item removed", QT_TRANSLATE_N_NOOP("ListBox", "%n items removed")));
}

void ListBox::moveUp(QListWidget* list) {
    if (list) ListOperations::moveUp(*list->selectionModel());
}

void ListBox::moveDown(QListWidget* list) {
    if (list) ListOperations::moveDown(*list->selectionModel());
}

void ListBox::swapAround(QListWidget* list) {
    moveDown(list);
}

void ListBox::selectAll(Shell& shell, QListWidget* list) {
    if (!list || list->count() == 0) return;
    BusyGuard busy(shell.busy());
    // Declared after the busy guard and so destroyed before it: the list is shown again while the
    // busy state still holds.
    HiddenWhileChanging hidden(list);
    ListOperations::selectAll(*list->selectionModel());
}

void ListBox::invertSelection(Shell& shell, QListWidget* list) {
    if (!list || list->count() == 0) return;
    BusyGuard busy(shell.busy());
    HiddenWhileChanging hidden(list);
    ListOperations::invertSelection(*list->selectionModel());
}

void ListBox::showSelectionStatus(Shell& shell, const QListWidget& list) {
    shell.setStatusText(
        selectionStatus(int(ListOperations::selectedRows(*list.selectionModel()).size())));
}

ListContextMenu::ListContextMenu(Shell& shell, QWidget* parent)
    : QObject(parent), m_shell(shell),
      m_menu(new QMenu(QCoreApplication::translate("ListBox", "ListBox Context Menu"), parent)) {
    m_menu->setObjectName(CommandId::List);
    struct Item {
        const char* caption;
        std::function<void(Shell&, QListWidget*)> run;
    };
    // The order is fixed by prepare(), which addresses items by position with the separators
    // counted: Copy 0, Remove 1, Move Up 3, Move Down 4, Select All 6, Invert 7, Swap Around 8. A
    // new entry in the middle shifts these numbers.
    const Item items[] = {
        {QT_TRANSLATE_NOOP("ListBox", "&Copy"), ListBox::copyItems},
        {QT_TRANSLATE_NOOP("ListBox", "&Remove"), ListBox::removeItems},
        {"-", nullptr},
        {QT_TRANSLATE_NOOP("ListBox", "Move &Up"),
         [](Shell&, QListWidget* l) { ListBox::moveUp(l); }},
        {QT_TRANSLATE_NOOP("ListBox", "Move &Down"),
         [](Shell&, QListWidget* l) { ListBox::moveDown(l); }},
        {"-", nullptr},
        {QT_TRANSLATE_NOOP("ListBox", "Select &All\tCtrl+A"), ListBox::selectAll},
        {QT_TRANSLATE_NOOP("ListBox", "&Invert Selection"), ListBox::invertSelection},
        {QT_TRANSLATE_NOOP("ListBox", "&Swap Around"),
         [](Shell&, QListWidget* l) { ListBox::swapAround(l); }},
    };
    int index = 0;
    for (const Item& i : items) {
        QAction* a = QString::fromLatin1(i.caption) == QLatin1String("-")
                         ? m_menu->addSeparator()
                         : m_menu->addAction(QCoreApplication::translate("ListBox", i.caption));
        a->setObjectName(CommandId::item(CommandId::ListAction, index++));
        if (!i.run) continue;
        // Copied, because the items array is gone once the constructor returns.
        const auto run = i.run;
        QObject::connect(a, &QAction::triggered, this, [this, run] {
            if (!m_target) return;
            run(m_shell, m_target);
            // Looked up at the time of the choice, so the dialog can set it after the menu is
            // made.
            if (afterChoice) afterChoice();
        });
    }
}

QAction* ListContextMenu::item(int index) const {
    // Gives null for an index out of range.
    return m_menu->actions().value(index);
}

void ListContextMenu::prepare(QListWidget* list) {
    m_target = list;
    const int n = list ? list->count() : 0;
    const QList<int> rows =
        list ? ListOperations::selectedRows(*list->selectionModel()) : QList<int>();
    const bool any = !rows.isEmpty();
    item(0)->setEnabled(any);
    item(1)->setEnabled(any);
    // The rows are sorted, so the first and last tell whether the selection touches an end. With 5
    // items and rows 0 and 2 selected, Move Up is off because of row 0, and Move Down is on
    // because 2 is not 4.
    item(3)->setEnabled(any && rows.front() != 0);
    item(4)->setEnabled(any && rows.back() != n - 1);
    item(6)->setEnabled(n > 0);
    // Follows the rule of ListOperations::selectAll(), which deselects when every row is selected,
    // so the caption names what the choice will do.
    item(6)->setText(rows.size() == n
                         ? QCoreApplication::translate("ListBox", "Deselect &All\tCtrl+A")
                         : QCoreApplication::translate("ListBox", "Select &All\tCtrl+A"));
    item(7)->setEnabled(n > 0);
    item(8)->setEnabled(true);
}

void ListContextMenu::showFor(QListWidget* list, const QPoint& globalPosition) {
    prepare(list);
    // Does not wait for a choice, so the list must still exist when an item is triggered later.
    m_menu->popup(globalPosition);
}

bool handleListKey(Shell& shell, ListContextMenu& menu, QListWidget* list, QKeyEvent* event,
                   const std::function<void()>& refresh) {
    // Masking drops other modifier bits, such as the keypad one, which would make the exact
    // comparisons below fail.
    const auto mods = event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier |
                                            Qt::AltModifier | Qt::MetaModifier);
    bool handled = true;
    if (event->key() == Qt::Key_Menu && mods == Qt::NoModifier) {
        // Without a current item the menu opens at the middle of the list.
        const QRect at =
            list->currentItem() ? list->visualItemRect(list->currentItem()) : list->rect();
        menu.showFor(list, list->viewport()->mapToGlobal(at.center()));
    } else if (event->key() == Qt::Key_A && mods == Qt::ControlModifier) {
        ListBox::selectAll(shell, list);
        refresh();
    } else if (event->key() == Qt::Key_A && mods == (Qt::ControlModifier | Qt::ShiftModifier)) {
        ListBox::invertSelection(shell, list);
        refresh();
    } else if (event->key() == Qt::Key_C && mods == Qt::ControlModifier) {
        ListBox::copyItems(shell, list);
    } else {
        handled = false;
    }
    // The flag is raised for handled combinations too, and lowered again when the character is
    // eaten right here. Shift+X has the text "X" and is not handled, so it returns true with the
    // flag down; Shift+Down has no text, so it returns false with the flag up and the list moves
    // its selection.
    if (mods != Qt::NoModifier) {
        shell.state().swallowKeyPress = true;
        // The character such a combination types is discarded; the keys that move the
        // selection (Shift+Down...) type none and keep working.
        if (!handled && !event->text().isEmpty()) {
            shell.state().swallowKeyPress = false;
            return true;
        }
    }
    return handled;
}

ListRefresh::ListRefresh(QListWidget* list, std::function<void()> refresh)
    : QObject(list), m_refresh(std::move(refresh)) {
    // The two kinds are kept apart because rowsWait can hold back a refresh for rows but not one
    // for the selection.
    const auto selection = [this] { request(true); };
    const auto rows = [this] { request(false); };
    QItemSelectionModel* s = list->selectionModel();
    connect(s, &QItemSelectionModel::selectionChanged, this, selection);
    connect(s, &QItemSelectionModel::currentChanged, this, selection);
    QAbstractItemModel* m = list->model();
    connect(m, &QAbstractItemModel::rowsInserted, this, rows);
    connect(m, &QAbstractItemModel::rowsRemoved, this, rows);
    connect(m, &QAbstractItemModel::rowsMoved, this, rows);
    connect(m, &QAbstractItemModel::modelReset, this, rows);
    connect(m, &QAbstractItemModel::layoutChanged, this, rows);
}

void ListRefresh::settle() {
    // A call already queued is not withdrawn; run() finds m_pending false and does nothing.
    m_pending = false;
    m_selectionChanged = false;
}

void ListRefresh::request(bool selection) {
    // Recorded even while a refresh is pending, so rows inserted first and a selection changed
    // after them count together as a selection change.
    m_selectionChanged = m_selectionChanged || selection;
    if (m_pending) return;
    m_pending = true;
    QMetaObject::invokeMethod(
        this, [this] { run(); }, Qt::QueuedConnection);
}

void ListRefresh::run() {
    if (!m_pending) return;
    const bool selection = m_selectionChanged;
    // Cleared before the refresh, so that a change made during it can ask for another one.
    settle();
    // The request is dropped, not postponed: the dialog's own refresh has to cover these rows.
    if (!selection && rowsWait && rowsWait()) return;
    m_refresh();
}

void installListMouse(ListContextMenu& menu, QListWidget* list, std::function<void()> refresh) {
    // Mouse events of an item view arrive at its viewport, so a filter on the list itself would
    // miss them.
    list->viewport()->installEventFilter(new ListMouse(menu, list, std::move(refresh)));
}
