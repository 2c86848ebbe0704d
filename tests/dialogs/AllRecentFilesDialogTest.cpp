// All Recent Files on the real window: the menu item, reading the stored list on activation,
// the enabling, Remove, Move Up and Down, Delete and Backspace, OK, Cancel, Open and the
// placement.
#include "dialogs/AllRecentFilesDialog.h"
#include "DialogHelpers.h"

#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <gtest/gtest.h>

using B = AllRecentFilesDialog::Button;

namespace {

// Adds to the shared window fixture what the recent files tests need: the stored list as one text
// with ";" between the paths, the submenu built from it, and shortcuts to the dialog's list and
// buttons. A test fills stored() first and then calls show(), which refreshes the menu before it
// opens the dialog. The other dialog helpers need that pointer to be set.
struct Recent : Shown {
    AllRecentFilesDialog* dialog = nullptr;
    // Returns a reference into the settings table, so tests use it both to read the list and to
    // replace it.
    QString& stored() { return ws.state().settings.rawTable()[recent_filelist]; }
    // The Recent Files submenu as the File menu shows it.
    QStringList submenu() {
        // Sends the signal that opening the File menu would send. The submenu is filled at that
        // moment, so reading its actions without it would show an older state.
        Q_EMIT w.commands().action("mnuFile")->menu()->aboutToShow();
        QStringList shown;
        for (QAction* a : w.commands().action("mnuFileRecent")->menu()->actions())
            if (a->isVisible()) shown << (a->isSeparator() ? QString("-") : a->text());
        return shown;
    }
    void show() {
        // The item that opens the dialog is offered only with entries in the list, so the menu
        // must first be refreshed from the stored text.
        submenu();
        dialog = open<AllRecentFilesDialog>("mnuFileRecentListAll");
        ASSERT_NE(dialog, nullptr);
    }
    QListWidget* list() { return dialog->list(); }
    QString label() { return Control<QLabel>(dialog, "countLabel")->text(); }
    void select(std::initializer_list<int> rows) {
        list()->clearSelection();
        for (int row : rows)
            list()->item(row)->setSelected(true);
        // Setting the selection from code is neither a click nor a key, so the buttons, captions
        // and status are refreshed here before a test reads them.
        dialog->updateControls();
    }
    // "ORUDA" for the enabled side buttons.
    std::string buttons() {
        std::string s;
        // The cast needs the Button values to run from 0 to 4 in the order of the letters: Open,
        // Remove, Move Up, Move Down, Select All. "OR-DA" then means that only Move Up is
        // disabled.
        for (int b = 0; b < 5; ++b)
            s += dialog->button(B(b))->isEnabled() ? "ORUDA"[b] : '-';
        return s;
    }
    void click(B b) {
        dialog->button(b)->click();
        QCoreApplication::processEvents();
    }
    void ok() {
        Control<QPushButton>(dialog, "okButton")->click();
        QCoreApplication::processEvents();
    }
};

} // namespace

TEST(AllRecentFilesDialog, TheSubmenuOffersItOnlyWithEntries) {
    Recent r;
    EXPECT_EQ(r.submenu(), QStringList({"(Empty)"}));
    r.stored() = "/w/a.txt;/w/b.txt";
    EXPECT_EQ(r.submenu(),
              QStringList({"&1 /w/a.txt", "&2 /w/b.txt", "-", "All Recent &Files..."}));
    r.show();
    EXPECT_EQ(r.dialog->windowTitle(), "All Recent Files");
}

TEST(AllRecentFilesDialog, ShowsTheStoredListAndEnablesByTheSelection) {
    Recent r;
    r.stored() = "/w/a.txt;/w/b.txt";
    r.show();
    EXPECT_EQ(r.stored(), ";/w/a.txt;/w/b.txt") << "cleaned by the menu";
    // Picture() joins the entries with "|" and puts selected ones in brackets, so the first entry
    // is selected on opening.
    EXPECT_EQ(Picture(r.list()), "[/w/a.txt]|/w/b.txt");
    EXPECT_EQ(r.label(), "Recent &Files: 2");
    EXPECT_EQ(r.buttons(), "OR-DA") << "the first is selected: no Move Up";
    r.select({});
    // Without a selection only Select All has something to act on.
    EXPECT_EQ(r.buttons(), "----A");
    EXPECT_EQ(r.status(), "Ready");
    r.select({0, 1});
    // The selection now covers both the first and the last row, so it can move neither up nor
    // down.
    EXPECT_EQ(r.buttons(), "OR--A");
    EXPECT_EQ(r.dialog->button(B::Open)->text(), "&Open Files");
    EXPECT_EQ(r.dialog->button(B::SelectAll)->text(), "Deselect &All");
}

TEST(AllRecentFilesDialog, OkStoresTheEditsAndCancelForgetsThem) {
    Recent r;
    r.stored() = "/w/a.txt;/w/b.txt";
    r.show();
    r.select({1});
    r.click(B::MoveUp);
    EXPECT_EQ(Picture(r.list()), "[/w/b.txt]|/w/a.txt");
    r.ok();
    // OK writes the entries without a leading ";". The next refresh of the menu puts one in front,
    // which is why the text after Cancel further down starts with it.
    EXPECT_EQ(r.stored(), "/w/b.txt;/w/a.txt");
    EXPECT_EQ(r.submenu().first(), "&1 /w/b.txt");
    EXPECT_EQ(shownDialog<AllRecentFilesDialog>(&r.w), nullptr);

    r.show();
    r.select({0, 1});
    r.click(B::Remove);
    EXPECT_EQ(r.list()->count(), 0);
    EXPECT_EQ(r.buttons(), "-----");
    Control<QPushButton>(r.dialog, "cancelButton")->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(r.stored(), ";/w/b.txt;/w/a.txt") << "unchanged by a Cancel";

    r.show();
    r.select({0, 1});
    r.click(B::Remove);
    r.ok();
    // OK on an emptied list stores an empty text, and the submenu goes back to "(Empty)".
    EXPECT_EQ(r.stored(), "");
    EXPECT_EQ(r.submenu(), QStringList({"(Empty)"}));
}

TEST(AllRecentFilesDialog, DeleteAndBackspaceRemoveTheSelection) {
    Recent r;
    r.stored() = "/1;/2;/3;/4;/5";
    r.show();
    QApplication::setActiveWindow(r.dialog);
    r.list()->setFocus();
    r.select({3, 4});
    QTest::keyClick(r.list(), Qt::Key_Delete);
    // The last two rows are gone and nothing follows them, so the selection falls back to the new
    // last row. The next key can then remove "/3" without a new selection.
    EXPECT_EQ(Picture(r.list()), "/1|/2|[/3]");
    EXPECT_EQ(r.list()->currentRow(), 2);
    QTest::keyClick(r.list(), Qt::Key_Backspace);
    EXPECT_EQ(Picture(r.list()), "/1|[/2]");
    EXPECT_EQ(r.label(), "Recent &Files: 2");
    QTest::keyClick(r.list(), Qt::Key_Delete, Qt::ShiftModifier);
    EXPECT_EQ(r.list()->count(), 2) << "only without a modifier";
    // An activation reads the stored list again: unconfirmed edits go.
    QApplication::setActiveWindow(&r.w);
    // Leaving the dialog and coming back activates it again. The list had shrunk to two entries,
    // and all five return because the removals were not confirmed with OK.
    QApplication::setActiveWindow(r.dialog);
    QCoreApplication::processEvents();
    EXPECT_EQ(r.list()->count(), 5);
}

TEST(AllRecentFilesDialog, OpensTheSelectionAndStoresTheList) {
    Recent r;
    const QString a = r.ws.writeFile("a.txt", "a");
    const QString b = r.ws.writeFile("b.txt", "b");
    const QString gone = r.ws.path("gone.txt");
    r.stored() = a + ";" + gone + ";" + b;
    r.show();
    r.select({1});
    // Removes the middle entry, the path without a file. Rows 0 and 1 are then a.txt and b.txt,
    // both of which exist.
    r.click(B::Remove);
    r.select({0, 1});
    r.click(B::Open);
    EXPECT_EQ(shownDialog<AllRecentFilesDialog>(&r.w), nullptr);
    ASSERT_EQ(r.ws.documents().count(), 2);
    // The opened ones come first again; the removed one is gone.
    EXPECT_EQ(r.stored(), b + ";" + a + ";" + a + ";" + b);
    EXPECT_FALSE(r.stored().contains("gone"));

    // A file that vanished since it was recorded opens nothing, and says so.
    r.stored() = gone;
    r.show();
    // Opening the dialog has selected its only entry, so Open acts on it without a call to
    // select().
    r.click(B::Open);
    EXPECT_EQ(r.ws.documents().count(), 2);
    EXPECT_EQ(r.status(), "No files opened.");
}

TEST(AllRecentFilesDialog, KeepsItsPlacement) {
    Recent r;
    r.stored() = "/w/a.txt";
    SettingsTable& s = r.ws.state().settings.rawTable();
    // Marks the settings as complete so that the stored placement is used.
    s.incomplete = false;
    s[recent_left] = "3000";
    s[recent_top] = "1500";
    s[recent_width] = "7500";
    s[recent_height] = "6000";
    s[recent_state] = "0";
    r.show();
    EXPECT_EQ(r.dialog->frameGeometry(), QRect(Twips::toPixels(3000), Twips::toPixels(1500),
                                               Twips::toPixels(7500), Twips::toPixels(6000)));
    auto* ok = Control<QPushButton>(r.dialog, "okButton");
    auto* cancel = Control<QPushButton>(r.dialog, "cancelButton");
    // The layout is checked by relation and not by pixels: OK stands left of Cancel on the same
    // line, and the list ends before the side buttons begin.
    EXPECT_EQ(ok->y(), cancel->y());
    EXPECT_LT(ok->geometry().right(), cancel->x());
    EXPECT_LT(r.list()->geometry().right(), r.dialog->button(B::Open)->x());
    r.dialog->showMaximized();
    QCoreApplication::processEvents();
    r.ok();
    EXPECT_EQ(s[recent_state], "2");
    EXPECT_EQ(s[recent_width], "7500") << "the normal size is kept";
}

// The keys that move the selection refresh the buttons, the captions and the status line as a
// click does.
TEST(AllRecentFilesDialog, KeyboardNavigationRefreshesTheButtons) {
    // Each case starts with the first of four entries selected. "Down, Shift+Down" selects rows 1
    // and 2, which have a neighbour on both sides, so both moves are enabled. "End, Shift+Up"
    // reaches the last row, so only Move Up remains. A second Ctrl+A clears the selection made by
    // the first.
    const struct {
        const char* keys;
        const char* buttons;
        const char* open;
        const char* selectAll;
        const char* status;
    } cases[] = {
        {"", "OR-DA", "&Open File", "Select &All", "1 item selected"},
        {"Down", "ORUDA", "&Open File", "Select &All", "1 item selected"},
        {"Shift+Down", "OR-DA", "&Open Files", "Select &All", "2 items selected"},
        {"Down, Shift+Down", "ORUDA", "&Open Files", "Select &All", "2 items selected"},
        {"End", "ORU-A", "&Open File", "Select &All", "1 item selected"},
        {"End, Home", "OR-DA", "&Open File", "Select &All", "1 item selected"},
        {"Shift+End", "OR--A", "&Open Files", "Deselect &All", "4 items selected"},
        {"End, Shift+Up", "ORU-A", "&Open Files", "Select &All", "2 items selected"},
        {"Ctrl+A", "OR--A", "&Open Files", "Deselect &All", "4 items selected"},
        {"Ctrl+A, Ctrl+A", "----A", "&Open File", "Select &All", "Ready"},
        {"Shift+End, Home", "OR-DA", "&Open File", "Select &All", "1 item selected"},
    };
    Recent r;
    r.stored() = "/1;/2;/3;/4";
    r.show();
    QApplication::setActiveWindow(r.dialog);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        // Reads the list again so that each case starts from the first row and not from the
        // selection the previous one left behind.
        r.dialog->readRecentFiles();
        QCoreApplication::processEvents();
        Press(r.list(), c.keys);
        EXPECT_EQ(r.buttons(), c.buttons);
        EXPECT_EQ(r.dialog->button(B::Open)->text(), c.open);
        EXPECT_EQ(r.dialog->button(B::SelectAll)->text(), c.selectAll);
        EXPECT_EQ(r.status(), c.status);
    }
}

// The dialog sees the keys before its controls: after a click on a button, the list's keys
// still work.
TEST(AllRecentFilesDialog, ListKeysWorkWhileAButtonHasTheFocus) {
    Recent r;
    r.stored() = "/1;/2;/3;/4;/5";
    r.show();
    QApplication::setActiveWindow(r.dialog);
    r.select({1});
    QPushButton* moveDown = r.dialog->button(B::MoveDown);
    moveDown->setFocus();
    QTest::mouseClick(moveDown, Qt::LeftButton);
    QCoreApplication::processEvents();
    // The keys below are sent to the button, so this makes sure that it, and not the list, has the
    // focus.
    ASSERT_EQ(QApplication::focusWidget(), moveDown);
    EXPECT_EQ(Picture(r.list()), "/1|/3|[/2]|/4|/5");
    QTest::keyClick(moveDown, Qt::Key_Delete);
    // An entry follows the removed "/2", so the selection goes on to "/4" and not back to "/3".
    EXPECT_EQ(Picture(r.list()), "/1|/3|[/4]|/5");
    QTest::keyClick(moveDown, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(r.list()->selectedItems().size(), 4);
    // With Shift added the same key clears the selection, here of all four remaining entries.
    QTest::keyClick(moveDown, Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(r.list()->selectedItems().size(), 0);
}
