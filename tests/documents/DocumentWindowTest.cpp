// Document windows as the user sees them: a window for every new document, the maximised
// state passed on when one closes, a usable size when restored, and the main caption.
#include "FileCommandsHelpers.h"
#include "documents/FileCommands.h"

#include <QContextMenuEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <gtest/gtest.h>

namespace {

// The text box shows on screen: the window and the box are visible and not slivers.
void ExpectBoxShown(Document* d) {
    // A failed ASSERT leaves this helper only, before the null pointer is used; the calling test
    // goes on.
    ASSERT_NE(d, nullptr);
    DocumentWindow* window = d->window();
    EXPECT_TRUE(window->subWindow()->isVisible());
    EXPECT_TRUE(d->box()->isVisible());
    EXPECT_GT(d->box()->width(), 200);
    EXPECT_GT(d->box()->height(), 100);
}

// Each file holds its own name as its text, so the text of a box tells which file it shows.
QStringList Files(TestWorkspace& ws, std::initializer_list<const char*> names) {
    QStringList paths;
    for (const char* name : names)
        paths << ws.writeFile(QLatin1String(name), name);
    return paths;
}

} // namespace

TEST(DocumentWindow, ANewOrReopenedDocumentAfterACloseShowsItsText) {
    TestWorkspace ws;
    MainWindow& w = ws.start(Files(ws, {"a.txt"}));
    w.resize(800, 600);
    ASSERT_TRUE(Click(w, "mnuFileClose"));
    ASSERT_TRUE(Click(w, "mnuFileNew"));
    ExpectBoxShown(Active(ws));
    Type(Active(ws)->box(), "typed");
    EXPECT_EQ(Active(ws)->box()->text(), "typed");

    // The typed text left the new document unsaved, so closing it asks. The answer has to be
    // queued before the click, because the question comes up while the click runs.
    ws.prompts.answers.push_back(Answer::No);
    ASSERT_TRUE(Click(w, "mnuFileClose"));
    // This list stands in for what the user picks in the open dialog, so it too is queued before
    // the click.
    ws.prompts.fileLists.push_back({ws.path("a.txt")});
    ASSERT_TRUE(Click(w, "mnuFileOpen"));
    ExpectBoxShown(Active(ws));
    EXPECT_EQ(Active(ws)->box()->text(), "a.txt");
    EXPECT_EQ(w.documentArea()->subWindowList().size(), 1) << "no hidden windows are kept";
}

// The files open in order, which leaves c.txt active with b.txt used before it. Each close must
// hand both the activation and the maximised state down that chain: c.txt, b.txt, a.txt.
TEST(DocumentWindow, ClosingTheActiveMaximisedDocumentLeavesTheNextMaximised) {
    TestWorkspace ws;
    MainWindow& w = ws.start(Files(ws, {"a.txt", "b.txt", "c.txt"}));
    w.resize(800, 600);
    QCoreApplication::processEvents();
    ASSERT_EQ(Active(ws)->fileName(), "c.txt");
    ASSERT_TRUE(Click(w, "mnuFileClose"));
    ASSERT_NE(Active(ws), nullptr);
    EXPECT_EQ(Active(ws)->fileName(), "b.txt") << "the document used before it";
    EXPECT_TRUE(Active(ws)->window()->subWindow()->isMaximized());
    ExpectBoxShown(Active(ws));
    EXPECT_EQ(w.windowTitle(), Active(ws)->fileName() + " - Inkwright");
    // The caret of b.txt is at the start of its text, so the key gives "+b.txt".
    Type(Active(ws)->box(), "+");
    EXPECT_TRUE(Active(ws)->box()->text().startsWith("+"));

    // The "+" made b.txt unsaved, so this close asks where the close of c.txt did not.
    ws.prompts.answers.push_back(Answer::No);
    ASSERT_TRUE(Click(w, "mnuFileClose"));
    EXPECT_EQ(Active(ws)->fileName(), "a.txt");
    EXPECT_TRUE(Active(ws)->window()->subWindow()->isMaximized());
    ExpectBoxShown(Active(ws));
}

TEST(DocumentWindow, ARestoredWindowGetsAUsableSize) {
    TestWorkspace ws;
    MainWindow& w = ws.start(Files(ws, {"a.txt", "b.txt"}));
    w.resize(800, 600);
    QCoreApplication::processEvents();
    // The maximised one restored, as its Restore button does; the other document gets a
    // window of its own when it is brought forward, and both keep their text.
    Active(ws)->window()->subWindow()->showNormal();
    QCoreApplication::processEvents();
    // Slot 1 holds a.txt, the document that was not active when the window was restored. Bringing
    // it forward is what makes the second window counted below.
    ws.document(1)->activate();
    QCoreApplication::processEvents();
    EXPECT_EQ(w.documentArea()->subWindowList().size(), 2);
    for (Document* d : ws.documents().all()) {
        ASSERT_NE(d->window(), nullptr) << d->fileName().toStdString();
        const QSize size = d->window()->subWindow()->size();
        EXPECT_GE(size.width(), 400) << d->fileName().toStdString();
        EXPECT_GE(size.height(), 250) << d->fileName().toStdString();
        EXPECT_FALSE(d->window()->subWindow()->isMaximized());
        ExpectBoxShown(d);
        // The box on screen and the document's own text box must agree, also for the window that
        // was made late.
        EXPECT_EQ(d->box()->text(), d->textBox()->text());
    }
}

// Qt can work a maximised subwindow's title into the title of the main window. The caption is
// therefore checked after each change between maximised and restored, and must stay the file name
// and the program name.
TEST(DocumentWindow, TheMainCaptionFollowsItsRuleWhateverTheFramesDo) {
    TestWorkspace ws;
    const QStringList paths = Files(ws, {"index.html", "notes.txt"});
    MainWindow& w = ws.start({paths[0]});
    w.resize(800, 600);
    ASSERT_TRUE(Click(w, "mnuFileDuplicate"));
    EXPECT_EQ(w.windowTitle(), "Copy of index.html - Inkwright");
    ASSERT_TRUE(Click(w, "mnuFileNew"));
    EXPECT_EQ(w.windowTitle(), "Untitled(1).txt - Inkwright");

    FileCommands::openFiles(w, QStringList{paths[1]});
    QMdiSubWindow* frame = Active(ws)->window()->subWindow();
    frame->showNormal();
    QCoreApplication::processEvents();
    EXPECT_EQ(w.windowTitle(), "notes.txt - Inkwright");
    // The frame carries the full path, while the main caption shows the file name alone.
    EXPECT_EQ(frame->windowTitle(), paths[1]) << "a restored frame shows its document's name";
    frame->showMaximized(); // the frame's own maximise button
    QCoreApplication::processEvents();
    EXPECT_EQ(w.windowTitle(), "notes.txt - Inkwright");
    frame->showNormal();
    QCoreApplication::processEvents();
    EXPECT_EQ(w.windowTitle(), "notes.txt - Inkwright");
}

// The right button shows the main window's Edit menu over the text.
TEST(DocumentWindow, TheRightButtonShowsTheEditMenu) {
    TestWorkspace ws;
    MainWindow& w = ws.start({ws.writeFile("a.txt", "abc")});
    // The box scrolls its content, so mouse events reach its viewport, not the outer widget. The
    // event needs the same point twice, in viewport and in screen coordinates.
    QWidget* viewport = Active(ws)->box()->viewport();
    QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(5, 5),
                            viewport->mapToGlobal(QPoint(5, 5)));
    QCoreApplication::sendEvent(viewport, &click);
    QMenu* edit = w.commands().action("mnuEdit")->menu();
    // sendEvent returns only when the event has been handled. The menu is still open here, so it
    // is shown without waiting for a choice.
    EXPECT_TRUE(edit->isVisible());
    // An open popup would keep taking the input, so it is closed before the window goes away.
    edit->close();
}
