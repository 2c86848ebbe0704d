// The Window menu on the real window: the numbered list, its check mark, the arrange and state
// commands.
#include "filecommands/FileCommands.h"
#include "support/FileCommandsHelpers.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <gtest/gtest.h>

namespace {

// What the Window menu shows when the user opens it: the visible list items and which is checked.
QStringList ShownList(MainWindow& w) {
    QMenu* menu = w.commands().action("mnuWindow")->menu();
    Q_EMIT menu->aboutToShow();
    QStringList shown;
    for (int k = 1; k <= 8; ++k) {
        QAction* item = w.commands().action(QStringLiteral("mnuWindowList(%1)").arg(k));
        if (item->isVisible()) shown << item->text() + (item->isChecked() ? " *" : "");
    }
    return shown;
}

QStringList OpenNumbered(TestWorkspace& ws, int count) {
    QStringList paths;
    for (int i = 1; i <= count; ++i)
        paths << ws.writeFile(QStringLiteral("f%1.txt").arg(i), "x");
    FileCommands::openFiles(ws.window(), paths);
    return paths;
}

} // namespace

TEST(WindowMenu, ListsTheFirstEightDocumentsInSlotOrderAndChecksTheActiveOne) {
    TestWorkspace ws;
    MainWindow& w = ws.start();
    EXPECT_TRUE(ShownList(w).isEmpty());
    EXPECT_FALSE(Enabled(w, "mnuWindowArrange(0)"));
    EXPECT_FALSE(Enabled(w, "mnuWindowState(2)"));

    const QStringList paths = OpenNumbered(ws, 10);
    QStringList expected;
    for (int k = 1; k <= 8; ++k)
        expected << QStringLiteral("&%1 %2").arg(k).arg(paths[k - 1]);
    EXPECT_EQ(ShownList(w), expected) << "the ninth and tenth are active and unlisted: no check";
    EXPECT_EQ(w.commands().action("mnuWindowList(3)")->shortcut().toString(), "Ctrl+3");

    // Choosing item 2 brings its document forward and checks it.
    w.commands().action("mnuWindowList(2)")->trigger();
    QCoreApplication::processEvents();
    EXPECT_EQ(Active(ws)->name(), paths[1]);
    expected[1] += " *";
    EXPECT_EQ(ShownList(w), expected);

    // Closing slot 2: item 2 stands for slot 3 now.
    ASSERT_TRUE(Click(w, "mnuFileClose"));
    const QStringList after = ShownList(w);
    ASSERT_EQ(after.size(), 8);
    EXPECT_TRUE(after[1].startsWith("&2 " + paths[2])) << after[1].toStdString();
}

TEST(WindowMenu, StateItemsFollowTheActiveWindowAndArrangeLaysOutTheWindows) {
    TestWorkspace ws;
    MainWindow& w = ws.start();
    w.resize(900, 700);
    OpenNumbered(ws, 3);
    QMenu* menu = w.commands().action("mnuWindow")->menu();
    Q_EMIT menu->aboutToShow();
    EXPECT_TRUE(Enabled(w, "mnuWindowState(0)"));
    EXPECT_TRUE(Enabled(w, "mnuWindowState(1)"));
    EXPECT_FALSE(Enabled(w, "mnuWindowState(2)")) << "already maximised";
    Q_EMIT menu->aboutToHide();

    ASSERT_TRUE(Click(w, "mnuWindowArrange(1)")); // side by side
    const QRect room = w.documentArea()->viewport()->rect();
    int covered = 0;
    for (Document* d : ws.documents().all()) {
        const QRect r = windowOf(d)->subWindow()->geometry();
        EXPECT_EQ(r.height(), room.height());
        EXPECT_NEAR(r.width(), room.width() / 3, 1);
        covered += r.width();
    }
    EXPECT_EQ(covered, room.width());

    ASSERT_TRUE(Click(w, "mnuWindowArrange(2)")); // one above the other
    for (Document* d : ws.documents().all())
        EXPECT_EQ(windowOf(d)->subWindow()->width(), room.width());

    ASSERT_TRUE(Click(w, "mnuWindowState(1)"));
    EXPECT_TRUE(windowOf(Active(ws))->subWindow()->isMinimized());
    ASSERT_TRUE(Click(w, "mnuWindowArrange(3)"));
    const QRect icon = windowOf(Active(ws))->subWindow()->geometry();
    EXPECT_EQ(icon.left(), 0);
    EXPECT_EQ(icon.bottom(), room.bottom());

    ASSERT_TRUE(Click(w, "mnuWindowArrange(0)"));
    ASSERT_TRUE(Click(w, "mnuWindowState(2)"));
    EXPECT_TRUE(windowOf(Active(ws))->subWindow()->isMaximized());
}

// After Cascade the active document is the one in front, whichever it is, and typing goes into
// the window the user sees on top.
TEST(WindowMenu, CascadeLeavesTheActiveWindowOnTop) {
    for (int chosenIndex : {0, 1, 2}) {
        SCOPED_TRACE(chosenIndex);
        TestWorkspace ws;
        MainWindow& w = ws.start();
        w.resize(900, 700);
        OpenNumbered(ws, 3);
        ASSERT_TRUE(Click(w, "mnuWindowArrange(1)")); // a window for each document
        const auto documents = ws.documents().all();
        ASSERT_EQ(documents.size(), 3u);
        Document* document = documents[chosenIndex];
        ASSERT_TRUE(windowOf(document));
        QMdiSubWindow* chosen = windowOf(document)->subWindow();
        w.documentArea()->setActiveSubWindow(chosen);
        QCoreApplication::processEvents();
        ASSERT_TRUE(Click(w, "mnuWindowArrange(0)"));
        QCoreApplication::processEvents();
        EXPECT_EQ(Active(ws), document);
        EXPECT_EQ(w.documentArea()->subWindowList(QMdiArea::StackingOrder).last(), chosen);
        // The middle of the area shows the chosen window: every cascaded window covers it.
        QWidget* viewport = w.documentArea()->viewport();
        QWidget* shown = viewport->childAt(viewport->rect().center());
        ASSERT_TRUE(shown);
        EXPECT_TRUE(shown == chosen || chosen->isAncestorOf(shown));
        EXPECT_TRUE(chosen->isAncestorOf(QApplication::focusWidget()));
    }
}
