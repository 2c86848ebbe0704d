// All Windows on the real window: the list and its counts line, the enabling table, Display,
// Reload, Close, Save, Select All and Select Unsaved with their messages, documents that close
// elsewhere, the keys, the error report and the placement.
#include "dialogs/AllWindowsDialog.h"
#include "DialogHelpers.h"
#include "filecommands/FileCommands.h"

#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <gtest/gtest.h>

using Kind = ScriptedPrompts::Kind;
using B = AllWindowsDialog::Button;

namespace {

// Drives the dialog through the main window that Shown starts. Tests open files first and then
// call show(), which runs the menu command and sets the pointer that list(), counts(), select(),
// buttons() and click() go through, so these need show() before them. Slots count from 1, rows and
// paths from 0: paths[1] is slot 2 and, with the files opened in order, row 1.
struct AllWindows : Shown {
    QStringList paths;
    AllWindowsDialog* dialog = nullptr;

    // Files a.txt, b.txt, ... opened; the listed slots changed.
    void openFiles(int count, std::initializer_list<int> changed = {}) {
        // Each file holds just its own letter, so i = 1 gives b.txt with the text "b".
        for (int i = 0; i < count; ++i)
            paths << ws.writeFile(QString(QChar('a' + i)) + ".txt", QByteArray(1, char('a' + i)));
        FileCommands::openFiles(w, paths);
        for (int slot : changed) {
            // With the caret at the start, the text goes in before the letter: slot 2's "b"
            // becomes "new b", the text and the 5 bytes that later checks expect.
            ws.document(slot)->textBox()->setSelStart(0);
            ws.document(slot)->textBox()->setSelText("new ");
        }
        QCoreApplication::processEvents();
    }
    void show() {
        dialog = open<AllWindowsDialog>("mnuWindowListAll");
        ASSERT_NE(dialog, nullptr);
    }
    QListWidget* list() { return dialog->list(); }
    QString counts() { return Control<QLabel>(dialog, "countsLine")->text(); }
    void select(std::initializer_list<int> rows) {
        list()->clearSelection();
        for (int row : rows)
            list()->item(row)->setSelected(true);
        // Called outright so that buttons, captions and status line match the selection just made
        // in code, without relying on the dialog to notice it.
        dialog->updateControls();
    }
    // "DRCSAU" for the enabled buttons, "-" for disabled ones.
    std::string buttons() {
        std::string s;
        // The loop index serves as Button value and as position in the letters, so the enum order
        // and "DRCSAU" must agree. "-RCSAU" means that Display alone is disabled.
        for (int b = 0; b < 6; ++b)
            s += dialog->button(B(b))->isEnabled() ? "DRCSAU"[b] : '-';
        return s;
    }
    QString caption(B b) { return dialog->button(b)->text(); }
    void click(B b) {
        // QPushButton::click() does nothing on a disabled button, so a test has to select suitable
        // rows first.
        dialog->button(b)->click();
        QCoreApplication::processEvents();
    }
};

} // namespace

TEST(AllWindowsDialog, TheWindowMenuOpensItWhileADocumentIsOpen) {
    AllWindows a;
    EXPECT_FALSE(Enabled(a.w, "mnuWindowListAll"));
    QMenu* window = a.w.commands().action("mnuWindow")->menu();
    const QList<QAction*> items = window->actions();
    // Stops the test when there are fewer than two entries, because last() and the index size() -
    // 2 would then fall outside the list.
    ASSERT_GE(items.size(), 2);
    EXPECT_EQ(items.last()->objectName(), "mnuWindowListAll");
    EXPECT_EQ(items.last()->text(), "All &Windows...");
    EXPECT_EQ(items.last()->shortcut(), QKeySequence(Qt::Key_F9));
    EXPECT_TRUE(items[items.size() - 2]->isSeparator());
    a.openFiles(1);
    EXPECT_TRUE(Enabled(a.w, "mnuWindowListAll"));
    a.show();
    EXPECT_EQ(a.dialog->windowTitle(), "All Windows");
}

TEST(AllWindowsDialog, ListsTheDocumentsWithTheCountsAndTheEnablingTable) {
    AllWindows a;
    // Slot 2 is the unsaved one. Slot 3 was opened last and is therefore active, which is why row
    // 2 is the one selected at the start.
    a.openFiles(3, {2});
    a.show();
    EXPECT_EQ(Picture(a.list()),
              (a.paths[0] + "|" + a.paths[1] + "|[" + a.paths[2] + "]").toStdString())
        << "the active document selected";
    // The item data is the document's slot, not its row: row 1 carries 2.
    EXPECT_EQ(a.list()->item(1)->data(Qt::UserRole).toInt(), 2);
    EXPECT_EQ(a.counts(), "3 files open. 1 file is not saved.");
    EXPECT_EQ(a.buttons(), "DRCSAU");
    EXPECT_EQ(a.caption(B::Reload), "&Reload File");
    EXPECT_EQ(a.status(), "1 item selected");

    a.select({0, 2});
    // Display needs exactly one selected row, while the other buttons also work on several and
    // three of them switch to plural captions.
    EXPECT_EQ(a.buttons(), "-RCSAU");
    EXPECT_EQ(a.caption(B::Reload), "&Reload Files");
    EXPECT_EQ(a.caption(B::Close), "&Close Files");
    EXPECT_EQ(a.caption(B::Save), "&Save Files");
    EXPECT_EQ(a.caption(B::SelectAll), "Select &All");
    // Two of three rows are selected, so this click completes the selection and flips the caption;
    // the next click clears it.
    a.click(B::SelectAll);
    EXPECT_EQ(a.caption(B::SelectAll), "Deselect &All");
    a.click(B::SelectAll);
    // Without a selection the two selecting buttons stay enabled, since rows are still there to
    // select.
    EXPECT_EQ(a.buttons(), "----AU");
    EXPECT_EQ(a.caption(B::Close), "&Close File");
    EXPECT_EQ(a.status(), "Ready");

    // Select Unsaved takes exactly the unsaved ones, and none when all are saved.
    a.click(B::SelectUnsaved);
    EXPECT_EQ(Picture(a.list()),
              (a.paths[0] + "|[" + a.paths[1] + "]|" + a.paths[2]).toStdString());
    a.click(B::Save);
    EXPECT_EQ(QFile(a.paths[1]).size(), 5) << "\"new b\" written";
    EXPECT_EQ(a.counts(), "3 files open. All files are saved.");
    // No row is unsaved any more, so the click has to end with an empty selection.
    a.click(B::SelectUnsaved);
    EXPECT_EQ(a.list()->selectedItems().size(), 0);
}

// The keys that move the selection refresh the enabling table, the captions and the status
// line as a click does.
TEST(AllWindowsDialog, KeyboardNavigationRefreshesTheButtons) {
    // The active document is the fourth, so the keys start from row 3. "Up, Shift+Up, Shift+Up"
    // moves to row 2 and extends to rows 1 and 0, which makes three. The plural flag covers the
    // captions of Reload, Close and Save together.
    const struct {
        const char* keys;
        const char* buttons;
        bool plural;
        const char* selectAll;
        const char* status;
    } cases[] = {
        {"", "DRCSAU", false, "Select &All", "1 item selected"},
        {"Up", "DRCSAU", false, "Select &All", "1 item selected"},
        {"Shift+Up", "-RCSAU", true, "Select &All", "2 items selected"},
        {"Up, Shift+Up, Shift+Up", "-RCSAU", true, "Select &All", "3 items selected"},
        {"Home", "DRCSAU", false, "Select &All", "1 item selected"},
        {"Shift+Home", "-RCSAU", true, "Deselect &All", "4 items selected"},
        {"Home, Shift+End", "-RCSAU", true, "Deselect &All", "4 items selected"},
        {"Shift+Home, End", "DRCSAU", false, "Select &All", "1 item selected"},
        {"Ctrl+A", "-RCSAU", true, "Deselect &All", "4 items selected"},
        {"Ctrl+A, Ctrl+A", "----AU", false, "Select &All", "Ready"},
    };
    AllWindows a;
    a.openFiles(4);
    a.show();
    // Shown activated the main window, so the dialog has to become the active one before keys are
    // sent to its list.
    QApplication::setActiveWindow(a.dialog);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        // Rebuilding the list puts the selection back on the active document, so no case inherits
        // what the keys of the one before it left.
        a.dialog->populateList();
        QCoreApplication::processEvents();
        Press(a.list(), c.keys);
        EXPECT_EQ(a.buttons(), c.buttons);
        EXPECT_EQ(a.caption(B::Reload), c.plural ? "&Reload Files" : "&Reload File");
        EXPECT_EQ(a.caption(B::Close), c.plural ? "&Close Files" : "&Close File");
        EXPECT_EQ(a.caption(B::Save), c.plural ? "&Save Files" : "&Save File");
        EXPECT_EQ(a.caption(B::SelectAll), c.selectAll);
        EXPECT_EQ(a.status(), c.status);
        EXPECT_EQ(a.counts(), "4 files open. All files are saved.");
    }
}

TEST(AllWindowsDialog, DisplayBringsTheDocumentForwardAndCloses) {
    AllWindows a;
    a.openFiles(3);
    a.show();
    a.select({0});
    a.click(B::Display);
    EXPECT_EQ(a.ws.active()->slot(), 1);
    // Display has closed the dialog, so each further part calls show() again to get a current
    // pointer.
    EXPECT_EQ(shownDialog<AllWindowsDialog>(&a.w), nullptr);

    // Enter is Display; a double click with a selection too.
    a.show();
    a.select({1});
    QApplication::setActiveWindow(a.dialog);
    QTest::keyClick(a.list(), Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(a.ws.active()->slot(), 2);
    a.show();
    a.select({2});
    // The rectangle is in viewport coordinates, which is why the mouse events go to the viewport
    // and not to the list itself.
    const QRect item = a.list()->visualItemRect(a.list()->item(2));
    QTest::mouseClick(a.list()->viewport(), Qt::LeftButton, {}, item.center());
    QTest::mouseDClick(a.list()->viewport(), Qt::LeftButton, {}, item.center());
    QCoreApplication::processEvents();
    EXPECT_EQ(a.ws.active()->slot(), 3);
}

TEST(AllWindowsDialog, ReloadsTheSelectionUntilOneIsCancelled) {
    AllWindows a;
    a.openFiles(3, {2});
    // The files change on disk while the documents keep their old text, so each document's text
    // shows whether it was reloaded.
    for (int i = 0; i < 3; ++i) {
        QFile f(a.paths[i]);
        f.open(QIODevice::WriteOnly);
        f.write("disk " + QByteArray(1, char('a' + i)));
        // Closing flushes the buffered write; left open, the file would still be written to after
        // TouchFile.
        f.close();
        TouchFile(a.paths[i], 5);
    }
    // Emptied first, so that the entries found below come from the reloading alone.
    a.ws.state().settings.set(recent_filelist, QString());
    a.show();
    a.select({0, 1, 2});
    // The second is unsaved: its question's Cancel ends the reloading there.
    a.ws.prompts.answers.push_back(Answer::Cancel);
    a.click(B::Reload);
    EXPECT_EQ(a.status(), "Cancelled reloading of files");
    // The reloading goes in row order: slot 1 is done before the question, slot 2 keeps its edit,
    // and slot 3 is not reached although it is saved. The recent list has the first path only.
    EXPECT_EQ(a.ws.document(1)->textBox()->text(), "disk a");
    EXPECT_EQ(a.ws.document(2)->textBox()->text(), "new b");
    EXPECT_EQ(a.ws.document(3)->textBox()->text(), "c");
    EXPECT_EQ(a.ws.state().settings[recent_filelist], a.paths[0] + ";");
    EXPECT_TRUE(a.dialog->isVisible()) << "the dialog stays";

    a.select({0, 1, 2});
    // No drops the edit in slot 2 and lets the reloading go on to the last row. The count of 3
    // includes a.txt, reloaded for the second time.
    a.ws.prompts.answers.push_back(Answer::No);
    a.click(B::Reload);
    EXPECT_EQ(a.status(), "3 files reloaded");
    EXPECT_EQ(a.ws.document(2)->textBox()->text(), "disk b");
    EXPECT_EQ(a.ws.document(3)->textBox()->text(), "disk c");
    EXPECT_EQ(a.ws.active()->slot(), 3) << "the last one reloaded is active";
    // Each reload puts its path in front, so the last one, c.txt, leads and b.txt follows.
    EXPECT_TRUE(a.ws.state().settings[recent_filelist].startsWith(a.paths[2] + ";" + a.paths[1]));
}

TEST(AllWindowsDialog, ClosesTheSelectionAndCountsWhatClosed) {
    AllWindows a;
    a.openFiles(3, {3});
    a.show();
    // Both documents are saved, so they close without a question and no answer is queued.
    a.select({0, 1});
    a.click(B::Close);
    EXPECT_EQ(a.status(), "2 files closed");
    EXPECT_EQ(Picture(a.list()), "[" + a.paths[2].toStdString() + "]");
    EXPECT_EQ(a.counts(), "1 file open. 1 file is not saved.");

    // A Cancel in the save question keeps the document, and it is not counted.
    a.select({0});
    // The answer has to be queued before the click, because the question comes up and is answered
    // inside it.
    a.ws.prompts.answers.push_back(Answer::Cancel);
    a.click(B::Close);
    EXPECT_EQ(a.status(), "0 files closed");
    EXPECT_EQ(a.ws.documents().count(), 1);
    a.ws.prompts.answers.push_back(Answer::No);
    a.select({0});
    a.click(B::Close);
    EXPECT_EQ(a.ws.documents().count(), 0);
    EXPECT_EQ(a.counts(), "No files open. All files are saved.");
    // With no rows at all even the two selecting buttons are disabled, unlike an empty selection
    // in a filled list.
    EXPECT_EQ(a.buttons(), "------");
    EXPECT_EQ(a.status(), "1 files closed");
    EXPECT_EQ(a.w.windowTitle(), "Inkwright");
    EXPECT_FALSE(a.ws.prompts.anyUnexpected());
}

TEST(AllWindowsDialog, ADocumentClosedElsewhereLeavesTheList) {
    AllWindows a;
    a.openFiles(3);
    a.show();
    a.select({1});
    // Slot 2 closes from the main window; a new document takes its slot at once.
    a.ws.document(2)->activate();
    ASSERT_TRUE(Click(a.w, "mnuFileClose"));
    ASSERT_TRUE(Click(a.w, "mnuFileNew"));
    ASSERT_EQ(a.ws.document(2)->name(), "Untitled(1).txt");
    EXPECT_EQ(a.list()->count(), 2);
    // The two rows stand for slots 1 and 3. A list that went by slot number alone would take the
    // new document in slot 2 for the one it had listed.
    a.select({0, 1});
    a.click(B::Close);
    EXPECT_EQ(a.status(), "2 files closed");
    ASSERT_EQ(a.ws.documents().count(), 1);
    EXPECT_EQ(a.ws.document(2)->name(), "Untitled(1).txt") << "the newcomer was never listed";
    EXPECT_EQ(Picture(a.list()), "[Untitled(1).txt]") << "rebuilt after closing";
}

TEST(AllWindowsDialog, SharedKeysAndTheErrorReport) {
    AllWindows a;
    a.openFiles(3);
    a.show();
    QApplication::setActiveWindow(a.dialog);
    a.list()->setFocus();
    QTest::keyClick(a.list(), Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(a.list()->selectedItems().size(), 3);
    EXPECT_EQ(a.caption(B::SelectAll), "Deselect &All");
    QTest::keyClick(a.list(), Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(a.list()->selectedItems().size(), 0);
    // The report is built by a static function from its three arguments, so the wording can be
    // checked without causing an error.
    EXPECT_EQ(AllWindowsDialog::errorReport(7, "Out of memory", "cmdRight_Click"),
              "Error 7 (Out of memory) in procedure cmdRight_Click of Form frmMultiSave");
    QTest::keyClick(a.list(), Qt::Key_Escape);
    QCoreApplication::processEvents();
    EXPECT_EQ(shownDialog<AllWindowsDialog>(&a.w), nullptr);
}

TEST(AllWindowsDialog, KeepsItsPlacement) {
    AllWindows a;
    a.openFiles(1);
    SettingsTable& s = a.ws.state().settings.rawTable();
    s.incomplete = false;
    // The placement is stored as text in twips; at 96 dpi 1500 twips are 100 pixels. It has to be
    // in the table before show(), as the dialog takes it up on opening.
    s[multisave_left] = "1500";
    s[multisave_top] = "900";
    s[multisave_width] = "8000";
    s[multisave_height] = "6000";
    s[multisave_state] = "0";
    a.show();
    // The stored size is that of the whole frame, so the comparison uses frameGeometry() and not
    // geometry().
    EXPECT_EQ(a.dialog->frameGeometry(), QRect(Twips::toPixels(1500), Twips::toPixels(900),
                                               Twips::toPixels(8000), Twips::toPixels(6000)));
    const QRect list = a.list()->geometry();
    EXPECT_LT(list.right(), a.dialog->button(B::Display)->x());
    EXPECT_GT(a.dialog->button(B::SelectUnsaved)->height(), a.dialog->button(B::Save)->height());
    a.dialog->move(a.dialog->pos() + QPoint(30, 0));
    a.dialog->resize(a.dialog->width() + 30, a.dialog->height());
    Control<QPushButton>(a.dialog, "closeButton")->click();
    EXPECT_EQ(s[multisave_state], "0");
    // The expected value takes the same way through whole pixels as the dialog's own, because
    // adding 30 pixels' worth of twips to 1500 directly could differ by rounding.
    EXPECT_EQ(s[multisave_left],
              QString::number(int(Twips::fromPixels(Twips::toPixels(1500) + 30))));
    EXPECT_EQ(s[multisave_width],
              QString::number(int(Twips::fromPixels(Twips::toPixels(8000) + 30))));
}

// The dialog sees the keys before its controls: Ctrl+A after Select Unsaved works on the list.
TEST(AllWindowsDialog, ListKeysWorkWhileAButtonHasTheFocus) {
    AllWindows a;
    a.openFiles(3, {2});
    a.show();
    QApplication::setActiveWindow(a.dialog);
    QPushButton* unsaved = a.dialog->button(B::SelectUnsaved);
    unsaved->setFocus();
    // The click selects the one unsaved row and leaves the focus on the button, which is the state
    // the key below needs.
    QTest::mouseClick(unsaved, Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_EQ(a.list()->selectedItems().size(), 1);
    // The key goes to the focused button, not to the list. focusWidget() is null without an active
    // window, hence the activation above.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(a.list()->selectedItems().size(), 3);
    EXPECT_EQ(a.caption(B::SelectAll), "Deselect &All");
}
