// The folder walk: subtrees before a folder's own files, one pattern's results after another's,
// hidden names left out, links followed with every real folder entered once, unreadable
// folders passed over, and a stop that ends it.
#include "dialogs/FolderSearch.h"
#include "../platform/OrdinaryUser.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// A temporary folder that QTemporaryDir deletes when the test ends. The helpers take paths
// relative to it, and relative() turns the full paths of a walk back into that form, so
// expectations don't depend on where the folder lies.
struct Tree {
    QTemporaryDir dir;
    QString root() const { return dir.path(); }
    QString path(const QString& relative) const { return root() + "/" + relative; }
    void file(const QString& relative) const {
        // Parent folders are made first, since QFile::open does not create them. The file stays
        // empty because the walk is tested on names alone.
        QDir().mkpath(QFileInfo(path(relative)).path());
        QFile f(path(relative));
        f.open(QIODevice::WriteOnly);
    }
    void folder(const QString& relative) const { QDir().mkpath(path(relative)); }
    void link(const QString& target, const QString& relative) const {
        // The target need not exist, which lets a test make a broken link.
        QFile::link(target, path(relative));
    }
    // The results relative to the root, pattern after pattern.
    QStringList relative(const std::vector<QStringList>& found) const {
        QStringList all;
        // The extra 1 drops the slash after the root: with the root "/tmp/t", "/tmp/t/a/x.htm"
        // becomes "a/x.htm".
        for (const QStringList& part : found)
            for (const QString& p : part)
                all << p.mid(root().size() + 1);
        return all;
    }
};

// The sum of all reports of one walk. found has one list per pattern, in the order the patterns
// were given.
struct Result {
    std::vector<QStringList> found;
    QString rootError;
    int skipped = 0;
    int reports = 0;
    bool finished = false;
};

Result walk(const QString& root, const QStringList& patterns, bool recursive) {
    Result r;
    std::atomic<bool> stop{false};
    // The callback writes to locals by reference, so this relies on walk() returning only after
    // its last report.
    FolderSearch::walk(root, patterns, recursive, stop, [&](FolderSearch::Report&& report) {
        // Grows the result when a report brings more lists and keeps its size when one brings
        // fewer, so earlier results are not cut off.
        r.found.resize(std::max(r.found.size(), report.found.size()));
        for (size_t k = 0; k < report.found.size(); ++k)
            r.found[k] += report.found[k];
        if (!report.rootError.isEmpty()) r.rootError = report.rootError;
        r.skipped += report.skipped;
        // Overwritten by each report, so what remains is the word of the last one.
        r.finished = report.finished;
        ++r.reports;
    });
    return r;
}

} // namespace

TEST(FolderSearch, SubtreesComeBeforeAFoldersOwnFilesAndPatternsOneAfterAnother) {
    Tree t;
    t.file("a/x.htm");
    t.file("a/deep/y.htm");
    t.file("index.htm");
    t.file("site.css");
    t.file("notes.txt");
    const Result r = walk(t.root(), {"*.htm", "*.css"}, true);
    EXPECT_TRUE(r.finished);
    // Inside "*.htm" the deepest folder comes first and the root's own file last. site.css follows
    // them all because it belongs to the second pattern.
    EXPECT_EQ(t.relative(r.found),
              QStringList({"a/deep/y.htm", "a/x.htm", "index.htm", "site.css"}));
    EXPECT_EQ(walk(t.root(), {"*.htm", "*.css"}, false).found,
              (std::vector<QStringList>{{t.path("index.htm")}, {t.path("site.css")}}))
        << "without subfolders only the folder's own files";
    // A file that two patterns match is listed for each.
    EXPECT_EQ(t.relative(walk(t.root(), {"index.*", "*.htm"}, false).found),
              QStringList({"index.htm", "index.htm"}));
}

TEST(FolderSearch, HiddenNamesAndWhatIsNoFileAreLeftOut) {
    Tree t;
    t.file(".hidden.htm");
    t.file(".git/inside.htm");
    t.file("shown.htm");
    t.folder("folder.htm");
    t.link(t.path("shown.htm"), "link.htm");
    t.link(t.path("gone.htm"), "broken.htm");
    QStringList found = t.relative(walk(t.root(), {"*"}, true).found);
    // Sorted because this test is about which names appear, not their order.
    found.sort();
    EXPECT_EQ(found, QStringList({"link.htm", "shown.htm"}));
}

TEST(FolderSearch, LinksThatLoopEndWithEveryRealFolderEnteredOnce) {
    Tree t;
    t.file("a/page.html");
    t.file("a/b/deep.html");
    t.link(t.path("a"), "a/b/up");  // a loop
    t.link(t.root(), "a/b/top");    // back to the start
    t.link(t.path("a/b"), "alias"); // a second name for a folder
    const Result r = walk(t.root(), {"*.html"}, true);
    ASSERT_TRUE(r.finished);
    QStringList found = t.relative(r.found);
    // Without the rule of one entry the loop would yield endless names such as a/b/up/b/up. Which
    // name wins is left open: deep.html may show as a/b/deep.html or alias/deep.html.
    ASSERT_EQ(found.size(), 2) << found.join(", ").toStdString();
    // Whichever name reached a folder first is the one its files show.
    EXPECT_EQ(found.filter("page.html").size(), 1);
    EXPECT_EQ(found.filter("deep.html").size(), 1);
}

TEST(FolderSearch, UnreadableFoldersArePassedOver) {
    Tree t;
    t.file("open/a.html");
    t.file("closed/b.html");
    // QTemporaryDir gives access to its owner alone, so the root and "open" are opened to other
    // users before the OrdinaryUser block. The hex digits stand for owner, user, group and other.
    QFile::setPermissions(t.root(), QFile::Permissions(0x7755));
    QFile::setPermissions(t.path("open"), QFile::Permissions(0x7755));
    QFile::setPermissions(t.path("closed"), QFile::Permissions());
    {
        OrdinaryUser user;
        const Result r = walk(t.root(), {"*.html"}, true);
        EXPECT_EQ(t.relative(r.found), QStringList({"open/a.html"}));
        EXPECT_EQ(r.skipped, 1);
        EXPECT_TRUE(r.rootError.isEmpty());
        // The same folder counts as skipped when met on the way, but as the starting point it
        // gives a root error, and the walk still reports that it finished.
        const Result closed = walk(t.path("closed"), {"*.html"}, true);
        EXPECT_FALSE(closed.rootError.isEmpty());
        EXPECT_TRUE(closed.finished);
    }
    // Access is given back so that QTemporaryDir can delete the folder with its contents.
    QFile::setPermissions(t.path("closed"), QFile::Permissions(0x7700));
    EXPECT_FALSE(walk(t.path("missing"), {"*"}, true).rootError.isEmpty());
}

TEST(FolderSearch, ManyResultsComeInPiecesAndAStopEndsTheWalk) {
    Tree t;
    // 20 folders of 300 files make the 6000 results expected below, enough for more than one
    // report.
    for (int f = 0; f < 20; ++f)
        for (int i = 0; i < 300; ++i)
            t.file(QString("f%1/%2.html").arg(f).arg(i));
    const Result all = walk(t.root(), {"*.html"}, true);
    EXPECT_EQ(t.relative(all.found).size(), 6000);
    EXPECT_GT(all.reports, 1);

    std::atomic<bool> stop{false};
    int seen = 0;
    bool finished = false;
    FolderSearch::walk(t.root(), {"*.html"}, true, stop, [&](FolderSearch::Report&& report) {
        seen += int(report.found[0].size());
        finished = report.finished;
        // Set during the first report. The walk must still send a closing report with finished
        // set, but fewer than all 6000 names.
        stop = true;
    });
    EXPECT_TRUE(finished);
    EXPECT_LT(seen, 6000);
}

TEST(FolderSearch, RunsOnItsOwnThreadAndTellsWhenSomethingWaits) {
    Tree t;
    t.file("sub/x.html");
    // Atomic because the search thread raises it while the test reads it. Declared before the
    // search, it also outlives the callback that refers to it.
    std::atomic<int> notes{0};
    FolderSearch search([&] { ++notes; });
    search.start(t.root(), {"*.html"}, true);
    FolderSearch::Report report;
    QStringList found;
    // Nothing is taken before the first note says something waits.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            if (notes == 0) return false;
            report = search.take();
            // Each take() replaces the report, so the names are gathered here; a report may come
            // without any list, hence the check for empty.
            found += report.found.empty() ? QStringList() : report.found[0];
            return report.finished;
        },
        10000));
    EXPECT_TRUE(report.finished);
    EXPECT_FALSE(search.isRunning());
    EXPECT_EQ(found, QStringList({t.path("sub/x.html")}));
}
