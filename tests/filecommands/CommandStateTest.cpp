// The size panel, the enabling of the Save and Edit buttons, the File menu and its shortcuts.
#include "filecommands/FileCommands.h"
#include "support/FileCommandsHelpers.h"

#include <QApplication>
#include <QClipboard>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <gtest/gtest.h>

// Drives a real main window through TestWorkspace: files are written to its folder, opened and
// edited, and then the status panels, the enabled state of actions, the toolbar and the File menu
// are compared with what the active document calls for. Answers and file names for dialogs are
// queued in ws.prompts before the click or key that asks for them. Checks that depend on the
// selection or the clipboard run the pending events first. Every test builds its own workspace, so
// no documents carry over.
TEST(CommandState, SizePanelFollowsTheActiveDocument) {
    TestWorkspace ws;
    const QString one = ws.writeFile("one.txt", "1");
    const QString big = ws.writeFile("big.txt", QByteArray(12345, 'x'));
    MainWindow& w = ws.start();
    FileCommands::openFiles(w, QStringList{one});
    EXPECT_EQ(w.sizePanelText(), "1 byte");
    EXPECT_TRUE(w.isSizePanelEnabled());
    Type(Active(ws)->box(), "2");
    EXPECT_EQ(w.sizePanelText(), "2 bytes");
    Active(ws)->box()->setSelStart(2);
    Active(ws)->box()->setSelText("\r\n");
    // The panel counts the unsaved text: "1", the typed "2" and both characters of the CR LF make
    // 4.
    EXPECT_EQ(w.sizePanelText(), "4 bytes");
    FileCommands::openFiles(w, QStringList{big});
    // The unit is 1024 bytes, rounded to one decimal: 12345 / 1024 = 12.06, shown as 12.1.
    // Dividing by 1000 would give 12.3.
    EXPECT_EQ(w.sizePanelText(), "12.1 kB");
    ASSERT_TRUE(Click(w, "mnuFileClose"));
    EXPECT_EQ(w.sizePanelText(), "4 bytes");
    // one.txt still has its typed changes, so this close asks; big.txt was unchanged and needed no
    // answer.
    ws.prompts.answers.push_back(Answer::No);
    ASSERT_TRUE(Click(w, "mnuFileClose"));
    EXPECT_EQ(w.sizePanelText(), "(No file)");
    EXPECT_FALSE(w.isSizePanelEnabled());
}

TEST(CommandState, EditRulesFollowTheSelectionAndTheClipboard) {
    TestWorkspace ws;
    const QString path = ws.writeFile("a.txt", "abc");
    MainWindow& w = ws.start();
    // The clipboard belongs to the whole application, so text left by an earlier test would enable
    // the paste probe from the start.
    QApplication::clipboard()->clear();
    QCoreApplication::processEvents();
    // One probe action for each availability rule, so the rules are tested apart from the real
    // commands that use them.
    QAction* selection = AddProbe(w, Availability::Selection);
    QAction* paste = AddProbe(w, Availability::Paste);
    QAction* text = AddProbe(w, Availability::Text);
    QAction* target = AddProbe(w, Availability::EditTarget);
    for (QAction* a : {selection, paste, text, target})
        EXPECT_FALSE(a->isEnabled()) << a->objectName().toStdString();
    FileCommands::openFiles(w, QStringList{path});
    // An open document is enough for the text and edit target rules; the other two still lack a
    // selection and clipboard text.
    EXPECT_FALSE(selection->isEnabled());
    EXPECT_FALSE(paste->isEnabled());
    EXPECT_TRUE(text->isEnabled());
    EXPECT_TRUE(target->isEnabled());
    Active(ws)->box()->setSelStart(1);
    Active(ws)->box()->setSelLength(1);
    QCoreApplication::processEvents();
    EXPECT_EQ(w.statusText(), "1 byte selected");
    EXPECT_TRUE(selection->isEnabled());
    QApplication::clipboard()->setText("clip");
    QCoreApplication::processEvents();
    EXPECT_TRUE(paste->isEnabled());
    // The clipboard still holds "clip" here, so paste going off shows that its rule needs a
    // document as well.
    ASSERT_TRUE(Click(w, "mnuFileClose"));
    for (QAction* a : {selection, paste, text, target})
        EXPECT_FALSE(a->isEnabled()) << a->objectName().toStdString();
}

// Commands that do not exist yet have no button; a button is its command's own action.
TEST(CommandState, TheToolbarShowsOnlyCommandsThatExist) {
    TestWorkspace ws;
    MainWindow& w = ws.start();
    QStringList shown;
    // Separators are written as "-", so the comparison below covers the grouping as well as the
    // order.
    for (QAction* a : w.toolBar()->actions())
        shown << (a->isSeparator() ? QStringLiteral("-") : a->objectName());
    EXPECT_EQ(shown, (QStringList{"mnuFileNew", "mnuFileOpen", "mnuFileSave", "mnuFileSaveAll", "-",
                                  "mnuEditCut", "mnuEditCopy", "mnuEditPaste", "mnuEditDelete", "-",
                                  "mnuEditFind"}));
    EXPECT_EQ(w.toolButton("find"), w.commands().action("mnuEditFind"));
    EXPECT_EQ(w.toolButton("cut"), w.commands().action("mnuEditCut"));
    EXPECT_EQ(w.toolButton("paste")->toolTip(), "Paste (Ctrl+V)");
    EXPECT_EQ(w.toolButton("save"), w.commands().action("mnuFileSave"));
    EXPECT_EQ(w.toolButton("save")->toolTip(), "Save (Ctrl+S)");
    // The tooltip shows the keys in brackets even for Save All, whose menu text carries them after
    // a tab.
    EXPECT_EQ(w.toolButton("save all")->toolTip(), "Save All (Shift+Alt+S)");
}

TEST(CommandState, FileMenuOrderAndShortcuts) {
    TestWorkspace ws;
    MainWindow& w = ws.start();
    QStringList items;
    // An action that owns a shortcut is listed as text, space, keys. Where the keys follow a tab
    // they are part of the text and the action's own shortcut is empty, or the keys would appear
    // twice in the expected line.
    for (QAction* a : w.commands().action("mnuFile")->menu()->actions())
        items << (a->isSeparator()
                      ? "-"
                      : a->text() +
                            (a->shortcut().isEmpty() ? QString() : " " + a->shortcut().toString()));
    EXPECT_EQ(items, (QStringList{"&New Ctrl+N",
                                  "&Open... Ctrl+O",
                                  "Open &Many... Ctrl+M",
                                  "&Reload Ctrl+R",
                                  "Reopen &with Encoding",
                                  "&Duplicate Ctrl+D",
                                  "-",
                                  "&Close Ctrl+W",
                                  "Clos&e All Shift+F4",
                                  "-",
                                  "&Save Ctrl+S",
                                  "Save &As...\tCtrl+Shift+S",
                                  "Save with Encodin&g...",
                                  "Sa&ve All\tShift+Alt+S",
                                  "-",
                                  "View in &Browser F12",
                                  "Check &Page F7",
                                  "-",
                                  "Recent &Files",
                                  "-",
                                  "E&xit\tCtrl+Shift+W"}));

    // The shortcuts reach the commands through the real window.
    w.activateWindow();
    // Qt delivers shortcuts to the active window, and activation arrives later from the window
    // system, so the keys must wait for it.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    QTest::keyClick(&w, Qt::Key_N, Qt::ControlModifier);
    QTest::keyClick(&w, Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(ws.documents().count(), 2);
    Type(Active(ws)->box(), "x");
    ws.prompts.saveNames.push_back(ws.path("x.txt"));
    // The second new document has no file yet, so Ctrl+S takes the queued name. Once saved, Ctrl+W
    // closes it without a question and leaves Untitled(1).txt, which Ctrl+D then copies.
    QTest::keyClick(Active(ws)->box(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(Bytes(ws.path("x.txt")), "x");
    QTest::keyClick(Active(ws)->box(), Qt::Key_W, Qt::ControlModifier);
    EXPECT_EQ(ws.documents().count(), 1);
    QTest::keyClick(Active(ws)->box(), Qt::Key_D, Qt::ControlModifier);
    EXPECT_EQ(Active(ws)->name(), "Copy of Untitled(1).txt");
    ws.prompts.answers.push_back(Answer::No);
    // Two documents are open but a single No is queued; a second question would find no answer.
    QTest::keyClick(Active(ws)->box(), Qt::Key_F4, Qt::ShiftModifier);
    EXPECT_EQ(ws.documents().count(), 0);
    EXPECT_FALSE(ws.prompts.anyUnexpected());
}

TEST(CommandState, ListSelectionsOpenAndSave) {
    TestWorkspace ws;
    const QString a = ws.writeFile("a b.txt", "a");
    const QString b = ws.writeFile("b.txt", "b");
    const QString c = ws.writeFile("c'd.txt", "c");
    MainWindow& w = ws.start();
    QListWidget paths;
    // In the default single selection mode, selecting item 2 would deselect item 0.
    paths.setSelectionMode(QAbstractItemView::MultiSelection);
    paths.addItems({a, b, c});
    // With nothing selected the call opens nothing.
    FileCommands::openListSelection(w, paths);
    EXPECT_EQ(ws.documents().count(), 0);
    paths.item(0)->setSelected(true);
    paths.item(2)->setSelected(true);
    FileCommands::openListSelection(w, paths);
    EXPECT_EQ(w.statusText(), "Both files opened.");
    EXPECT_EQ(ws.document(1)->name(), a);
    EXPECT_EQ(ws.document(2)->name(), c);

    // Saving the selected documents: only the unsaved ones among them.
    for (int slot : {1, 2}) {
        ws.document(slot)->textBox()->setSelStart(0);
        ws.document(slot)->textBox()->setSelText("+");
    }
    QListWidget windows;
    windows.setSelectionMode(QAbstractItemView::MultiSelection);
    for (int slot : {1, 2}) {
        // Passing the list as parent appends the item and gives the list ownership of it.
        auto* item = new QListWidgetItem(ws.document(slot)->name(), &windows);
        item->setData(Qt::UserRole, slot);
    }
    windows.item(1)->setSelected(true);
    // Both documents are changed, but row 1 alone is selected, which is slot 2. So c is written
    // and a keeps its old bytes on disk.
    FileCommands::saveListSelection(w, windows);
    EXPECT_EQ(w.statusText(), "File saved.");
    EXPECT_EQ(Bytes(c), "+c");
    EXPECT_EQ(Bytes(a), "a");
}
