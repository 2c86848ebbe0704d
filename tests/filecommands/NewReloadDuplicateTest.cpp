// File > New, Reload and Duplicate on real windows and files.
#include "filecommands/FileCommands.h"
#include "support/FileCommandsHelpers.h"

#include <QDir>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <gtest/gtest.h>

using Kind = ScriptedPrompts::Kind;

// Two counters part ways here. The number in the name runs on, so after (1) and (2) and a Close
// All the next document is (3), while the slot freed by closing is taken again and is back at 1.
TEST(NewDocument, UntitledNumbersAreNeverReused) {
    TestWorkspace ws;
    MainWindow& w = ws.start();
    ASSERT_TRUE(Click(w, "mnuFileNew"));
    EXPECT_EQ(w.statusText(), "New file created");
    EXPECT_EQ(Active(ws)->name(), "Untitled(1).txt");
    // A new document counts as saved until something is typed, so the Close All below is clicked
    // with no scripted answer.
    EXPECT_TRUE(ws.document(1)->isSaved());
    EXPECT_TRUE(Enabled(w, "mnuFileClose"));
    ASSERT_TRUE(Click(w, "mnuFileNew"));
    EXPECT_EQ(Active(ws)->name(), "Untitled(2).txt");
    ASSERT_TRUE(Click(w, "mnuFileCloseAll"));
    ASSERT_TRUE(Click(w, "mnuFileNew"));
    EXPECT_EQ(Active(ws)->name(), "Untitled(3).txt");
    EXPECT_EQ(ws.active()->slot(), 1);
    EXPECT_EQ(Active(ws)->box()->text(), "");
}

// Closing a file and then choosing New must carry nothing over from the old document: neither its
// text nor the file time it remembered.
TEST(NewDocument, AReusedWindowStartsEmpty) {
    TestWorkspace ws;
    const QString path = ws.writeFile("a.txt", "old text");
    MainWindow& w = ws.start({path});
    ASSERT_TRUE(Click(w, "mnuFileClose"));
    ASSERT_TRUE(Click(w, "mnuFileNew"));
    EXPECT_EQ(Active(ws)->box()->text(), "");
    // Saving it over an existing file is not a conflict with the closed document's time.
    Type(Active(ws)->box(), "fresh");
    // The file's time now differs from the one the closed document saw. If the new document had
    // inherited that time, Save would raise a question, and the check on questions would fail.
    TouchFile(path, 60);
    // An untitled document has no path, so Save asks for one. The reply has to be queued before
    // the click, because the prompt is answered while the click runs.
    ws.prompts.saveNames.push_back(path);
    ASSERT_TRUE(Click(w, "mnuFileSave"));
    EXPECT_EQ(ws.prompts.texts(Kind::Question), QStringList());
    EXPECT_EQ(Bytes(path), "fresh");
}

TEST(Reload, ReplacesTheTextWithTheFileOnDisk) {
    TestWorkspace ws;
    const QString path = ws.writeFile("page.html", "first");
    MainWindow& w = ws.start({path});
    ws.writeFile("page.html", "changed elsewhere");
    // Opening the file has already put it in the recent list. Emptying the list first means the
    // entry found below can only come from the reload.
    ws.state().settings.set(recent_filelist, QString());
    ASSERT_TRUE(Click(w, "mnuFileReload"));
    EXPECT_EQ(w.statusText(), "File reloaded");
    EXPECT_EQ(Active(ws)->box()->text(), "changed elsewhere");
    // "changed elsewhere" is 7 + 1 + 9 = 17 characters, against 5 for the old text, so the panel
    // must have been refreshed.
    EXPECT_EQ(w.sizePanelText(), "17 bytes");
    EXPECT_TRUE(ws.document(1)->isSaved());
    EXPECT_FALSE(ws.busy().isChangingText());
    EXPECT_LE(ws.document(1)->lastAction().secsTo(QDateTime::currentDateTime()), 1);
    EXPECT_EQ(ws.state().settings[recent_filelist], path + ";");
    // The selection went with the old text: the selection commands follow.
    QAction* selection = AddProbe(w, Availability::Selection);
    // The selection is set in code, and events are processed before the probe is read, so that it
    // is known to be enabled before the second reload. Otherwise finding it disabled afterwards
    // would prove nothing.
    Active(ws)->box()->setSelStart(0);
    Active(ws)->box()->setSelLength(3);
    QCoreApplication::processEvents();
    ASSERT_TRUE(selection->isEnabled());
    ASSERT_TRUE(Click(w, "mnuFileReload"));
    ASSERT_EQ(Active(ws)->box()->selLength(), 0);
    EXPECT_FALSE(selection->isEnabled());
    // A file that has become empty shows empty.
    ws.writeFile("page.html", "");
    ASSERT_TRUE(Click(w, "mnuFileReload"));
    EXPECT_EQ(Active(ws)->box()->text(), "");
    EXPECT_EQ(w.sizePanelText(), "0 bytes");
    // The document was not edited before any of the three reloads, so none of them had a reason to
    // ask.
    EXPECT_TRUE(ws.prompts.calls.empty());
}

// Typing at the start of "disk" gives "mine disk". Cancel leaves both the text and the file alone,
// No drops the edit and reads "disk" again, and Yes saves first, so that the reload reads "mine
// disk" back.
TEST(Reload, UnsavedChangesAreAskedAbout) {
    const struct {
        Answer answer;
        const char* text;
        const char* onDisk;
        const char* status;
    } cases[] = {
        {Answer::Cancel, "mine disk", "disk", "Cancelled reloading of file"},
        {Answer::No, "disk", "disk", "File reloaded"},
        {Answer::Yes, "mine disk", "mine disk", "File reloaded"},
    };
    // Each case gets its own workspace, so slot 1 is the document under test and the list of
    // questions holds just this case's prompt.
    for (const auto& c : cases) {
        TestWorkspace ws;
        const QString path = ws.writeFile("a.txt", "disk");
        MainWindow& w = ws.start({path});
        Type(Active(ws)->box(), "mine ");
        ws.prompts.answers.push_back(c.answer);
        ASSERT_TRUE(Click(w, "mnuFileReload"));
        EXPECT_EQ(ws.prompts.texts(Kind::Question), QStringList{"Save changes to a.txt?"});
        EXPECT_EQ(w.statusText(), c.status);
        EXPECT_EQ(Active(ws)->box()->text(), c.text);
        EXPECT_EQ(Bytes(path), c.onDisk);
        EXPECT_EQ(ws.document(1)->isSaved(), c.answer != Answer::Cancel);
    }
}

TEST(Reload, NothingToReloadFrom) {
    TestWorkspace ws;
    const QString path = ws.writeFile("gone.txt", "text");
    MainWindow& w = ws.start({path});
    // With the file gone, the reload must give up before it touches the text: the document keeps
    // what it had, and the status is the same as for a cancelled reload.
    QFile::remove(path);
    ASSERT_TRUE(Click(w, "mnuFileReload"));
    EXPECT_EQ(w.statusText(), "Cancelled reloading of file");
    EXPECT_EQ(Active(ws)->box()->text(), "text");

    // An untitled document answered Yes is named, saved, and then read back from its file.
    ASSERT_TRUE(Click(w, "mnuFileNew"));
    Type(Active(ws)->box(), "draft");
    // Two prompts follow each other within one click: the question about saving takes this answer,
    // then the name prompt takes the path queued next.
    ws.prompts.answers.push_back(Answer::Yes);
    ws.prompts.saveNames.push_back(ws.path("draft.txt"));
    ASSERT_TRUE(Click(w, "mnuFileReload"));
    EXPECT_EQ(w.statusText(), "File reloaded");
    EXPECT_EQ(Active(ws)->name(), ws.path("draft.txt"));
    EXPECT_EQ(Bytes(ws.path("draft.txt")), "draft");
    EXPECT_TRUE(ws.state().settings[recent_filelist].startsWith(ws.path("draft.txt") + ";"));

    // A never-saved untitled document has nothing to reload.
    ASSERT_TRUE(Click(w, "mnuFileNew"));
    ASSERT_TRUE(Click(w, "mnuFileReload"));
    EXPECT_EQ(w.statusText(), "Cancelled reloading of file");
}

// The number for a copy comes from the names of open documents as well as from files in the
// folder, since an unsaved copy exists only as a window.
TEST(Duplicate, CopiesAreNumberedPastOpenAndStoredCopies) {
    TestWorkspace ws;
    QDir(ws.folder()).mkdir("web");
    const QString index = ws.writeFile("web/index.html", "<p>hi</p>");
    const QString web = ws.path("web") + "/";
    MainWindow& w = ws.start({index});
    ASSERT_TRUE(Click(w, "mnuFileDuplicate"));
    EXPECT_EQ(w.statusText(), "File duplicated");
    EXPECT_EQ(Active(ws)->name(), web + "Copy of index.html");
    EXPECT_EQ(Active(ws)->box()->text(), "<p>hi</p>");
    EXPECT_EQ(w.windowTitle(), "Copy of index.html - Inkwright");
    EXPECT_FALSE(ws.document(2)->isSaved());
    EXPECT_TRUE(Enabled(w, "mnuFileSave"));
    EXPECT_EQ(w.sizePanelText(), "9 bytes");

    // Again from the original while the first copy is open.
    ws.document(1)->activate();
    ASSERT_EQ(ws.active()->slot(), 1);
    ASSERT_TRUE(Click(w, "mnuFileDuplicate"));
    EXPECT_EQ(Active(ws)->name(), web + "Copy (2) of index.html");
    // A copy of a copy.
    ASSERT_TRUE(Click(w, "mnuFileDuplicate"));
    // The active document is "Copy (2) of index.html". Its prefix is replaced by the next number,
    // not wrapped in another "Copy of".
    EXPECT_EQ(Active(ws)->name(), web + "Copy (3) of index.html");

    // Copies in the folder count with nothing open; the copy can be saved under its name.
    ws.writeFile("web/Copy (4) of index.html", "");
    // Three unsaved copies are open, and each needs a No when it is closed; the original is
    // unchanged and asks nothing.
    ws.prompts.answers.assign(3, Answer::No);
    ASSERT_TRUE(Click(w, "mnuFileCloseAll"));
    ASSERT_EQ(ws.documents().count(), 0);
    FileCommands::openFiles(w, QStringList{index});
    ASSERT_TRUE(Click(w, "mnuFileDuplicate"));
    // The plain copy and numbers 2 and 3 were never written to disk, so those names are free
    // again. The result is still 5: numbering goes on after the highest copy found and does not
    // fill gaps.
    EXPECT_EQ(Active(ws)->name(), web + "Copy (5) of index.html");
    // The copy has a name but has never been saved, so Save still prompts, offering that name as
    // the default.
    ws.prompts.saveNames.push_back(web + "Copy (5) of index.html");
    ASSERT_TRUE(Click(w, "mnuFileSave"));
    EXPECT_EQ(ws.prompts.calls.back().request.fileName, web + "Copy (5) of index.html");
    EXPECT_EQ(Bytes(web + "Copy (5) of index.html"), "<p>hi</p>");
}

TEST(Duplicate, UntitledAndEmptyDocuments) {
    TestWorkspace ws;
    MainWindow& w = ws.start();
    ASSERT_TRUE(Click(w, "mnuFileNew"));
    ASSERT_TRUE(Click(w, "mnuFileNew"));
    ASSERT_TRUE(Click(w, "mnuFileDuplicate"));
    EXPECT_EQ(Active(ws)->name(), "Copy of Untitled(2).txt");
    EXPECT_EQ(Active(ws)->box()->text(), "");
    // Unlike a document from New, a copy counts as unsaved from the start, even when it is empty.
    EXPECT_FALSE(ws.document(3)->isSaved());
    EXPECT_EQ(w.sizePanelText(), "0 bytes");
}

TEST(Duplicate, TheEditCommandsFollowTheCopy) {
    // The source's selection is not the copy's: the selection commands follow the new window.
    TestWorkspace ws;
    const QString path = ws.writeFile("a.txt", "abc");
    MainWindow& w = ws.start({path});
    QAction* selection = AddProbe(w, Availability::Selection);
    Active(ws)->box()->setSelStart(0);
    Active(ws)->box()->setSelLength(2);
    QCoreApplication::processEvents();
    // The probe must be on before the copy is made, so that finding it off afterwards shows a
    // change caused by Duplicate.
    ASSERT_TRUE(selection->isEnabled());
    ASSERT_TRUE(Click(w, "mnuFileDuplicate"));
    ASSERT_EQ(Active(ws)->box()->selLength(), 0);
    EXPECT_FALSE(selection->isEnabled());
    EXPECT_EQ(w.statusText(), "File duplicated");
}
