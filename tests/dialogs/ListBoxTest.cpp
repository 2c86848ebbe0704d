// The list helpers on a real list widget: the operations with their messages, the context
// menu's enabling and caption, the selection status rule and the shared keys.
#include "dialogs/ListBox.h"
#include "dialogs/SelectionStatus.h"
#include "support/FileCommandsHelpers.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QListWidget>
#include <QMenu>
#include <gtest/gtest.h>

namespace {

// A list of the given letters with the given rows selected; each item's data is its first
// position, so a test sees that the data moves with the text.
struct List {
    TestWorkspace ws;
    QListWidget list;
    List(const QString& letters, std::initializer_list<int> selected) {
        // The list operations write their messages to the main window's status line, so the
        // workspace is started before any of them can run.
        ws.start();
        // The default mode of a QListWidget allows one selected item, which would spoil the cases
        // with several rows.
        list.setSelectionMode(QAbstractItemView::ExtendedSelection);
        for (int i = 0; i < letters.size(); ++i) {
            // Passing the list as parent appends the item and makes the list its owner.
            auto* item = new QListWidgetItem(letters.mid(i, 1), &list);
            item->setData(Qt::UserRole, i);
        }
        for (int row : selected)
            list.item(row)->setSelected(true);
        list.show();
    }
    // The texts with the selected ones in brackets: "A[C][D]BE".
    std::string picture() {
        std::string s;
        for (int i = 0; i < list.count(); ++i) {
            const std::string t = list.item(i)->text().toStdString();
            s += list.item(i)->isSelected() ? "[" + t + "]" : t;
        }
        return s;
    }
    // One digit per item, so the result is readable for up to ten items: "02314" says that the
    // items from positions 2 and 3 now stand before the one from 1.
    std::string data() {
        std::string s;
        for (int i = 0; i < list.count(); ++i)
            s += std::to_string(list.item(i)->data(Qt::UserRole).toInt());
        return s;
    }
    QString status() { return ws.window().statusText(); }
};

TEST(ListBox, MovesCarryTheItemData) {
    // In the "up" case C and D of ABCDE each move one place and B ends up behind them: ACDBE, with
    // the data 02314. With nothing selected, order and data stay as they were.
    struct Case {
        const char* name;
        std::initializer_list<int> selected;
        void (*move)(QListWidget*);
        const char* picture;
        const char* data;
    } cases[] = {
        {"up", {2, 3}, ListBox::moveUp, "A[C][D]BE", "02314"},
        {"down", {1, 2}, ListBox::moveDown, "AD[B][C]E", "03124"},
        {"swap", {0}, ListBox::swapAround, "B[A]CDE", "10234"},
        {"up, nothing selected", {}, ListBox::moveUp, "ABCDE", "01234"},
        // A block at the end: the item moved keeps the selection and the one it passed loses
        // it, as for any move.
        {"swap, last two", {3, 4}, ListBox::swapAround, "ABCE[D]", "01243"},
        {"down, last two", {3, 4}, ListBox::moveDown, "ABCE[D]", "01243"},
        {"up, first two", {0, 1}, ListBox::moveUp, "[B]ACDE", "10234"},
    };
    for (const Case& c : cases) {
        // A new list for each case, so neither order nor selection carries over.
        List l("ABCDE", c.selected);
        c.move(&l.list);
        EXPECT_EQ(l.picture(), c.picture) << c.name;
        EXPECT_EQ(l.data(), c.data) << c.name;
    }
}

TEST(ListBox, RemoveSelectsTheItemThatTookThePlace) {
    // The selection goes to the row of the first removed item: without C and D, E stands in row 2.
    // If the end was removed, the last item left takes it, as C does in ABCDE without D and E. A
    // current of -1 is Qt's value for no current row; -2 leaves the row unchecked.
    struct Case {
        const char* letters;
        std::initializer_list<int> selected;
        const char* picture;
        int current;
        const char* message;
    } cases[] = {
        {"ABCDEF", {2, 3}, "AB[E]F", 2, "2 items removed"},
        {"ABCDE", {3, 4}, "AB[C]", 2, "2 items removed"},
        {"ABC", {0, 1, 2}, "", -1, "3 items removed"},
        {"ABC", {1}, "A[C]", 1, "1 item removed"},
        {"ABC", {}, "ABC", -2, "No items removed"},
    };
    for (const Case& c : cases) {
        List l(c.letters, c.selected);
        ListBox::removeItems(l.ws.window(), &l.list);
        EXPECT_EQ(l.picture(), c.picture) << c.letters;
        if (c.current >= -1) {
            EXPECT_EQ(l.list.currentRow(), c.current) << c.letters;
        }
        EXPECT_EQ(l.status(), c.message) << c.letters;
    }
}

TEST(ListBox, CopyJoinsTheSelectedItemsWithCrLf) {
    List l("abcd", {0, 1, 2});
    ListBox::copyItems(l.ws.window(), &l.list);
    EXPECT_EQ(QApplication::clipboard()->text(), "a\r\nb\r\nc");
    EXPECT_EQ(l.status(), "3 items copied");
    l.list.clearSelection();
    // Set back first, because the message of the copy before would otherwise still stand there and
    // hide whether a new one was written.
    l.ws.window().setStatusText("Ready");
    ListBox::copyItems(l.ws.window(), &l.list);
    EXPECT_EQ(l.status(), "Ready"); // nothing selected: nothing happens
}

TEST(ListBox, SelectAllTogglesAndInvertFlips) {
    List l("abc", {1});
    // NoUpdate makes row 1 current without touching the selection. The check at the end shows that
    // none of the operations moved it.
    l.list.setCurrentRow(1, QItemSelectionModel::NoUpdate);
    ListBox::selectAll(l.ws.window(), &l.list);
    EXPECT_EQ(l.picture(), "[a][b][c]");
    ListBox::selectAll(l.ws.window(), &l.list);
    EXPECT_EQ(l.picture(), "abc");
    ListBox::invertSelection(l.ws.window(), &l.list);
    EXPECT_EQ(l.picture(), "[a][b][c]");
    // Gives a mixed selection, so the inversion has to switch one item on and two off.
    l.list.item(0)->setSelected(false);
    ListBox::invertSelection(l.ws.window(), &l.list);
    EXPECT_EQ(l.picture(), "[a]bc");
    EXPECT_EQ(l.list.currentRow(), 1);
    EXPECT_FALSE(l.ws.busy().isBusy());
}

TEST(ListBox, ContextMenuEnablingAndCaption) {
    // The moves depend on the place: row 0 alone cannot go up, the last row alone cannot go down,
    // and with all rows selected neither is possible. An empty list already reads "Deselect", as
    // it has no unselected item.
    struct Case {
        const char* letters;
        std::initializer_list<int> selected;
        const char* enabled; // items 0, 1, 3, 4, 6, 7, 8
        const char* selectAll;
    } cases[] = {
        {"", {}, "------S", "Deselect &All\tCtrl+A"},
        {"abc", {}, "----AIS", "Select &All\tCtrl+A"},
        {"abc", {0}, "CR-DAIS", "Select &All\tCtrl+A"},
        {"abc", {2}, "CRU-AIS", "Select &All\tCtrl+A"},
        {"abc", {0, 1, 2}, "CR--AIS", "Deselect &All\tCtrl+A"},
    };
    for (const Case& c : cases) {
        List l(c.letters, c.selected);
        ListContextMenu menu(l.ws.window(), &l.list);
        // Enabling and caption are those of the moment prepare() runs, so it has to follow the
        // selection and come before the checks.
        menu.prepare(&l.list);
        std::string enabled;
        // marks and items run in parallel: the letter at i stands for the menu entry items[i].
        // Entry 2, a separator, is left out.
        const char marks[] = "CRUDAIS";
        const int items[] = {0, 1, 3, 4, 6, 7, 8};
        for (int i = 0; i < 7; ++i)
            enabled += menu.item(items[i])->isEnabled() ? marks[i] : '-';
        EXPECT_EQ(enabled, c.enabled) << c.letters;
        EXPECT_EQ(menu.item(6)->text(), c.selectAll) << c.letters;
        EXPECT_TRUE(menu.item(2)->isSeparator());
        EXPECT_EQ(menu.item(1)->objectName(), "mnuListAction(1)");
    }
    // A choice runs on the list and then the dialog's refresh.
    List l("abc", {2});
    ListContextMenu menu(l.ws.window(), &l.list);
    int refreshed = 0;
    menu.afterChoice = [&] { ++refreshed; };
    menu.prepare(&l.list);
    // Entry 3 moves the selection up, so c from row 2 passes b. The refresh must run exactly once
    // for the choice.
    menu.item(3)->trigger();
    EXPECT_EQ(l.picture(), "a[c]b");
    EXPECT_EQ(refreshed, 1);
}

TEST(ListBox, SharedKeysAndTheSwallowedCharacter) {
    List l("abc", {});
    ListContextMenu menu(l.ws.window(), &l.list);
    int refreshed = 0;
    // Calls the handler directly instead of sending the event, because its return value is under
    // test: true means that the key is used up and the list must not see it.
    const auto press = [&](Qt::Key key, Qt::KeyboardModifiers mods, const QString& text = {}) {
        QKeyEvent event(QEvent::KeyPress, key, mods, text);
        return handleListKey(l.ws.window(), menu, &l.list, &event, [&] { ++refreshed; });
    };
    // Ctrl+A arrives with the control character 1 as its text, so the event carries it as a real
    // key press would.
    EXPECT_TRUE(press(Qt::Key_A, Qt::ControlModifier, "\x01"));
    EXPECT_EQ(l.picture(), "[a][b][c]");
    EXPECT_TRUE(l.ws.state().swallowKeyPress);
    EXPECT_TRUE(press(Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier));
    EXPECT_EQ(l.picture(), "abc");
    // One refresh for each of the two selection keys.
    EXPECT_EQ(refreshed, 2);
    EXPECT_TRUE(press(Qt::Key_B, Qt::ShiftModifier, "B")); // a typed character: eaten
    EXPECT_FALSE(press(Qt::Key_Down, Qt::ShiftModifier));  // selection keys keep working
    EXPECT_FALSE(press(Qt::Key_B, Qt::NoModifier, "b"));
}

TEST(ListBox, SelectionStatusRule) {
    // Zero gives the idle text instead of a count, and the singular is for 1 alone.
    EXPECT_EQ(selectionStatus(0), "Ready");
    EXPECT_EQ(selectionStatus(1), "1 item selected");
    EXPECT_EQ(selectionStatus(7), "7 items selected");
}

} // namespace
