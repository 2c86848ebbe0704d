// Opening files by every road: command line, path lists, the Open dialog and dropped files.
#include "filecommands/FileCommands.h"
#include "find/FindPanel.h"
#include "mainwindow/FilesSidebar.h"
#include "platform/FileSystem.h"
#include "platform/OrdinaryUser.h"
#include "support/FileCommandsHelpers.h"

#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMimeData>
#include <QPushButton>
#include <QStatusBar>
#include <QToolBar>
#include <QTreeWidget>
#include <QUrl>
#include <QWindow>
#include <climits>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Gives the full names in the order the document list holds them, so one comparison covers the
// order, repeats and leftover windows together.
QStringList Captions(TestWorkspace& ws) {
    QStringList captions;
    for (const Document* d : ws.documents().all()) {
        captions << d->name();
    }
    return captions;
}

} // namespace

// The names hold characters that mean something in a path list (space, quote, semicolon) and
// letters outside ASCII. Command line arguments arrive already separated, so none of these may
// split or change a path. Each file contains its own name, which shows that the right content
// landed in the right window.
TEST(OpenFiles, CommandLineOpensEveryExistingFileWhateverItsName) {
    TestWorkspace ws;
    const QStringList names = {"plain.txt",      "with space.txt", "Bob's.txt",
                               "semi;colon.txt", "quote\"d.txt",   "ünïcödé 漢字.txt"};
    QStringList paths;
    for (const QString& n : names)
        paths << ws.writeFile(n, n.toUtf8());
    // The missing path is added to a copy of the list, so that paths still holds just the files
    // expected to open.
    MainWindow& w = ws.start(QStringList(paths) << ws.path("missing.txt"));
    EXPECT_EQ(w.statusText(), "All 6 files opened.");
    EXPECT_EQ(Captions(ws), paths);
    EXPECT_EQ(w.windowTitle(), "ünïcödé 漢字.txt - Inkwright");
    EXPECT_TRUE(windowOf(Active(ws))->subWindow()->isMaximized());
    EXPECT_EQ(Active(ws)->box()->text(), "ünïcödé 漢字.txt");
    // The name has 7 + 1 + 2 + 4 = 14 characters, and that is the figure shown. In UTF-8 the same
    // text takes 22 bytes on disk.
    EXPECT_EQ(w.sizePanelText(), "14 bytes");
    EXPECT_TRUE(w.isSizePanelEnabled());
    EXPECT_FALSE(Enabled(w, "mnuFileSave"));
    EXPECT_TRUE(Enabled(w, "mnuFileClose"));
    for (int slot = 1; slot <= 6; ++slot)
        EXPECT_TRUE(ws.document(slot)->isSaved());
    // Most recent first.
    EXPECT_TRUE(
        ws.state().settings[recent_filelist].startsWith(paths.last() + ";" + paths[4] + ";"));
}

// Missing files do not enter into the wording: one existing and one missing still reads "File
// opened." Having no arguments at all differs from having only missing ones, as the first leaves
// "Ready" in place.
TEST(OpenFiles, CommandLineResultTexts) {
    const struct {
        int existing;
        int missing;
        const char* status;
    } cases[] = {{0, 0, "Ready"},
                 {0, 2, "No files opened."},
                 {1, 1, "File opened."},
                 {2, 1, "Both files opened."},
                 {3, 1, "All 3 files opened."}};
    for (const auto& c : cases) {
        TestWorkspace ws;
        QStringList args;
        for (int i = 0; i < c.existing; ++i)
            args << ws.writeFile(QString("f%1.txt").arg(i), "x");
        for (int i = 0; i < c.missing; ++i)
            args << ws.path(QString("gone%1.txt").arg(i));
        MainWindow& w = ws.start(args);
        EXPECT_EQ(w.statusText(), c.status) << c.status;
        EXPECT_EQ(ws.documents().count(), c.existing) << c.status;
    }
}

TEST(OpenFiles, PathListTextRelativePathsAndRepeats) {
    TestWorkspace ws;
    const QString a = ws.writeFile("a.txt", "A");
    QDir(ws.folder()).mkdir("x y");
    const QString b = ws.writeFile("x y/b c.txt", "B");
    MainWindow& w = ws.start();
    // The current folder belongs to the whole process. It is changed just for the call with the
    // relative name and put back at once, so that later tests do not run in a folder of this
    // workspace.
    const QString cwd = QDir::currentPath();
    QDir::setCurrent(ws.folder());
    // Four entries separated by semicolons: a relative name, a quoted path with spaces in it, a
    // quoted path with blanks before it, and a missing file. The blanks are trimmed, the relative
    // name is resolved against the current folder, and the missing file is left out, which gives
    // 3.
    EXPECT_EQ(FileCommands::openFiles(w, "a.txt;\"" + b + "\";\"  " + a + "\"; missing.txt"), 3);
    QDir::setCurrent(cwd);
    EXPECT_EQ(w.statusText(), "All 3 files opened.");
    // The same file opened twice gets a second window.
    EXPECT_EQ(Captions(ws), (QStringList{a, b, a}));
    EXPECT_TRUE(windowOf(Active(ws))->subWindow()->isMaximized());
    // A list of nothing but separators and blanks opens nothing and leaves the three open
    // documents alone, but it does replace the status text.
    EXPECT_EQ(FileCommands::openFiles(w, " ; "), 0);
    EXPECT_EQ(w.statusText(), "No files opened.");
    EXPECT_EQ(ws.documents().count(), 3);
    // Opening more while a maximised document is open.
    EXPECT_EQ(FileCommands::openFiles(w, QStringList{b, a}), 2);
    EXPECT_EQ(Active(ws)->name(), a);
    EXPECT_TRUE(windowOf(Active(ws))->subWindow()->isMaximized());
    EXPECT_EQ(w.windowTitle(), "a.txt - Inkwright");
}

TEST(OpenFiles, EmptyAndUnreadableFiles) {
    TestWorkspace ws;
    const QString empty = ws.writeFile("empty.txt", "");
    const QString locked = ws.writeFile("locked.txt", "secret");
    // Without read permission for anyone, the file exists but cannot be read, which is a different
    // case from a missing one.
    QFile::setPermissions(locked, QFile::WriteOwner);
    OpenFolderToEveryone(ws);
    MainWindow& w = ws.start();
    {
        // Root can read a file whatever its permission bits say, so the opening runs under this
        // guard. Its block ends before the checks. The folder was opened up beforehand so that the
        // other user can reach the files in it.
        OrdinaryUser user;
        FileCommands::openFiles(w, QStringList{empty, locked});
    }
    // The unreadable file is not counted, leaves no window behind and says why.
    EXPECT_EQ(w.statusText(),
              "1 of 2 files opened. Could not open '" + locked + "': Permission denied");
    EXPECT_EQ(Captions(ws), QStringList{empty});
    EXPECT_EQ(Active(ws)->box()->text(), "");
    EXPECT_TRUE(ws.document(1)->isSaved());
    EXPECT_EQ(w.sizePanelText(), "0 bytes");
    // A path enters the recent list only if its file was really opened.
    EXPECT_FALSE(ws.state().settings[recent_filelist].contains(locked));
}

TEST(OpenFiles, OpenDialog) {
    TestWorkspace ws;
    QDir(ws.folder()).mkdir("web");
    const QString a = ws.writeFile("web/a.htm", "a");
    const QString b = ws.writeFile("web/b c.htm", "b");
    MainWindow& w = ws.start();
    // An empty list stands for a dialog closed without a choice. That must leave the status at
    // "Ready" rather than report that no files were opened.
    ws.prompts.fileLists.push_back({});
    ASSERT_TRUE(Click(w, "mnuFileOpen"));
    EXPECT_EQ(w.statusText(), "Ready");
    ASSERT_EQ(ws.prompts.calls.size(), 1u);
    // Kept as a copy, because the list of calls grows with every later prompt.
    const FileDialogRequest first = ws.prompts.calls[0].request;
    EXPECT_EQ(first.title, "Open File");
    EXPECT_EQ(first.filters,
              (QStringList{"Hypertext Documents (*.htm*)", "Initialisation Files (*.ini *.inf)",
                           "Program Scripts (*.asp *.bat *.js *.php)", "Text Files (*.txt)",
                           "All Files (*)"}));
    EXPECT_EQ(first.filterIndex, 4);

    ws.prompts.fileLists.push_back({a, b});
    ASSERT_TRUE(Click(w, "mnuFileOpen"));
    EXPECT_EQ(w.statusText(), "Both files opened.");
    EXPECT_EQ(Captions(ws), (QStringList{a, b}));
    EXPECT_FALSE(ws.busy().isBusy());

    // With a document open the dialog starts in its folder.
    ws.prompts.fileLists.push_back({});
    ASSERT_TRUE(Click(w, "mnuFileOpen"));
    // The last file opened, "b c.htm", is the active one and lies in web. The folder is passed
    // with its closing slash and no file name is suggested.
    EXPECT_EQ(ws.prompts.calls.back().request.folder, ws.path("web") + "/");
    EXPECT_EQ(ws.prompts.calls.back().request.fileName, "");
    EXPECT_FALSE(ws.prompts.anyUnexpected());
}

// Each target is offered a remote address, then a local file while the program is busy, then the
// same file when it is idle. Only the last may open a document.
TEST(OpenFiles, DroppedFilesOpenOnEveryTarget) {
    TestWorkspace ws;
    const QString a = ws.writeFile("a b.txt", "A");
    MainWindow& w = ws.start();
    // The document window and its text box are drop targets too, so one document has to exist
    // before the list of targets is built.
    const int slot = ws.newDocument()->slot();
    // Follows the order of a real drag: the target sees the enter event first and gets the drop
    // only if it accepted. Both copy and move are offered, and the target must settle on copy,
    // because after a move the source may delete its file.
    auto drop = [&](QWidget* target, QMimeData& data) {
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton,
                              Qt::NoModifier);
        QCoreApplication::sendEvent(target, &enter);
        const bool accepted = enter.isAccepted() && enter.dropAction() == Qt::CopyAction;
        if (accepted) {
            QDropEvent event(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(target, &event);
        }
        return accepted;
    };
    QMimeData files;
    files.setUrls({QUrl::fromLocalFile(a)});
    QMimeData text;
    text.setText("just text");
    QMimeData remote;
    remote.setUrls({QUrl("https://example.org/a.txt")});

    // Qt delivers drops on a scroll area to its viewport, so the document area and the text box
    // are addressed through theirs.
    QWidget* targets[] = {w.documentArea()->viewport(), w.toolBar(), w.statusBar(),
                          windowOf(ws.document(slot)), ws.document(slot)->box()->viewport()};
    // Starts at 1 for the document created above.
    int opened = 1;
    for (QWidget* target : targets) {
        EXPECT_FALSE(drop(target, remote));
        {
            // The guard lasts for this block only, so the accepted drop below comes after it has
            // been released.
            BusyGuard busy(ws.busy());
            EXPECT_FALSE(drop(target, files)) << "refused while busy";
        }
        EXPECT_TRUE(drop(target, files));
        EXPECT_EQ(ws.documents().count(), ++opened);
        EXPECT_EQ(w.statusText(), "File opened.");
        EXPECT_EQ(Active(ws)->name(), a);
    }
    // Plain text is offered just to the two targets that have no text of their own to edit. The
    // cast is needed because all elements of a braced list in a range loop must have the same
    // type.
    for (QWidget* target : {w.documentArea()->viewport(), static_cast<QWidget*>(w.toolBar())})
        EXPECT_FALSE(drop(target, text));
    EXPECT_EQ(ws.documents().count(), opened);
}

// Files dropped where a user lets go of them: the window hands the drop to the widget under
// the pointer or the nearest one around it that takes drops.
TEST(OpenFiles, TheFindPanelAndTheSidebarTakeDroppedFiles) {
    TestWorkspace ws;
    const QString a = ws.writeFile("a.txt", "A");
    MainWindow& w = ws.start();
    w.resize(900, 700);
    w.findPanel()->showPanel(true);
    w.commands().action("mnuViewSidebarFiles")->trigger();
    // Lets the layout settle once the panel and the sidebar are shown; the positions and sizes
    // read below depend on it.
    QCoreApplication::processEvents();
    QMimeData files;
    files.setUrls({QUrl::fromLocalFile(a)});
    // Sends the events to the native window instead of the widget, so Qt itself finds the receiver
    // under the point. The point is therefore mapped to main window coordinates. Sending straight
    // to a label or a button would skip the search through its parents, which is what is being
    // tested.
    auto dropOn = [&](QWidget* widget, QPoint at) {
        QWindow* window = w.windowHandle();
        const QPoint point = widget->mapTo(&w, at);
        QDragEnterEvent enter(point, Qt::CopyAction | Qt::MoveAction, &files, Qt::LeftButton,
                              Qt::NoModifier);
        QCoreApplication::sendEvent(window, &enter);
        if (!enter.isAccepted() || enter.dropAction() != Qt::CopyAction) {
            // A refused drag is ended with a leave event, so the window does not carry its state
            // into the next target.
            QDragLeaveEvent leave;
            QCoreApplication::sendEvent(window, &leave);
            return false;
        }
        QDropEvent drop(QPointF(point), Qt::CopyAction, &files, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(window, &drop);
        return true;
    };
    auto middle = [](QWidget* widget) { return widget->rect().center(); };
    FindPanel* panel = w.findPanel();
    // A point of the panel that no control covers.
    QPoint background(-1, -1);
    // Searches upwards from the bottom row. The break leaves only the inner loop; the outer one
    // stops because x is no longer negative.
    for (int y = panel->height() - 1; y >= 0 && background.x() < 0; --y)
        for (int x = 0; x < panel->width(); ++x)
            if (!panel->childAt(x, y)) {
                background = QPoint(x, y);
                break;
            }
    // Still -1 if controls cover the whole panel, in which case there would be no background to
    // test.
    ASSERT_GE(background.x(), 0);
    struct Target {
        const char* name;
        QWidget* widget;
        QPoint at;
    };
    QList<Target> targets = {{"panel background", panel, background}};
    for (const char* label : {"findLabel", "replaceLabel"}) {
        auto* widget = panel->findChild<QLabel*>(label);
        ASSERT_TRUE(widget) << label;
        targets.append({label, widget, middle(widget)});
    }
    for (int i = 0; i < 6; ++i)
        targets.append({"button", panel->button(i), middle(panel->button(i))});
    // One pixel below the panel's top edge, halfway across.
    targets.append({"splitter", panel, QPoint(panel->width() / 2, 1)});
    auto* sidebar = w.findChild<FilesSidebar*>();
    ASSERT_TRUE(sidebar);
    targets.append({"sidebar panel", sidebar, QPoint(1, 1)});
    targets.append({"sidebar list", sidebar->list()->viewport(),
                    QPoint(5, sidebar->list()->viewport()->height() - 5)});
    // The same file is dropped each time. Since a repeated path gets another window, the count
    // goes up by one for every target.
    int opened = 0;
    for (const Target& t : targets) {
        SCOPED_TRACE(t.name);
        EXPECT_TRUE(dropOn(t.widget, t.at));
        EXPECT_EQ(ws.documents().count(), ++opened);
    }
}

namespace {

// Reports little free memory, and runs out of it when reading one file.
struct TightMemory : FileSystem {
    // Stays at -1 unless a test sets it. The test on running out of memory leaves it so, and
    // scripts no answer to a question about size.
    qint64 available = -1;
    QString tooBig;
    qint64 availableMemory() const override { return available; }
    Result<BytesRead> readBytes(const QString& path) const override {
        if (path == tooBig) throw std::bad_alloc();
        return FileSystem::readBytes(path);
    }
    // Runs out once the first bytes are in the document.
    Result<FileIdentity> readInto(const QString& path, ByteSink& sink,
                                  qsizetype blockSize) const override {
        // Wraps the real sink and passes everything on until the first block has been taken, then
        // throws. The failure thus strikes while the document is partly filled, which is harder to
        // clean up than one before any text arrives.
        struct Failing : ByteSink {
            ByteSink& to;
            explicit Failing(ByteSink& sink) : to(sink) {}
            void expect(qint64 size) override { to.expect(size); }
            char* room(qsizetype size) override { return to.room(size); }
            Next take(qsizetype size) override {
                // The bytes must be handed over before the throw, or the document would still be
                // empty when memory runs out.
                to.take(size);
                throw std::bad_alloc();
            }
        };
        Failing failing(sink);
        // Both arms are lvalues, so the conditional yields a reference to one of the sinks and
        // copies nothing. Every other path gets the caller's own sink.
        return FileSystem::readInto(path, path == tooBig ? failing : sink, blockSize);
    }
};

} // namespace

TEST(OpenFiles, AFileThatMayNotFitInMemoryIsOpenedOnlyWhenTheUserSaysSo) {
    for (const Answer answer : {Answer::No, Answer::Yes}) {
        TestWorkspace ws;
        auto memory = std::make_unique<TightMemory>();
        // Has to be set before the object is moved into the workspace, since the local pointer is
        // empty after that.
        memory->available = 400; // a quarter: 100 bytes
        ws.fileSystem = std::move(memory);
        // The two sizes sit on either side of the limit of 400 / 4 = 100 bytes: exactly 100 opens
        // without a question, while 101 is asked about.
        const QString small = ws.writeFile("small.txt", QByteArray(100, 's'));
        const QString big = ws.writeFile("big.txt", QByteArray(101, 'b'));
        MainWindow& w = ws.start();
        ws.prompts.answers.push_back(answer);
        FileCommands::openFiles(w, QStringList{small, big});
        const QString size = "101 bytes";
        EXPECT_EQ(ws.prompts.texts(ScriptedPrompts::Kind::Question),
                  QStringList{"'" + big + "' is " + size +
                              ", more than a quarter of the memory still free. Open it anyway?"});
        EXPECT_EQ(ws.documents().count(), answer == Answer::Yes ? 2 : 1);
        EXPECT_EQ(w.statusText(), answer == Answer::Yes ? "Both files opened." : "File opened.");
    }
}

TEST(OpenFiles, RunningOutOfMemoryKeepsTheOtherDocuments) {
    TestWorkspace ws;
    auto memory = std::make_unique<TightMemory>();
    const QString huge = ws.path("huge.txt");
    memory->tooBig = huge;
    ws.fileSystem = std::move(memory);
    const QString first = ws.writeFile("first.txt", "first");
    ws.writeFile("huge.txt", "pretend this is huge");
    const QString last = ws.writeFile("last.txt", "last");
    MainWindow& w = ws.start({first});
    // The edit is left unsaved on purpose: after the failure it exists nowhere but in memory, so
    // finding it intact shows that the first document was not disturbed.
    Type(Active(ws)->box(), "unsaved ");
    FileCommands::openFiles(w, QStringList{huge, last});
    EXPECT_EQ(w.statusText(), "1 of 2 files opened. Not enough memory to open '" + huge + "'");
    // The half-filled document is gone, and the file after it in the list was still opened.
    EXPECT_EQ(Captions(ws), (QStringList{first, last}));
    EXPECT_EQ(ws.document(1)->textBox()->text(), "unsaved first");
    EXPECT_FALSE(ws.state().settings[recent_filelist].contains(huge));
}

// The recent list separates its entries with semicolons and is stored as one line of the settings
// file, so a path containing a semicolon or a line break could not be read back as one entry. Such
// files open normally but are not remembered.
TEST(OpenFiles, PathsTheSettingsFileCannotHoldStayOutOfTheRecentList) {
    TestWorkspace ws;
    const QString plain = ws.writeFile("plain.txt", "p");
    const QStringList odd = {ws.writeFile("line\nbreak.txt", "l"),
                             ws.writeFile("carriage\rreturn.txt", "c"),
                             ws.writeFile("semi;colon.txt", "s")};
    MainWindow& w = ws.start();
    // An older entry shows that the new path goes in front and that the existing list survives.
    ws.state().settings.set(recent_filelist, "/old.txt;");
    FileCommands::openFiles(w, QStringList{plain} + odd);
    EXPECT_EQ(w.statusText(), "All 4 files opened.");
    EXPECT_EQ(ws.state().settings[recent_filelist], plain + ";/old.txt;");
    // The settings file is read only after the exit, by which time the list must have been
    // written. Matching the line breaks on both sides pins down the whole line.
    ASSERT_TRUE(ws.exit());
    const QByteArray settings = ws.readFile("inkwright.ini");
    EXPECT_TRUE(settings.contains(("\r\nrecent_filelist=" + plain + ";/old.txt;\r\n").toUtf8()));
}

TEST(OpenFiles, NamesTheSystemCannotTakeSayWhy) {
    TestWorkspace ws;
    // A name written in Latin-1 where the locale reads UTF-8: it comes in with a replacement
    // character and names nothing once encoded again.
    const QByteArray latin1 = QFile::encodeName(ws.folder()) + "/caf\xe9.txt";
    // Created through the system call with raw bytes, because a QString path would be encoded as
    // UTF-8 and give a different name. The file does exist, so it is the name that fails and not a
    // missing file.
    const int fd = ::open(latin1.constData(), O_WRONLY | O_CREAT, 0644);
    ASSERT_GE(fd, 0);
    ::close(fd);
    // The long path repeats a piece of 7 characters PATH_MAX / 7 + 1 times, which always exceeds
    // the limit: with 4096 that is 586 pieces, or 4102 characters. Most of the reasons are the
    // system's own error texts.
    const struct {
        const char* picture;
        QString path;
        QString reason;
    } cases[] = {
        {"a name not valid in the locale", QFile::decodeName(latin1),
         "Invalid or incomplete multibyte or wide character"},
        {"a name over the system's limit", ws.path(QString(300, 'n') + ".txt"),
         "File name too long"},
        {"a path over the system's limit",
         ws.folder() + QString("/folder").repeated(PATH_MAX / 7 + 1) + "/a.txt",
         "File name too long"},
        {"a folder", ws.folder(), "Is a directory"},
        {"a pipe", ws.path("pipe"), "pipe is not a regular file"},
    };
    // Opening a pipe for reading normally waits until somebody writes to it, so it must be refused
    // as not being a regular file, or the test would hang.
    ASSERT_EQ(::mkfifo(QFile::encodeName(ws.path("pipe")).constData(), 0666), 0);
    const QString readable = ws.writeFile("readable.txt", "r");
    MainWindow& w = ws.start();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.picture);
        // A readable file goes along each time, which shows that the bad name does not stop the
        // rest and gives the status its "1 of 2" form.
        FileCommands::openFiles(w, QStringList{readable, c.path});
        // A path too long to leave room for the reason loses its middle.
        const QString shown =
            c.path.size() <= 80 ? c.path : c.path.left(24) + u"…"_qs + c.path.right(55);
        // A shortened path is 24 + 1 + 55 = 80 characters, the same as the longest one shown
        // whole. The end gets the larger share because it holds the file name.
        EXPECT_EQ(w.statusText(),
                  "1 of 2 files opened. Could not open '" + shown + "': " + c.reason);
        // For a shortened path the status comes to 37 characters before it, 80 for the path, 3
        // after it and 18 for the reason: 138 in all.
        EXPECT_LE(w.statusText().size(), 160);
    }
    // A file that is simply missing is still left out without a word.
    FileCommands::openFiles(w, QStringList{readable, ws.path("missing.txt")});
    EXPECT_EQ(w.statusText(), "File opened.");
}
