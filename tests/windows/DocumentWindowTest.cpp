// Document windows as the user sees them: a window for every new document, the maximised
// state passed on when one closes, a usable size when restored, and the main caption.
#include "filecommands/FileCommands.h"
#include "support/FileCommandsHelpers.h"

#include <QContextMenuEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <gtest/gtest.h>

namespace {

// The text box shows on screen: the window and the box are visible and not slivers.
void ExpectBoxShown(Document* d) {
    ASSERT_NE(d, nullptr);
    DocumentWindow* window = windowOf(d);
    EXPECT_TRUE(window->subWindow()->isVisible());
    EXPECT_TRUE(d->box()->isVisible());
    EXPECT_GT(d->box()->width(), 200);
    EXPECT_GT(d->box()->height(), 100);
}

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

    ws.prompts.answers.push_back(Answer::No);
    ASSERT_TRUE(Click(w, "mnuFileClose"));
    ws.prompts.fileLists.push_back({ws.path("a.txt")});
    ASSERT_TRUE(Click(w, "mnuFileOpen"));
    ExpectBoxShown(Active(ws));
    EXPECT_EQ(Active(ws)->box()->text(), "a.txt");
    EXPECT_EQ(w.documentArea()->subWindowList().size(), 1) << "no hidden windows are kept";
}

TEST(DocumentWindow, ClosingTheActiveMaximisedDocumentLeavesTheNextMaximised) {
    TestWorkspace ws;
    MainWindow& w = ws.start(Files(ws, {"a.txt", "b.txt", "c.txt"}));
    w.resize(800, 600);
    QCoreApplication::processEvents();
    ASSERT_EQ(Active(ws)->fileName(), "c.txt");
    ASSERT_TRUE(Click(w, "mnuFileClose"));
    ASSERT_NE(Active(ws), nullptr);
    EXPECT_EQ(Active(ws)->fileName(), "b.txt") << "the document used before it";
    EXPECT_TRUE(windowOf(Active(ws))->subWindow()->isMaximized());
    ExpectBoxShown(Active(ws));
    EXPECT_EQ(w.windowTitle(), Active(ws)->fileName() + " - Inkwright");
    Type(Active(ws)->box(), "+");
    EXPECT_TRUE(Active(ws)->box()->text().startsWith("+"));

    ws.prompts.answers.push_back(Answer::No);
    ASSERT_TRUE(Click(w, "mnuFileClose"));
    EXPECT_EQ(Active(ws)->fileName(), "a.txt");
    EXPECT_TRUE(windowOf(Active(ws))->subWindow()->isMaximized());
    ExpectBoxShown(Active(ws));
}

TEST(DocumentWindow, ARestoredWindowGetsAUsableSize) {
    TestWorkspace ws;
    MainWindow& w = ws.start(Files(ws, {"a.txt", "b.txt"}));
    w.resize(800, 600);
    QCoreApplication::processEvents();
    // The maximised one restored, as its Restore button does; the other document gets a
    // window of its own when it is brought forward, and both keep their text.
    windowOf(Active(ws))->subWindow()->showNormal();
    QCoreApplication::processEvents();
    ws.document(1)->activate();
    QCoreApplication::processEvents();
    EXPECT_EQ(w.documentArea()->subWindowList().size(), 2);
    for (Document* d : ws.documents().all()) {
        ASSERT_NE(windowOf(d), nullptr) << d->fileName().toStdString();
        const QSize size = windowOf(d)->subWindow()->size();
        EXPECT_GE(size.width(), 400) << d->fileName().toStdString();
        EXPECT_GE(size.height(), 250) << d->fileName().toStdString();
        EXPECT_FALSE(windowOf(d)->subWindow()->isMaximized());
        ExpectBoxShown(d);
        EXPECT_EQ(d->box()->text(), d->textBox()->text());
    }
}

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
    QMdiSubWindow* frame = windowOf(Active(ws))->subWindow();
    frame->showNormal();
    QCoreApplication::processEvents();
    EXPECT_EQ(w.windowTitle(), "notes.txt - Inkwright");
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
    QWidget* viewport = Active(ws)->box()->viewport();
    QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(5, 5),
                            viewport->mapToGlobal(QPoint(5, 5)));
    QCoreApplication::sendEvent(viewport, &click);
    QMenu* edit = w.commands().action("mnuEdit")->menu();
    EXPECT_TRUE(edit->isVisible());
    edit->close();
}

namespace {

// A file of numbered lines, long enough to scroll.
QString LinesFile(TestWorkspace& ws, const QString& name, int lines) {
    QByteArray text;
    for (int i = 1; i <= lines; ++i)
        text += name.toUtf8() + " line " + QByteArray::number(i) + "\n";
    return ws.writeFile(name, text);
}

long FirstVisibleLine(Document* d) {
    return d->box()->SendScintilla(QsciScintillaBase::SCI_GETFIRSTVISIBLELINE);
}

} // namespace

// Documents share the maximised window; each one comes back as it was left.
TEST(DocumentWindow, SwitchingKeepsEachDocumentsSelectionScrollUndoAndSavedState) {
    TestWorkspace ws;
    MainWindow& w = ws.start(
        {LinesFile(ws, "a.txt", 300), LinesFile(ws, "b.txt", 300), LinesFile(ws, "c.txt", 300)});
    w.resize(800, 600);
    QCoreApplication::processEvents();
    EXPECT_EQ(w.documentArea()->subWindowList().size(), 1);
    Document* a = ws.document(1);
    Document* b = ws.document(2);
    a->activate();
    ASSERT_NE(a->box(), nullptr);
    EXPECT_EQ(windowOf(b), nullptr) << "one window shows one document";
    a->textBox()->setSelStart(5);
    Type(a->box(), "X");
    a->textBox()->setSelStart(3);
    a->textBox()->setSelLength(4);
    // Scrolled away from the selection, as with the wheel.
    a->box()->SendScintilla(QsciScintillaBase::SCI_SETFIRSTVISIBLELINE, 120);

    b->activate();
    EXPECT_EQ(windowOf(a), nullptr);
    EXPECT_EQ(FirstVisibleLine(b), 0);
    EXPECT_FALSE(b->textBox()->canUndo());
    Type(b->box(), "Y");
    EXPECT_EQ(w.windowTitle(), "b.txt - Inkwright");

    // Edits reach a document no window shows, and undo stays its own.
    ws.document(3)->textBox()->setSelStart(0);
    ws.document(3)->textBox()->setSelText("Z");
    EXPECT_FALSE(ws.document(3)->isSaved());
    EXPECT_EQ(ws.documents().countUnsaved(), 3);

    a->activate();
    EXPECT_EQ(a->textBox()->selStart(), 3);
    EXPECT_EQ(a->textBox()->selLength(), 4);
    EXPECT_EQ(FirstVisibleLine(a), 120);
    EXPECT_FALSE(a->isSaved());
    a->textBox()->undoEdit();
    EXPECT_TRUE(a->isSaved()) << "undoing back to the saved text counts as saved";
    EXPECT_FALSE(a->textBox()->canUndo());
    EXPECT_TRUE(b->textBox()->canUndo());
    EXPECT_TRUE(b->textBox()->text().startsWith("Yb.txt line 1\n"));
    EXPECT_TRUE(ws.document(3)->textBox()->text().startsWith("Zc.txt line 1\n"));
    ws.document(3)->activate();
    EXPECT_GT(ws.document(3)->box()->width(), 200);

    // A caret moved while no window showed the text (a find in another document) is in view
    // when the document comes forward.
    const QString text = b->textBox()->text();
    b->textBox()->setSelStart(int(text.indexOf("b.txt line 250")));
    b->textBox()->setSelLength(5);
    b->activate();
    EXPECT_GT(FirstVisibleLine(b), 200);
    EXPECT_LE(FirstVisibleLine(b), 250);
    EXPECT_EQ(b->box()->selText(), "b.txt");
}

// Closing the active document brings back the one used before it, in the same window.
TEST(DocumentWindow, ClosingShowsTheDocumentUsedBeforeIt) {
    TestWorkspace ws;
    MainWindow& w = ws.start(Files(ws, {"a.txt", "b.txt", "c.txt", "d.txt"}));
    w.resize(800, 600);
    ws.document(2)->activate();
    ws.document(4)->activate();
    ASSERT_TRUE(Click(w, "mnuFileClose"));
    ASSERT_NE(Active(ws), nullptr);
    EXPECT_EQ(Active(ws)->slot(), 2);
    EXPECT_EQ(Active(ws)->box()->text(), "b.txt");
    EXPECT_TRUE(windowOf(Active(ws))->subWindow()->isMaximized());
    EXPECT_EQ(w.documentArea()->subWindowList().size(), 1);
    ASSERT_TRUE(Click(w, "mnuFileCloseAll"));
    EXPECT_TRUE(w.documentArea()->subWindowList().isEmpty() ||
                w.documentArea()->subWindowList().first()->isHidden());
}

// Arranging many documents gives windows to the most recently used ones, up to a bound;
// the others stay a click away and get a window when brought forward.
TEST(DocumentWindow, ArrangementsGiveTheLastUsedDocumentsWindowsUpToABound) {
    TestWorkspace ws;
    MainWindow& w = ws.start();
    w.resize(1000, 800);
    QStringList paths;
    for (int i = 1; i <= DocumentWindow::kMostWindows + 10; ++i)
        paths << ws.writeFile(QStringLiteral("f%1.txt").arg(i), QByteArray::number(i));
    FileCommands::openFiles(w, paths);
    ws.document(1)->activate();
    ASSERT_TRUE(Click(w, "mnuWindowArrange(0)")); // cascade
    const QList<QMdiSubWindow*> frames = w.documentArea()->subWindowList();
    EXPECT_EQ(frames.size(), DocumentWindow::kMostWindows);
    EXPECT_EQ(Active(ws)->slot(), 1);
    const QSize room = w.documentArea()->viewport()->size();
    QSet<Document*> shown;
    for (QMdiSubWindow* frame : frames) {
        auto* window = qobject_cast<DocumentWindow*>(frame->widget());
        ASSERT_NE(window, nullptr);
        ASSERT_NE(window->document(), nullptr);
        shown.insert(window->document());
        EXPECT_FALSE(frame->isMaximized());
        EXPECT_GE(frame->width(), room.width() / 2);
        EXPECT_GE(frame->height(), room.height() / 2);
        EXPECT_EQ(window->box()->text(), window->document()->textBox()->text());
    }
    EXPECT_EQ(shown.size(), frames.size());
    EXPECT_TRUE(shown.contains(ws.document(1)));
    EXPECT_TRUE(shown.contains(ws.document(DocumentWindow::kMostWindows + 10)));

    // One without a window gets its own; the least recently used window gives way.
    Document* hidden = nullptr;
    for (Document* d : ws.documents().all())
        if (!windowOf(d)) hidden = d;
    ASSERT_NE(hidden, nullptr);
    hidden->activate();
    EXPECT_NE(windowOf(hidden), nullptr);
    EXPECT_EQ(w.documentArea()->subWindowList().size(), DocumentWindow::kMostWindows);
    EXPECT_EQ(Active(ws), hidden);

    ASSERT_TRUE(Click(w, "mnuWindowState(2)"));   // maximise
    ASSERT_TRUE(Click(w, "mnuWindowArrange(1)")); // tile side by side
    for (QMdiSubWindow* frame : w.documentArea()->subWindowList())
        EXPECT_EQ(frame->height(), room.height());
}
