// A program killed with unsaved documents of every kind (large ones, CR LF and CR, UTF-16 with
// a byte-order mark, Windows-1252, bound to files or untitled) gives every one of them back,
// byte for byte, at the next start.
#include "tools/JournalFixture.h"

#include "documents/Document.h"
#include "documents/DocumentManager.h"
#include "platform/DocumentText.h"
#include "recovery/RecoveryJournal.h"
#include "support/TestWorkspace.h"

#include <QDialog>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>
#include <gtest/gtest.h>
#include <map>
#include <signal.h>

namespace {

// Starts the program that journals the fixture's documents, and waits until it did.
void startJournalling(QProcess& child, const QString& folder) {
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QStringLiteral(INKWRIGHT_JOURNAL_CHILD), {folder});
    ASSERT_TRUE(child.waitForStarted());
    ASSERT_TRUE(child.waitForReadyRead(50000)) << "the child never journalled its documents";
    ASSERT_EQ(child.readAll().trimmed(), QByteArray("journalled"));
}

} // namespace

TEST(JournalKill, EveryUnsavedDocumentComesBackByteForByteAfterSIGKILL) {
    TestWorkspace ws;
    QTemporaryDir files;
    QProcess child;
    ASSERT_NO_FATAL_FAILURE(startJournalling(child, files.path()));
    ::kill(static_cast<pid_t>(child.processId()), SIGKILL);
    ASSERT_TRUE(child.waitForFinished());
    EXPECT_EQ(child.exitStatus(), QProcess::CrashExit);

    int listed = 0;
    ws.prompts.modals.push_back([&](QDialog& dialog) {
        listed = dialog.findChild<QTreeView*>(QStringLiteral("RecoveryList"))->model()->rowCount();
        dialog.findChild<QPushButton*>(QStringLiteral("recover"))->click();
    });
    ws.start();
    EXPECT_EQ(listed, kFixtureCount);
    ASSERT_EQ(ws.documents().count(), kFixtureCount);

    std::map<QString, Document*> byName;
    for (Document* document : ws.documents().all())
        byName[document->name()] = document;
    for (int k = 0; k < kFixtureCount; ++k) {
        const FixtureDocument expected = fixtureDocument(files.path(), k);
        SCOPED_TRACE(expected.name.toStdString());
        const auto it = byName.find(expected.name);
        ASSERT_NE(it, byName.end());
        Document* document = it->second;
        EXPECT_TRUE(document->text()->utf8View() == QByteArrayView(expected.text));
        EXPECT_EQ(document->encoding(), expected.encoding);
        EXPECT_EQ(document->lineBreak(), expected.lineBreak);
        EXPECT_FALSE(document->isSaved());
        EXPECT_EQ(document->fileIdentity().isKnown(), expected.bound);
    }
    // Nothing is left over from the killed session.
    for (const QString& file : ws.window().journal()->store().entries())
        EXPECT_TRUE(file.startsWith(ws.window().journal()->session())) << file.toStdString();
    ws.prompts.answers.push_back(Answer::No);
    ws.exit();
}

// A second instance killed while this one runs: its lock is let go with it, and the running
// instance offers its entries in the same dialog, without waiting for a start. What the user
// puts off (Later) is not asked again while the program runs.
TEST(JournalKill, ARunningInstanceOffersTheEntriesOfASecondOneKilledBesideIt) {
    TestWorkspace ws;
    ws.start();
    ASSERT_EQ(ws.documents().count(), 0);
    QTemporaryDir files;
    QProcess child;
    ASSERT_NO_FATAL_FAILURE(startJournalling(child, files.path()));
    // Nothing is offered while the second instance runs and holds its lock.
    QTest::qWait(200);
    EXPECT_TRUE(ws.prompts.calls.empty());

    int listed = 0;
    ws.prompts.modals.push_back([&](QDialog& dialog) {
        listed = dialog.findChild<QTreeView*>(QStringLiteral("RecoveryList"))->model()->rowCount();
        dialog.findChild<QPushButton*>(QStringLiteral("later"))->click();
    });
    ::kill(static_cast<pid_t>(child.processId()), SIGKILL);
    ASSERT_TRUE(child.waitForFinished());
    ASSERT_TRUE(QTest::qWaitFor([&] { return listed > 0; }, 10000)) << "nothing was offered";
    EXPECT_EQ(listed, kFixtureCount);
    EXPECT_EQ(ws.documents().count(), 0);
    // Later keeps the entries; taking and letting go of the killed session's lock to offer
    // them is no reason to ask again.
    QTest::qWait(300);
    EXPECT_EQ(ws.prompts.calls.size(), 1u);
    EXPECT_EQ(ws.window().journal()->store().entries().size(), kFixtureCount);
    ws.exit();

    // The next start offers them again, and Recover brings every one back.
    ws.prompts.modals.push_back([](QDialog& dialog) {
        dialog.findChild<QPushButton*>(QStringLiteral("recover"))->click();
    });
    ws.start();
    EXPECT_EQ(ws.documents().count(), kFixtureCount);
    ws.prompts.answers.push_back(Answer::No);
    ws.exit();
}

// A logout, a closed terminal and Ctrl+C end the program at once: what was typed just before,
// still waiting for the journal's delay, is journalled first and comes back at the next start.
TEST(JournalKill, TypingJustBeforeATerminationSignalComesBack) {
    for (const int signal : {SIGTERM, SIGHUP, SIGINT}) {
        SCOPED_TRACE(signal);
        QTemporaryDir folder;
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QStringLiteral(INKWRIGHT_ENDING_CHILD), {folder.path()});
        ASSERT_TRUE(child.waitForStarted());
        ASSERT_TRUE(child.waitForReadyRead(50000));
        ASSERT_EQ(child.readAll().trimmed(), QByteArray("typed"));
        ::kill(static_cast<pid_t>(child.processId()), signal);
        ASSERT_TRUE(child.waitForFinished());
        // Ended by the signal, as without the journal's hand in it.
        EXPECT_EQ(child.exitStatus(), QProcess::CrashExit);

        TestWorkspace ws;
        ws.prompts.modals.push_back([](QDialog& dialog) {
            dialog.findChild<QPushButton*>(QStringLiteral("recover"))->click();
        });
        ws.start();
        QStringList texts;
        for (Document* document : ws.documents().all())
            texts << document->text()->text();
        texts.sort();
        EXPECT_EQ(texts, (QStringList{"typed 1\n", "typed 2\n", "typed 3\n"}));
        ws.prompts.answers.push_back(Answer::No);
        ws.exit();
    }
}
