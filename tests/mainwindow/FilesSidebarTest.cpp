// The files sidebar: short names, the list following the documents, its width modes and menu.
#include "mainwindow/FilesSidebar.h"
#include "app/StripCommonFolder.h"
#include "filecommands/FileCommands.h"
#include "platform/Twips.h"
#include "support/FileCommandsHelpers.h"

#include <QRegularExpression>
#include <QSplitter>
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

namespace {

// A window started from a complete settings file with the sidebar on and the given lines in
// place of the stored ones, with one document open.
MainWindow& StartWithSidebar(TestWorkspace& ws, const QStringList& lines) {
    ws.start();
    EXPECT_TRUE(ws.exit());
    QString text = QString::fromUtf8(ws.readFile("inkwright.ini"));
    for (const QString& line : QStringList{"sidebar_visible=1"} + lines) {
        const QRegularExpression stored("^" + line.section('=', 0, 0) + "=[^\r\n]*",
                                        QRegularExpression::MultilineOption);
        EXPECT_TRUE(text.contains(stored)) << line.toStdString();
        text.replace(stored, line);
    }
    ws.writeFile("inkwright.ini", text.toUtf8());
    MainWindow& w = ws.start({ws.writeFile("a.html", "a")});
    QCoreApplication::processEvents();
    return w;
}

int FitWidth(MainWindow& w, const QString& longest) {
    const QFontMetrics metrics(w.sidebar()->list()->font());
    const int text = int(std::lround(Twips::fromPixels(metrics.horizontalAdvance(longest))));
    return Twips::toPixels(text + 90 + 90);
}

// Where the document area starts, against the sidebar, its list and the splitter between.
struct SidebarPlace {
    int sidebar; // the sidebar's width
    int share;   // the splitter's share for it
    int listGap; // from the list's right edge to the document area
    int handle;
};

SidebarPlace Place(MainWindow& w) {
    auto* splitter = w.findChild<QSplitter*>("sidebarSplitter");
    FilesSidebar* side = w.sidebar();
    QTreeWidget* list = side->list();
    const int listRight = list->mapTo(splitter, QPoint(list->width(), 0)).x();
    return {side->width(), splitter->sizes().value(0), splitter->widget(1)->x() - listRight,
            splitter->handleWidth()};
}

} // namespace

// The stored width at start-up, 15 twips to a pixel; in fit mode the document area starts
// where the sidebar ends, the list's border and the splitter's handle between them.
TEST(FilesSidebar, StartsWithTheStoredWidthOrFitted) {
    const struct {
        QStringList lines;
        int twips; // 0: fitted to the names
    } cases[] = {
        {{"sidebar_width=1500"}, 1500},
        {{"sidebar_width=3000"}, 3000},
        {{"sidebar_width=4500"}, 4500},
        {{"sidebar_width=3000", "sidebar_mode=True"}, 0},
        {{"sidebar_width=1500", "sidebar_mode=True"}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lines.join(" ").toStdString());
        TestWorkspace ws;
        MainWindow& w = StartWithSidebar(ws, c.lines);
        ASSERT_TRUE(w.sidebar()->isVisible());
        const int expected = c.twips ? Twips::toPixels(c.twips) : FitWidth(w, "a.html");
        const SidebarPlace at = Place(w);
        EXPECT_EQ(at.sidebar, expected);
        EXPECT_EQ(at.share, expected) << "no strip left empty beside the sidebar";
        EXPECT_EQ(at.listGap, Twips::toPixels(90) + at.handle);
        EXPECT_EQ(w.commands().action("mnuViewSidebarFit")->isChecked(), c.twips == 0);
    }
}

// Switching fit mode on and off in a shown window, and the fitted width following the names.
TEST(FilesSidebar, FitModeLeavesNoStripBesideTheList) {
    TestWorkspace ws;
    MainWindow& w = StartWithSidebar(ws, {"sidebar_width=3000"});
    w.resize(900, 600);
    QCoreApplication::processEvents();
    ASSERT_TRUE(Click(w, "mnuViewSidebarFit"));
    QCoreApplication::processEvents();
    SidebarPlace at = Place(w);
    EXPECT_EQ(at.sidebar, FitWidth(w, "a.html"));
    EXPECT_EQ(at.share, at.sidebar);
    EXPECT_EQ(at.listGap, Twips::toPixels(90) + at.handle);

    // A longer name widens it; the document area moves along.
    FileCommands::openFiles(w, QStringList{ws.writeFile("a-much-longer-name.html", "b")});
    QCoreApplication::processEvents();
    at = Place(w);
    EXPECT_EQ(at.sidebar, FitWidth(w, "a-much-longer-name.html"));
    EXPECT_EQ(at.share, at.sidebar);
    EXPECT_EQ(at.listGap, Twips::toPixels(90) + at.handle);

    ASSERT_TRUE(Click(w, "mnuViewSidebarFit"));
    QCoreApplication::processEvents();
    at = Place(w);
    EXPECT_EQ(at.sidebar, Twips::toPixels(3000)) << "the stored width again";
    EXPECT_EQ(at.share, at.sidebar);
}
