// The Edit menu's commands on a document box and on a find-panel box, with their messages.
#include "EditingHelpers.h"

#include "app/ProgramState.h"
#include "platform/PlainTextBox.h"

#include <QClipboard>
#include <QMimeData>

namespace {

// Runs the Edit menu's commands through their actions and checks what they leave behind: the
// target's text, the clipboard and the status message. A test opens a document with a selection,
// runs an item through run(), then reads the results. Because run() is false for a disabled item,
// asserting it also proves that the item was enabled at that moment. The focus decides the target,
// so open() focuses the new document's box, and the last test hands the commands to a find-panel
// box instead. The clipboard is shared by the whole process and outlives a test, so the tests that
// paste fill it first.
class EditCommands : public EditingTest {
  protected:
    // Runs the pending events after the change, so that what follows the clipboard, such as
    // whether Paste is enabled, is settled before the caller goes on.
    void setClipboard(const QString& text) {
        QApplication::clipboard()->setText(text);
        QCoreApplication::processEvents();
    }
    // Runs an Edit item as the menu does; false when it was disabled.
    bool run(const char* id) { return Click(*w, id); }
};

} // namespace

TEST_F(EditCommands, CutCopyPasteOnADocument) {
    DocumentBox* box = open("xabcx", 1, 3);
    box->setLineBreak(LineBreak::CrLf); // the pasted line break lands as it is
    ASSERT_TRUE(run("mnuEditCut"));
    EXPECT_EQ(box->text(), "xx");
    EXPECT_EQ(QApplication::clipboard()->text(), "abc");
    EXPECT_EQ(w->statusText(), "3 bytes cut");
    EXPECT_FALSE(Enabled(*w, "mnuEditCut")) << "nothing selected now";

    // The cut left "xx". Copying just the first x also checks the singular form of the message, "1
    // byte" and not "1 bytes".
    box->setSelStart(0);
    box->setSelLength(1);
    ASSERT_TRUE(run("mnuEditCopy"));
    EXPECT_EQ(QApplication::clipboard()->text(), "x");
    EXPECT_EQ(w->statusText(), "1 byte copied");

    setClipboard("\r\n");
    // Moving the start also drops the one-character selection left from the copy. The break
    // therefore lands between the two x's and replaces neither.
    box->setSelStart(1);
    ASSERT_TRUE(run("mnuEditPaste"));
    EXPECT_EQ(box->text(), "x\r\nx");
    EXPECT_EQ(w->statusText(), "2 bytes pasted");

    // An empty text still counts as text on the clipboard, so Paste stays enabled and runs, unlike
    // with a picture.
    setClipboard("");
    ASSERT_TRUE(run("mnuEditPaste"));
    EXPECT_EQ(w->statusText(), "Ready") << "an empty text moves nothing";
    EXPECT_EQ(box->text(), "x\r\nx");
}

// Pasted text takes the document's line-break style, from the menu and from Ctrl+V alike.
TEST_F(EditCommands, PasteTakesTheDocumentsLineBreaks) {
    // The clipboard text holds one break of each style, so a row expects the same break three
    // times. CR LF must count as one break: taken as two, it would put an empty line between P and
    // Q.
    const struct {
        LineBreak style;
        const char* result;
    } cases[] = {
        {LineBreak::Lf, "aP\nQ\nR\nSb"},
        {LineBreak::Cr, "aP\rQ\rR\rSb"},
        {LineBreak::CrLf, "aP\r\nQ\r\nR\r\nSb"},
    };
    for (const auto& c : cases) {
        // A new document is opened for each combination, so no pasted text or style carries over
        // from the one before.
        for (const bool key : {false, true}) {
            SCOPED_TRACE(lineBreakName(c.style).toStdString() + (key ? " Ctrl+V" : " menu"));
            setClipboard("P\r\nQ\nR\rS");
            DocumentBox* box = open("ab", 1);
            box->setLineBreak(c.style);
            if (key)
                press(box, Qt::Key_V, Qt::ControlModifier);
            else
                ASSERT_TRUE(run("mnuEditPaste"));
            EXPECT_EQ(box->text(), QString::fromLatin1(c.result));
            // The caret ends after the pasted S and before the b, whatever the breaks' length: 8
            // of 9 characters with LF, 11 of 12 with CR LF.
            EXPECT_EQ(box->selStart(), box->length() - 1);
        }
    }
}

TEST_F(EditCommands, PasteWithoutTextOnTheClipboardDoesNothing) {
    DocumentBox* box = open("ab", 1);
    // The clipboard takes ownership of this object, so the test must not delete it.
    auto* picture = new QMimeData;
    picture->setData("image/png", QByteArray("\x89PNG", 4));
    QApplication::clipboard()->setMimeData(picture);
    QCoreApplication::processEvents();
    EXPECT_FALSE(Enabled(*w, "mnuEditPaste"));
    EXPECT_FALSE(Enabled(*w, "tbr:paste"));
    // A marker text: if the command reported anything at all, it would be overwritten.
    w->setStatusText("before");
    // A disabled action ignores trigger(), so it is enabled by force here to reach the command's
    // own check for text.
    w->commands().action("mnuEditPaste")->setEnabled(true); // even if it ran
    w->commands().action("mnuEditPaste")->trigger();
    EXPECT_EQ(w->statusText(), "before");
    EXPECT_EQ(box->text(), "ab");
}

TEST_F(EditCommands, PasteOfFiftyMegabytes) {
    DocumentBox* box = open("ab", 1);
    box->setLineBreak(LineBreak::CrLf);
    // Lines of text, as a clipboard holds them.
    const QString line = QString(98, u'x') + "\r\n";
    // A line is 98 x's and a two-character break, 100 characters in all, repeated 524,288 times:
    // 52,428,800 characters.
    const QString big = line.repeated(50 * 1024 * 1024 / 100);
    setClipboard(big);
    ASSERT_TRUE(run("mnuEditPaste"));
    // The two extra characters are the a and b around the paste. The sum holds only because the
    // document uses CR LF: with LF, the text would be one character shorter for each pasted line.
    EXPECT_EQ(box->length(), big.size() + 2);
    EXPECT_EQ(box->textRange(0, 2), "ax");
    EXPECT_EQ(box->textRange(box->length() - 3, 3), "\r\nb");
    // The message counts bytes. They equal the characters here because the text is plain ASCII.
    EXPECT_EQ(w->statusText(), QString::number(big.size()) + " bytes pasted");
    EXPECT_EQ(box->selStart(), big.size() + 1);
    // Releases the large text, which would otherwise stay on the clipboard after this test.
    setClipboard("");
}

// A line goes together with its own break. The last line has none, so the break before it goes
// instead: in "ab\r\ncd\r\nef" with the caret at 9, characters 6 to 10 are removed, which leaves
// no empty line at the end.
TEST_F(EditCommands, DeleteLineCases) {
    const struct {
        const char* picture;
        const char* text;
        int caret;
        const char* after;
        const char* message;
    } cases[] = {
        {"middle line with its break", "ab\r\ncd\r\nef", 5, "ab\r\nef", "4 bytes deleted"},
        {"last line with the break before it", "ab\r\ncd\r\nef", 9, "ab\r\ncd", "4 bytes deleted"},
        {"the only line", "abc", 1, "", "3 bytes deleted"},
        {"LF only, last line", "ab\ncd", 4, "ab", "3 bytes deleted"},
        {"empty first line", "\ncd", 0, "cd", "1 byte deleted"},
        {"empty last line after a break", "ab\r\n", 4, "ab", "2 bytes deleted"},
        {"CR only", "ab\rcd", 0, "cd", "3 bytes deleted"},
    };
    // One box serves all the rows, so its text, its caret and the status text are set anew for
    // each.
    DocumentBox* box = open("");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.picture);
        box->setText(QString::fromLatin1(c.text));
        box->setSelStart(c.caret);
        w->setStatusText("before");
        // The enabled state must catch up with the new text before the command is run. The row
        // "the only line" leaves the box empty, and the command is disabled for an empty document.
        QCoreApplication::processEvents();
        ASSERT_TRUE(run("mnuEditDeleteLine"));
        EXPECT_EQ(box->text(), QString::fromLatin1(c.after));
        EXPECT_EQ(w->statusText(), c.message);
        EXPECT_FALSE(ws.state().deletePending);
    }
    // An empty document: the command is disabled, and does nothing if it runs anyway.
    open("");
    EXPECT_FALSE(Enabled(*w, "mnuEditDeleteLine"));
    w->setStatusText("before");
    w->commands().action("mnuEditDeleteLine")->setEnabled(true);
    w->commands().action("mnuEditDeleteLine")->trigger();
    EXPECT_EQ(w->statusText(), "before");
}

TEST_F(EditCommands, DeleteAndSelectAll) {
    DocumentBox* box = open("abcd", 1, 2);
    ASSERT_TRUE(run("mnuEditDelete"));
    EXPECT_EQ(box->text(), "ad");
    EXPECT_FALSE(ws.state().deletePending);
    ASSERT_TRUE(run("mnuEditSelectAll"));
    EXPECT_EQ(box->selStart(), 0);
    EXPECT_EQ(box->selLength(), 2);
    EXPECT_TRUE(Enabled(*w, "tbr:cut"));
    // The new empty document becomes the current one, so the item is judged by it and no longer by
    // "ad".
    open("");
    EXPECT_FALSE(Enabled(*w, "mnuEditSelectAll"));
}

TEST_F(EditCommands, UndoAndRedoFollowTheBox) {
    DocumentBox* box = open("");
    // Loading a text leaves nothing to undo, as the disabled Undo item shows below. Only the typed
    // c becomes a step.
    box->loadText("ab");
    box->setSelStart(2);
    QCoreApplication::processEvents();
    EXPECT_FALSE(Enabled(*w, "mnuEditUndo"));
    Type(box, "c");
    EXPECT_TRUE(Enabled(*w, "mnuEditUndo"));
    ASSERT_TRUE(run("mnuEditUndo"));
    EXPECT_EQ(box->text(), "ab");
    EXPECT_TRUE(Enabled(*w, "mnuEditRedo"));
    press(box, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(box->text(), "abc");
    // An HTML command is one undo step.
    box->setSelStart(0);
    box->setSelLength(3);
    // The command inserts a tag on both sides of the selection, yet a single Ctrl+Z must remove
    // the two together.
    press(box, Qt::Key_B, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(box->text(), "<b>abc</b>");
    press(box, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(box->text(), "abc");
    QStringList items;
    for (QAction* a : w->commands().action("mnuEdit")->menu()->actions())
        items << (a->isSeparator() ? QString("-") : a->objectName());
    // Only the first ten entries are compared, separators included, so items added further down do
    // not break the test.
    EXPECT_EQ(items.mid(0, 10), (QStringList{"mnuEditUndo", "mnuEditRedo", "-", "mnuEditCut",
                                             "mnuEditCopy", "mnuEditPaste", "mnuEditDelete",
                                             "mnuEditDeleteLine", "-", "mnuEditSelectAll"}));
}

// While the find panel has the focus its box is the target, and does the editing itself.
TEST_F(EditCommands, OnAFindPanelBox) {
    // The whole document is selected on purpose: a command that went to it by mistake would copy
    // "doc" or change the text, and the checks would show it.
    DocumentBox* document = open("doc", 0, 3);
    PlainTextBox panel(w);
    panel.setText("find\r\nthis");
    panel.show();
    panel.setFocus();
    // From here until leaveFindPanel() the commands act on this box. The two calls belong
    // together, and the second must come while the local panel object still exists.
    w->editFocus().enterFindPanel(&panel);
    panel.setSelStart(0);
    panel.setSelLength(4);

    ASSERT_TRUE(run("mnuEditCopy"));
    EXPECT_EQ(QApplication::clipboard()->text(), "find");
    EXPECT_EQ(w->statusText(), "4 bytes copied");
    ASSERT_TRUE(run("mnuEditCut"));
    EXPECT_EQ(panel.text(), "\r\nthis");
    EXPECT_EQ(w->statusText(), "4 bytes cut");

    // Paste reaches the box only for the keystroke that set the swallow flag.
    setClipboard("xy");
    panel.setSelStart(0);
    ASSERT_TRUE(run("mnuEditPaste"));
    EXPECT_EQ(panel.text(), "\r\nthis");
    // The paste uses the flag up, as the check below shows, so another paste would need it set
    // again. Without it the item still runs, but the text stays as it was.
    ws.state().swallowKeyPress = true;
    ASSERT_TRUE(run("mnuEditPaste"));
    EXPECT_EQ(panel.text(), "xy\r\nthis");
    EXPECT_FALSE(ws.state().swallowKeyPress);
    EXPECT_EQ(w->statusText(), "2 bytes pasted");

    // The caret stands after the pasted "xy", so the first line goes with its break: two letters
    // and CR LF, 4 bytes.
    ASSERT_TRUE(run("mnuEditDeleteLine"));
    EXPECT_EQ(panel.text(), "this");
    EXPECT_EQ(w->statusText(), "4 bytes deleted");
    ASSERT_TRUE(run("mnuEditSelectAll"));
    EXPECT_EQ(panel.selLength(), 4);
    ASSERT_TRUE(run("mnuEditDelete"));
    EXPECT_EQ(panel.text(), "");
    ASSERT_TRUE(run("mnuEditUndo"));
    EXPECT_EQ(panel.text(), "this");
    EXPECT_EQ(document->text(), "doc") << "the document was never touched";
    w->editFocus().leaveFindPanel();
}
