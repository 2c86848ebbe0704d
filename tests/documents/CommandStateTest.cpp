// The size panel, the enabling of the Save and Edit buttons, the File menu and its shortcuts.
#include "FileCommandsHelpers.h"
#include "documents/modFile.h"

#include <QApplication>
#include <QClipboard>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <gtest/gtest.h>

// Runs commands in a real main window and reads back what it shows: the size panel, the enabled
// buttons, the menu and the status line. TestWorkspace supplies the files, the window and the
// queued answers to prompts. An answer has to be queued before the command that asks for it, since
// the question comes while the command runs.
TEST(CommandState, SizePanelFollowsTheActiveDocument) {
    TestWorkspace ws;
    const QString one = ws.writeFile("one.txt", "1");
    const QString big = ws.writeFile("big.txt", QByteArray(12345, 'x'));
    mdiMain& w = ws.start();
    modFile::OpenFiles(w, QStringList{one});
    EXPECT_EQ(w.sizePanelText(), "1 byte");
    EXPECT_TRUE(w.isSizePanelEnabled());
    Type(Active(ws)->rtfBox, "2");
    EXPECT_EQ(w.sizePanelText(), "2 bytes");
    // The text is "1" and "2" in some order, so position 2 is its end. The inserted line break
    // counts as two bytes and takes the size from 2 to 4.
    Active(ws)->rtfBox->setSelStart(2);
    Active(ws)->rtfBox->setSelText("\r\n");
    EXPECT_EQ(w.sizePanelText(), "4 bytes");
    modFile::OpenFiles(w, QStringList{big});
    // A kilobyte is 1024 bytes here: 12345 / 1024 is 12.06, shown with one decimal as 12.1.
    EXPECT_EQ(w.sizePanelText(), "12.1 kB");
    ASSERT_TRUE(Click(w, "mnuFileClose"));
    // The big file was not changed and closes without a question. The panel then shows the size of
    // one.txt with its edits, not its size on disk.
    EXPECT_EQ(w.sizePanelText(), "4 bytes");
    // one.txt has unsaved edits, so closing it asks; No drops them.
    ws.prompts.answers.push_back(Answer::No);
    ASSERT_TRUE(Click(w, "mnuFileClose"));
    EXPECT_EQ(w.sizePanelText(), "(No file)");
    EXPECT_FALSE(w.isSizePanelEnabled());
}

TEST(CommandState, EditButtonsFollowTheSelectionAndTheClipboard) {
    TestWorkspace ws;
    const QString path = ws.writeFile("a.txt", "abc");
    mdiMain& w = ws.start();
    // The clipboard is shared with whatever ran before, so it is emptied to give Paste a known
    // start.
    QApplication::clipboard()->clear();
    QCoreApplication::processEvents();
    for (const char* b : {"tbr:cut", "tbr:copy", "tbr:paste", "tbr:delete"})
        EXPECT_FALSE(Enabled(w, b)) << b;
    modFile::OpenFiles(w, QStringList{path});
    EXPECT_FALSE(Enabled(w, "tbr:cut"));
    // A document is open but the clipboard is empty, so Paste stays off.
    EXPECT_FALSE(Enabled(w, "tbr:paste"));
    Active(ws)->rtfBox->setSelStart(1);
    Active(ws)->rtfBox->setSelLength(1);
    // The buttons and the status line are read only after the events that follow the selection
    // have been handled.
    QCoreApplication::processEvents();
    EXPECT_EQ(w.statusText(), "1 byte selected");
    EXPECT_TRUE(Enabled(w, "tbr:cut"));
    EXPECT_TRUE(Enabled(w, "tbr:copy"));
    EXPECT_TRUE(Enabled(w, "tbr:delete"));
    QApplication::clipboard()->setText("clip");
    QCoreApplication::processEvents();
    EXPECT_TRUE(Enabled(w, "tbr:paste"));
    ASSERT_TRUE(Click(w, "mnuFileClose"));
    // The clipboard still holds "clip", so Paste going off here shows that it needs an open
    // document as well as a text.
    for (const char* b : {"tbr:cut", "tbr:copy", "tbr:paste", "tbr:delete"})
        EXPECT_FALSE(Enabled(w, b)) << b;
}

TEST(CommandState, FileMenuOrderAndShortcuts) {
    TestWorkspace ws;
    mdiMain& w = ws.start();
    QStringList items;
    // Turns the menu into one list, so that order, captions and shortcuts are compared together.
    // An entry without a shortcut gets no trailing blank: "Save &As..." against "&New Ctrl+N".
    for (QAction* a : w.action("mnuFile")->menu()->actions())
        items << (a->isSeparator()
                      ? "-"
                      : a->text() +
                            (a->shortcut().isEmpty() ? QString() : " " + a->shortcut().toString()));
    EXPECT_EQ(items, (QStringList{"&New Ctrl+N", "&Open... Ctrl+O", "&Reload Ctrl+R",
                                  "&Duplicate Ctrl+D", "-", "&Close Ctrl+W", "Clos&e All Shift+F4",
                                  "-", "&Save Ctrl+S", "Save &As...", "Sa&ve All", "-", "E&xit"}));

    // The shortcuts reach the commands through the real window.
    w.activateWindow();
    // Shortcuts work only in the active window, so the keys must wait until it is.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    QTest::keyClick(&w, Qt::Key_N, Qt::ControlModifier);
    QTest::keyClick(&w, Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(CountDocuments(ws.state()), 2);
    Type(Active(ws)->rtfBox, "x");
    // A new document has no file yet, so Ctrl+S asks for a name and takes this one.
    ws.prompts.saveNames.push_back(ws.path("x.txt"));
    QTest::keyClick(Active(ws)->rtfBox, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(Bytes(ws.path("x.txt")), "x");
    // The document was just saved, so it closes without a question and leaves the first new one.
    QTest::keyClick(Active(ws)->rtfBox, Qt::Key_W, Qt::ControlModifier);
    EXPECT_EQ(CountDocuments(ws.state()), 1);
    QTest::keyClick(Active(ws)->rtfBox, Qt::Key_D, Qt::ControlModifier);
    EXPECT_EQ(Active(ws)->caption(), "Copy of Untitled(1).txt");
    // Two documents are open, the untouched new one and its copy, and this single No is enough to
    // close both.
    ws.prompts.answers.push_back(Answer::No);
    QTest::keyClick(Active(ws)->rtfBox, Qt::Key_F4, Qt::ShiftModifier);
    EXPECT_EQ(CountDocuments(ws.state()), 0);
    EXPECT_FALSE(ws.prompts.anyUnexpected());
}

TEST(CommandState, ListSelectionsOpenAndSave) {
    TestWorkspace ws;
    // The blank here and the apostrophe in "c'd.txt" check that such names pass through the list
    // unharmed.
    const QString a = ws.writeFile("a b.txt", "a");
    const QString b = ws.writeFile("b.txt", "b");
    const QString c = ws.writeFile("c'd.txt", "c");
    mdiMain& w = ws.start();
    QListWidget paths;
    paths.setSelectionMode(QAbstractItemView::MultiSelection);
    paths.addItems({a, b, c});
    // With nothing selected the call opens nothing, though the list has three rows.
    modFile::OpenListSelection(w, paths);
    EXPECT_EQ(CountDocuments(ws.state()), 0);
    paths.item(0)->setSelected(true);
    paths.item(2)->setSelected(true);
    modFile::OpenListSelection(w, paths);
    EXPECT_EQ(w.statusText(), "Both files opened.");
    EXPECT_EQ(ws.document(1)->caption(), a);
    EXPECT_EQ(ws.document(2)->caption(), c);

    // Saving the selected documents: only the unsaved ones among them.
    for (int slot : {1, 2}) {
        ws.document(slot)->rtfBox->setSelStart(0);
        ws.document(slot)->rtfBox->setSelText("+");
    }
    QListWidget windows;
    windows.setSelectionMode(QAbstractItemView::MultiSelection);
    for (int slot : {1, 2}) {
        // The row belongs to the list given to its constructor, which deletes it. It carries the
        // slot number as data besides the caption it shows.
        auto* item = new QListWidgetItem(ws.document(slot)->caption(), &windows);
        item->setData(Qt::UserRole, slot);
    }
    windows.item(1)->setSelected(true);
    modFile::SaveListSelection(w, windows);
    EXPECT_EQ(w.statusText(), "File saved.");
    EXPECT_EQ(Bytes(c), "+c");
    // This document was edited too, but its row is not selected, so the file on disk keeps its old
    // text.
    EXPECT_EQ(Bytes(a), "a");
}
