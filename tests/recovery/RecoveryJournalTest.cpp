// The journal follows the documents: an unsaved change reaches the disk within two seconds of
// the last edit, and saving, undoing back to the saved text or closing takes the entry away.
#include "recovery/RecoveryJournal.h"

#include "documents/Document.h"
#include "documents/DocumentManager.h"
#include "platform/DocumentText.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

// Edits real documents held by a DocumentManager and checks what a RecoveryJournal writes by
// reading the entries back from its store in a temporary folder. Edits reach the disk in one of
// three ways: the journal's own delay, flush() for an immediate write, or journalNow() to begin a
// write that event loop turns then carry on. The fixture supplies a started journal with a working
// store. Tests that need a failing store, an unwritable folder or a run of journals build their
// own, and FailingStore makes the write step fail while letting the others pass.
class FailingStore : public JournalStore {
  public:
    using JournalStore::JournalStore;

  protected:
    bool allowStep(Step s) const override { return s != Step::Write; }
};

// Members go in reverse order of declaration: the journal first, then the documents it refers to,
// then the folder it writes into. Moving the journal above the documents would leave it with a
// dangling reference while it is destroyed.
struct JournalFixture : ::testing::Test {
    QTemporaryDir dir;
    DocumentManager documents;
    std::unique_ptr<RecoveryJournal> journal;

    void SetUp() override {
        journal = std::make_unique<RecoveryJournal>(
            documents, std::make_unique<JournalStore>(dir.filePath(QStringLiteral("recovery"))));
        // A fatal failure here keeps the test body from running, so the tests can use the journal
        // without checking that it started.
        ASSERT_TRUE(journal->start());
    }

    QStringList entries() const { return journal->store().entries(); }

    // Types at the end of the document, as a user would.
    static void type(Document* document, const QString& text) {
        DocumentText* t = document->text();
        // The caret goes to the end and the selection is emptied before the text is set, because
        // setSelText() replaces whatever is selected. Without these two steps a selection left by
        // an earlier edit would be overwritten.
        t->setSelStart(t->length());
        t->setSelLength(0);
        t->setSelText(text);
    }

    // Gives a document that counts as saved, though page.html is never written to disk. Marking
    // comes last, after the text and name are set, so that later edits are what makes it unsaved.
    // Documents made in the same test share this one name.
    Document* savedDocument(const QByteArray& text) {
        Document* document = documents.add();
        EXPECT_TRUE(document->text()->loadUtf8(text));
        document->setName(dir.filePath(QStringLiteral("page.html")));
        document->markSaved();
        return document;
    }

    // Returns a readable marker when there is not exactly one whole entry, so a failed comparison
    // shows what was found: two entries give "<2 entries>" and an unreadable one gives
    // "<damaged>".
    QByteArray journalled() const {
        const QStringList names = entries();
        if (names.size() != 1) return "<" + QByteArray::number(names.size()) + " entries>";
        const EntryRead read = journal->store().read(names.front());
        return read.entry ? read.entry->text : QByteArray("<damaged>");
    }
};

} // namespace

TEST_F(JournalFixture, AnUnsavedChangeReachesTheDiskWithinTwoSecondsOfTheLastEdit) {
    Document* document = savedDocument("<p>saved</p>\n");
    QElapsedTimer clock;
    clock.start();
    type(document, QStringLiteral("typed"));
    // No event loop has turned since the edit, so a timer cannot have fired yet; an entry here
    // would mean the edit itself wrote to the disk.
    EXPECT_TRUE(entries().isEmpty()); // nothing on the keystroke itself
    ASSERT_TRUE(QTest::qWaitFor([&] { return !entries().isEmpty(); }, 5000));
    // The lower bound shows that the delay was kept. It leaves 100 ms of slack for a timer that
    // fires a little early.
    EXPECT_GE(clock.elapsed(), RecoveryJournal::kDelayMs - 100);
    journal->flush();
    EXPECT_EQ(journalled(), QByteArray("<p>saved</p>\ntyped"));
    // The comparison is exact, so a permission bit for the group or for others fails it. For a
    // file owned by the running user, Qt reports the owner and user flags together.
    EXPECT_EQ(
        QFileInfo(journal->store().folder() + QLatin1Char('/') + entries().front()).permissions(),
        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser |
            QFileDevice::WriteUser);
}

TEST_F(JournalFixture, SteadyTypingIsJournalledEveryTwoSecondsNotOnlyWhenItStops) {
    Document* document = savedDocument("");
    QElapsedTimer clock;
    clock.start();
    int typed = 0;
    // Keys come about 100 ms apart, far closer than the delay. A timer that began again on every
    // key would never fire in this loop, and the 4000 ms limit would end it without an entry.
    while (entries().isEmpty() && clock.elapsed() < 4000) {
        type(document, QStringLiteral("k"));
        ++typed;
        QTest::qWait(100);
    }
    ASSERT_FALSE(entries().isEmpty()) << "nothing journalled during " << typed << " keys";
    EXPECT_LT(clock.elapsed(), RecoveryJournal::kDelayMs + 500);
}

TEST_F(JournalFixture, SavingUndoingToTheSavedTextAndClosingEachTakeTheEntryAway) {
    for (const char* how : {"save", "undo", "close"}) {
        SCOPED_TRACE(how);
        Document* document = savedDocument("saved");
        type(document, QStringLiteral(" and more"));
        journal->flush();
        ASSERT_EQ(journalled(), QByteArray("saved and more"));
        // The three ways end differently: saving and undoing leave an open document that counts as
        // saved, while closing leaves none. The flush() that follows must remove the entry in all
        // three cases.
        if (QByteArray(how) == "save")
            document->markSaved();
        else if (QByteArray(how) == "undo")
            document->text()->undoEdit();
        else
            documents.remove(document);
        journal->flush();
        EXPECT_TRUE(entries().isEmpty());
        // Clears the document that the save and undo passes leave open, so that the next pass
        // again finds exactly one entry.
        documents.removeAll();
    }
}

TEST_F(JournalFixture, ADocumentThatDidNotChangeIsNotWrittenAgain) {
    Document* document = savedDocument("saved");
    type(document, QStringLiteral("!"));
    journal->flush();
    // The path is taken while there is a single entry. Once the neighbour is journalled too,
    // front() could name either of them.
    const QString entry = journal->store().folder() + QLatin1Char('/') + entries().front();
    const QDateTime first = QFileInfo(entry).lastModified();
    // A changed neighbour is written; the unchanged document is not touched.
    Document* other = savedDocument("other");
    type(other, QStringLiteral("?"));
    // Waiting past the delay lets the timer write the neighbour, and puts enough time between the
    // writes for a needless rewrite of the first entry to show in its modification time.
    QTest::qWait(RecoveryJournal::kDelayMs + 300);
    journal->flush();
    EXPECT_EQ(entries().size(), 2);
    EXPECT_EQ(QFileInfo(entry).lastModified(), first);
    // The latest text replaces the entry as a whole.
    type(document, QStringLiteral("!"));
    journal->flush();
    // Reading under the old file name also checks that a later version takes the place of the
    // earlier one instead of landing beside it.
    const EntryRead read = journal->store().read(QFileInfo(entry).fileName());
    ASSERT_TRUE(read.entry);
    EXPECT_EQ(read.entry->text, QByteArray("saved!!"));
}

TEST_F(JournalFixture, TheNameEncodingAndLineBreakStyleAreKept) {
    Document* document = savedDocument("caf\xc3\xa9\r\n");
    document->setLineBreak(LineBreak::CrLf);
    document->setEncoding(TextEncoding::Windows1252);
    document->markUnsaved();
    journal->flush();
    ASSERT_EQ(entries().size(), 1);
    const EntryRead read = journal->store().read(entries().front());
    ASSERT_TRUE(read.entry);
    EXPECT_EQ(read.entry->name, document->name());
    EXPECT_EQ(read.entry->encoding, TextEncoding::Windows1252);
    EXPECT_EQ(read.entry->lineBreak, LineBreak::CrLf);
    // The entry holds UTF-8 whatever the document's encoding is: the accented letter stays the two
    // bytes c3 a9, although Windows-1252 would store it as the single byte e9. The encoding is
    // kept apart, as a value to apply when saving.
    EXPECT_EQ(read.entry->text, QByteArray("caf\xc3\xa9\r\n"));
}

TEST(RecoveryJournal, AFailedWriteTurnsTheJournalOffAndSaysWhyOnce) {
    // Texts written whole, and large ones written in pieces.
    for (const qsizetype size : {qsizetype(0), 3 * RecoveryJournal::kPiece}) {
        SCOPED_TRACE(size);
        QTemporaryDir dir;
        DocumentManager documents;
        RecoveryJournal journal(documents,
                                std::make_unique<FailingStore>(dir.filePath(QStringLiteral("r"))));
        ASSERT_TRUE(journal.start());
        QStringList reasons;
        QObject::connect(&journal, &RecoveryJournal::failed,
                         [&](const QString& reason) { reasons.append(reason); });
        // Three documents are waiting when the first write fails, so a journal that reported per
        // document would give three reasons instead of one.
        for (int i = 0; i < 3; ++i) {
            Document* document = documents.add();
            ASSERT_TRUE(document->text()->loadUtf8(QByteArray(size, 'x')));
            document->markUnsaved();
        }
        EXPECT_FALSE(journal.flush());
        // Turns the event loop for a moment, so that a second report arriving late would still be
        // counted.
        QTest::qWait(50);
        ASSERT_EQ(reasons.size(), 1);
        EXPECT_FALSE(reasons.front().isEmpty());
        EXPECT_FALSE(journal.isOn());
        // Nothing half-written is left beside the lock.
        EXPECT_EQ(QDir(journal.store().folder()).entryList(QDir::Files | QDir::Hidden).size(), 1);
    }
}

TEST(RecoveryJournal, AStateFolderThatCannotBeMadeIsAReason) {
    QTemporaryDir dir;
    // Read and execute without write lets the folder be looked into but nothing be created in it,
    // so making the journal's folder must fail.
    ASSERT_TRUE(QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    DocumentManager documents;
    RecoveryJournal journal(documents, std::make_unique<JournalStore>(
                                           dir.filePath(QStringLiteral("inkwright/recovery"))));
    const Result<> started = journal.start();
    // Permissions are put back before any check that can leave the test, so the temporary folder
    // is writable again on every path, the skip for root included.
    QFile::setPermissions(dir.path(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    if (::geteuid() == 0) GTEST_SKIP() << "root writes into any folder";
    ASSERT_FALSE(started);
    EXPECT_FALSE(started.error().isEmpty());
    EXPECT_FALSE(journal.isOn());
}

// The descriptors open on inotify, which every started journal holds for its folder's watch.
int inotifyDescriptors() {
    int count = 0;
    // The links in this folder point to names such as anon_inode:inotify that are no real files.
    // QDir treats them as broken links and lists them only with the System filter.
    for (const QFileInfo& fd : QDir(QStringLiteral("/proc/self/fd")).entryInfoList(QDir::System))
        if (fd.symLinkTarget().contains(QStringLiteral("inotify"))) ++count;
    return count;
}

// An ended journal gives its folder's watch back, though not necessarily before it has gone.
TEST(RecoveryJournal, EndedJournalsLeaveNoWatchOpen) {
    QTemporaryDir dir;
    // Counted before any journal starts, so that watches held elsewhere in the process are not
    // blamed on these journals.
    const int before = inotifyDescriptors();
    for (int i = 0; i < 20; ++i) {
        DocumentManager documents;
        RecoveryJournal journal(documents,
                                std::make_unique<JournalStore>(dir.filePath(QStringLiteral("r"))));
        ASSERT_TRUE(journal.start());
        // The watches of the journals before may not have been given back yet.
        if (i == 0) {
            ASSERT_GE(inotifyDescriptors(), 1);
        }
    }
    QElapsedTimer waited;
    waited.start();
    // Polls through qWait() so that the event loop keeps running while the watches are given back.
    // The limit turns a leak into a failed check below instead of an endless wait.
    while (inotifyDescriptors() > before && waited.elapsed() < 5000)
        QTest::qWait(10);
    EXPECT_LE(inotifyDescriptors(), before);
}

// A large text is copied a piece per turn of the event loop; whatever is edited meanwhile,
// the entry that lands is the text as it stood when the last piece was taken, never a mix.
TEST_F(JournalFixture, ALargeTextEditedWhileItIsWrittenInPiecesLandsAsItEndedUp) {
    const QByteArray large = QByteArray("<p>0123456789</p>\n").repeated(500000); // 9 MB
    struct Case {
        const char* name;
        std::function<void(Document*, int turn)> edit; // after each turn of the event loop
    };
    const Case cases[] = {
        {"typing behind the copied part",
         [](Document* d, int turn) {
             if (turn == 2 || turn == 3) {
                 d->text()->setSelStart(5);
                 d->text()->setSelText(QStringLiteral("behind"));
             }
         }},
        {"typing ahead of it",
         [](Document* d, int turn) {
             if (turn % 2 == 0) type(d, QStringLiteral("ahead"));
         }},
        {"deleting across it",
         [](Document* d, int turn) {
             if (turn != 3) return;
             d->text()->setSelStart(100);
             // Leaves the first and last 100 characters with one two-byte letter between them, so
             // the text shrinks from 9 MB to about 200 bytes while its copy is under way.
             d->text()->setSelLength(d->text()->length() - 200);
             d->text()->setSelText(QStringLiteral("\u00e9"));
         }},
        {"a longer name",
         [](Document* d, int turn) {
             // Changes no text: the name is stored in the entry too, so a change to it between
             // pieces must also reach the disk.
             if (turn == 2) d->setName(d->name() + QStringLiteral(".orig"));
         }},
        {"typing behind it on every turn",
         [](Document* d, int) {
             d->text()->setSelStart(0);
             d->text()->setSelText(QStringLiteral("k"));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Document* document = savedDocument(large);
        type(document, QStringLiteral("changed"));
        journal->journalNow(document);
        bool seen = false;
        // The loop turns come first and the edit second, so an edit always falls between two
        // pieces. The limit of 1000 turns ends the case where constant typing keeps the journal
        // from becoming idle.
        for (int turn = 0; turn < 1000 && !journal->isIdle(); ++turn) {
            // An entry appears only once whole.
            if (!seen && !entries().isEmpty()) {
                seen = true;
                EXPECT_TRUE(journal->store().read(entries().front()).entry);
            }
            QCoreApplication::processEvents();
            c.edit(document, turn);
        }
        // Typing behind the copied part on every turn puts the entry off until it stops.
        ASSERT_TRUE(QTest::qWaitFor([&] { return journal->isIdle() && !entries().isEmpty(); },
                                    RecoveryJournal::kDelayMs + 10000));
        const QStringList names = entries();
        ASSERT_EQ(names.size(), 1);
        const EntryRead read = journal->store().read(names.front());
        ASSERT_TRUE(read.entry);
        // What the last turn's edit did is in the entry too, or its timer runs for it.
        journal->flush();
        const EntryRead last = journal->store().read(names.front());
        ASSERT_TRUE(last.entry);
        // Compared inside EXPECT_TRUE, so that a mismatch does not print two texts of 9 MB.
        EXPECT_TRUE(last.entry->text == document->text()->utf8());
        EXPECT_EQ(last.entry->name, document->name());
        documents.removeAll();
        journal->flush();
        EXPECT_TRUE(entries().isEmpty());
    }
}

// Typing behind the copied part without a pause is not held up by writing the rest at once:
// the entry waits for the pause, and the one before it stays meanwhile.
TEST_F(JournalFixture, ALargeTextTypedIntoWithoutAPauseIsJournalledOnceTheTypingPauses) {
    Document* document = savedDocument(QByteArray("<p>0123456789</p>\n").repeated(500000));
    type(document, QStringLiteral("first"));
    journal->flush();
    ASSERT_EQ(entries().size(), 1);
    const QString entry = entries().front();
    const QByteArray before = journal->store().read(entry).entry->text;
    QElapsedTimer typing;
    typing.start();
    journal->journalNow(document);
    // Typing lasts three full delays, longer than a small text would wait for its entry, and
    // always at position 3, behind what has been copied.
    while (typing.elapsed() < 3 * RecoveryJournal::kDelayMs) {
        QCoreApplication::processEvents();
        document->text()->setSelStart(3);
        document->text()->setSelText(QStringLiteral("k"));
        QTest::qWait(1);
    }
    const EntryRead meanwhile = journal->store().read(entry);
    ASSERT_TRUE(meanwhile.entry);
    EXPECT_TRUE(meanwhile.entry->text == before) << "written while the typing went on";
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            const EntryRead now = journal->store().read(entry);
            return now.entry && now.entry->text == document->text()->utf8();
        },
        RecoveryJournal::kDelayMs + 10000));
}

TEST_F(JournalFixture, ClosingOrSavingALargeTextWhileItIsWrittenLeavesNoEntry) {
    for (const bool close : {true, false}) {
        SCOPED_TRACE(close ? "close" : "save");
        Document* document = savedDocument(QByteArray(5 * 1024 * 1024, 'x'));
        type(document, QStringLiteral("y"));
        journal->journalNow(document);
        // A single turn gets the copying going without waiting for it to end, so the close or save
        // meets a write that may be half done.
        QCoreApplication::processEvents();
        if (close)
            documents.remove(document);
        else
            document->markSaved();
        ASSERT_TRUE(QTest::qWaitFor([&] { return journal->isIdle(); }, 10000));
        journal->flush();
        EXPECT_TRUE(entries().isEmpty());
        // Hidden files are listed too, so an unfinished file left beside the lock would fail this
        // even though entries() is empty.
        EXPECT_EQ(QDir(journal->store().folder()).entryList(QDir::Files | QDir::Hidden),
                  QStringList{journal->session() + QStringLiteral(".lock")});
        documents.removeAll();
    }
}
