// Files changed, deleted or replaced by other programs: the bar above the document's text and
// what its buttons do, on the real window.
#include "filecommands/FileCommands.h"
#include "mainwindow/DiskWatch.h"
#include "support/FileCommandsHelpers.h"

#include <QDir>
#include <QHash>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

using Kind = ScriptedPrompts::Kind;

// The bar of the window that shows the document; a document no window shows has none.
QFrame* BarOf(Document* document) {
    if (!windowOf(document)) return nullptr;
    return windowOf(document)->findChild<QFrame*>(QStringLiteral("diskChangeBar"));
}

// The bar as the user sees it: its message, or "" while it is hidden.
QString BarText(Document* document) {
    QFrame* bar = BarOf(document);
    if (!bar || !bar->isVisible()) return {};
    return bar->findChild<QLabel*>(QStringLiteral("diskChangeMessage"))->text();
}

QStringList Buttons(Document* document) {
    QStringList shown;
    for (QPushButton* b : BarOf(document)->findChildren<QPushButton*>())
        if (b->isVisible()) shown << b->text();
    return shown;
}

void Press(Document* document, const char* button) {
    QPushButton* b = BarOf(document)->findChild<QPushButton*>(QLatin1String(button));
    ASSERT_TRUE(b && b->isVisible()) << button;
    b->click();
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

// Lets the watch take the look that a focus change or an activation scheduled.
void Settle(MainWindow& w) {
    QCoreApplication::processEvents();
    DiskWatch* watch = w.findChild<DiskWatch*>();
    ASSERT_NE(watch, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([watch] { return !watch->isPending(); }, 10000));
}

// The user comes back to the main window from another program; the watch looks a moment later.
void ComeBack(MainWindow& w) {
    QEvent activate(QEvent::WindowActivate);
    QCoreApplication::sendEvent(&w, &activate);
    Settle(w);
}

} // namespace

TEST(DiskChange, AChangedFileShowsTheBarAndReloadTakesTheNewText) {
    TestWorkspace ws;
    const QString path = ws.writeFile("page.html", "<p>first</p>\n");
    MainWindow& w = ws.start({path});
    Document* page = Active(ws);
    ComeBack(w);
    EXPECT_EQ(BarText(page), "") << "the file is as it was read";

    ws.writeFile("page.html", "<p>changed elsewhere</p>\n");
    ComeBack(w);
    EXPECT_EQ(BarText(page), "The file has changed on disk.");
    EXPECT_EQ(Buttons(page), (QStringList{"Reload", "Ignore"}));
    EXPECT_EQ(page->box()->text(), "<p>first</p>\n") << "nothing changes by itself";
    EXPECT_GT(page->box()->y(), BarOf(page)->y()) << "the bar stands above the text";

    Press(page, "reloadButton");
    EXPECT_EQ(page->box()->text(), "<p>changed elsewhere</p>\n");
    EXPECT_EQ(BarText(page), "");
    EXPECT_EQ(w.statusText(), "File reloaded");
    EXPECT_TRUE(ws.prompts.calls.empty());
}

TEST(DiskChange, ReloadFromTheBarStillAsksAboutUnsavedChanges) {
    TestWorkspace ws;
    const QString path = ws.writeFile("page.html", "old");
    MainWindow& w = ws.start({path});
    Document* page = Active(ws);
    Type(page->box(), "mine ");
    ws.writeFile("page.html", "theirs");
    ComeBack(w);
    ASSERT_EQ(BarText(page), "The file has changed on disk.");
    ws.prompts.answers.push_back(Answer::No);
    Press(page, "reloadButton");
    EXPECT_EQ(ws.prompts.texts(Kind::Question), QStringList{"Save changes to page.html?"});
    EXPECT_EQ(page->box()->text(), "theirs");
}

// Ignore keeps the text and the bar away until the file is next read or written; the save
// still asks before overwriting the other program's change.
TEST(DiskChange, IgnoreKeepsTheTextAndTheConflictQuestion) {
    TestWorkspace ws;
    const QString path = ws.writeFile("page.html", "old");
    MainWindow& w = ws.start({path});
    Document* page = Active(ws);
    ws.writeFile("page.html", "theirs");
    ComeBack(w);
    Press(page, "ignoreButton");
    EXPECT_EQ(BarText(page), "");
    ws.writeFile("page.html", "theirs again");
    ComeBack(w);
    EXPECT_EQ(BarText(page), "") << "ignored until the file is read or written again";
    EXPECT_EQ(page->box()->text(), "old");

    Type(page->box(), "mine ");
    ws.prompts.answers.push_back(Answer::Yes);
    ASSERT_TRUE(Click(w, "mnuFileSave"));
    ASSERT_EQ(ws.prompts.texts(Kind::Question).size(), 1);
    EXPECT_TRUE(ws.prompts.texts(Kind::Question)[0].startsWith("Overwrite the conflicted file"));
    EXPECT_EQ(Bytes(path), "mine old");

    // Written by the program now: the next change shows again.
    ws.writeFile("page.html", "theirs once more");
    ComeBack(w);
    EXPECT_EQ(BarText(page), "The file has changed on disk.");
}

TEST(DiskChange, ADeletedFileOffersSaveAndClose) {
    TestWorkspace ws;
    const QString path = ws.writeFile("page.html", "text");
    const QString other = ws.writeFile("other.html", "other");
    MainWindow& w = ws.start({path, other});
    Document* page = ws.document(1);
    ASSERT_TRUE(QFile::remove(path));
    page->activate();
    Settle(w);
    EXPECT_EQ(BarText(page), "The file has been deleted.");
    EXPECT_EQ(Buttons(page), (QStringList{"Save", "Close"}));

    // The file back as it was: nothing to tell.
    ws.writeFile("page.html", "text");
    ComeBack(w);
    EXPECT_EQ(BarText(page), "");

    ASSERT_TRUE(QFile::remove(path));
    ComeBack(w);
    Press(page, "closeButton");
    EXPECT_EQ(ws.documents().count(), 1);
    EXPECT_EQ(Active(ws)->name(), other);
    EXPECT_TRUE(ws.prompts.calls.empty());
}

TEST(DiskChange, AFileReplacedByAFolderCountsAsDeletedAndSaveWritesItElsewhere) {
    TestWorkspace ws;
    const QString path = ws.writeFile("page.html", "text");
    MainWindow& w = ws.start({path});
    Document* page = Active(ws);
    ASSERT_TRUE(QFile::remove(path));
    ASSERT_TRUE(QDir().mkdir(path));
    ComeBack(w);
    EXPECT_EQ(BarText(page), "The file has been deleted.");
    const QString elsewhere = ws.path("saved.html");
    ws.prompts.saveNames.push_back(elsewhere);
    Press(page, "saveButton");
    EXPECT_EQ(ws.prompts.texts(Kind::SaveFile).size(), 1);
    EXPECT_EQ(Bytes(elsewhere), "text");
    EXPECT_EQ(page->name(), elsewhere);
    EXPECT_EQ(BarText(page), "");
}

TEST(DiskChange, ActivatingADocumentLooksAtItsFile) {
    TestWorkspace ws;
    const QString a = ws.writeFile("a.txt", "a");
    const QString b = ws.writeFile("b.txt", "b");
    MainWindow& w = ws.start({a, b});
    ws.writeFile("a.txt", "a changed");
    ws.document(1)->activate();
    Settle(w);
    EXPECT_EQ(BarText(ws.document(1)), "The file has changed on disk.");
    // The untouched file, brought forward into the same window, shows no bar there.
    ws.document(2)->activate();
    Settle(w);
    EXPECT_EQ(BarText(ws.document(2)), "");
    ws.document(1)->activate();
    EXPECT_EQ(BarText(ws.document(1)), "The file has changed on disk.");
}

namespace {

// The real disk, counting the looks at each file's identity.
class CountingDisk : public FileSystem {
  public:
    using FileSystem::identity;
    FileIdentity identity(const QString& path, const FileIdentity& recorded) const override {
        ++looks[path];
        return FileSystem::identity(path, recorded);
    }
    mutable QHash<QString, int> looks;
};

} // namespace

// The user comes back and opens many files before the look runs: what was just read is known
// as it is, and the next look sees what changed since.
TEST(DiskChange, FilesReadWhileALookWaitsAreLeftToTheNextLook) {
    TestWorkspace ws;
    auto disk = std::make_unique<CountingDisk>();
    const CountingDisk* counted = disk.get();
    ws.fileSystem = std::move(disk);
    const QString early = ws.writeFile("early.txt", "early");
    const QString late = ws.writeFile("late.txt", "late");
    MainWindow& w = ws.start({early});
    Settle(w);
    QEvent activate(QEvent::WindowActivate);
    QCoreApplication::sendEvent(&w, &activate);
    FileCommands::openFiles(w, QStringList{late});
    Settle(w);
    EXPECT_EQ(counted->looks.value(late), 0);
    EXPECT_GE(counted->looks.value(early), 1) << "read before the user came back";

    ws.writeFile("late.txt", "late, changed elsewhere");
    ComeBack(w);
    EXPECT_EQ(BarText(ws.document(2)), "The file has changed on disk.");
    EXPECT_EQ(BarText(ws.document(1)), "");
}

TEST(DiskChange, NewDocumentsAndUntouchedFilesShowNothing) {
    TestWorkspace ws;
    const QString path = ws.writeFile("page.html", "same");
    MainWindow& w = ws.start({path});
    ASSERT_TRUE(Click(w, "mnuFileNew"));
    TouchFile(path, 60); // a newer time, the same bytes
    ComeBack(w);
    EXPECT_EQ(BarText(ws.document(2)), "");
    ws.document(1)->activate();
    ComeBack(w);
    EXPECT_EQ(BarText(ws.document(1)), "");
}

// Another program rewriting the file every 100 ms while the user moves in and out of the
// window: one bar, no question, and Reload takes whatever the file holds then.
TEST(DiskChange, AFileChangingEveryTenthOfASecondGivesOneBarAndNoQuestions) {
    TestWorkspace ws;
    const QString path = ws.writeFile("log.txt", "0");
    MainWindow& w = ws.start({path});
    Document* log = Active(ws);
    int n = 0;
    QTimer writer;
    QObject::connect(&writer, &QTimer::timeout,
                     [&] { ws.writeFile("log.txt", QByteArray::number(++n)); });
    QTimer comings;
    QObject::connect(&comings, &QTimer::timeout, [&] {
        QEvent activate(QEvent::WindowActivate);
        QCoreApplication::sendEvent(&w, &activate);
    });
    writer.start(100);
    comings.start(40);
    ASSERT_TRUE(QTest::qWaitFor([&] { return n >= 15; }, 30000));
    writer.stop();
    comings.stop();
    Settle(w);
    EXPECT_EQ(BarText(log), "The file has changed on disk.");
    int bars = 0;
    for (QWidget* bar : w.findChildren<QWidget*>(QStringLiteral("diskChangeBar")))
        bars += bar->isVisible();
    EXPECT_EQ(bars, 1);
    EXPECT_TRUE(ws.prompts.calls.empty());
    Press(log, "reloadButton");
    EXPECT_EQ(log->box()->text(), QString::number(n));
    EXPECT_EQ(BarText(log), "");
}
