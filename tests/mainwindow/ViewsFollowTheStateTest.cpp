// The views that follow the documents, the focus and the clipboard on the real window: the find
// panel's buttons, the Edit and Save commands, the toolbar, the status panels and the caption,
// whichever road the first document arrives by or the last one leaves by.
#include "../dialogs/DialogHelpers.h"
#include "app/ByteSize.h"
#include "app/SettingsFile.h"
#include "dialogs/AllRecentFilesDialog.h"
#include "dialogs/AllWindowsDialog.h"
#include "dialogs/OpenManyDialog.h"
#include "editing/EditCommands.h"
#include "filecommands/FileCommands.h"
#include "find/FindPanel.h"
#include "mainwindow/SingleInstance.h"
#include "platform/PlainTextBox.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Writes a settings file the next start reads: the given keys, the others empty.
void WriteSettings(TestWorkspace& ws, std::initializer_list<std::pair<SettingKey, QString>> keys) {
    SettingsTable t;
    t.fillKeys();
    for (const auto& [key, value] : keys)
        t[key] = value;
    ws.writeFile("inkwright.ini", settingsFileText(t, QDateTime::currentDateTime()).toUtf8());
}

void Activate(MainWindow& w) {
    w.show();
    QApplication::setActiveWindow(&w);
    w.activateWindow();
    QCoreApplication::processEvents();
}

// "NPRATO" for the find panel's enabled buttons, "-" for disabled ones.
std::string Buttons(MainWindow& w) {
    std::string s;
    for (int i = 0; i < 6; ++i)
        s += w.findPanel()->button(i)->isEnabled() ? "NPRATO"[i] : '-';
    return s;
}

// What the views show with exactly one document, a saved file or an unsaved new one, open
// and active, the find panel shown with a find text.
void ExpectOneDocument(MainWindow& w, const char* road) {
    SCOPED_TRACE(road);
    Document* d = w.documents().active();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(Buttons(w), "NPRATO");
    EXPECT_EQ(w.editTarget(), d->box()) << "the Edit commands act on the document";
    EXPECT_EQ(w.windowTitle(), d->fileName() + " - Inkwright");
    EXPECT_TRUE(w.isSizePanelEnabled());
    EXPECT_EQ(w.sizePanelText(), sizePanelText(true, d->textBox()->length()));
    EXPECT_FALSE(w.encodingPanelText().isEmpty());
    EXPECT_TRUE(Enabled(w, "mnuFileClose"));
    EXPECT_EQ(Enabled(w, "mnuEditSelectAll"), !d->textBox()->isEmpty());
    EXPECT_FALSE(Enabled(w, "mnuEditCopy")) << "nothing is selected";
    EXPECT_EQ(Enabled(w, "tbr:copy"), Enabled(w, "mnuEditCopy"));
    EXPECT_EQ(Enabled(w, "mnuFileSave"), !d->isSaved());
    EXPECT_EQ(Enabled(w, "tbr:save"), Enabled(w, "mnuFileSave"));
}

// What they show once the last document has gone, the panel still shown.
void ExpectNoDocument(MainWindow& w, const char* road) {
    SCOPED_TRACE(road);
    EXPECT_EQ(w.documents().count(), 0);
    EXPECT_EQ(Buttons(w), "-----O");
    EXPECT_EQ(w.editTarget(), w.findPanel()->findBox()) << "the Find box takes the focus";
    EXPECT_EQ(w.windowTitle(), "Inkwright");
    EXPECT_EQ(w.sizePanelText(), sizePanelText(false, 0));
    EXPECT_FALSE(w.isSizePanelEnabled());
    EXPECT_TRUE(w.encodingPanelText().isEmpty());
    EXPECT_FALSE(Enabled(w, "mnuFileClose"));
    EXPECT_FALSE(Enabled(w, "mnuFileSave"));
    EXPECT_FALSE(Enabled(w, "tbr:save"));
    EXPECT_EQ(Enabled(w, "tbr:copy"), Enabled(w, "mnuEditCopy"));
}

struct Road {
    const char* name;
    // Brings the first document in; the workspace has a.txt ("abc"), the recent list names it
    // and the panel is shown.
    std::function<void(TestWorkspace&, MainWindow&)> open;
};

const Road kOpenRoads[] = {
    {"New", [](TestWorkspace&, MainWindow& w) { Click(w, "mnuFileNew"); }},
    {"Open",
     [](TestWorkspace& ws, MainWindow& w) {
         ws.prompts.fileLists.push_back({ws.path("a.txt")});
         Click(w, "mnuFileOpen");
     }},
    {"a second start's hand-over",
     [](TestWorkspace& ws, MainWindow& w) {
         SingleInstance::openInWindow(w, {ws.path("a.txt")});
         QCoreApplication::processEvents();
     }},
    {"Open Many",
     [](TestWorkspace& ws, MainWindow& w) {
         auto* dialog = (Click(w, "mnuFileOpenMany"), shownDialog<OpenManyDialog>(&w));
         ASSERT_NE(dialog, nullptr);
         Control<QComboBox>(dialog, "folderBox")->setEditText(ws.folder());
         Control<QLineEdit>(dialog, "patternsBox")->setText("a.txt");
         Control<QCheckBox>(dialog, "subfoldersBox")->setChecked(false);
         Control<QPushButton>(dialog, "searchButton")->click();
         ASSERT_TRUE(QTest::qWaitFor([&] { return !dialog->isSearching(); }, 10000));
         ASSERT_EQ(dialog->list()->count(), 1);
         dialog->list()->item(0)->setSelected(true);
         dialog->updateControls();
         Control<QPushButton>(dialog, "openButton")->click();
         Activate(w); // the desktop gives the window back its activation
     }},
    {"All Recent Files",
     [](TestWorkspace&, MainWindow& w) {
         // The File menu opens first, and with it the recent list.
         Q_EMIT w.commands().action("mnuFile")->menu()->aboutToShow();
         auto* dialog = (Click(w, "mnuFileRecentListAll"), shownDialog<AllRecentFilesDialog>(&w));
         ASSERT_NE(dialog, nullptr);
         dialog->list()->item(0)->setSelected(true);
         dialog->updateControls();
         dialog->button(AllRecentFilesDialog::Open)->click();
         Activate(w);
     }},
};

struct CloseRoad {
    const char* name;
    std::function<void(TestWorkspace&, MainWindow&)> close;
    bool windowStays = true;
};

const CloseRoad kCloseRoads[] = {
    {"Ctrl+W", [](TestWorkspace&, MainWindow& w) { Click(w, "mnuFileClose"); }},
    {"Close All", [](TestWorkspace&, MainWindow& w) { Click(w, "mnuFileCloseAll"); }},
    {"All Windows",
     [](TestWorkspace&, MainWindow& w) {
         auto* dialog = (Click(w, "mnuWindowListAll"), shownDialog<AllWindowsDialog>(&w));
         ASSERT_NE(dialog, nullptr);
         dialog->list()->selectAll();
         dialog->updateControls();
         dialog->button(AllWindowsDialog::Close)->click();
         QCoreApplication::processEvents();
         dialog->close();
         Activate(w);
     }},
    {"exit", [](TestWorkspace& ws, MainWindow&) { EXPECT_TRUE(ws.exit()); }, false},
};

} // namespace

// Every road a first document can take and every road the last can leave by leave the views
// showing the rules' state, with the find panel shown all along.
TEST(ViewsFollowTheState, FirstDocumentInAndLastOutByEveryRoad) {
    for (const Road& road : kOpenRoads) {
        for (const CloseRoad& out : kCloseRoads) {
            SCOPED_TRACE(std::string(road.name) + ", then " + out.name);
            TestWorkspace ws;
            const QString a = ws.writeFile("a.txt", "abc");
            WriteSettings(ws, {{recent_filelist, a + ";"}});
            MainWindow& w = ws.start();
            Activate(w);
            Click(w, "mnuEditFind");
            Type(w.findPanel()->findBox(), "b");
            ASSERT_EQ(Buttons(w), "-----O");
            road.open(ws, w);
            ASSERT_EQ(ws.documents().count(), 1);
            ExpectOneDocument(w, road.name);
            out.close(ws, w);
            if (out.windowStays)
                ExpectNoDocument(w, out.name);
            else
                EXPECT_FALSE(w.isVisible()) << "the window closed without a question";
        }
    }
}

// The command line and a restart with the panel shown: the panel was shown before the window
// and its document, and the document still gets the Edit commands.
TEST(ViewsFollowTheState, StartWithThePanelShownAndAFile) {
    for (const bool withFile : {true, false}) {
        SCOPED_TRACE(withFile ? "a file on the command line" : "New after the start");
        TestWorkspace ws;
        const QString a = ws.writeFile("a.txt", "abc\r\ndef\r\n");
        WriteSettings(ws, {{main_findreplace, "True"}, {find_text, "find!"}});
        MainWindow& w = ws.start(withFile ? QStringList{a} : QStringList{});
        Activate(w);
        ASSERT_TRUE(w.findPanel()->isShown());
        if (!withFile) {
            EXPECT_EQ(Buttons(w), "-----O");
            Click(w, "mnuFileNew");
            ws.active()->textBox()->setText("abc\r\ndef\r\n");
            ws.active()->textBox()->setSelStart(0);
        }
        ExpectOneDocument(w, "start");

        // Paste, Insert Date and Delete Line act on the document, not on the Find box.
        QApplication::clipboard()->setText("hello");
        QCoreApplication::processEvents();
        DocumentBox* box = ws.active()->box();
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        QCoreApplication::processEvents();
        EXPECT_EQ(box->text(), "helloabc\r\ndef\r\n");
        EXPECT_EQ(w.statusText(), "5 bytes pasted");
        QTest::keyClick(box, Qt::Key_Y, Qt::ControlModifier);
        QCoreApplication::processEvents();
        EXPECT_EQ(box->text(), "def\r\n");
        QTest::keyClick(box, Qt::Key_F5);
        QCoreApplication::processEvents();
        EXPECT_GT(box->text().size(), 5) << "the date went into the document";
        EXPECT_EQ(w.findPanel()->findBox()->text(), "find!");

        // Clicking into the find box and back into the document moves the target with it.
        QTest::mouseClick(w.findPanel()->findBox()->viewport(), Qt::LeftButton);
        QCoreApplication::processEvents();
        EXPECT_EQ(w.editTarget(), w.findPanel()->findBox());
        QTest::mouseClick(box->viewport(), Qt::LeftButton);
        QCoreApplication::processEvents();
        EXPECT_EQ(w.editTarget(), box);
    }
}

// The toolbar's Cut and Copy follow the selection of whatever the Edit target is, by keys and
// by clicks, in a document and in the find panel's boxes.
TEST(ViewsFollowTheState, CopyFollowsTheSelectionOfTheTarget) {
    TestWorkspace ws;
    const QString a = ws.writeFile("a.txt", "one two\r\n");
    MainWindow& w = ws.start({a});
    Activate(w);
    DocumentBox* box = ws.active()->box();
    box->setFocus();
    QCoreApplication::processEvents();
    const auto copy = [&] {
        EXPECT_EQ(Enabled(w, "tbr:copy"), Enabled(w, "mnuEditCopy"));
        EXPECT_EQ(Enabled(w, "tbr:cut"), Enabled(w, "mnuEditCut"));
        return Enabled(w, "tbr:copy");
    };
    EXPECT_FALSE(copy());
    QTest::keyClick(box, Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_TRUE(copy()) << "Shift+Right selected a character";
    QTest::keyClick(box, Qt::Key_Left);
    EXPECT_FALSE(copy()) << "Left dropped the selection";
    Click(w, "mnuEditSelectAll");
    EXPECT_TRUE(copy());
    QTest::mouseClick(box->viewport(), Qt::LeftButton);
    EXPECT_FALSE(copy()) << "a click dropped it";

    // The find box: its own selection counts while it has the focus.
    Click(w, "mnuEditFind");
    PlainTextBox* find = w.findPanel()->findBox();
    Type(find, "xyz");
    find->setSelStart(3);
    EXPECT_FALSE(copy());
    QTest::keyClick(find, Qt::Key_Left, Qt::ShiftModifier);
    EXPECT_TRUE(copy());
    QTest::keyClick(find, Qt::Key_End);
    EXPECT_FALSE(copy());
    // Undo in the document after the focus went back to it.
    QTest::mouseClick(box->viewport(), Qt::LeftButton);
    Type(ws.active()->textBox(), "q");
    EXPECT_TRUE(Enabled(w, "mnuEditUndo"));
    QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_FALSE(Enabled(w, "mnuEditUndo"));
    EXPECT_FALSE(copy());
}

// The panel's buttons after Close All leave it empty, and Apply To then does nothing.
TEST(ViewsFollowTheState, CloseAllLeavesThePanelWithNothingToApplyTo) {
    TestWorkspace ws;
    const QString a = ws.writeFile("a.txt", "abc");
    const QString b = ws.writeFile("b.txt", "abc");
    MainWindow& w = ws.start({a, b});
    Activate(w);
    Click(w, "mnuEditFind");
    Type(w.findPanel()->findBox(), "b");
    EXPECT_EQ(Buttons(w), "NPRATO");
    Click(w, "mnuFileCloseAll");
    EXPECT_EQ(Buttons(w), "-----O");
    w.findPanel()->runButton(FindPanel::ApplyTo);
    EXPECT_EQ(w.findPanel()->applyToList(), nullptr);
    EXPECT_EQ(QApplication::focusWidget(), w.findPanel()->findBox());
}

// The caret panel beside the encoding and line-break panels shows the active document's line
// and column: columns count characters, a tab reaches its next stop. It follows typing, caret
// moves and the change of document, and is empty with no document.
TEST(ViewsFollowTheState, TheCaretPanelShowsTheLineAndColumn) {
    TestWorkspace ws;
    const QString text = QStringLiteral("ab\n\tx\n\u00e9\u00e9z\n");
    MainWindow& w =
        ws.start({ws.writeFile("a.txt", text.toUtf8()), ws.writeFile("b.txt", "one\ntwo\nthree")});
    QStatusBar* bar = w.statusBar();
    auto* panel = bar->findChild<QLabel*>(QStringLiteral("caretPanel"));
    ASSERT_NE(panel, nullptr);
    const QWidget* encoding = bar->findChild<QWidget*>(QStringLiteral("encodingPanel"));
    ASSERT_NE(encoding, nullptr);
    EXPECT_LT(panel->x(), encoding->x()) << "before the encoding panel";

    Document* a = ws.document(1);
    a->activate();
    QCoreApplication::processEvents();
    const int tabWidth = int(a->box()->SendScintilla(QsciScintillaBase::SCI_GETTABWIDTH));
    const struct {
        int position; // in characters
        QString shown;
    } cases[] = {
        {0, "Ln 1, Col 1"},
        {2, "Ln 1, Col 3"},
        {3, "Ln 2, Col 1"},
        {4, QStringLiteral("Ln 2, Col %1").arg(tabWidth + 1)},
        {5, QStringLiteral("Ln 2, Col %1").arg(tabWidth + 2)},
        {8, "Ln 3, Col 3"}, // after two two-byte letters
        {int(text.size()), "Ln 4, Col 1"},
    };
    for (const auto& c : cases) {
        a->textBox()->setSelStart(c.position);
        QCoreApplication::processEvents();
        EXPECT_EQ(panel->text(), c.shown) << c.position;
    }
    a->textBox()->setSelStart(8);
    Type(a->box(), "xy");
    EXPECT_EQ(panel->text(), "Ln 3, Col 5") << "typing moves it";
    QTest::keyClick(a->box(), Qt::Key_Home);
    QCoreApplication::processEvents();
    EXPECT_EQ(panel->text(), "Ln 3, Col 1") << "a caret move moves it";

    Document* b = ws.document(2);
    b->activate();
    b->textBox()->setSelStart(8);
    QCoreApplication::processEvents();
    EXPECT_EQ(panel->text(), "Ln 3, Col 1") << "the active document's caret";
    EXPECT_EQ(w.caretPanelText(), panel->text());

    ws.prompts.answers.push_back(Answer::No);
    ASSERT_TRUE(Click(w, "mnuFileCloseAll"));
    EXPECT_EQ(panel->text(), "");
}
