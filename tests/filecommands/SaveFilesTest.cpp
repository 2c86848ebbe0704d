// Saving: Save, Save As, Save All, the conflict question and failed writes, on real files.
#include "filecommands/FileCommands.h"
#include "platform/OrdinaryUser.h"
#include "support/FileCommandsHelpers.h"
#include "support/FillingDisk.h"
#include "support/SmallDisk.h"

#include <QDir>
#include <QTest>
#include <gtest/gtest.h>

#include <sys/stat.h>

using Kind = ScriptedPrompts::Kind;

namespace {

// Opens the files and types text at the start of each.
void OpenAndEdit(TestWorkspace& ws, const QStringList& paths) {
    FileCommands::openFiles(ws.window(), paths);
    // Slots count from 1 in the order of the paths. The last file opened stays the active one, so
    // a plain Save after this helper writes the last path.
    for (int slot = 1; slot <= int(paths.size()); ++slot) {
        ws.document(slot)->textBox()->setSelStart(0);
        ws.document(slot)->textBox()->setSelText("new ");
    }
}

} // namespace

TEST(SaveFiles, SaveWritesTheTextBackExactly) {
    TestWorkspace ws;
    // The bytes mix CR LF, LF and CR with one byte that is not valid UTF-8, 5 + 4 + 6 + 11 = 26 in
    // all, so a save that evened out the breaks or changed the encoding would show. The blank
    // after \xe9 also ends the escape; an e right behind it would be read as one more hex digit.
    const QByteArray mixed("one\r\ntwo\nthree\rlatin \xe9 end", 26);
    const QString path = ws.writeFile("notes.txt", mixed);
    MainWindow& w = ws.start({path});
    EXPECT_FALSE(Enabled(w, "mnuFileSave"));
    Type(Active(ws)->box(), "+");
    EXPECT_TRUE(Enabled(w, "mnuFileSave"));
    EXPECT_TRUE(Enabled(w, "mnuFileSaveAll"));
    // With an entry already in the list, the check below shows that the saved path goes in front
    // of the older ones and does not replace them.
    ws.state().settings.set(recent_filelist, "/old.txt;");
    ASSERT_TRUE(Click(w, "mnuFileSave"));
    EXPECT_EQ(w.statusText(), "File saved.");
    EXPECT_EQ(Bytes(path), "+" + mixed); // same encoding, no line-end change, no final line end
    EXPECT_TRUE(ws.document(1)->isSaved());
    EXPECT_FALSE(Enabled(w, "mnuFileSave"));
    EXPECT_FALSE(Enabled(w, "mnuFileSaveAll"));
    EXPECT_EQ(ws.state().settings[recent_filelist], path + ";/old.txt;");
    EXPECT_TRUE(ws.prompts.calls.empty());
}

TEST(SaveFiles, SavingTheActiveDocumentLeavesSaveAllForTheOther) {
    TestWorkspace ws;
    const QString a = ws.writeFile("a.txt", "a");
    const QString b = ws.writeFile("b.txt", "b");
    MainWindow& w = ws.start();
    OpenAndEdit(ws, {a, b});
    // b was opened last and is active, so Save writes b alone. The edit in a is still open, which
    // keeps Save All enabled while Save is disabled.
    ASSERT_TRUE(Click(w, "mnuFileSave"));
    EXPECT_EQ(Bytes(b), "new b");
    EXPECT_EQ(Bytes(a), "a");
    EXPECT_FALSE(Enabled(w, "mnuFileSave"));
    EXPECT_TRUE(Enabled(w, "mnuFileSaveAll"));
    ASSERT_TRUE(Click(w, "mnuFileSaveAll"));
    // One document was left to write, so the status is the short text; a run over several ends
    // with a count, such as "All 75 files saved."
    EXPECT_EQ(w.statusText(), "File saved.");
    EXPECT_EQ(Bytes(a), "new a");
    EXPECT_FALSE(Enabled(w, "mnuFileSaveAll"));
}

TEST(SaveFiles, SaveAsOfANewDocument) {
    TestWorkspace ws;
    MainWindow& w = ws.start();
    ASSERT_TRUE(Click(w, "mnuFileNew"));
    Type(Active(ws)->box(), "hello");
    const QString target = ws.path("hello.txt");
    // The scripted dialog takes its replies from this list, so a reply has to be queued before the
    // click that opens the dialog.
    ws.prompts.saveNames.push_back(target);
    // A new document has no file behind it, so Save takes the way of Save As and opens the dialog.
    ASSERT_TRUE(Click(w, "mnuFileSave"));
    ASSERT_EQ(ws.prompts.calls.size(), 1u);
    const FileDialogRequest r = ws.prompts.calls[0].request;
    EXPECT_EQ(ws.prompts.calls[0].kind, Kind::SaveFile);
    EXPECT_EQ(r.title, "Save File As");
    EXPECT_EQ(r.fileName, "Untitled(1).txt");
    EXPECT_EQ(r.defaultSuffix, "txt");
    // The name "Untitled(1).txt" has no folder part, so the dialog gets none. Once the document is
    // saved, the next dialog starts in the folder of its file, as checked further down.
    EXPECT_EQ(r.folder, "");
    EXPECT_EQ(r.filterIndex, 4);
    EXPECT_EQ(r.filters.size(), 5);
    EXPECT_EQ(Bytes(target), "hello");
    // The document takes the full chosen path as its name, while the caption shows the file name
    // alone.
    EXPECT_EQ(Active(ws)->name(), target);
    EXPECT_EQ(w.windowTitle(), "hello.txt - Inkwright");
    EXPECT_EQ(w.statusText(), "File saved.");
    EXPECT_TRUE(ws.state().settings[recent_filelist].startsWith(target + ";"));
    EXPECT_FALSE(Enabled(w, "mnuFileSave"));

    // Save As to the same name keeps the caption; a cancelled dialog saves nothing.
    Type(Active(ws)->box(), "!");
    ws.prompts.saveNames.push_back(target);
    ASSERT_TRUE(Click(w, "mnuFileSaveAs"));
    EXPECT_EQ(Bytes(target), "hello!");
    EXPECT_EQ(ws.prompts.calls.back().request.folder, ws.folder());
    Type(Active(ws)->box(), "?");
    ws.prompts.saveNames.push_back(std::nullopt);
    ASSERT_TRUE(Click(w, "mnuFileSaveAs"));
    EXPECT_EQ(Bytes(target), "hello!");
    EXPECT_FALSE(ws.document(1)->isSaved());
    // A cancelled dialog must end the busy state as a finished save does, or the window would stay
    // busy after the command.
    EXPECT_FALSE(ws.busy().isBusy());
    EXPECT_FALSE(ws.prompts.anyUnexpected());
}

TEST(SaveFiles, ConflictQuestion) {
    const struct {
        const char* picture;
        int changedAfter; // seconds after the file was read
        Answer answer;
        bool asked;
        bool written;
        // For a single document No and Cancel end in the same status. They part only in a list,
        // where No goes on with the next document and Cancel ends the run.
        const char* status;
    } cases[] = {
        {"3 s is within the tolerance", 3, Answer::Yes, false, true, "File saved."},
        {"10 s later, Yes overwrites", 10, Answer::Yes, true, true, "File saved."},
        {"10 s later, No skips", 10, Answer::No, true, false, "No files saved."},
        {"10 s later, Cancel stops", 10, Answer::Cancel, true, false, "No files saved."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.picture);
        TestWorkspace ws;
        const QString path = ws.writeFile("page.html", "old");
        MainWindow& w = ws.start({path});
        Type(Active(ws)->box(), "x");
        // The time is moved after the document was opened, because the save compares the file's
        // time with that of the last read: 3 s lies within the 5 s tolerance, 10 s beyond it.
        TouchFile(path, c.changedAfter);
        // The answer is queued in the first row too, where it must stay unused; the count of calls
        // below proves that no question came.
        ws.prompts.answers.push_back(c.answer);
        ASSERT_TRUE(Click(w, "mnuFileSave"));
        EXPECT_EQ(ws.prompts.calls.size(), c.asked ? 1u : 0u);
        if (c.asked) {
            const QString q = ws.prompts.calls[0].text;
            EXPECT_TRUE(q.startsWith("Overwrite the conflicted file, page.html?\r\n\r\n"
                                     "Previous action: "))
                << q.toStdString();
            EXPECT_TRUE(q.contains("\r\nFile modified: ") && q.contains("\r\nCurrent action: "));
        }
        EXPECT_EQ(Bytes(path), c.written ? "xold" : "old");
        EXPECT_EQ(ws.document(1)->isSaved(), c.written);
        EXPECT_EQ(w.statusText(), c.status);
    }
}

TEST(SaveFiles, SaveAllStopsAtCancel) {
    TestWorkspace ws;
    const QString a = ws.writeFile("a.txt", "a");
    const QString b = ws.writeFile("b.txt", "b");
    const QString c = ws.writeFile("c.txt", "c");
    MainWindow& w = ws.start();
    OpenAndEdit(ws, {a, b, c});
    // a keeps its time and is saved without a question. b and c are put a minute ahead, past the
    // tolerance, so either would ask when its turn comes.
    TouchFile(b, 60);
    TouchFile(c, 60);
    ws.prompts.answers.push_back(Answer::Cancel);
    ASSERT_TRUE(Click(w, "mnuFileSaveAll"));
    // Two files are in conflict but only one question is asked: Cancel at b ends the run before c
    // is reached.
    EXPECT_EQ(ws.prompts.calls.size(), 1u);
    // a was written before the Cancel, so the run reports a save and not "No files saved."
    EXPECT_EQ(w.statusText(), "File saved.");
    EXPECT_EQ(Bytes(a), "new a");
    EXPECT_EQ(Bytes(b), "b");
    EXPECT_EQ(Bytes(c), "c");
    EXPECT_EQ(ws.documents().countUnsaved(), 2);

    // No for the second goes on with the third.
    ws.prompts.answers.push_back(Answer::No);
    ws.prompts.answers.push_back(Answer::Yes);
    ASSERT_TRUE(Click(w, "mnuFileSaveAll"));
    EXPECT_EQ(w.statusText(), "File saved.");
    EXPECT_EQ(Bytes(b), "b");
    EXPECT_EQ(Bytes(c), "new c");
}

TEST(SaveFiles, FailedWritesLeaveTheOldFileAndTheDocumentUnsaved) {
    TestWorkspace ws;
    const QString first = ws.writeFile("first.txt", "1");
    const QString locked = ws.writeFile("locked.txt", "old");
    const QString last = ws.writeFile("last.txt", "3");
    // Without a write bit the file refuses ordinary users, but root passes over permission bits,
    // which is why the click below runs inside the OrdinaryUser scope. The read bit for others
    // lets that user still read the file.
    QFile::setPermissions(locked, QFile::ReadOwner | QFile::ReadOther);
    OpenFolderToEveryone(ws);
    // In Qt's permission flags each hex digit is one class of user and 6 is read plus write, so
    // 0x6666 leaves first.txt writable for the other user. The refusal of locked.txt is then the
    // sole failure in the run.
    QFile::setPermissions(first, QFile::Permissions(0x6666));
    QFile::setPermissions(last, QFile::Permissions(0x6666));
    MainWindow& w = ws.start();
    OpenAndEdit(ws, {first, locked, last});
    {
        OrdinaryUser user;
        ASSERT_TRUE(Click(w, "mnuFileSaveAll"));
    }
    // The count covers what was written before the failure: first.txt succeeds, locked.txt fails
    // and last.txt is not tried, hence 1 of 3.
    EXPECT_EQ(w.statusText(),
              "1 of 3 files saved. Could not save '" + locked + "': Permission denied");
    EXPECT_EQ(Bytes(first), "new 1");
    EXPECT_EQ(Bytes(locked), "old");
    EXPECT_EQ(Bytes(last), "3"); // the run stops at the error
    EXPECT_FALSE(ws.document(2)->isSaved());
    EXPECT_FALSE(ws.document(3)->isSaved());
    EXPECT_FALSE(ws.busy().isBusy());

    // Save As onto a folder.
    ws.prompts.saveNames.push_back(ws.folder());
    // Calling saveDocumentAs directly shows its own result, false for a failed write. No list is
    // running here, so the status gives the reason without a count of files.
    EXPECT_FALSE(FileCommands::saveDocumentAs(w, *ws.document(2)));
    EXPECT_EQ(w.statusText(), "Could not save '" + ws.folder() + "': Is a directory");
    EXPECT_FALSE(ws.document(2)->isSaved());
}

TEST(SaveFiles, AFileGoneFromDiskIsSavedThroughSaveAs) {
    TestWorkspace ws;
    const QString path = ws.writeFile("gone.txt", "text");
    MainWindow& w = ws.start({path});
    Type(Active(ws)->box(), "more ");
    // With the file gone there is nothing left to be in conflict with, so Save asks for a name
    // instead. The dialog offers the old full path, and taking it creates the file anew.
    QFile::remove(path);
    ws.prompts.saveNames.push_back(path);
    ASSERT_TRUE(Click(w, "mnuFileSave"));
    ASSERT_EQ(ws.prompts.calls.size(), 1u);
    EXPECT_EQ(ws.prompts.calls[0].kind, Kind::SaveFile);
    EXPECT_EQ(ws.prompts.calls[0].request.fileName, path);
    EXPECT_EQ(Bytes(path), "more text");
    EXPECT_EQ(w.statusText(), "File saved.");
}

TEST(SaveFiles, SaveAsThatTheConflictQuestionDeclinesIsNotCounted) {
    TestWorkspace ws;
    const QString other = ws.writeFile("other.txt", "theirs");
    MainWindow& w = ws.start();
    const QString mine = ws.writeFile("mine.txt", "mine");
    FileCommands::openFiles(w, QStringList{mine});
    Type(Active(ws)->box(), "x");
    // Removing the file makes Save All turn to Save As for this document. The name it is given,
    // other.txt, belongs to an existing file with a later time, so the conflict question follows
    // the dialog; both replies are queued below.
    QFile::remove(mine);
    TouchFile(other, 60);
    ws.prompts.saveNames.push_back(other);
    ws.prompts.answers.push_back(Answer::No);
    ASSERT_TRUE(Click(w, "mnuFileSaveAll"));
    // Declining is no error, so the status is the plain one and not "0 of 1 files saved." with a
    // reason.
    EXPECT_EQ(w.statusText(), "No files saved.");
    EXPECT_EQ(Bytes(other), "theirs");
    // The chosen name is taken on only with a write that happened; after No the document still
    // belongs to mine.txt.
    EXPECT_EQ(Active(ws)->name(), mine);
}

TEST(SaveFiles, EachDocumentKeepsTheEncodingItWasReadIn) {
    TestWorkspace ws;
    const QString latin = ws.writeFile("latin.txt", "caf\xe9");   // not UTF-8: Windows-1252
    const QString utf8 = ws.writeFile("utf8.txt", "caf\xc3\xa9"); // UTF-8
    const QString grows = ws.writeFile("grows.txt", "caf\xe9");
    MainWindow& w = ws.start();
    OpenAndEdit(ws, {latin, utf8, grows});
    // The caret stands behind the "new " typed by OpenAndEdit, so this goes between it and "caf",
    // and the file is expected to begin "new 漢 caf".
    ws.document(3)->textBox()->setSelText("漢 ");
    ASSERT_TRUE(Click(w, "mnuFileSaveAll"));
    // The change of encoding is what the user needs to hear of.
    EXPECT_EQ(w.statusText(),
              "Saved as UTF-8: grows.txt has characters that Windows-1252 cannot hold");
    EXPECT_EQ(Bytes(latin), "new caf\xe9");
    EXPECT_EQ(Bytes(utf8), "new caf\xc3\xa9");
    // A character Windows-1252 lacks turns the file into UTF-8; nothing is lost.
    EXPECT_EQ(Bytes(grows), "new \xe6\xbc\xa2 caf\xc3\xa9");
    // The change outlasts the save: the document itself is UTF-8 from now on, while the one whose
    // text fits keeps Windows-1252.
    EXPECT_EQ(ws.document(3)->encoding(), TextEncoding::Utf8);
    EXPECT_EQ(ws.document(1)->encoding(), TextEncoding::Windows1252);
}

TEST(SaveFiles, ASaveAsThatFailsInsideASaveListKeepsItsReason) {
    // A folder now stands where the file was: Save turns into Save As, whose write fails. The
    // reason stays in the status bar, and the documents after it are not saved.
    TestWorkspace ws;
    const QString gone = ws.writeFile("gone.txt", "text");
    const QString after = ws.writeFile("after.txt", "after");
    MainWindow& w = ws.start();
    OpenAndEdit(ws, {gone, after});
    QFile::remove(gone);
    ASSERT_TRUE(QDir(ws.folder()).mkdir("gone.txt"));
    ws.prompts.saveNames.push_back(gone);
    ASSERT_TRUE(Click(w, "mnuFileSaveAll"));
    // The failure comes at the first of two documents, so nothing is counted as saved. The reason
    // found inside Save As has to reach this message; a plain "No files saved." would hide it.
    EXPECT_EQ(w.statusText(), "0 of 2 files saved. Could not save '" + gone + "': Is a directory");
    EXPECT_FALSE(ws.document(1)->isSaved());
    EXPECT_FALSE(ws.document(2)->isSaved());
    EXPECT_EQ(Bytes(after), "after");
    EXPECT_FALSE(ws.busy().isBusy());
    EXPECT_FALSE(ws.prompts.anyUnexpected());

    // A cancelled Save As is no error: the list goes on.
    ws.prompts.saveNames.push_back(std::nullopt);
    ASSERT_TRUE(Click(w, "mnuFileSaveAll"));
    EXPECT_EQ(w.statusText(), "File saved.");
    EXPECT_EQ(Bytes(after), "new after");
}

TEST(SaveFiles, ANameWithoutAFolderIsNeverAFileInTheCurrentFolder) {
    // New and Duplicate names have no folder; a file of that name where the program was started
    // is someone else's, and is neither written over nor read back.
    TestWorkspace ws;
    const QString untitled = ws.writeFile("Untitled(1).txt", "keep");
    const QString copy = ws.writeFile("Copy of Untitled(1).txt", "keep too");
    MainWindow& w = ws.start();
    struct InFolder {
        // The member initializer reads the old folder before the constructor body changes it. The
        // destructor puts it back even when a failed ASSERT leaves the test early, and since
        // inFolder is declared after ws it is destroyed first, so the process is out of the folder
        // before ws goes.
        const QString before = QDir::currentPath();
        explicit InFolder(const QString& folder) { QDir::setCurrent(folder); }
        ~InFolder() { QDir::setCurrent(before); }
    } inFolder(ws.folder());
    ASSERT_TRUE(Click(w, "mnuFileNew"));
    Type(Active(ws)->box(), "mine");
    ws.prompts.saveNames.push_back(std::nullopt);
    ASSERT_TRUE(Click(w, "mnuFileSave"));
    // The dialog comes up although a file called Untitled(1).txt lies in the current folder: the
    // bare name is not taken as a path to it.
    EXPECT_EQ(ws.prompts.texts(Kind::SaveFile).size(), 1);
    EXPECT_EQ(w.statusText(), "No files saved.");

    ASSERT_TRUE(Click(w, "mnuFileDuplicate"));
    ASSERT_EQ(Active(ws)->name(), "Copy of Untitled(1).txt");
    // The copy has unsaved text, so Reload first asks whether to save it. No lets the command go
    // on, and it still has no file to read.
    ws.prompts.answers.push_back(Answer::No);
    ASSERT_TRUE(Click(w, "mnuFileReload"));
    EXPECT_EQ(w.statusText(), "Cancelled reloading of file");
    // "mine" and not "keep too": the file of the same name in the current folder was not read into
    // the document.
    EXPECT_EQ(Active(ws)->box()->text(), "mine");
    EXPECT_FALSE(ws.document(2)->isSaved());
    ws.prompts.saveNames.push_back(std::nullopt);
    ASSERT_TRUE(Click(w, "mnuFileSave"));
    // Two dialogs in the whole test, one for each document, so the second Save did not take the
    // bare name for a file either.
    EXPECT_EQ(ws.prompts.texts(Kind::SaveFile).size(), 2);
    EXPECT_EQ(Bytes(untitled), "keep");
    EXPECT_EQ(Bytes(copy), "keep too");
    // The one question is that of Reload. A conflict question in this list would mean that a Save
    // had looked at a file in the current folder.
    EXPECT_EQ(ws.prompts.texts(Kind::Question),
              QStringList{"Save changes to Copy of Untitled(1).txt?"});
    EXPECT_FALSE(ws.prompts.anyUnexpected());
}

namespace {

// Types a line into the file, saves it on a disk with no room for it, then closes it.
void SaveOnAFullDisk(TestWorkspace& ws, const QString& path) {
    // Read before the document is opened, these bytes show later that no part of the failed write
    // reached the file.
    const QByteArray old = Bytes(path);
    MainWindow& w = ws.start({path});
    Type(Active(ws)->box(), "a line that does not fit");
    // A failed ASSERT returns from this helper only, not from the test that called it, so both
    // tests make it their last step.
    ASSERT_TRUE(Click(w, "mnuFileSave"));
    EXPECT_EQ(w.statusText(),
              "0 of 1 files saved. Could not save '" + path + "': No space left on device");
    EXPECT_EQ(Bytes(path), old);
    EXPECT_FALSE(ws.document(1)->isSaved());
    // Save has to stay enabled so that the user can try again once there is room.
    EXPECT_TRUE(Enabled(w, "mnuFileSave"));
    // Closing asks, so the new text is not lost either.
    ws.prompts.answers.push_back(Answer::Cancel);
    ASSERT_TRUE(Click(w, "mnuFileClose"));
    // The file name is fixed in this text, so callers must pass a file called page.html, freshly
    // written and not yet open.
    EXPECT_EQ(ws.prompts.texts(Kind::Question), QStringList{"Save changes to page.html?"});
    EXPECT_EQ(ws.documents().count(), 1);
    EXPECT_FALSE(ws.prompts.anyUnexpected());
}

} // namespace

TEST(SaveFiles, AFullDiskKeepsTheOldFileAndTheDocumentUnsaved) {
    TestWorkspace ws;
    SmallDisk disk(ws.path("disk"));
    if (!disk.isMounted()) GTEST_SKIP() << "mounting a tmpfs needs root";
    QFile page(disk.path("page.html"));
    ASSERT_TRUE(page.open(QIODevice::WriteOnly));
    page.write(QByteArray("<p>old</p>\r\n").repeated(100));
    page.close();
    // The page has to be on the disk before the rest is filled, or there would be no room for the
    // old contents that the test wants kept.
    disk.fill();
    SaveOnAFullDisk(ws, disk.path("page.html"));
}

TEST(SaveFiles, AWriteThatRunsOutOfRoomKeepsTheOldFile) {
    TestWorkspace ws;
    // Here the file system object plays the full disk, so the case also runs where nothing can be
    // mounted. It is set before the helper starts the window.
    ws.fileSystem = std::make_unique<FillingDisk>();
    SaveOnAFullDisk(ws, ws.writeFile("page.html", QByteArray("<p>old</p>\r\n").repeated(100)));
}

TEST(SaveFiles, AFileReplacedUnderItsNameIsAConflict) {
    const struct {
        const char* picture;
        bool link; // a link to a private file, or another file renamed over it
        Answer answer;
    } cases[] = {
        {"a link to a private file, No", true, Answer::No},
        {"a link to a private file, Cancel", true, Answer::Cancel},
        {"an older file renamed over it, No", false, Answer::No},
        {"an older file renamed over it, Yes", false, Answer::Yes},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.picture);
        TestWorkspace ws;
        const QString path = ws.writeFile("page.html", "old");
        const QString other = ws.writeFile(c.link ? "private.txt" : "other.html", "old");
        // A time a minute before the read is no conflict, and the contents are "old" in both
        // files. Neither time nor bytes can tell the two apart, so the question has to come from
        // the file at the name being another one.
        TouchFile(other, -60); // older than the document's last read
        MainWindow& w = ws.start({path});
        Type(Active(ws)->box(), "x");
        // The name must be free first, because QFile::link and QFile::rename both fail when the
        // new name exists.
        ASSERT_TRUE(QFile::remove(path));
        if (c.link)
            ASSERT_TRUE(QFile::link(other, path));
        else
            ASSERT_TRUE(QFile::rename(other, path));
        ws.prompts.answers.push_back(c.answer);
        ASSERT_TRUE(Click(w, "mnuFileSave"));
        ASSERT_EQ(ws.prompts.texts(Kind::Question).size(), 1);
        EXPECT_TRUE(ws.prompts.texts(Kind::Question)[0].startsWith(
            "Overwrite the conflicted file, page.html?\r\n\r\n"
            "page.html was replaced by another file.\r\nPrevious action: "))
            << ws.prompts.texts(Kind::Question)[0].toStdString();
        const bool written = c.answer == Answer::Yes;
        EXPECT_EQ(Bytes(path), written ? "xold" : "old");
        EXPECT_EQ(ws.document(1)->isSaved(), written);
        EXPECT_EQ(w.statusText(), written ? "File saved." : "No files saved.");
        if (c.link) {
            // After No or Cancel the link itself must still be there, pointing where it did; Bytes
            // above has read through it and shows that its target is unchanged.
            EXPECT_EQ(QFileInfo(path).symLinkTarget(), other);
        }

        // What was written is what the next save compares with: no question after a Yes.
        Type(Active(ws)->box(), "y");
        // This answer is used only in the rows that declined before. After a Yes it stays in the
        // queue.
        ws.prompts.answers.push_back(Answer::Yes);
        ASSERT_TRUE(Click(w, "mnuFileSave"));
        // After No or Cancel the file at the name is still not the one the document knows, so the
        // second save asks again: 2 questions. After Yes the document knows the file it wrote, and
        // the count stays at 1.
        EXPECT_EQ(ws.prompts.texts(Kind::Question).size(), written ? 1 : 2);
        EXPECT_EQ(Bytes(path), "xyold");
    }
}

TEST(SaveFiles, OtherContentsAreAConflictWhateverTheTime) {
    const struct {
        const char* picture;
        // In none of the rows does the time give a conflict: -3600 s is earlier and 2 s is within
        // the tolerance. "new" is also as long as "old", so the size tells nothing and the bytes
        // themselves must be compared.
        QByteArray theirs;
        int changedAfter; // seconds after the file was read
        bool asked;
    } cases[] = {
        {"an older copy put over it", "their text", -3600, true},
        {"the same size, within the tolerance", "new", 2, true},
        {"the same bytes written again, within the tolerance", "old", 2, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.picture);
        TestWorkspace ws;
        const QString path = ws.writeFile("page.html", "old");
        MainWindow& w = ws.start({path});
        Type(Active(ws)->box(), "x");
        ws.writeFile("page.html", c.theirs); // the same file, other bytes
        // Writing gives the file a new time, so the wanted time must be set after writeFile and
        // not before it.
        TouchFile(path, c.changedAfter);
        ws.prompts.answers.push_back(Answer::No);
        ASSERT_TRUE(Click(w, "mnuFileSave"));
        ASSERT_EQ(ws.prompts.texts(Kind::Question).size(), c.asked ? 1 : 0);
        if (c.asked) {
            // The times follow the first line directly, without the sentence about another file,
            // because this is still the same file with other bytes.
            EXPECT_TRUE(ws.prompts.texts(Kind::Question)[0].startsWith(
                "Overwrite the conflicted file, page.html?\r\n\r\nPrevious action: "));
            EXPECT_EQ(Bytes(path), c.theirs);
        } else {
            EXPECT_EQ(Bytes(path), "xold");
        }
    }
}

TEST(SaveFiles, RunningOutOfMemoryFailsTheSaveAndKeepsEverything) {
    // Only the writing is overridden. The document is opened with the base class's own operations,
    // so the failure strikes at the save and not earlier.
    struct NoMemory : FileSystem {
        Result<FileIdentity> writeBytes(const QString&, const ByteSource&,
                                        const std::optional<QString>&) const override {
            // The exception must not leave the command: the save has to turn it into an ordinary
            // failure, whose reason is the system's text for a lack of memory.
            throw std::bad_alloc();
        }
    };
    TestWorkspace ws;
    ws.fileSystem = std::make_unique<NoMemory>();
    const QString path = ws.writeFile("page.html", "old");
    MainWindow& w = ws.start({path});
    Type(Active(ws)->box(), "x");
    ASSERT_TRUE(Click(w, "mnuFileSave"));
    EXPECT_EQ(w.statusText(),
              "0 of 1 files saved. Could not save '" + path + "': Cannot allocate memory");
    EXPECT_EQ(Bytes(path), "old");
    EXPECT_FALSE(ws.document(1)->isSaved());
    // The typed text exists nowhere but in the box after the failed save, so it has to come
    // through unchanged.
    EXPECT_EQ(ws.document(1)->textBox()->text(), "xold");
}

TEST(SaveFiles, YesToAReplacedFileReplacesTheNameNeverWhatALinkThereNames) {
    const struct {
        const char* picture;
        bool whileAsked; // the link is put there while the question is on screen
    } cases[] = {
        {"a link put at the name before the save", false},
        {"a link put at the name while the question is asked", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.picture);
        TestWorkspace ws;
        QDir(ws.folder()).mkdir("private");
        const QString victim = ws.writeFile("private/victim", "secret");
        const QString path = ws.writeFile("notes.txt", "old");
        MainWindow& w = ws.start({path});
        Type(Active(ws)->box(), "X");
        // Swaps the file for a link to the private one, as another program might. The file is
        // removed first because a link cannot be made over an existing name. A failed ASSERT in
        // here ends the lambda only, and the checks after the save then fail too.
        const auto plant = [&] {
            ASSERT_TRUE(QFile::remove(path));
            ASSERT_TRUE(QFile::link(victim, path));
        };
        if (c.whileAsked) {
            TouchFile(path, 60); // changed by someone else: the question comes
            // The link now appears after the save has found its conflict and before it writes, so
            // what was seen at the name before the question no longer holds when the answer comes.
            ws.prompts.whileAsking = plant;
        } else {
            plant();
        }
        ws.prompts.answers.push_back(Answer::Yes);
        ASSERT_TRUE(Click(w, "mnuFileSave"));
        // One question in both rows: a link that turns up during the question does not bring a
        // second one.
        ASSERT_EQ(ws.prompts.texts(Kind::Question).size(), 1);
        // Yes allows the name to be replaced, not the link to be followed. A write through the
        // link would put "Xold" into the private file and leave the link standing; instead the
        // link gives way to a regular file.
        EXPECT_EQ(Bytes(victim), "secret");
        EXPECT_FALSE(QFileInfo(path).isSymLink());
        EXPECT_EQ(Bytes(path), "Xold");
        EXPECT_EQ(w.statusText(), "File saved.");
        EXPECT_TRUE(ws.document(1)->isSaved());
    }
}

TEST(SaveFiles, SaveAsOntoAPipeOrADeviceWritesNothingAndSaysSo) {
    TestWorkspace ws;
    const QString pipe = ws.path("pipe");
    // Nothing reads from this pipe, so an ordinary blocking open for writing would wait forever.
    // The save has to look at the kind of file before it opens the target that way.
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0666), 0);
    const QString path = ws.writeFile("notes.txt", "old");
    MainWindow& w = ws.start({path});
    for (const QString& target : {pipe, QStringLiteral("/dev/null")}) {
        SCOPED_TRACE(target.toStdString());
        Type(Active(ws)->box(), "X");
        ws.prompts.saveNames.push_back(target);
        ASSERT_TRUE(Click(w, "mnuFileSaveAs"));
        // The message gives the full target first and then only its file name in the reason, so
        // the device reads "null is not a regular file".
        EXPECT_EQ(w.statusText(), "Could not save '" + target + "': " +
                                      QFileInfo(target).fileName() + " is not a regular file");
        EXPECT_FALSE(ws.document(1)->isSaved());
        // A refused target does not become the document's name, so a later Save still goes to
        // notes.txt.
        EXPECT_EQ(ws.document(1)->name(), path);
    }
    EXPECT_EQ(Bytes(path), "old");
}

// Save All writes every file first and puts them in place together: more files than are
// written at once all land, each with its own bytes.
TEST(SaveFiles, SaveAllOfManyDocumentsWritesEachOne) {
    TestWorkspace ws;
    QStringList paths;
    // Each file holds its own number, so bytes that land under another document's name are
    // noticed: page7.html must end up as "new 7".
    for (int k = 0; k < 75; ++k)
        paths << ws.writeFile(QStringLiteral("page%1.html").arg(k), QByteArray::number(k));
    MainWindow& w = ws.start();
    OpenAndEdit(ws, paths);
    ASSERT_TRUE(Click(w, "mnuFileSaveAll"));
    EXPECT_EQ(w.statusText(), "All 75 files saved.");
    for (int k = 0; k < 75; ++k) {
        EXPECT_EQ(Bytes(paths[k]), "new " + QByteArray::number(k)) << k;
        EXPECT_TRUE(ws.document(k + 1)->isSaved()) << k;
    }
    // Hidden files are listed as well, so a working file left behind with "page" in its name would
    // raise the count above 75.
    EXPECT_EQ(QDir(ws.folder()).entryList(QDir::Files | QDir::Hidden).filter("page").size(), 75)
        << "no new file left beside the old ones";
}

// A file that cannot be put in its place once its bytes are written stops the list there, as
// a failed write does: those before it are saved, it and those after it keep their old files.
TEST(SaveFiles, APutInPlaceThatFailsStopsTheSaveAllThere) {
    struct FolderAtTheName : FileSystem {
        QString turned;
        Result<std::unique_ptr<PendingWrite>>
        beginWrite(const QString& path, const ByteSource& bytes,
                   const std::optional<QString>& followedLink) const override {
            // The base class goes first, so the new bytes are already written when the folder
            // takes the name. What fails is the later step that puts them in place.
            Result<std::unique_ptr<PendingWrite>> begun =
                FileSystem::beginWrite(path, bytes, followedLink);
            // Another program puts a folder at the name while the bytes are on their way.
            if (path == turned) {
                QFile::remove(path);
                // mkpath makes both levels at once, so the folder at the name is not empty and
                // could not be taken away by a plain removal.
                QDir().mkpath(path + "/inside");
            }
            return begun;
        }
    };
    TestWorkspace ws;
    const QString first = ws.writeFile("first.txt", "1");
    const QString turned = ws.writeFile("turned.txt", "2");
    const QString last = ws.writeFile("last.txt", "3");
    auto fs = std::make_unique<FolderAtTheName>();
    // The path is set before ownership passes to ws, since fs is null after the move. The object
    // must be in place before the window is started and the files are opened.
    fs->turned = turned;
    ws.fileSystem = std::move(fs);
    MainWindow& w = ws.start();
    OpenAndEdit(ws, {first, turned, last});
    ASSERT_TRUE(Click(w, "mnuFileSaveAll"));
    EXPECT_EQ(w.statusText(),
              "1 of 3 files saved. Could not save '" + turned + "': Is a directory");
    EXPECT_EQ(Bytes(first), "new 1");
    EXPECT_EQ(Bytes(last), "3") << "the list stops where the failure is";
    EXPECT_TRUE(ws.document(1)->isSaved());
    EXPECT_FALSE(ws.document(2)->isSaved());
    EXPECT_FALSE(ws.document(3)->isSaved());
    // The two are first.txt and last.txt: turned.txt is a folder by now and QDir::Files leaves it
    // out. The new bytes written for turned.txt and last.txt must therefore have been cleared
    // away.
    EXPECT_EQ(QDir(ws.folder()).entryList(QDir::Files | QDir::Hidden).filter(".txt").size(), 2)
        << "no new file left beside the old ones";
}

namespace {

// The order ties encodings to documents: slot n gets the entry at n - 1. A further entry would
// also change the "All 6 files saved." expected below.
constexpr TextEncoding kEveryEncoding[] = {TextEncoding::Utf8,        TextEncoding::Utf8Bom,
                                           TextEncoding::Utf16Le,     TextEncoding::Utf16Be,
                                           TextEncoding::Windows1252, TextEncoding::Iso8859_15};

// Several pieces of text of characters of every length with CR LF breaks.
QByteArray LargeText() {
    QByteArray bytes;
    for (int line = 0; bytes.size() < 300 * 1024; ++line)
        bytes += "caf\xC3\xA9 \xE2\x82\xAC" + QByteArray::number(line) + " \xC3\xBF\r\n";
    return bytes;
}

// Opens a file of the large text for each encoding, the document in that encoding, and types
// into the middle of each.
QStringList OpenInEveryEncoding(TestWorkspace& ws) {
    QStringList paths;
    for (const TextEncoding encoding : kEveryEncoding)
        paths << ws.writeFile(QStringLiteral("page%1.txt").arg(int(encoding)), LargeText());
    FileCommands::openFiles(ws.window(), paths);
    for (int slot = 1; slot <= int(paths.size()); ++slot) {
        Document& document = *ws.document(slot);
        // The files on disk are all UTF-8. Setting the encoding after the open is what makes the
        // save convert the text.
        document.setEncoding(kEveryEncoding[slot - 1]);
        TextBox* box = document.textBox();
        box->setSelStart(box->length() / 2);
        box->setSelText(QString::fromUtf8("\u00E9\r\n"));
    }
    return paths;
}

} // namespace

// Every encoding is written as it is converted, a piece at a time, in a Save and in a Save All:
// the bytes are those of the whole text encoded at once.
TEST(SaveFiles, ALargeDocumentInEveryEncodingIsSavedByteForByte) {
    TestWorkspace ws;
    MainWindow& w = ws.start();
    const QStringList paths = OpenInEveryEncoding(ws);
    ASSERT_TRUE(Click(w, "mnuFileSaveAll"));
    EXPECT_EQ(w.statusText(), "All 6 files saved.");
    for (int slot = 1; slot <= int(paths.size()); ++slot) {
        const Document& document = *ws.document(slot);
        SCOPED_TRACE(encodingName(document.encoding()).toStdString() + ", Save All");
        // The encoding must not have changed. é, € and ÿ exist in Windows-1252 and in ISO 8859-15,
        // so no document has a reason to turn into UTF-8.
        EXPECT_EQ(document.encoding(), kEveryEncoding[slot - 1]);
        EXPECT_EQ(Bytes(paths[slot - 1]),
                  encodeText(document.textBox()->text(), document.encoding()).bytes);
        EXPECT_TRUE(document.isSaved());
    }
    for (int slot = 1; slot <= int(paths.size()); ++slot) {
        Document& document = *ws.document(slot);
        SCOPED_TRACE(encodingName(document.encoding()).toStdString() + ", Save");
        // Save writes the active document alone, so each one is activated and edited in turn. The
        // edit is needed because Save All has just left them all saved.
        document.activate();
        document.textBox()->setSelStart(0);
        document.textBox()->setSelText(QString::fromUtf8("\u20AC "));
        ASSERT_TRUE(Click(w, "mnuFileSave"));
        EXPECT_EQ(w.statusText(), "File saved.");
        EXPECT_EQ(Bytes(paths[slot - 1]),
                  encodeText(document.textBox()->text(), document.encoding()).bytes);
        EXPECT_TRUE(document.isSaved());
    }
}

// The check for a character the encoding lacks comes before a byte is written, even where the
// character is far into the text: the file is all UTF-8 and the user is told.
TEST(SaveFiles, ACharacterFarIntoALargeTextThatTheEncodingLacksSavesItAllAsUtf8) {
    for (const char* command : {"mnuFileSave", "mnuFileSaveAll"}) {
        SCOPED_TRACE(command);
        TestWorkspace ws;
        const QString path = ws.writeFile("latin.txt", LargeText());
        const QString other = ws.writeFile("other.txt", "other");
        MainWindow& w = ws.start();
        // latin.txt goes second, so under Save All another document is written before it, while
        // under Save it is the only one written.
        OpenAndEdit(ws, {other, path});
        Document& document = *ws.document(2);
        document.setEncoding(TextEncoding::Windows1252);
        TextBox* box = document.textBox();
        // The arrow goes in just before the end, behind some 300 KB that Windows-1252 can hold. A
        // check made piece by piece during the write would find it only after most of the file had
        // gone out in the old encoding.
        box->setSelStart(box->length() - 3);
        box->setSelText(QString::fromUtf8("\u2192"));
        document.activate();
        ASSERT_TRUE(Click(w, command));
        // The text is the same for both commands. Under Save All two files are written, yet the
        // notice about the encoding takes the place of the count.
        EXPECT_EQ(w.statusText(),
                  "Saved as UTF-8: latin.txt has characters that Windows-1252 cannot hold");
        EXPECT_EQ(Bytes(path), box->text().toUtf8());
        EXPECT_EQ(document.encoding(), TextEncoding::Utf8);
        EXPECT_TRUE(document.isSaved());
    }
}

// A disk that fills up while a converted text is on its way to the file: the old file stays
// whole, nothing is left beside it and the document stays unsaved, in a Save and a Save All.
TEST(SaveFiles, ADiskThatFillsUpHalfwayThroughAConversionKeepsTheOldFile) {
    const QByteArray old = QByteArray("<p>old</p>\r\n").repeated(100);
    // Twice the UTF-8 length is an upper bound for the UTF-16 size. A line with a four-digit
    // number has 18 bytes in UTF-8 and 14 units, 28 bytes, in UTF-16. Half of this value is 18
    // bytes a line, less than the 28 needed, so the room runs out partway through the text.
    const qint64 size = 2 * LargeText().size();
    for (const bool all : {false, true}) {
        SCOPED_TRACE(all ? "Save All" : "Save");
        TestWorkspace ws;
        // Room for the small file and half of the large one.
        ws.fileSystem = std::make_unique<FillingDisk>(1000 + size / 2);
        const QString small = ws.writeFile("small.txt", "small");
        const QString large = ws.writeFile("large.txt", old);
        MainWindow& w = ws.start();
        OpenAndEdit(ws, {small, large});
        ws.document(2)->setEncoding(TextEncoding::Utf16Le);
        // The large text goes in behind "new " and exists only in the box, so the file on disk
        // still holds the short old contents that must survive.
        ws.document(2)->textBox()->setSelText(QString::fromUtf8(LargeText()));
        ws.document(2)->activate();
        ASSERT_TRUE(Click(w, all ? "mnuFileSaveAll" : "mnuFileSave"));
        // Save All has written small.txt when large.txt fails, which gives 1 of 2. Save has
        // large.txt as its whole list, which gives 0 of 1.
        EXPECT_EQ(w.statusText(), QStringLiteral("%1 of %2 files saved. Could not save '")
                                          .arg(all ? 1 : 0)
                                          .arg(all ? 2 : 1) +
                                      large + "': No space left on device");
        EXPECT_EQ(Bytes(large), old);
        EXPECT_FALSE(ws.document(2)->isSaved());
        // Under Save the small document is not active and its edit stays in the box, so its file
        // is unchanged.
        EXPECT_EQ(Bytes(small), all ? "new small" : "small");
        EXPECT_EQ(QDir(ws.folder()).entryList(QDir::Files | QDir::Hidden).filter(".txt").size(), 2)
            << "no new file left beside the old ones";
    }
}
