// Closing documents and the exit questions, with scripted answers.
#include "dialogs/AllWindowsDialog.h"
#include "filecommands/FileCommands.h"
#include "platform/OrdinaryUser.h"
#include "support/FileCommandsHelpers.h"
#include "support/FillingDisk.h"

#include <QListWidget>
#include <QMdiSubWindow>
#include <QPushButton>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

using Kind = ScriptedPrompts::Kind;

namespace {

// Files a.txt, b.txt, ... opened, and the listed ones (1-based) changed.
QStringList OpenFilesChanging(TestWorkspace& ws, int count, std::initializer_list<int> changed) {
    QStringList paths;
    for (int i = 0; i < count; ++i)
        paths << ws.writeFile(QString(QChar('a' + i)) + ".txt", QByteArray(1, char('a' + i)));
    FileCommands::openFiles(ws.window(), paths);
    for (int slot : changed) {
        ws.document(slot)->textBox()->setSelStart(0);
        ws.document(slot)->textBox()->setSelText("new ");
    }
    QCoreApplication::processEvents();
    return paths;
}

void ExpectEmptyState(TestWorkspace& ws) {
    MainWindow& w = ws.window();
    EXPECT_EQ(w.windowTitle(), "Inkwright");
    EXPECT_EQ(w.sizePanelText(), "(No file)");
    EXPECT_FALSE(w.isSizePanelEnabled());
    for (const char* name :
         {"mnuFileClose", "mnuFileCloseAll", "mnuFileSave", "mnuFileSaveAs", "mnuFileSaveAll",
          "mnuFileReload", "mnuFileDuplicate", "tbr:save", "tbr:save all"})
        EXPECT_FALSE(Enabled(w, name)) << name;
    EXPECT_TRUE(Enabled(w, "mnuFileNew"));
    EXPECT_TRUE(Enabled(w, "mnuFileOpen"));
}

} // namespace

TEST(CloseFiles, ClosingSavedDocumentsAsksNothing) {
    TestWorkspace ws;
    MainWindow& w = ws.start();
    OpenFilesChanging(ws, 2, {});
    ASSERT_TRUE(Click(w, "mnuFileClose"));
    EXPECT_EQ(w.statusText(), "File closed");
    EXPECT_EQ(ws.documents().count(), 1);
    EXPECT_EQ(w.windowTitle(), "a.txt - Inkwright");
    EXPECT_EQ(w.sizePanelText(), "1 byte");
    // The window's own close box.
    windowOf(Active(ws))->subWindow()->close();
    EXPECT_EQ(w.statusText(), "Closed file");
    ExpectEmptyState(ws);
    EXPECT_TRUE(ws.prompts.calls.empty());
}

TEST(CloseFiles, SaveQuestionOfAnUnsavedDocument) {
    const struct {
        Answer answer;
        bool closed;
        const char* onDisk;
    } cases[] = {
        {Answer::Cancel, false, "a"}, {Answer::No, true, "a"}, {Answer::Yes, true, "new a"}};
    for (const auto& c : cases) {
        TestWorkspace ws;
        MainWindow& w = ws.start();
        const QStringList paths = OpenFilesChanging(ws, 1, {1});
        ws.prompts.answers.push_back(c.answer);
        ASSERT_TRUE(Click(w, "mnuFileClose"));
        EXPECT_EQ(ws.prompts.texts(Kind::Question), QStringList{"Save changes to a.txt?"});
        // Cancel closed nothing, and the message says so.
        EXPECT_EQ(w.statusText(), c.closed ? "File closed" : "No files closed");
        EXPECT_EQ(ws.documents().count(), c.closed ? 0 : 1);
        EXPECT_EQ(Bytes(paths[0]), c.onDisk);
        if (c.closed) ExpectEmptyState(ws);
    }
}

TEST(CloseFiles, AYesWhoseSaveFailsKeepsTheDocumentOpen) {
    TestWorkspace ws;
    MainWindow& w = ws.start();
    const QStringList paths = OpenFilesChanging(ws, 1, {1});
    QFile::setPermissions(paths[0], QFile::ReadOwner | QFile::ReadOther);
    OpenFolderToEveryone(ws);
    ws.prompts.answers.push_back(Answer::Yes);
    {
        OrdinaryUser user;
        ASSERT_TRUE(Click(w, "mnuFileClose"));
    }
    EXPECT_EQ(ws.documents().count(), 1);
    EXPECT_EQ(Active(ws)->box()->text(), "new a");
    EXPECT_FALSE(ws.document(1)->isSaved());
    // A new document whose Save As is cancelled stays too.
    ASSERT_TRUE(Click(w, "mnuFileNew"));
    Type(Active(ws)->box(), "draft");
    ws.prompts.answers.push_back(Answer::Yes);
    ws.prompts.saveNames.push_back(std::nullopt);
    ASSERT_TRUE(Click(w, "mnuFileClose"));
    EXPECT_EQ(ws.documents().count(), 2);
    EXPECT_EQ(Active(ws)->box()->text(), "draft");
}

TEST(CloseFiles, CloseAllAsksForEachUnsavedDocumentInTurn) {
    { // Three saved documents: no question, all closed.
        TestWorkspace ws;
        MainWindow& w = ws.start();
        OpenFilesChanging(ws, 3, {});
        ASSERT_TRUE(Click(w, "mnuFileCloseAll"));
        EXPECT_EQ(w.statusText(), "All files closed");
        EXPECT_TRUE(ws.prompts.calls.empty());
        ExpectEmptyState(ws);
    }
    { // One unsaved document answered Cancel: nothing closes.
        TestWorkspace ws;
        MainWindow& w = ws.start();
        OpenFilesChanging(ws, 1, {1});
        ws.prompts.answers.push_back(Answer::Cancel);
        ASSERT_TRUE(Click(w, "mnuFileCloseAll"));
        EXPECT_EQ(w.statusText(), "No files closed");
        EXPECT_EQ(ws.documents().count(), 1);
    }
    { // Unsaved first and third: No, then Yes; all closed and only the third saved.
        TestWorkspace ws;
        MainWindow& w = ws.start();
        const QStringList paths = OpenFilesChanging(ws, 3, {1, 3});
        ws.prompts.answers.push_back(Answer::No);
        ws.prompts.answers.push_back(Answer::Yes);
        ASSERT_TRUE(Click(w, "mnuFileCloseAll"));
        EXPECT_EQ(ws.prompts.texts(Kind::Question),
                  (QStringList{"Save changes to a.txt?", "Save changes to c.txt?"}));
        EXPECT_EQ(w.statusText(), "All files closed");
        EXPECT_EQ(Bytes(paths[0]), "a");
        EXPECT_EQ(Bytes(paths[2]), "new c");
        ExpectEmptyState(ws);
    }
    { // Cancel at the second unsaved one stops there: the first two are closed.
        TestWorkspace ws;
        MainWindow& w = ws.start();
        OpenFilesChanging(ws, 4, {1, 3});
        ws.prompts.answers.push_back(Answer::No);
        ws.prompts.answers.push_back(Answer::Cancel);
        ASSERT_TRUE(Click(w, "mnuFileCloseAll"));
        EXPECT_EQ(w.statusText(), "2 files closed");
        EXPECT_EQ(ws.documents().count(), 2);
        EXPECT_EQ(w.windowTitle(), Active(ws)->name().section('/', -1) + " - Inkwright");
        EXPECT_TRUE(Enabled(w, "mnuFileSaveAll"));
        EXPECT_FALSE(ws.busy().isBusy());
    }
}

TEST(CloseFiles, ExitWithOneUnsavedDocumentAsksItsOwnQuestion) {
    TestWorkspace ws;
    MainWindow& w = ws.start();
    const QStringList paths = OpenFilesChanging(ws, 2, {2});
    ws.prompts.answers.push_back(Answer::Cancel);
    EXPECT_FALSE(ws.exit());
    EXPECT_EQ(ws.prompts.texts(Kind::Question), QStringList{"Save changes to b.txt?"});
    EXPECT_EQ(ws.documents().count(), 2);
    EXPECT_TRUE(w.isVisible());
    ws.prompts.answers.push_back(Answer::Yes);
    EXPECT_TRUE(ws.exit());
    EXPECT_EQ(Bytes(paths[1]), "new b");
}

TEST(CloseFiles, ExitWhoseSaveFailsStaysOpenWithTheReasonShown) {
    TestWorkspace ws;
    ws.fileSystem = std::make_unique<FillingDisk>(0);
    const QString path = ws.writeFile("page.html", "old");
    MainWindow& w = ws.start({path});
    Type(Active(ws)->box(), "new ");
    ws.prompts.answers.push_back(Answer::Yes);
    EXPECT_FALSE(ws.exit());
    EXPECT_TRUE(w.isVisible());
    EXPECT_FALSE(ws.document(1)->isSaved());
    EXPECT_EQ(w.statusText(),
              "0 of 1 files saved. Could not save '" + path + "': No space left on device");
    EXPECT_EQ(Bytes(path), "old");
}

namespace {

// Yes in the exit question hands over to All Windows, shown modally; act is what the user
// does in it.
void InAllWindows(TestWorkspace& ws, std::function<void(AllWindowsDialog&)> act) {
    ws.prompts.modals.push_back([act](QDialog& shown) {
        auto* dialog = qobject_cast<AllWindowsDialog*>(&shown);
        ASSERT_NE(dialog, nullptr) << shown.objectName().toStdString();
        EXPECT_TRUE(dialog->isVisible() && dialog->isModal());
        act(*dialog);
    });
}

} // namespace

TEST(CloseFiles, ExitWithThreeUnsavedDocumentsHandsOverToAllWindowsOnYes) {
    TestWorkspace ws;
    ws.start();
    const QStringList paths = OpenFilesChanging(ws, 2, {1, 2});
    ASSERT_TRUE(Click(ws.window(), "mnuFileNew"));
    Type(Active(ws)->box(), "draft");
    // Yes: All Windows, where the user saves the unsaved ones; the new one's Save As is
    // cancelled. The one left is alone then and asks its own question, whose Cancel keeps the
    // program running.
    ws.prompts.answers.push_back(Answer::Yes);
    ws.prompts.saveNames.push_back(std::nullopt);
    ws.prompts.answers.push_back(Answer::Cancel);
    InAllWindows(ws, [](AllWindowsDialog& dialog) {
        EXPECT_EQ(dialog.list()->count(), 3);
        dialog.button(AllWindowsDialog::SelectUnsaved)->click();
        EXPECT_EQ(dialog.list()->selectedItems().size(), 3);
        dialog.button(AllWindowsDialog::Save)->click();
        dialog.reject();
    });
    EXPECT_FALSE(ws.exit());
    EXPECT_EQ(ws.prompts.texts(Kind::Question),
              QStringList({"There are 3 unsaved files. Would you like to save them?",
                           "Save changes to Untitled(1).txt?"}));
    EXPECT_EQ(Bytes(paths[0]), "new a");
    EXPECT_EQ(Bytes(paths[1]), "new b");
    EXPECT_EQ(ws.documents().count(), 3);
    EXPECT_FALSE(ws.busy().isBusy());

    // The one left asks its own question again; Yes and a name save it and exit.
    ws.prompts.answers.push_back(Answer::Yes);
    ws.prompts.saveNames.push_back(ws.path("draft.txt"));
    EXPECT_TRUE(ws.exit());
    EXPECT_EQ(ws.prompts.texts(Kind::Question).last(), "Save changes to Untitled(1).txt?");
    EXPECT_EQ(Bytes(ws.path("draft.txt")), "draft");
    EXPECT_FALSE(ws.prompts.anyUnexpected());
}

TEST(CloseFiles, AllWindowsClosedWithChangesLeftAsksAgainBeforeAnythingIsLost) {
    TestWorkspace ws;
    ws.start();
    const QStringList paths = OpenFilesChanging(ws, 3, {1, 2, 3});
    // Yes, then All Windows closed after saving one: the question comes again for two.
    ws.prompts.answers.push_back(Answer::Yes);
    InAllWindows(ws, [](AllWindowsDialog& dialog) {
        dialog.list()->clearSelection();
        dialog.list()->item(0)->setSelected(true);
        dialog.button(AllWindowsDialog::Save)->click();
        dialog.reject();
    });
    ws.prompts.answers.push_back(Answer::Cancel);
    EXPECT_FALSE(ws.exit());
    EXPECT_EQ(ws.prompts.texts(Kind::Question),
              QStringList({"There are 3 unsaved files. Would you like to save them?",
                           "There are 2 unsaved files. Would you like to save them?"}));
    EXPECT_EQ(Bytes(paths[0]), "new a");
    EXPECT_EQ(Bytes(paths[1]), "b");
    EXPECT_EQ(ws.documents().count(), 3);

    // No discards them and exits.
    ws.prompts.answers.push_back(Answer::No);
    EXPECT_TRUE(ws.exit());
    EXPECT_EQ(Bytes(paths[1]), "b");
    EXPECT_EQ(Bytes(paths[2]), "c");
    EXPECT_FALSE(ws.prompts.anyUnexpected());
}

namespace {

// Exits with two unsaved documents, Yes to All Windows and then No to discard them.
void ExitThroughAllWindows(bool scripted) {
    TestWorkspace ws;
    ws.start();
    const QStringList paths = OpenFilesChanging(ws, 2, {1, 2});
    ws.prompts.answers = {Answer::Yes, Answer::No};
    if (scripted) ws.prompts.modals.push_back([](QDialog&) {});
    EXPECT_TRUE(ws.exit());
    EXPECT_EQ(ws.prompts.texts(Kind::Modal), QStringList{"allWindowsDialog"});
    EXPECT_EQ(Bytes(paths[0]), "a");
}

} // namespace

// All Windows with nobody scripted to use it, or left open by what was, fails the test by its
// name instead of waiting for a user; the exit goes on as if the user had closed it.
TEST(CloseFiles, AllWindowsThatNoOneClosesFailsTheTestInsteadOfWaiting) {
    EXPECT_NONFATAL_FAILURE(ExitThroughAllWindows(false), "allWindowsDialog");
    EXPECT_NONFATAL_FAILURE(ExitThroughAllWindows(true), "allWindowsDialog");
}
