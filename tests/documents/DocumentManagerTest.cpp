// The document manager: slots, walkers, the lifecycle signals and what closing gives back.
#include "documents/DocumentManager.h"
#include "filecommands/FileCommands.h"
#include "support/FileCommandsHelpers.h"

#include <QFile>
#include <QPointer>
#include <QSignalSpy>
#include <gtest/gtest.h>
#include <initializer_list>

namespace {

// Documents in slots 1..size, then the slots not listed in open closed again.
void OpenSlots(TestWorkspace& ws, int size, std::initializer_list<int> open) {
    // New documents take the lowest free slot, so they land in 1..size only if the workspace has
    // none open yet.
    for (int i = 1; i <= size; ++i)
        ws.newDocument();
    // Closing waits until all are open, or a freed slot would be filled again by the next
    // document. With size 5 and {1, 2, 5}, slots 3 and 4 are closed and stay as gaps.
    for (int i = 1; i <= size; ++i)
        if (std::find(open.begin(), open.end(), i) == open.end())
            closeDocument(ws.window(), ws.document(i));
    QCoreApplication::processEvents();
}

// Takes the second field of statm, the resident pages, and counts 4 kB for each. Where the file
// cannot be read the result is 0, and the memory test below then stops at its check that the text
// is resident.
long ResidentKilobytes() {
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly)) return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toLong() * 4 : 0;
}

} // namespace

TEST(DocumentManager, SlotsAreReusedLowestFirst) {
    TestWorkspace ws;
    ws.start();
    OpenSlots(ws, 3, {1, 2, 3});
    closeDocument(ws.window(), ws.document(2));
    EXPECT_EQ(ws.documents().freeSlot(), 2);
    // Slots 1 and 3 are open, so the gap at 2 is filled first; the next document finds no gap and
    // gets 4.
    EXPECT_EQ(ws.newDocument()->slot(), 2);
    EXPECT_EQ(ws.newDocument()->slot(), 4);
}

TEST(DocumentManager, CountsAndPositions) {
    TestWorkspace ws;
    ws.start();
    OpenSlots(ws, 5, {1, 2, 5});
    ws.document(2)->textBox()->setText("changed");
    // A reference to the live manager, so the count after the close below is the new one.
    const DocumentManager& d = ws.documents();
    EXPECT_TRUE(d.any());
    EXPECT_EQ(d.count(), 3);
    EXPECT_EQ(d.countUnsaved(), 1);
    // A position counts open documents only: with slots 1, 2 and 5 open, slot 5 is the third.
    EXPECT_EQ(d.position(5), 3);
    EXPECT_EQ(d.position(2), 2);
    closeDocument(ws.window(), ws.document(1));
    EXPECT_EQ(d.count(), 2);
}

TEST(DocumentManager, Walkers) {
    TestWorkspace three;
    three.start();
    OpenSlots(three, 5, {1, 2, 5});
    TestWorkspace one;
    one.start();
    OpenSlots(one, 2, {2});
    struct Case {
        const char* name;
        TestWorkspace& ws;
        // A pointer to the member function lets one table cover nth, next and previous, which
        // share this signature.
        int (DocumentManager::*walk)(int) const;
        int arg;
        int expected;
    };
    // In the first workspace slots 1, 2 and 5 are open. nth(4) asks for a fourth document that is
    // not there and gives -1, whereas 9 lies beyond the table and gives the last one, 5. With a
    // single document open each walker gives -1, even nth(1), as there is no other document to go
    // to.
    const Case cases[] = {
        {"third open document", three, &DocumentManager::nth, 3, 5},
        {"fewer open than asked", three, &DocumentManager::nth, 4, -1},
        {"beyond the table is the last", three, &DocumentManager::nth, 9, 5},
        {"-1 is the last", three, &DocumentManager::nth, -1, 5},
        {"next wraps to the first", three, &DocumentManager::next, 5, 1},
        {"next skips free slots", three, &DocumentManager::next, 2, 5},
        {"previous of the first wraps", three, &DocumentManager::previous, 1, 5},
        {"previous goes down", three, &DocumentManager::previous, 5, 2},
        {"one document: nth", one, &DocumentManager::nth, 1, -1},
        {"one document: next", one, &DocumentManager::next, 2, -1},
        {"one document: previous", one, &DocumentManager::previous, 2, -1},
    };
    // The inner parentheses are needed because a call binds tighter than the .* operator.
    for (const Case& c : cases)
        EXPECT_EQ((c.ws.documents().*c.walk)(c.arg), c.expected) << c.name;
}

TEST(DocumentManager, TellsTheViewsWhatHappened) {
    TestWorkspace ws;
    ws.start();
    DocumentManager& d = ws.documents();
    // The spies are attached after start(), so they count only what the commands below cause.
    QSignalSpy added(&d, &DocumentManager::added);
    QSignalSpy removed(&d, &DocumentManager::removed);
    QSignalSpy active(&d, &DocumentManager::activeChanged);
    QSignalSpy renamed(&d, &DocumentManager::renamed);
    QSignalSpy saved(&d, &DocumentManager::savedChanged);

    ASSERT_TRUE(Click(ws.window(), "mnuFileNew"));
    ASSERT_TRUE(Click(ws.window(), "mnuFileNew"));
    EXPECT_EQ(added.count(), 2);
    EXPECT_EQ(renamed.count(), 2);
    EXPECT_EQ(d.active(), ws.document(2));
    // Only a lower limit, as making a document may report the active one more than once.
    EXPECT_GE(active.count(), 2);

    Type(Active(ws)->box(), "x");
    // Exactly one signal: making the two documents sent none, and the first typed character sent
    // this one.
    EXPECT_EQ(saved.count(), 1);
    EXPECT_FALSE(Active(ws)->isSaved());

    ws.prompts.answers.push_back(Answer::No);
    ASSERT_TRUE(Click(ws.window(), "mnuFileClose"));
    ASSERT_EQ(removed.count(), 1);
    // The signal carries the slot number of the closed document, here 2.
    EXPECT_EQ(removed.at(0).at(0).toInt(), 2);
    EXPECT_EQ(d.active(), ws.document(1));
    EXPECT_EQ(d.countUnsaved(), 0);
}

// Undoing back to the text that was loaded or saved leaves nothing to save.
TEST(DocumentManager, UndoingToTheSavedTextCountsAsSaved) {
    TestWorkspace ws;
    MainWindow& w = ws.start({ws.writeFile("a.txt", "abc")});
    Type(Active(ws)->box(), "x");
    EXPECT_FALSE(Active(ws)->isSaved());
    EXPECT_TRUE(Enabled(w, "mnuFileSave"));
    // Undo takes back the typed "x", so the text again equals the one loaded from the file.
    QTest::keyClick(Active(ws)->box(), Qt::Key_Z, Qt::ControlModifier);
    QCoreApplication::processEvents();
    EXPECT_EQ(Active(ws)->box()->text(), "abc");
    EXPECT_TRUE(Active(ws)->isSaved());
    EXPECT_FALSE(Enabled(w, "mnuFileSave"));
    EXPECT_FALSE(Enabled(w, "mnuFileSaveAll"));

    // After a save, the save point moves with it.
    Type(Active(ws)->box(), "y");
    ASSERT_TRUE(Click(w, "mnuFileSave"));
    EXPECT_TRUE(Active(ws)->isSaved());
    QTest::keyClick(Active(ws)->box(), Qt::Key_Z, Qt::ControlModifier);
    QCoreApplication::processEvents();
    // The file now holds the "y" that undo has just removed, so the same step that cleaned the
    // document before the save makes it unsaved after it.
    EXPECT_FALSE(Active(ws)->isSaved());
    EXPECT_TRUE(Enabled(w, "mnuFileSave"));
}

// A closed document's window, text box and text are gone, not kept hidden for later.
TEST(DocumentManager, ClosingGivesTheMemoryBack) {
    TestWorkspace ws;
    MainWindow& w = ws.start();
    // 1023 characters and a line feed make 1024 bytes, and 48 * 1024 such lines make 48 MB.
    const QByteArray line(1023, 'x');
    QByteArray big;
    for (int i = 0; i < 48 * 1024; ++i)
        big += line + '\n';
    const QString path = ws.writeFile("big.txt", big);
    // Objects still waiting for deleteLater() are deleted now, so that their memory is not part of
    // the starting value.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const long before = ResidentKilobytes();

    ASSERT_EQ(FileCommands::openFiles(w, QStringList{path}), 1);
    // A QPointer becomes null when its object is destroyed, which tells a deleted window from one
    // that is only hidden.
    QPointer<QWidget> window = windowOf(Active(ws));
    QPointer<QWidget> box = Active(ws)->box();
    const long open = ResidentKilobytes();
    // Without a clear rise on opening, the fall on closing would prove nothing, so the test stops
    // here unless more than 40 MB were added.
    ASSERT_GT(open - before, 40 * 1024) << "the 48 MB text is not resident";

    ASSERT_TRUE(Click(w, "mnuFileClose"));
    // deleteLater() acts only when its event is delivered; this delivers it at once instead of
    // waiting for the event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());
    EXPECT_TRUE(box.isNull());
#if !defined(__SANITIZE_ADDRESS__) // AddressSanitizer keeps freed memory in quarantine
    const long closed = ResidentKilobytes();
    // Allocators may hold on to some freed memory, so up to a quarter of the rise may remain:
    // after a rise of 100 MB, less than 25 MB.
    EXPECT_LT(closed - before, (open - before) / 4)
        << "before " << before << " kB, open " << open << " kB, closed " << closed << " kB";
#endif
}
