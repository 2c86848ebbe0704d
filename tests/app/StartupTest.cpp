// Starting and exiting the real main window: first run, settings written and put back, the
// exit questions.
#include "app/SettingsFile.h"
#include "documents/Document.h"
#include "documents/DocumentManager.h"
#include "filecommands/FileCommands.h"
#include "platform/DocumentBox.h"
#include "platform/Twips.h"
#include "support/FillingDisk.h"
#include "support/TestWorkspace.h"
#include "windows/DocumentWindow.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QGuiApplication>
#include <QLockFile>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <gtest/gtest.h>

namespace {

// Hidden menus are skipped. The text keeps its '&' mnemonic mark, so expected titles must contain
// it, as in "F&ormat".
QStringList MenuTitles(MainWindow& w) {
    QStringList titles;
    for (QAction* a : w.menuBar()->actions())
        if (a->isVisible()) titles << a->text();
    return titles;
}

// The settings file's values by key.
SettingsTable StoredSettings(const TestWorkspace& ws) {
    // The keys must be there before parsing, since the parser searches the text for them. The
    // incomplete flag of the result then tells whether the file on disk lacked a required value.
    SettingsTable t;
    t.fillKeys();
    parseSettings(t, QString::fromUtf8(ws.readFile("inkwright.ini")));
    return t;
}

} // namespace

TEST(Startup, FirstRunShowsTheEmptyWindowAndExitWritesEveryKey) {
    TestWorkspace ws;
    MainWindow& w = ws.start();
    EXPECT_EQ(w.windowTitle(), "Inkwright");
    EXPECT_EQ(w.statusText(), "Ready");
    EXPECT_EQ(w.sizePanelText(), "(No files open.) ");
    EXPECT_TRUE(w.toolBar()->isVisible());
    EXPECT_TRUE(w.statusBar()->isVisible());
    EXPECT_EQ(MenuTitles(w),
              (QStringList{"&File", "&Edit", "&View", "F&ormat", "&Window", "&Help"}));
    // Starting must not create the settings file; it appears with the exit below.
    EXPECT_FALSE(QFile::exists(ws.settingsPath()));

    ASSERT_TRUE(ws.exit());
    const QByteArray bytes = ws.readFile("inkwright.ini");
    ASSERT_FALSE(bytes.isEmpty());
    EXPECT_TRUE(bytes.startsWith("Inkwright Settings\r\n------------------\r\nmain_top="));
    const SettingsTable t = StoredSettings(ws);
    EXPECT_FALSE(t.incomplete) << "a first run must write a complete file";
    EXPECT_EQ(t[main_toolbar], "True");
    EXPECT_EQ(t[main_statusbar], "True");
    EXPECT_EQ(t[main_state], "0");
    EXPECT_EQ(t[font_name], "Microsoft Sans Serif");
    EXPECT_EQ(t[font_size], "8.25");
    EXPECT_EQ(t[font_color], "-2147483640");
    EXPECT_EQ(t[main_customstring], "YYYY-MM-DD");
    EXPECT_EQ(t[find_height], "1200");
    EXPECT_EQ(t[sidebar_width], "3000");
    // Centred at two thirds of the screen, the outer rectangle in twips.
    const QRect room = QGuiApplication::primaryScreen()->availableGeometry();
    // On a free area of 1920 by 1080 at the origin this gives 1280 by 720, and centring puts it at
    // 320, 180. The expected values are computed because the screen differs from machine to
    // machine.
    QRect expected(QPoint(), room.size() * 2 / 3);
    expected.moveCenter(room.center());
    EXPECT_EQ(t[main_left], QString::number(Twips::fromPixels(expected.left())));
    EXPECT_EQ(t[main_top], QString::number(Twips::fromPixels(expected.top())));
    EXPECT_EQ(t[main_width], QString::number(Twips::fromPixels(expected.width())));
    EXPECT_EQ(t[main_height], QString::number(Twips::fromPixels(expected.height())));
}

TEST(Startup, NextStartPutsTheWindowAndBarsBack) {
    TestWorkspace ws;
    {
        MainWindow& w = ws.start();
        // Both bars are visible on a first run, so triggering each action once hides them.
        w.commands().action("mnuViewToolbar")->trigger();
        w.commands().action("mnuViewStatusBar")->trigger();
        w.setGeometry(120, 90, 700, 500);
        // Lets pending move and resize events arrive before the exit stores the rectangle.
        QCoreApplication::processEvents();
        ASSERT_TRUE(ws.exit());
    }
    const SettingsTable first = StoredSettings(ws);
    EXPECT_EQ(first[main_toolbar], "False");
    EXPECT_EQ(first[main_statusbar], "False");

    // The same workspace is started again, so this run reads the file the first one wrote.
    MainWindow& again = ws.start();
    EXPECT_FALSE(again.toolBar()->isVisible());
    EXPECT_FALSE(again.commands().action("mnuViewToolbar")->isChecked());
    EXPECT_FALSE(again.statusBar()->isVisible());
    EXPECT_FALSE(again.commands().action("mnuViewStatusBar")->isChecked());
    ASSERT_TRUE(ws.exit());
    const SettingsTable second = StoredSettings(ws);
    // This run moved nothing, so reading and writing the rectangle must cancel out exactly. Adding
    // the frame once per run, for instance, would shift or grow the window at each start.
    for (SettingKey k : {main_top, main_left, main_width, main_height})
        EXPECT_EQ(second[k], first[k]) << "the window must not creep: " << k;
}

TEST(Startup, HostileSettingsFilesStartLikeAFirstRun) {
    // The second entry passes its length because it contains zero bytes, where the plain
    // constructor would stop: four bytes, seven letters and a closing zero make 12.
    const QByteArray hostile[] = {
        QByteArray(),                                                         // empty
        QByteArray("\xff\xfe\x00\x01garbage\x00", 12),                        // random bytes
        QByteArray("Inkwright Settings\r\n------------------\r\nmain_top=1"), // truncated
        QByteArray("main_top=1e308\r\nmain_left=-1e308\r\nmain_width=99999999999\r\n"
                   "main_height=nan\r\nmain_state=7\r\nmain_toolbar=maybe\r\n"), // absurd numbers
        QByteArray(8 * 1024 * 1024, 'x'),                                        // huge
    };
    for (const QByteArray& bytes : hostile) {
        TestWorkspace ws;
        // The file has to be in place before start(), which reads it.
        ws.writeFile("inkwright.ini", bytes);
        MainWindow& w = ws.start();
        EXPECT_EQ(w.statusText(), "Ready");
        EXPECT_TRUE(w.toolBar()->isVisible());
        // Wide bounds, as the exact size depends on the screen. They catch a stored width such as
        // 99999999999 reaching the window.
        EXPECT_GE(w.width(), 100);
        EXPECT_LE(w.width(), 20000);
        ASSERT_TRUE(ws.exit());
        // The exit replaces the unusable file with a complete one, so the next start has all
        // required values again.
        EXPECT_FALSE(StoredSettings(ws).incomplete);
    }
}

TEST(Startup, DocumentWindowsTakeSlotsAndReportTheirSelection) {
    TestWorkspace ws;
    MainWindow& w = ws.start();
    EXPECT_EQ(ws.newDocument()->slot(), 1);
    EXPECT_EQ(ws.newDocument()->slot(), 2);
    EXPECT_EQ(ws.newDocument()->slot(), 3);
    // Closing slot 2 leaves a gap between 1 and 3. The next new document must fill it instead of
    // taking slot 4.
    closeDocument(w, ws.document(2));
    QCoreApplication::processEvents();
    EXPECT_EQ(ws.newDocument()->slot(), 2);

    Document* doc = ws.document(2);
    EXPECT_EQ(ws.active()->slot(), 2);
    doc->setName("/tmp/notes.txt");
    EXPECT_EQ(w.windowTitle(), "notes.txt - Inkwright");

    // The keys go to the editor widget, so the change takes the same way as real typing and marks
    // the document unsaved.
    QTest::keyClicks(doc->box(), "hi");
    EXPECT_EQ(doc->textBox()->text(), "hi");
    EXPECT_FALSE(ws.document(2)->isSaved());
    // The start is set first because the caret stands after the typed text; the length is then
    // counted from 0. Lengths 1 and 2 cover the singular and the plural.
    doc->textBox()->setSelStart(0);
    doc->textBox()->setSelLength(1);
    EXPECT_EQ(w.statusText(), "1 byte selected");
    doc->textBox()->setSelLength(2);
    EXPECT_EQ(w.statusText(), "2 bytes selected");
}

TEST(Startup, ExitQuestions) {
    { // No unsaved document: closes without a question.
        TestWorkspace ws;
        ws.start();
        ws.newDocument()->slot();
        EXPECT_TRUE(ws.exit());
        EXPECT_TRUE(ws.prompts.calls.empty());
    }
    { // Three unsaved documents: one question with the count; Cancel keeps all open, No exits.
        TestWorkspace ws;
        ws.start();
        for (int i = 0; i < 3; ++i) {
            const int slot = ws.newDocument()->slot();
            ws.document(slot)->textBox()->setText("changed");
        }
        // Answers are queued before the exit, because the question is asked and answered inside
        // that call.
        ws.prompts.answers.push_back(Answer::Cancel);
        EXPECT_FALSE(ws.exit());
        ASSERT_EQ(ws.prompts.calls.size(), 1);
        EXPECT_EQ(ws.prompts.calls[0].text,
                  "There are 3 unsaved files. Would you like to save them?");
        EXPECT_EQ(ws.documents().count(), 3);
        ws.prompts.answers.push_back(Answer::No);
        EXPECT_TRUE(ws.exit());
        // The record of calls goes on from the cancelled attempt: one question then and one now.
        EXPECT_EQ(ws.prompts.calls.size(), 2);
    }
}

// The program still exits, and says that the settings are lost instead of losing them quietly.
TEST(Startup, SettingsThatCannotBeWrittenAreReportedAtExit) {
    // A full disk, as far as the settings file is concerned.
    struct FullDisk : FileSystem {
        Result<> writeFile(const QString& path, const QString& text,
                           TextEncoding encoding) const override {
            // Other files still go to the real file system, so the settings file is the only one
            // whose write fails.
            if (!path.endsWith("inkwright.ini")) return FileSystem::writeFile(path, text, encoding);
            return ResultError(QStringLiteral("No space left on device"));
        }
    };
    TestWorkspace ws;
    ws.fileSystem = std::make_unique<FullDisk>();
    ws.start();
    EXPECT_TRUE(ws.exit());
    const QStringList errors = ws.prompts.texts(ScriptedPrompts::Kind::Error);
    ASSERT_EQ(errors.size(), 1);
    EXPECT_EQ(errors[0], "The settings could not be saved to '" + ws.settingsPath() +
                             "': No space left on device");
    EXPECT_FALSE(QFileInfo::exists(ws.settingsPath()));
}

TEST(Startup, SettingsOnAFullDiskKeepTheOldFile) {
    TestWorkspace ws;
    ws.start();
    ASSERT_TRUE(ws.exit());
    const QByteArray old = ws.readFile("inkwright.ini");
    ASSERT_FALSE(old.isEmpty());
    // The first run left a good file through the normal file system. The disk is swapped only now,
    // so that the failing write meets an existing file.
    ws.fileSystem = std::make_unique<FillingDisk>(0);
    ws.start();
    EXPECT_TRUE(ws.exit());
    const QStringList errors = ws.prompts.texts(ScriptedPrompts::Kind::Error);
    ASSERT_EQ(errors.size(), 1);
    EXPECT_EQ(errors[0], "The settings could not be saved to '" + ws.settingsPath() +
                             "': No space left on device");
    // Compared byte for byte: a save that emptied the target before writing would lose the old
    // settings here.
    EXPECT_EQ(ws.readFile("inkwright.ini"), old);
}

TEST(Startup, DocumentBorderLinesFollowTheBarsAndTheWindowState) {
    TestWorkspace ws;
    MainWindow& w = ws.start();
    w.resize(800, 600);
    DocumentWindow* doc = windowOf(ws.newDocument());
    QCoreApplication::processEvents();
    // Looks the line up by its object name on each call. A name that does not exist would give
    // null and crash the test at the arrow.
    const auto line = [doc](const char* name) { return doc->findChild<QFrame*>(name); };
    // Called directly so that the lines and the box have their places before they are checked; the
    // same is done after each change below.
    doc->layoutBox();
    EXPECT_FALSE(line("topBorder")->isHidden()) << "top";
    EXPECT_TRUE(line("leftBorder")->isHidden()) << "left, without the sidebar";
    EXPECT_FALSE(line("bottomBorder")->isHidden()) << "bottom, above the status bar";
    // QRect::bottom() is the last row inside the rectangle, hence the + 1: a line covering row 0
    // has bottom 0, and the box starts at row 1.
    EXPECT_EQ(doc->box()->geometry().top(), line("topBorder")->geometry().bottom() + 1);
    EXPECT_LT(doc->box()->geometry().bottom(), line("bottomBorder")->geometry().top());

    w.commands().action("mnuViewStatusBar")->trigger();
    doc->layoutBox();
    EXPECT_TRUE(line("bottomBorder")->isHidden()) << "no bar below: no bottom line";
    EXPECT_EQ(doc->box()->geometry().bottom(), doc->height() - 1);

    // As a normal window inside the main window the document shows no border lines, although the
    // toolbar is still visible, and the box begins at its top left corner.
    doc->subWindow()->showNormal();
    doc->subWindow()->resize(400, 300);
    QCoreApplication::processEvents();
    doc->layoutBox();
    for (const char* name : {"topBorder", "leftBorder", "bottomBorder"})
        EXPECT_TRUE(line(name)->isHidden()) << name;
    EXPECT_EQ(doc->box()->geometry().topLeft(), QPoint(0, 0));
}

TEST(Startup, TheSelectionReportFollowsTheMouseAndTypingMarksTheDocumentUnsaved) {
    TestWorkspace ws;
    MainWindow& w = ws.start();
    w.resize(800, 600);
    Document* doc = ws.newDocument();
    QCoreApplication::processEvents();
    doc->textBox()->loadText("hello world, a line of text\r\nsecond");
    // Clears the unsaved state after loading, so that the "x" typed at the end is what sets it
    // again.
    ws.document(1)->markSaved();
    // Asks the editor where a byte position is drawn. The few pixels added move the point off the
    // character's edge and into its line, so that a click there hits this position.
    auto at = [&](long position) {
        const long x =
            doc->box()->SendScintilla(QsciScintillaBase::SCI_POINTXFROMPOSITION, 0, position);
        const long y =
            doc->box()->SendScintilla(QsciScintillaBase::SCI_POINTYFROMPOSITION, 0, position);
        return QPoint(int(x) + 1, int(y) + 3);
    };
    // Mouse events of a scroll area arrive at its viewport, while the keys below go to the box
    // itself.
    QWidget* view = doc->box()->viewport();
    QTest::mousePress(view, Qt::LeftButton, {}, at(0));
    // Dragging from position 0 to 5 covers "hello", and the status must say so before the button
    // is released.
    QTest::mouseMove(view, at(5));
    EXPECT_EQ(w.statusText(), "5 bytes selected") << "while the button is held";
    QTest::mouseRelease(view, Qt::LeftButton, {}, at(5));
    // The first line has 27 bytes and its CR LF two more, so position 31 lies two characters into
    // "second". A plain click there drops the selection.
    QTest::mouseClick(view, Qt::LeftButton, {}, at(31));
    EXPECT_EQ(w.statusText(), "0 bytes selected");

    QTest::keyClicks(doc->box(), "x");
    EXPECT_FALSE(ws.document(1)->isSaved());
    EXPECT_TRUE(w.commands().action("mnuFileSave")->isEnabled());
    EXPECT_TRUE(w.commands().action("mnuFileSaveAll")->isEnabled());
    EXPECT_TRUE(w.toolButton("save")->isEnabled());
    EXPECT_TRUE(w.toolButton("save all")->isEnabled());
}

TEST(Startup, ABackupLeftByAnUnfinishedSaveIsOfferedOnceAndGoesUnlessKept) {
    const struct {
        const char* picture;
        // The index of the chosen item in the offered list: 0 restores, 1 opens, 2 deletes.
        // Without a value the question is dismissed, and the copy goes just as if it had been
        // deleted.
        std::optional<int> chosen;
        bool restored; // the old text is back in the file
        bool opened;   // the copy is open as a document, and kept
    } cases[] = {
        {"dismissed", std::nullopt, false, false},
        {"deleted", 2, false, false},
        {"restored", 0, true, false},
        {"opened", 1, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.picture);
        QTemporaryDir site;
        const QString original = site.filePath("page.html");
        {
            QFile file(original);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write("half of the new text");
        }
        // This folder does not belong to the temporary site or to the workspace, so whatever the
        // test leaves in it has to be removed by hand.
        const QString folder = FileSystem::backupFolder();
        ASSERT_TRUE(QDir().mkpath(folder));
        const QString backup = folder + "/page.html.Ab12Cd";
        {
            // The inner scope closes both files, and so writes them out, before the workspace
            // starts and looks for them. The note beside the copy holds the path of the original
            // on its second line.
            QFile copy(backup), note(backup + ".path");
            ASSERT_TRUE(copy.open(QIODevice::WriteOnly) && note.open(QIODevice::WriteOnly));
            copy.write("the old text");
            note.write("0\n" + original.toUtf8()); // no writer still running
        }
        for (int run = 1; run <= 2; ++run) {
            SCOPED_TRACE(run);
            TestWorkspace ws;
            // Only the first run gets an answer, since the second must not ask at all.
            if (run == 1) ws.prompts.items.push_back(c.chosen);
            ws.start();
            const QStringList asked = ws.prompts.texts(ScriptedPrompts::Kind::Item);
            if (run == 1) {
                EXPECT_EQ(asked, QStringList{"Saving '" + original +
                                             "' did not finish. Its old text is kept in '" +
                                             backup + "'."});
                // The order matters: the chosen index in the table above refers to these
                // positions.
                EXPECT_EQ(ws.prompts.calls.back().request.filters,
                          (QStringList{"Restore the old text", "Open the old text",
                                       "Delete the old text"}));
                EXPECT_EQ(ws.documents().count(), c.opened ? 1 : 0);
            } else {
                EXPECT_TRUE(asked.isEmpty());
            }
            EXPECT_TRUE(ws.exit());
        }
        QFile file(original);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), c.restored ? "the old text" : "half of the new text");
        EXPECT_EQ(QFile::exists(backup), c.opened);
        // The note goes in all four cases, even when the copy is kept as an open document, and the
        // second run then has nothing to ask about.
        EXPECT_FALSE(QFile::exists(backup + ".path"));
        QFile::remove(backup);
    }
}

TEST(Startup, ABackupIsOfferedByOneInstanceOnly) {
    const QString folder = FileSystem::backupFolder();
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString backup = folder + "/page.html.Ef34Gh";
    {
        QFile copy(backup), note(backup + ".path");
        ASSERT_TRUE(copy.open(QIODevice::WriteOnly) && note.open(QIODevice::WriteOnly));
        copy.write("the old text");
        note.write("0\n/home/ann/site/page.html");
    }
    // Another instance is asking about it now.
    QLockFile asking(folder + "/lock");
    // Held until the test ends, so the start below finds the lock taken and must stay silent about
    // the copy.
    ASSERT_TRUE(asking.lock());
    {
        TestWorkspace ws;
        ws.start();
        EXPECT_TRUE(ws.prompts.texts(ScriptedPrompts::Kind::Item).isEmpty());
        EXPECT_TRUE(ws.exit());
    }
    // The instance that did not ask must leave the note in place, or the offer would be lost for
    // the one holding the lock.
    EXPECT_TRUE(QFile::exists(backup + ".path"));
    QFile::remove(backup);
    QFile::remove(backup + ".path");
}

// While the window is maximised, the stored normal rectangle stays what it was: a run that
// starts and ends maximised writes back the numbers it read.
TEST(Startup, AMaximisedRunKeepsTheNormalRectangle) {
    TestWorkspace ws;
    QRect normal;
    {
        MainWindow& w = ws.start();
        w.setGeometry(120, 90, 700, 500);
        QCoreApplication::processEvents();
        // Taken before maximising and with the frame, because the settings store the outer
        // rectangle.
        normal = w.frameGeometry();
        w.showMaximized();
        QCoreApplication::processEvents();
        ASSERT_TRUE(ws.exit());
    }
    const SettingsTable first = StoredSettings(ws);
    EXPECT_EQ(first[main_state], "2");
    EXPECT_EQ(first[main_left], QString::number(Twips::fromPixels(normal.left())));
    EXPECT_EQ(first[main_width], QString::number(Twips::fromPixels(normal.width())));
    // Both runs are compared with the first file, so a change that appears only after a second
    // reading is caught too.
    for (int run = 1; run <= 2; ++run) {
        SCOPED_TRACE(run);
        MainWindow& w = ws.start();
        QCoreApplication::processEvents();
        EXPECT_TRUE(w.isMaximized());
        if (run == 2) {
            // A window manager maximising the window may report the normal state for a moment
            // while the window already has the maximised size.
            const QRect screen = w.screen()->availableGeometry();
            w.setWindowState(Qt::WindowNoState);
            // The window now has the screen's size while its state says normal. Code that trusted
            // the state alone would store the whole screen as the normal rectangle.
            w.setGeometry(screen);
            w.setWindowState(Qt::WindowMaximized);
            QCoreApplication::processEvents();
        }
        ASSERT_TRUE(ws.exit());
        const SettingsTable again = StoredSettings(ws);
        for (SettingKey k : {main_top, main_left, main_width, main_height})
            EXPECT_EQ(again[k], first[k]) << k;
        EXPECT_EQ(again[main_state], "2");
    }
}

// An empty custom date pattern is a pattern of its own; only a file without the key gets the
// first-run one.
TEST(Startup, AnEmptyCustomDatePatternStaysEmpty) {
    TestWorkspace ws;
    ws.start();
    ASSERT_TRUE(ws.exit());
    QByteArray bytes = ws.readFile("inkwright.ini");
    ASSERT_TRUE(bytes.contains("\r\nmain_customstring=YYYY-MM-DD\r\n"));
    // The line ends are part of the pattern, so exactly this line is replaced and the key stays in
    // the file with an empty value.
    bytes.replace("\r\nmain_customstring=YYYY-MM-DD\r\n", "\r\nmain_customstring=\r\n");
    ws.writeFile("inkwright.ini", bytes);
    // The second run reads what the first one wrote, which shows that neither start nor exit puts
    // a pattern back in.
    for (int run = 1; run <= 2; ++run) {
        SCOPED_TRACE(run);
        ws.start();
        EXPECT_EQ(ws.state().settings[main_customstring], "");
        ASSERT_TRUE(ws.exit());
        EXPECT_TRUE(ws.readFile("inkwright.ini").contains("\r\nmain_customstring=\r\n"));
        EXPECT_FALSE(StoredSettings(ws).incomplete);
    }
    // The array still holds the edited text from before the runs. Here the whole line goes, key
    // included, while the other settings stay.
    bytes.replace("\r\nmain_customstring=\r\n", "\r\n");
    ws.writeFile("inkwright.ini", bytes);
    ws.start();
    EXPECT_EQ(ws.state().settings[main_customstring], "YYYY-MM-DD") << "a missing key";
    ASSERT_TRUE(ws.exit());
}
