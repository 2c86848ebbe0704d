// The files sidebar: short names, the list following the documents, its width modes and menu.
#include "mainwindow/FilesSidebar.h"
#include "app/StripCommonFolder.h"
#include "filecommands/FileCommands.h"
#include "platform/Twips.h"
#include "support/FileCommandsHelpers.h"

#include <QTreeWidget>
#include <gtest/gtest.h>

TEST(StripCommonFolder, Table) {
    const struct {
        const char* name;
        QStringList in;
        QStringList out;
    } cases[] = {
        {"one path: its file name", {"/web/index.html"}, {"index.html"}},
        {"a subfolder keeps its part",
         {"/web/index.html", "/web/css/site.css"},
         {"index.html", "css/site.css"}},
        {"character by character", {"/w/sub1/a.txt", "/w/sub2/b.txt"}, {"1/a.txt", "2/b.txt"}},
        {"only the root in common", {"/web/a.html", "/srv/b.html"}, {"/web/a.html", "/srv/b.html"}},
        {"case does not count", {"/Web/a.html", "/web/b.html"}, {"a.html", "b.html"}},
        {"new documents keep their names",
         {"Untitled(1).txt", "/web/a.html"},
         {"Untitled(1).txt", "a.html"}},
        {"no paths", {"Untitled(1).txt", "Copy of x"}, {"Untitled(1).txt", "Copy of x"}},
        {"nothing", {}, {}},
    };
    for (const auto& c : cases) {
        QStringList names = c.in;
        stripCommonFolder(names);
        EXPECT_EQ(names, c.out) << c.name;
    }
}

namespace {

QStringList Lines(MainWindow& w) {
    QStringList lines;
    QTreeWidget* list = w.sidebar()->list();
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        lines << list->topLevelItem(i)->text(0) +
                     (list->currentItem() == list->topLevelItem(i) ? " *" : "");
    return lines;
}

} // namespace

TEST(FilesSidebar, ListsTheDocumentsAndFollowsTheActiveOne) {
    TestWorkspace ws;
    const QString a = ws.writeFile("a.html", "a");
    const QString b = ws.writeFile("b.css", "b");
    MainWindow& w = ws.start({a, b});
    w.resize(900, 600);
    EXPECT_FALSE(w.sidebar()->isVisible());
    ASSERT_TRUE(Click(w, "mnuViewSidebarFiles"));
    EXPECT_TRUE(w.sidebar()->isVisible());
    EXPECT_TRUE(w.isSidebarShown());
    EXPECT_EQ(ws.state().settings[sidebar_visible], "1");
    EXPECT_EQ(Lines(w), (QStringList{"a.html", "b.css *"}));

    // A click brings its document forward.
    QTreeWidget* list = w.sidebar()->list();
    list->setCurrentItem(list->topLevelItem(0));
    Q_EMIT list->itemClicked(list->topLevelItem(0), 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(Active(ws)->name(), a);

    // New and closed documents, also by bulk work, which rebuilds the list once at its end.
    ASSERT_TRUE(Click(w, "mnuFileNew"));
    EXPECT_EQ(Lines(w), (QStringList{"a.html", "b.css", "Untitled(1).txt *"}));
    FileCommands::openFiles(w, QStringList{ws.writeFile("c.txt", "c")});
    QCoreApplication::processEvents();
    EXPECT_EQ(Lines(w), (QStringList{"a.html", "b.css", "Untitled(1).txt", "c.txt *"}));
    ASSERT_TRUE(Click(w, "mnuFileCloseAll"));
    QCoreApplication::processEvents();
    EXPECT_TRUE(Lines(w).isEmpty());

    ASSERT_TRUE(Click(w, "mnuViewSidebarFiles"));
    EXPECT_FALSE(w.sidebar()->isVisible());
    EXPECT_EQ(ws.state().settings[sidebar_visible], "0");
}

TEST(FilesSidebar, WidthModesAndTheWidthKeptInTheSettings) {
    TestWorkspace ws;
    MainWindow& w = ws.start({ws.writeFile("a.html", "a")});
    w.resize(900, 600);
    ASSERT_TRUE(Click(w, "mnuViewSidebarFiles"));
    QCoreApplication::processEvents();
    EXPECT_EQ(w.sidebar()->width(), Twips::toPixels(3000)) << "the stored width";

    ASSERT_TRUE(Click(w, "mnuViewSidebarFit"));
    EXPECT_EQ(ws.state().settings[sidebar_mode], "True");
    const QFontMetrics metrics(w.sidebar()->list()->font());
    const int text = int(std::lround(Twips::fromPixels(metrics.horizontalAdvance("a.html"))));
    EXPECT_EQ(w.sidebar()->width(), Twips::toPixels(text + 90 + 90));
    EXPECT_EQ(ws.state().settings[sidebar_width], "3000") << "fit mode keeps the stored width";

    // Fit mode hides the sidebar while no document is open, and shows it again with one.
    ws.prompts.answers.clear();
    ASSERT_TRUE(Click(w, "mnuFileClose"));
    QCoreApplication::processEvents();
    EXPECT_FALSE(w.sidebar()->isVisible());
    ASSERT_TRUE(Click(w, "mnuFileNew"));
    EXPECT_TRUE(w.sidebar()->isVisible());

    ASSERT_TRUE(Click(w, "mnuViewSidebarFit"));
    EXPECT_EQ(ws.state().settings[sidebar_mode], "False");
    ASSERT_TRUE(ws.exit());

    // The next start shows the sidebar again.
    TestWorkspace again;
    QFile::copy(ws.settingsPath(), again.settingsPath());
    MainWindow& w2 = again.start();
    EXPECT_TRUE(w2.commands().action("mnuViewSidebarFiles")->isChecked());
    EXPECT_TRUE(w2.isSidebarShown());
}

TEST(FilesSidebar, TheContextMenuActsOnTheClickedDocument) {
    TestWorkspace ws;
    const QString a = ws.writeFile("a.html", "a");
    MainWindow& w = ws.start({a, ws.writeFile("b.html", "b")});
    ASSERT_TRUE(Click(w, "mnuViewSidebarFiles"));
    QTreeWidget* list = w.sidebar()->list();
    const QPoint first = list->visualItemRect(list->topLevelItem(0)).center();
    Q_EMIT list->customContextMenuRequested(first);
    QCoreApplication::processEvents();
    EXPECT_EQ(Active(ws)->name(), a);
    EXPECT_TRUE(Enabled(w, "mnuSidebarFile(0)"));  // Close
    EXPECT_FALSE(Enabled(w, "mnuSidebarFile(1)")); // Save: nothing to save
    EXPECT_FALSE(Enabled(w, "mnuSidebarFile(9)")); // Maximise: already maximised
    w.commands().action("mnuSidebarFile(0)")->trigger();
    QCoreApplication::processEvents();
    EXPECT_EQ(ws.documents().count(), 1);
    EXPECT_EQ(Lines(w), (QStringList{"b.html *"}));
}

// One-pixel lines above and right of the list, and below it while a bar is below the sidebar.
TEST(FilesSidebar, BorderLinesFrameTheList) {
    TestWorkspace ws;
    MainWindow& w = ws.start({ws.writeFile("a.html", "a")});
    w.resize(900, 600);
    ASSERT_TRUE(Click(w, "mnuViewSidebarFiles"));
    QCoreApplication::processEvents();
    FilesSidebar* side = w.sidebar();
    QTreeWidget* list = side->list();
    const QRgb line = side->palette().color(QPalette::Dark).rgb();
    const int x = side->width() - Twips::toPixels(90) + Twips::toPixels(15) - 1;
    const auto pixel = [&](int px, int py) {
        return side->grab().toImage().pixelColor(px, py).rgb();
    };
    EXPECT_EQ(list->geometry().top(), 1);
    EXPECT_EQ(list->geometry().right(), side->width() - Twips::toPixels(90) - 1);
    EXPECT_EQ(pixel(2, 0), line);
    EXPECT_EQ(pixel(x, side->height() / 2), line);
    ASSERT_TRUE(w.isStatusBarShown());
    EXPECT_EQ(pixel(2, side->height() - 1), line);
    EXPECT_EQ(list->geometry().bottom(), side->height() - 2);

    // Without the find panel and the status bar the list reaches the bottom edge.
    ASSERT_FALSE(w.isFindPanelShown());
    ASSERT_TRUE(Click(w, "mnuViewStatusBar"));
    QCoreApplication::processEvents();
    EXPECT_EQ(list->geometry().bottom(), side->height() - 1);
    EXPECT_NE(pixel(2, side->height() - 1), line);
}
