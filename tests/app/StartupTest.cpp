// Starting and exiting the real main window: first run, settings written and put back, the
// exit questions.
#include "app/state/SettingsFile.h"
#include "documents/DocumentTable.h"
#include "documents/frmFile.h"
#include "platform/DocumentBox.h"
#include "support/TestWorkspace.h"

#include <QAction>
#include <QFrame>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QStatusBar>
#include <QTest>
#include <QToolBar>
#include <gtest/gtest.h>

namespace {

QStringList MenuTitles(mdiMain& w) {
    QStringList titles;
    for (QAction* a : w.menuBar()->actions()) titles << a->text();
    return titles;
}

// The settings file's values by key.
SettingsTable StoredSettings(const TestWorkspace& ws) {
    SettingsTable t;
    t.fillKeys();
    parseSettings(t, QString::fromUtf8(ws.readFile("inkwright.ini")));
    return t;
}

} // namespace

TEST(Startup, FirstRunShowsTheEmptyWindowAndExitWritesEveryKey) {
    TestWorkspace ws;
    mdiMain& w = ws.start();
    EXPECT_EQ(w.windowTitle(), "Inkwright");
    EXPECT_EQ(w.statusText(), "Ready");
    EXPECT_EQ(w.sizePanelText(), "(No files open.) ");
    EXPECT_TRUE(w.toolBar()->isVisible());
    EXPECT_TRUE(w.statusBar()->isVisible());
    EXPECT_EQ(MenuTitles(w), (QStringList{"&File", "&Edit", "&View", "F&ormat", "&Window", "&Help"}));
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
    // The design placement, outer rectangle in twips.
    EXPECT_EQ(t[main_left], "225");
    EXPECT_EQ(t[main_top], "870");
    EXPECT_EQ(t[main_width], "7950");
    EXPECT_EQ(t[main_height], "5490");
}

TEST(Startup, NextStartPutsTheWindowAndBarsBack) {
    TestWorkspace ws;
    {
        mdiMain& w = ws.start();
        w.action("mnuViewToolbar")->trigger();
        w.action("mnuViewStatusBar")->trigger();
        w.setGeometry(120, 90, 700, 500);
        QCoreApplication::processEvents();
        ASSERT_TRUE(ws.exit());
    }
    const SettingsTable first = StoredSettings(ws);
    EXPECT_EQ(first[main_toolbar], "False");
    EXPECT_EQ(first[main_statusbar], "False");

    mdiMain& again = ws.start();
    EXPECT_FALSE(again.toolBar()->isVisible());
    EXPECT_FALSE(again.action("mnuViewToolbar")->isChecked());
    EXPECT_FALSE(again.statusBar()->isVisible());
    EXPECT_FALSE(again.action("mnuViewStatusBar")->isChecked());
    ASSERT_TRUE(ws.exit());
    const SettingsTable second = StoredSettings(ws);
    for (SettingKey k : {main_top, main_left, main_width, main_height})
        EXPECT_EQ(second[k], first[k]) << "the window must not creep: " << k;
}

TEST(Startup, HostileSettingsFilesStartLikeAFirstRun) {
    const QByteArray hostile[] = {
        QByteArray(),                                          // empty
        QByteArray("\xff\xfe\x00\x01garbage\x00", 12),         // random bytes
        QByteArray("Inkwright Settings\r\n------------------\r\nmain_top=1"), // truncated
        QByteArray("main_top=1e308\r\nmain_left=-1e308\r\nmain_width=99999999999\r\n"
                   "main_height=nan\r\nmain_state=7\r\nmain_toolbar=maybe\r\n"), // absurd numbers
        QByteArray(8 * 1024 * 1024, 'x'),                      // huge
    };
    for (const QByteArray& bytes : hostile) {
        TestWorkspace ws;
        ws.writeFile("inkwright.ini", bytes);
        mdiMain& w = ws.start();
        EXPECT_EQ(w.statusText(), "Ready");
        EXPECT_TRUE(w.toolBar()->isVisible());
        EXPECT_GE(w.width(), 100);
        EXPECT_LE(w.width(), 20000);
        ASSERT_TRUE(ws.exit());
        EXPECT_FALSE(StoredSettings(ws).incomplete);
    }
}

TEST(Startup, DocumentWindowsTakeSlotsAndReportTheirSelection) {
    TestWorkspace ws;
    mdiMain& w = ws.start();
    EXPECT_EQ(ws.newDocument(), 1);
    EXPECT_EQ(ws.newDocument(), 2);
    EXPECT_EQ(ws.newDocument(), 3);
    ws.document(2)->subWindow()->close();
    EXPECT_EQ(ws.newDocument(), 2);
    EXPECT_EQ(ws.state().udtDocuments.size(), 4u);

    frmFile* doc = ws.document(2);
    EXPECT_EQ(w.activeSlot(), 2);
    doc->setCaption("/tmp/notes.txt");
    w.ApplyCaptionRule();
    EXPECT_EQ(w.windowTitle(), "notes.txt - Inkwright");

    QTest::keyClicks(doc->rtfBox, "hi");
    EXPECT_EQ(doc->rtfBox->text(), "hi");
    EXPECT_FALSE(ws.state().udtDocuments[2].blnSaved);
    doc->rtfBox->setSelStart(0);
    doc->rtfBox->setSelLength(1);
    EXPECT_EQ(w.statusText(), "1 byte selected");
    doc->rtfBox->setSelLength(2);
    EXPECT_EQ(w.statusText(), "2 bytes selected");
}

TEST(Startup, ExitQuestions) {
    {   // No unsaved document: closes without a question.
        TestWorkspace ws;
        ws.start();
        ws.newDocument();
        EXPECT_TRUE(ws.exit());
        EXPECT_TRUE(ws.prompts.calls.empty());
    }
    {   // Three unsaved documents: one question with the count; Cancel keeps all open, No exits.
        TestWorkspace ws;
        ws.start();
        for (int i = 0; i < 3; ++i) {
            const int slot = ws.newDocument();
            ws.document(slot)->rtfBox->setText("changed");
        }
        ws.prompts.answers.push_back(Answer::Cancel);
        EXPECT_FALSE(ws.exit());
        ASSERT_EQ(ws.prompts.calls.size(), 1);
        EXPECT_EQ(ws.prompts.calls[0].text,
                  "There are 3 unsaved files. Would you like to save them?");
        EXPECT_EQ(CountDocuments(ws.state()), 3);
        ws.prompts.answers.push_back(Answer::No);
        EXPECT_TRUE(ws.exit());
        EXPECT_EQ(ws.prompts.calls.size(), 2);
    }
}

TEST(Startup, DocumentBorderLinesFollowTheBarsAndTheWindowState) {
    TestWorkspace ws;
    mdiMain& w = ws.start();
    w.resize(800, 600);
    frmFile* doc = ws.document(ws.newDocument());
    QCoreApplication::processEvents();
    doc->Resize();
    EXPECT_FALSE(doc->linBorder[0]->isHidden()) << "top";
    EXPECT_TRUE(doc->linBorder[1]->isHidden()) << "left, without the sidebar";
    EXPECT_FALSE(doc->linBorder[2]->isHidden()) << "bottom, above the status bar";
    EXPECT_EQ(doc->rtfBox->geometry().top(), doc->linBorder[0]->geometry().bottom() + 1);
    EXPECT_LT(doc->rtfBox->geometry().bottom(), doc->linBorder[2]->geometry().top());

    w.action("mnuViewStatusBar")->trigger();
    doc->Resize();
    EXPECT_TRUE(doc->linBorder[2]->isHidden()) << "no bar below: no bottom line";
    EXPECT_EQ(doc->rtfBox->geometry().bottom(), doc->height() - 1);

    doc->subWindow()->showNormal();
    doc->subWindow()->resize(400, 300);
    QCoreApplication::processEvents();
    doc->Resize();
    for (QFrame* line : doc->linBorder) EXPECT_TRUE(line->isHidden());
    EXPECT_EQ(doc->rtfBox->geometry().topLeft(), QPoint(0, 0));
}

TEST(Startup, OneUnsavedDocumentAsksOnlyItsOwnQuestion) {
    TestWorkspace ws;
    mdiMain& w = ws.start();
    for (const char* name : {"/tmp/a.txt", "/tmp/b.txt", "/tmp/c.txt"})
        ws.document(ws.newDocument())->setCaption(QString::fromLatin1(name));
    ws.document(2)->rtfBox->setText("changed");
    ws.prompts.answers.push_back(Answer::Cancel);
    EXPECT_FALSE(ws.exit());
    ASSERT_EQ(ws.prompts.calls.size(), 1);
    EXPECT_EQ(ws.prompts.calls[0].text, "Save changes to b.txt?");
    EXPECT_EQ(CountDocuments(ws.state()), 3) << "Cancel leaves every document open";
    EXPECT_FALSE(ws.state().blnBusy);
    EXPECT_TRUE(w.isVisible());

    ws.prompts.answers.push_back(Answer::No);
    EXPECT_TRUE(ws.exit());
    EXPECT_EQ(ws.prompts.calls.size(), 2);
}

TEST(Startup, AMaximisedExitKeepsTheNormalPlacement) {
    TestWorkspace ws;
    {
        mdiMain& w = ws.start();
        w.setGeometry(120, 90, 700, 500);
        QCoreApplication::processEvents();
        w.showMaximized();
        QCoreApplication::processEvents();
        ASSERT_TRUE(ws.exit());
    }
    const SettingsTable first = StoredSettings(ws);
    EXPECT_EQ(first[main_state], "2");
    mdiMain& again = ws.start();
    EXPECT_TRUE(again.isMaximized());
    again.showNormal();
    QCoreApplication::processEvents();
    ASSERT_TRUE(ws.exit());
    const SettingsTable second = StoredSettings(ws);
    for (SettingKey k : {main_top, main_left, main_width, main_height})
        EXPECT_EQ(second[k], first[k]) << "the normal-state numbers, not the maximised ones: " << k;
    EXPECT_EQ(second[main_state], "0");
}

TEST(Startup, AnIncompleteFileIsFilledOnExit) {
    TestWorkspace ws;
    ws.writeFile("inkwright.ini", "main_toolbar=False\r\nfind_text=two\r\nlines\r\n"
                                  "replace_text=\r\ncommon_attributes=\r\n");
    mdiMain& w = ws.start();
    EXPECT_FALSE(w.toolBar()->isVisible());
    ASSERT_TRUE(ws.exit());
    const SettingsTable t = StoredSettings(ws);
    EXPECT_FALSE(t.incomplete);
    EXPECT_EQ(t[find_text], "two\r\nlines");
    EXPECT_EQ(t[main_toolbar], "False");
    EXPECT_EQ(t[common_attributes], "True");
    EXPECT_EQ(t[date_top], "1200");
    EXPECT_EQ(t[multisave_state], "0");
    EXPECT_EQ(t[filters_top], "0");
    EXPECT_EQ(t[font_name], "Microsoft Sans Serif");
    EXPECT_EQ(t[main_dateformat], "1") << "the first-run value, taken at start";
}

TEST(Startup, AboutBoxShowsTheVersionAndCredits) {
    TestWorkspace ws;
    mdiMain& w = ws.start();
    QTest::keyClick(&w, Qt::Key_F1);
    ASSERT_EQ(ws.prompts.calls.size(), 1);
    EXPECT_EQ(ws.prompts.calls[0].title, "Inkwright v0.0.895");
    EXPECT_TRUE(ws.prompts.calls[0].text.startsWith(
        "A flexible editor for working with many text files at once.\n\n"));
    EXPECT_EQ(ws.prompts.calls[0].text.count('\n'), 3);
}

TEST(Startup, TheSelectionReportFollowsTheMouseAndTypingMarksTheDocumentUnsaved) {
    TestWorkspace ws;
    mdiMain& w = ws.start();
    w.resize(800, 600);
    frmFile* doc = ws.document(ws.newDocument());
    QCoreApplication::processEvents();
    doc->rtfBox->loadText("hello world, a line of text\r\nsecond");
    ws.state().udtDocuments[1].blnSaved = true;
    auto at = [&](long position) {
        const long x = doc->rtfBox->SendScintilla(QsciScintillaBase::SCI_POINTXFROMPOSITION, 0, position);
        const long y = doc->rtfBox->SendScintilla(QsciScintillaBase::SCI_POINTYFROMPOSITION, 0, position);
        return QPoint(int(x) + 1, int(y) + 3);
    };
    QWidget* view = doc->rtfBox->viewport();
    QTest::mousePress(view, Qt::LeftButton, {}, at(0));
    QTest::mouseMove(view, at(5));
    EXPECT_EQ(w.statusText(), "5 bytes selected") << "while the button is held";
    QTest::mouseRelease(view, Qt::LeftButton, {}, at(5));
    QTest::mouseClick(view, Qt::LeftButton, {}, at(31));
    EXPECT_EQ(w.statusText(), "0 bytes selected");

    QTest::keyClicks(doc->rtfBox, "x");
    EXPECT_FALSE(ws.state().udtDocuments[1].blnSaved);
    EXPECT_TRUE(w.action("mnuFileSave")->isEnabled());
    EXPECT_TRUE(w.action("mnuFileSaveAll")->isEnabled());
    EXPECT_TRUE(w.action("tbr:save")->isEnabled());
    EXPECT_TRUE(w.action("tbr:save all")->isEnabled());
}
