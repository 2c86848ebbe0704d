// File > Recent Files: the cleaning rule, the items it shows and reopening one of them.
#include "app/UniqueItems.h"
#include "support/FileCommandsHelpers.h"

#include <QMenu>
#include <gtest/gtest.h>

// The result keeps the first of each equal entry in the order given, not sorted, and starts with a
// single empty string: b, a, "", b, "" becomes "", b, a. An empty list stays empty.
TEST(UniqueItems, Table) {
    const struct {
        QStringList in;
        QStringList out;
    } cases[] = {
        {{}, {}},
        {{""}, {""}},
        {{"b", "a", "", "b", ""}, {"", "b", "a"}},
        {{"/A.txt", "/a.txt"}, {"", "/A.txt", "/a.txt"}}, // exact, case-sensitive
    };
    for (const auto& c : cases)
        EXPECT_EQ(uniqueItems(c.in), c.out) << c.in.join(';').toStdString();
}

namespace {

// Emitting aboutToShow refills the items from the setting and also rewrites the stored list, so
// callers use this for its side effect too. Item 0 is the "(Empty)" placeholder; files take 1 to
// 8.
QStringList ShownRecent(MainWindow& w) {
    Q_EMIT w.commands().action("mnuFile")->menu()->aboutToShow();
    QStringList shown;
    for (int k = 0; k <= 8; ++k) {
        QAction* item = w.commands().action(QStringLiteral("mnuFileRecentItem(%1)").arg(k));
        if (item->isVisible()) shown << item->text();
    }
    return shown;
}

} // namespace

TEST(RecentFilesMenu, CleansTheStoredListAndShowsItsFirstEight) {
    TestWorkspace ws;
    MainWindow& w = ws.start();
    // A reference into the settings table, so the checks below see what opening the menu writes
    // back.
    QString& stored = ws.state().settings.rawTable()[recent_filelist];
    EXPECT_EQ(ShownRecent(w), QStringList{"(Empty)"});
    EXPECT_FALSE(Enabled(w, "mnuFileRecentItem(0)"));

    stored = ";;;";
    EXPECT_EQ(ShownRecent(w), QStringList{"(Empty)"});
    EXPECT_EQ(stored, ";;;") << "only semicolons: left untouched";

    // Split at ";" this is b, a, "", b, ""; cleaned it is "", b, a, hence the leading ";"
    // afterwards. The empty entry gets no menu item.
    stored = "/w/b.txt;/w/a.txt;;/w/b.txt;";
    EXPECT_EQ(ShownRecent(w), (QStringList{"&1 /w/b.txt", "&2 /w/a.txt"}));
    EXPECT_EQ(stored, ";/w/b.txt;/w/a.txt");

    QStringList eleven;
    for (int i = 1; i <= 11; ++i)
        eleven << QStringLiteral("/w/%1 & co.txt").arg(i);
    stored = eleven.join(';');
    const QStringList shown = ShownRecent(w);
    ASSERT_EQ(shown.size(), 8);
    EXPECT_EQ(shown[0], "&1 /w/1 && co.txt") << "a '&' of a name shows as itself";
    EXPECT_EQ(stored, ";" + eleven.join(';')) << "the stored list keeps all eleven";
}

TEST(RecentFilesMenu, AnItemReopensItsFileAndOpenStartsInItsFolder) {
    TestWorkspace ws;
    // The stored list separates its entries with ";", so only that character cannot be in a name.
    const QString odd = ws.writeFile("it's \"odd\" & co.txt", "odd");
    MainWindow& w = ws.start();
    // The trailing ";" adds an empty entry, which cleaning moves to the front; the file is still
    // item 1.
    ws.state().settings.set(recent_filelist, odd + ";");
    ShownRecent(w);
    ASSERT_TRUE(Click(w, "mnuFileRecentItem(1)"));
    ASSERT_NE(Active(ws), nullptr);
    EXPECT_EQ(Active(ws)->name(), odd);
    EXPECT_EQ(Active(ws)->box()->text(), "odd");

    ASSERT_TRUE(Click(w, "mnuFileClose"));
    // An empty answer picks no file; only the recorded request matters here.
    ws.prompts.fileLists.push_back({});
    ASSERT_TRUE(Click(w, "mnuFileOpen"));
    const FileDialogRequest& request = ws.prompts.calls.back().request;
    EXPECT_EQ(request.folder, ws.folder() + "/");
    EXPECT_EQ(request.fileName, odd);
}
