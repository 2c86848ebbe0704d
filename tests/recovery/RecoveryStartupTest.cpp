// After a crash the next start offers what the ended session journalled, in one dialog:
// Recover, Open as New Documents, Discard (asked once) or Later. A running instance's entries
// are left alone, and a clean exit leaves no journal behind.
#include "recovery/RecoveryDialog.h"
#include "recovery/RecoveryJournal.h"

#include "documents/Document.h"
#include "documents/DocumentManager.h"
#include "filecommands/FileCommands.h"
#include "platform/DocumentText.h"
#include "platform/FileSystem.h"
#include "support/TestWorkspace.h"

#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QProcess>
#include <QPushButton>
#include <QTreeView>
#include <gtest/gtest.h>

namespace {

// Leaves journal entries behind as a crashed session would, then starts the program on them and
// checks which documents, files and locks result. EndedSession writes through a real journal into
// the default folder, which the started program reads in its turn; that folder is what links the
// two. Dialog handlers and answers are queued on the workspace's prompts before the start(), save
// or exit() that uses them. The handlers press buttons by object name and copy out list texts
// while the dialog still exists.
QString journalFolder() {
    return JournalStore::defaultFolder();
}

// Lists everything in the folder, locks and hidden files included, whereas the store's entries()
// leaves the locks out.
QStringList journalFiles() {
    return QDir(journalFolder()).entryList(QDir::Files | QDir::Hidden);
}

struct Left {
    QString name;
    QByteArray text;
    // When set, the name is a full path and a file is really written there; otherwise the document
    // has just a name.
    bool bound = false;
};

// A session that journalled its unsaved documents and ended without a clean exit. With live,
// the session keeps running (and holding its lock) as long as the returned journal lives.
struct EndedSession {
    // Declared before the journal so that it outlives it: the journal refers to these documents
    // until it is destroyed.
    DocumentManager documents;
    std::unique_ptr<RecoveryJournal> journal;

    explicit EndedSession(const std::vector<Left>& left) {
        journal = std::make_unique<RecoveryJournal>(documents, std::make_unique<JournalStore>());
        EXPECT_TRUE(journal->start());
        for (const Left& l : left) {
            Document* document = documents.add();
            document->text()->loadUtf8(l.text);
            document->setName(l.name);
            if (l.bound) {
                // The file gets other content than the document's text, so a test can tell whether
                // a recovered text came from the journal or from the disk. The identity returned
                // by the write is what binds the document to the file.
                const Result<FileIdentity> written = FileSystem().writeBytes(l.name, "on disk\n");
                EXPECT_TRUE(written);
                if (written) document->setFileIdentity(*written);
                document->setLastAction(QDateTime::currentDateTime());
            }
            document->markUnsaved();
        }
        // Writes the entries now, so they are on disk when the constructor returns and no event
        // loop has to run.
        EXPECT_TRUE(journal->flush());
    }
    // Destroys the journal while its documents are still open and unsaved, so the entries stay on
    // disk but the session no longer holds its lock.
    void end() { journal.reset(); }
};

void click(QDialog& dialog, const char* button) {
    auto* b = dialog.findChild<QPushButton*>(QLatin1String(button));
    // A missing button ends just this helper, not the calling test, and the dialog is then left
    // unanswered.
    ASSERT_NE(b, nullptr) << button;
    b->click();
}

QStringList column(QDialog& dialog, int c) {
    QStringList texts;
    // The cast is unchecked, so the dialog passed in must be a RecoveryDialog. Column 0 holds the
    // name and column 3 the state of the file on disk.
    const QAbstractItemModel* rows = static_cast<RecoveryDialog&>(dialog).list()->model();
    for (int i = 0; i < rows->rowCount(); ++i)
        texts.append(rows->index(i, c).data().toString());
    return texts;
}

} // namespace

TEST(RecoveryStartup, RecoverOpensEveryEntryUnsavedAndBoundToItsFile) {
    TestWorkspace ws;
    const QString path = ws.path(QStringLiteral("page.html"));
    {
        EndedSession ended({{path, "<p>unsaved\r\n</p>", true},
                            {QStringLiteral("Untitled(3).txt"), "new text", false}});
        ended.end();
    }
    // The file changed since the session read it.
    ws.writeFile(QStringLiteral("page.html"), "changed by another program\n");
    QStringList names, onDisk;
    ws.prompts.modals.push_back([&](QDialog& dialog) {
        names = column(dialog, 0);
        onDisk = column(dialog, 3);
        auto* recover = dialog.findChild<QPushButton*>(QStringLiteral("recover"));
        EXPECT_TRUE(recover && recover->isDefault());
        click(dialog, "recover");
    });
    ws.start();
    EXPECT_EQ(names.size(), 2);
    EXPECT_TRUE(names.contains(path));
    EXPECT_TRUE(onDisk.contains(QStringLiteral("changed")));
    ASSERT_EQ(ws.documents().count(), 2);
    for (Document* document : ws.documents().all()) {
        EXPECT_FALSE(document->isSaved());
        if (document->name() == path) {
            // The journalled text wins over the changed file, and its mixed line breaks come back
            // byte for byte.
            EXPECT_EQ(document->text()->utf8(), QByteArray("<p>unsaved\r\n</p>"));
            EXPECT_TRUE(document->fileIdentity().isKnown());
        } else {
            EXPECT_EQ(document->name(), QStringLiteral("Untitled(3).txt"));
            EXPECT_EQ(document->text()->utf8(), QByteArray("new text"));
        }
    }
    // The entries now belong to the new session: two of them, and its lock.
    ASSERT_TRUE(ws.window().journal()->flush());
    const QString session = ws.window().journal()->session();
    // Entries or a lock of the ended session would begin with another name, so this also shows
    // that they were taken over or removed.
    for (const QString& file : journalFiles())
        EXPECT_TRUE(file.startsWith(session)) << file.toStdString();
    EXPECT_EQ(ws.window().journal()->store().entries().size(), 2);
    // Each describes its document as it now stands, for a crash right after the recovery.
    for (const QString& file : ws.window().journal()->store().entries()) {
        const EntryRead read = ws.window().journal()->store().read(file);
        ASSERT_TRUE(read.entry) << file.toStdString();
        bool described = false;
        // Entries and documents need not come in the same order, so an entry passes if some open
        // document matches its name, text and binding all at once.
        for (Document* document : ws.documents().all())
            described |= document->name() == read.entry->name &&
                         document->text()->utf8() == read.entry->text &&
                         document->fileIdentity().isKnown() == read.entry->boundToFile;
        EXPECT_TRUE(described) << read.entry->name.toStdString();
    }
    // Saving goes through the usual conflict check against the changed file: No skips it.
    for (Document* document : ws.documents().all())
        if (document->name() == path) document->activate();
    // Saving acts on the active document, hence the activation above. This answer must be queued
    // before save() asks its question.
    ws.prompts.answers.push_back(Answer::No);
    FileCommands::save(ws.window());
    const QStringList asked = ws.prompts.texts(ScriptedPrompts::Kind::Question);
    ASSERT_EQ(asked.size(), 1);
    EXPECT_TRUE(asked.front().contains(QStringLiteral("page.html"))) << asked.front().toStdString();
    EXPECT_EQ(ws.readFile(QStringLiteral("page.html")), QByteArray("changed by another program\n"));
    // Two answers, one for each document still unsaved at exit; page.html is among them because
    // its save was declined.
    ws.prompts.answers.push_back(Answer::No);
    ws.prompts.answers.push_back(Answer::No);
    ws.exit();
}

TEST(RecoveryStartup, EntriesAreListedAndRecoveredInTheSessionsOrder) {
    TestWorkspace ws;
    std::vector<Left> left;
    QStringList order;
    // Twelve entries are enough to tell the session's order from an alphabetical one, which would
    // put Untitled(10).txt before Untitled(2).txt.
    for (int k = 1; k <= 12; ++k) {
        order << QStringLiteral("Untitled(%1).txt").arg(k);
        left.push_back({order.back(), QByteArray::number(k), false});
    }
    {
        EndedSession ended(left);
        ended.end();
    }
    QStringList listed;
    ws.prompts.modals.push_back([&](QDialog& dialog) {
        listed = column(dialog, 0);
        click(dialog, "recover");
    });
    ws.start();
    EXPECT_EQ(listed, order);
    QStringList recovered;
    for (int slot = 1; slot <= ws.documents().count(); ++slot)
        recovered << ws.documents().bySlot(slot)->name();
    EXPECT_EQ(recovered, order);
}

TEST(RecoveryStartup, OpenAsNewGivesUntitledDocumentsAndLaterKeepsTheJournal) {
    TestWorkspace ws;
    const QString path = ws.path(QStringLiteral("page.html"));
    {
        EndedSession ended({{path, "text", true}});
        ended.end();
    }
    const QStringList before = journalFiles();
    {
        // A second workspace in its own scope plays the start that is put off, and is gone before
        // the main one starts and must be offered the same entry again.
        TestWorkspace later;
        later.prompts.modals.push_back([](QDialog& d) { click(d, "later"); });
        later.start();
        EXPECT_EQ(later.documents().count(), 0);
    }
    // Looks for each old file instead of comparing whole lists, so files added by the later start
    // do not matter.
    for (const QString& file : before)
        EXPECT_TRUE(journalFiles().contains(file)) << file.toStdString();

    ws.prompts.modals.push_back([](QDialog& d) { click(d, "openAsNew"); });
    ws.start();
    ASSERT_EQ(ws.documents().count(), 1);
    Document* document = ws.documents().all().front();
    EXPECT_TRUE(document->name().startsWith(QStringLiteral("Untitled(")));
    // Without a file identity the new document has no tie to page.html, although the entry was
    // bound to it.
    EXPECT_FALSE(document->fileIdentity().isKnown());
    EXPECT_EQ(document->text()->utf8(), QByteArray("text"));
    EXPECT_FALSE(document->isSaved());
    ws.prompts.answers.push_back(Answer::No);
    ws.exit();
}

TEST(RecoveryStartup, DiscardAsksOnceAndNoKeepsTheEntries) {
    for (const Answer answer : {Answer::No, Answer::Yes}) {
        TestWorkspace ws;
        {
            EndedSession ended({{QStringLiteral("Untitled(1).txt"), "a", false},
                                {QStringLiteral("Untitled(2).txt"), "b", false}});
            ended.end();
        }
        ws.prompts.modals.push_back([](QDialog& d) { click(d, "discard"); });
        ws.prompts.answers.push_back(answer);
        ws.start();
        EXPECT_EQ(ws.prompts.texts(ScriptedPrompts::Kind::Question).size(), 1);
        EXPECT_EQ(ws.documents().count(), 0);
        const qsizetype left = JournalStore().entries().size();
        // No must leave both entries and Yes none; in both cases no document is opened.
        EXPECT_EQ(left, answer == Answer::Yes ? 0 : 2);
        // Removes the two entries that the No pass keeps, so they cannot be counted in the Yes
        // pass.
        for (const QString& file : JournalStore().entries())
            JournalStore().remove(file);
    }
}

TEST(RecoveryStartup, ADamagedEntryIsListedAndNeverApplied) {
    TestWorkspace ws;
    {
        EndedSession ended({{QStringLiteral("Untitled(1).txt"), "whole", false},
                            {QStringLiteral("Untitled(2).txt"), "cut short", false}});
        ended.end();
    }
    const QStringList entries = JournalStore().entries();
    ASSERT_EQ(entries.size(), 2);
    for (const QString& file : entries) {
        // The entry is picked by its text, since its file name is not known here. Reading through
        // the pointer relies on both entries still being whole.
        if (!JournalStore().read(file).entry->text.startsWith("cut")) continue;
        QFile f(journalFolder() + QLatin1Char('/') + file);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        // Cutting seven bytes off the end makes the file an incomplete entry, which must be
        // reported as damaged and not recovered in part.
        ASSERT_TRUE(f.resize(f.size() - 7));
    }
    QStringList onDisk;
    ws.prompts.modals.push_back([&](QDialog& d) {
        onDisk = column(d, 3);
        click(d, "recover");
    });
    ws.start();
    EXPECT_TRUE(onDisk.filter(QStringLiteral("damaged")).size() == 1)
        << onDisk.join('|').toStdString();
    ASSERT_EQ(ws.documents().count(), 1);
    EXPECT_EQ(ws.documents().all().front()->text()->utf8(), QByteArray("whole"));
    ws.prompts.answers.push_back(Answer::No);
    ws.exit();
}

TEST(RecoveryStartup, ARunningInstancesEntriesAreNotOffered) {
    // Kept in scope to the end of the test without calling end(), so its lock is held during the
    // start below.
    EndedSession running({{QStringLiteral("Untitled(1).txt"), "live", false}});
    TestWorkspace ws;
    ws.start(); // no dialog: a modal would fail the test
    EXPECT_EQ(ws.documents().count(), 0);
    EXPECT_EQ(JournalStore().entries().size(), 1);
}

TEST(RecoveryStartup, TheLockOfASessionThatLeftNothingGoesAndALiveOneStays) {
    EndedSession running({});
    const QString live = running.journal->session() + QStringLiteral(".lock");
    // What a killed session with nothing unsaved leaves: its lock file, naming a process that
    // has ended.
    QProcess ended;
    ended.start(QStringLiteral("true"));
    ASSERT_TRUE(ended.waitForStarted());
    // The id has to be read while the process is known to have started and before waiting for its
    // end, because QProcess reports 0 once it is no longer running.
    const qint64 pid = ended.processId();
    ASSERT_TRUE(ended.waitForFinished());
    const JournalStore store;
    ASSERT_TRUE(store.prepare());
    QFile stale(store.folder() + QStringLiteral("/1-ended.lock"));
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    stale.write(QByteArray::number(pid) + "\ninkwright\n\n");
    // Closing puts the buffered lines on the disk; otherwise the start below could find an empty
    // lock file.
    stale.close();
    TestWorkspace ws;
    ws.start();
    const QStringList locks = store.locks();
    EXPECT_FALSE(locks.contains(QStringLiteral("1-ended.lock"))) << locks.join(' ').toStdString();
    EXPECT_TRUE(locks.contains(live)) << locks.join(' ').toStdString();
    EXPECT_TRUE(locks.contains(ws.window().journal()->session() + QStringLiteral(".lock")));
}

TEST(RecoveryStartup, ACleanExitLeavesNoJournalOnceTheUserSaidNo) {
    TestWorkspace ws;
    ws.start();
    Document* document = ws.newDocument();
    document->text()->setSelText(QStringLiteral("typed"));
    ASSERT_TRUE(ws.window().journal()->flush());
    ASSERT_EQ(JournalStore().entries().size(), 1);
    ws.prompts.answers.push_back(Answer::No);
    EXPECT_TRUE(ws.exit());
    // The list covers locks too, so the session must have removed its own lock as well as the
    // entry of the declined document.
    EXPECT_TRUE(journalFiles().isEmpty()) << journalFiles().join(' ').toStdString();
}

TEST(RecoveryStartup, AJournalFolderPlantedAsALinkIsRefusedAndSaid) {
    TestWorkspace ws;
    QDir().mkpath(QFileInfo(QFileInfo(journalFolder()).path()).path());
    const QString program = QFileInfo(journalFolder()).path();
    // A link cannot be made over an existing path, so the folder goes first; its parent was
    // created above so that the link has a place to stand.
    QDir(program).removeRecursively();
    ASSERT_TRUE(QFile::link(ws.folder(), program));
    ws.start();
    const QStringList errors = ws.prompts.texts(ScriptedPrompts::Kind::Error);
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors.front().contains(QStringLiteral("link"))) << errors.front().toStdString();
    EXPECT_FALSE(ws.window().journal()->isOn());
    // The program works on.
    Document* document = ws.newDocument();
    document->text()->setSelText(QStringLiteral("typed"));
    // Removes the link itself and not the workspace folder it points to, so the tests that follow
    // find no link in the way.
    QFile::remove(program);
    ws.prompts.answers.push_back(Answer::No);
    EXPECT_TRUE(ws.exit());
}

TEST(RecoveryStartup, EveryTextOfTheListFitsItsColumn) {
    std::vector<RecoveryDialog::Row> rows;
    for (int i = 0; i < 40; ++i) {
        RecoveryDialog::Row row;
        row.name = QStringLiteral("/home/u/site/page%1.html").arg(i);
        // Sizes run from 7 bytes to 7 << 29, which is 3758096384, so the column meets short and
        // long texts. That value does not fit in 32 bits, hence the qint64 before the shift.
        row.size = qint64(7) << (i % 30);
        row.changed = QDateTime(QDate(2026, 1 + i % 12, 1 + i % 28), QTime(i % 24, 59, 59));
        row.onDisk = i % 3 ? QStringLiteral("unchanged") : QStringLiteral("missing");
        row.damaged = i == 17;
        rows.push_back(row);
    }
    RecoveryDialog dialog(rows);
    dialog.show();
    const QTreeView* list = dialog.list();
    // Starts at column 1: the names in column 0 are not held to fitting their column.
    for (int c = 1; c < 4; ++c)
        for (int r = 0; r < int(rows.size()); ++r) {
            const QModelIndex index = list->model()->index(r, c);
            EXPECT_GE(list->header()->sectionSize(c), list->sizeHintForIndex(index).width())
                << index.data().toString().toStdString();
        }
    // Row 17 is the damaged one; it is shown but disabled, so the user cannot pick it.
    EXPECT_FALSE(list->model()->flags(list->model()->index(17, 0)) & Qt::ItemIsEnabled);
}
