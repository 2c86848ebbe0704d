// The tabbed mode: a tab for every document over one window, following the active document,
// closing with the close question, and the windows back when the mode ends.
#include "filecommands/FileCommands.h"
#include "mainwindow/DocumentTabBar.h"
#include "support/FileCommandsHelpers.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

QStringList TabTexts(const QTabBar* tabs) {
    QStringList texts;
    for (int i = 0; i < tabs->count(); ++i)
        texts << tabs->tabText(i);
    return texts;
}

QStringList Files(TestWorkspace& ws, int n) {
    QStringList paths;
    for (int i = 1; i <= n; ++i)
        paths << ws.writeFile(QStringLiteral("f%1.txt").arg(i), QByteArray::number(i));
    return paths;
}

} // namespace

TEST(DocumentTabs, ATabForEveryDocumentFollowingTheActiveOne) {
    TestWorkspace ws;
    MainWindow& w = ws.start(Files(ws, 3));
    w.resize(900, 600);
    DocumentTabBar* tabs = w.documentTabs();
    EXPECT_FALSE(tabs->isVisible());
    ASSERT_TRUE(Click(w, "mnuViewTabbedDocuments"));
    EXPECT_TRUE(tabs->isVisible());
    EXPECT_EQ(TabTexts(tabs), (QStringList{"f1.txt", "f2.txt", "f3.txt"}));
    EXPECT_EQ(tabs->currentIndex(), 2);
    EXPECT_EQ(w.documentArea()->subWindowList().size(), 1);
    EXPECT_TRUE(windowOf(Active(ws))->subWindow()->isMaximized());

    // A click on a tab, Ctrl+Tab and Ctrl+digit all bring their document forward.
    tabs->setCurrentIndex(0);
    EXPECT_EQ(Active(ws)->slot(), 1);
    EXPECT_EQ(Active(ws)->box()->text(), "1");
    QTest::keyClick(Active(ws)->box(), Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(Active(ws)->slot(), 2);
    EXPECT_EQ(tabs->currentIndex(), 1);
    QTest::keyClick(Active(ws)->box(), Qt::Key_3, Qt::ControlModifier);
    EXPECT_EQ(tabs->currentIndex(), 2);

    // An unsaved document is marked; a new one and a bulk open add their tabs.
    Type(Active(ws)->box(), "x");
    EXPECT_EQ(tabs->tabText(2), "*f3.txt");
    ASSERT_TRUE(Click(w, "mnuFileNew"));
    EXPECT_EQ(tabs->tabText(3), "Untitled(1).txt");
    EXPECT_EQ(tabs->currentIndex(), 3);
    FileCommands::openFiles(w, QStringList{ws.writeFile("g.txt", "g"), ws.writeFile("h.txt", "h")});
    QCoreApplication::processEvents();
    EXPECT_EQ(tabs->count(), 6);
    EXPECT_EQ(tabs->tabText(tabs->currentIndex()), "h.txt");
    EXPECT_EQ(w.documentArea()->subWindowList().size(), 1);
}

TEST(DocumentTabs, TheCloseButtonAsksAsCloseDoesAndTheWindowsComeBack) {
    TestWorkspace ws;
    MainWindow& w = ws.start(Files(ws, 3));
    w.resize(900, 600);
    ASSERT_TRUE(Click(w, "mnuViewTabbedDocuments"));
    DocumentTabBar* tabs = w.documentTabs();
    ws.document(2)->activate();
    Type(Active(ws)->box(), "x");

    // Cancel keeps the document; No closes it unsaved and shows the one used before it.
    ws.prompts.answers = {Answer::Cancel, Answer::No};
    Q_EMIT tabs->tabCloseRequested(1);
    EXPECT_EQ(tabs->count(), 3);
    EXPECT_EQ(ws.prompts.texts(ScriptedPrompts::Kind::Question).size(), 1);
    Q_EMIT tabs->tabCloseRequested(1);
    EXPECT_EQ(TabTexts(tabs), (QStringList{"f1.txt", "f3.txt"}));
    EXPECT_EQ(Active(ws)->slot(), 3);
    EXPECT_EQ(tabs->currentIndex(), 1);
    EXPECT_TRUE(QFile::exists(ws.path("f2.txt")));

    // The current tab carries the close button; a middle click closes any tab.
    auto* close = tabs->findChild<QToolButton*>("closeTabButton");
    ASSERT_NE(close, nullptr);
    const int current = tabs->currentIndex();
    EXPECT_TRUE(tabs->tabButton(current, QTabBar::RightSide) == close ||
                tabs->tabButton(current, QTabBar::LeftSide) == close);
    EXPECT_TRUE(close->isVisible());
    ASSERT_TRUE(Click(w, "mnuFileNew"));
    ASSERT_EQ(tabs->count(), 3);
    close->click();
    EXPECT_EQ(TabTexts(tabs), (QStringList{"f1.txt", "f3.txt"}));
    QTest::mouseClick(tabs, Qt::MiddleButton, {}, tabs->tabRect(0).center());
    EXPECT_EQ(TabTexts(tabs), (QStringList{"f3.txt"}));
    EXPECT_TRUE(close->isVisible()) << "it moved to the tab that is current now";
    FileCommands::openFiles(w, QStringList{ws.path("f1.txt"), ws.path("f2.txt")});
    QCoreApplication::processEvents();
    EXPECT_EQ(tabs->count(), 3);

    // Cascade is about windows: the tabs give way and each document gets one.
    ASSERT_TRUE(Click(w, "mnuWindowArrange(0)"));
    EXPECT_FALSE(tabs->isVisible());
    EXPECT_FALSE(w.commands().action("mnuViewTabbedDocuments")->isChecked());
    EXPECT_EQ(w.documentArea()->subWindowList().size(), 3);
    for (QMdiSubWindow* frame : w.documentArea()->subWindowList()) {
        EXPECT_FALSE(frame->isMaximized());
        EXPECT_FALSE(frame->windowFlags() & Qt::FramelessWindowHint);
    }
}
