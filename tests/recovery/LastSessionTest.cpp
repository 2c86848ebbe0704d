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
