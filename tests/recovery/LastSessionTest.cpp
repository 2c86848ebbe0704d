// File > Recent Files > Reopen Last Session brings back the files of the last exit in their
// slot order, with their carets, selections and scroll positions; the settings file is not
// where they are kept.
#include "recovery/LastSession.h"

#include "app/CommandIds.h"
#include "app/CommandTable.h"
#include "documents/Document.h"
#include "filecommands/FileCommands.h"
#include "platform/DocumentText.h"
#include "support/TestWorkspace.h"

#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QMenu>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(LastSession, TheLastExitsFilesComeBackInSlotOrderWithCaretsAndScrollPositions) {
    QTemporaryDir files; // outlives the first program folder
    QFile::remove(LastSession::filePath());
    QStringList paths;
    QByteArray settingsBefore;
    {
        TestWorkspace ws;
        ws.start();
        QByteArray lines;
        for (int i = 0; i < 300; ++i)
            lines += "line " + QByteArray::number(i) + "\n";
        for (const char* name : {"a.html", "b.css", "c.txt"}) {
            QFile f(files.filePath(QString::fromLatin1(name)));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(lines);
            paths.append(f.fileName());
        }
        FileCommands::openFiles(ws.window(), paths);
        QCoreApplication::processEvents();
        ASSERT_EQ(ws.documents().count(), 3);
        Document* b = ws.document(2);
        Document* c = ws.document(3);
        ASSERT_TRUE(b && c);
        b->text()->setSelStart(17);
        b->text()->setSelLength(5);
        c->activate();
        QCoreApplication::processEvents();
        c->text()->setFirstVisibleLine(120);
        c->text()->setSelStart(1300);
        c->text()->setSelLength(0);
        c->text()->setFirstVisibleLine(120);
        QCoreApplication::processEvents();
        QAction* reopen = ws.window().commands().action(CommandId::FileRecentReopenSession);
        ws.window().commands().action(CommandId::File)->menu()->aboutToShow();
        EXPECT_FALSE(reopen->isVisible()); // no exit has left a session yet
        EXPECT_TRUE(ws.exit());
        settingsBefore = ws.readFile(QStringLiteral("inkwright.ini"));
        EXPECT_FALSE(settingsBefore.contains("a.html\t"));
    }
    EXPECT_TRUE(QFile::exists(LastSession::filePath()));

    TestWorkspace ws;
    ws.start();
    ASSERT_EQ(ws.documents().count(), 0);
    QAction* reopen = ws.window().commands().action(CommandId::FileRecentReopenSession);
    ASSERT_NE(reopen, nullptr);
    ws.window().commands().action(CommandId::File)->menu()->aboutToShow();
    EXPECT_TRUE(reopen->isVisible());
    reopen->trigger();
    QCoreApplication::processEvents();
    ASSERT_EQ(ws.documents().count(), 3);
    for (int slot = 1; slot <= 3; ++slot)
        EXPECT_EQ(ws.document(slot)->name(), paths[slot - 1]);
    EXPECT_EQ(ws.document(2)->text()->selStart(), 17);
    EXPECT_EQ(ws.document(2)->text()->selLength(), 5);
    EXPECT_EQ(ws.document(3)->text()->selStart(), 1300);
    ws.document(3)->activate();
    QCoreApplication::processEvents();
    EXPECT_EQ(ws.document(3)->text()->firstVisibleLine(), 120);
    EXPECT_TRUE(ws.exit());
}

// "Reopen the last session at start-up", off until ticked, kept in the settings file: then every
// start without files brings the session back, and a start with files opens only those.
TEST(LastSession, TheStartUpSettingReopensTheSessionOnlyWhenTickedAndNoFilesAreGiven) {
    QTemporaryDir files;
    QFile::remove(LastSession::filePath());
    QStringList paths;
    for (const char* name : {"one.html", "two.css", "given.txt"}) {
        QFile f(files.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("<p>text of " + QByteArray(name) + "</p>\n");
        paths.append(f.fileName());
    }
    TestWorkspace ws;
    ws.start();
    FileCommands::openFiles(ws.window(), paths.mid(0, 2));
    ws.document(2)->text()->setSelStart(4);
    QAction* atStartup = ws.window().commands().action(CommandId::FileRecentReopenAtStartup);
    ASSERT_NE(atStartup, nullptr);
    ws.window().commands().action(CommandId::File)->menu()->aboutToShow();
    EXPECT_FALSE(atStartup->isVisible()) << "offered once an exit left a session";
    EXPECT_TRUE(atStartup->isCheckable());
    EXPECT_FALSE(atStartup->isChecked()) << "off by default";
    ASSERT_TRUE(ws.exit());

    // Off: a start without files opens none.
    ws.start();
    EXPECT_EQ(ws.documents().count(), 0);
    ws.window().commands().action(CommandId::File)->menu()->aboutToShow();
    atStartup = ws.window().commands().action(CommandId::FileRecentReopenAtStartup);
    EXPECT_TRUE(atStartup->isVisible());
    atStartup->trigger();
    ASSERT_TRUE(ws.exit());
    EXPECT_TRUE(
        ws.readFile(QStringLiteral("inkwright.ini")).contains("\r\nreopen_session=True\r\n"));

    // On: the session comes back with its carets, and once only.
    ws.start();
    ASSERT_EQ(ws.documents().count(), 2);
    EXPECT_EQ(ws.document(1)->name(), paths[0]);
    EXPECT_EQ(ws.document(2)->name(), paths[1]);
    EXPECT_EQ(ws.document(2)->text()->selStart(), 4);
    ws.window().commands().action(CommandId::File)->menu()->aboutToShow();
    EXPECT_TRUE(ws.window().commands().action(CommandId::FileRecentReopenAtStartup)->isChecked());
    ws.window().commands().action(CommandId::FileRecentReopenSession)->trigger();
    EXPECT_EQ(ws.documents().count(), 2) << "files already open are not opened again";
    ASSERT_TRUE(ws.exit());

    // Files on the command line: only those.
    ws.start({paths[2]});
    ASSERT_EQ(ws.documents().count(), 1);
    EXPECT_EQ(ws.document(1)->name(), paths[2]);
    ASSERT_TRUE(ws.exit());
}
