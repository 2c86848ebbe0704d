// The go-to bar on the real window: its boxes, Enter, Ctrl+G and the stored state.
#include "EditingHelpers.h"

#include "editing/GoToBar.h"
#include "find/FindPanel.h"
#include "platform/PlainTextBox.h"

#include "app/ProgramState.h"

#include <QLineEdit>
#include <QPushButton>

using GoToBarTest = EditingTest;

// The boxes correct themselves as soon as their text changes, with no Enter or change of focus
// needed. This works with no document open too; only the button waits for one.
TEST_F(GoToBarTest, InvalidBoxTextsBecomeOneAsTheyAreTyped) {
    GoToBar* bar = w->goToBar();
    bar->setShown(true);
    for (const char* typed : {"0", "-3", "x", "1 2", "", "12a"}) {
        bar->lineBox()->setText(typed);
        EXPECT_EQ(bar->lineBox()->text(), "1") << typed;
        bar->columnBox()->setText(typed);
        EXPECT_EQ(bar->columnBox()->text(), "1") << typed;
    }
    // The box keeps a number too large for an int as it was typed. It is brought into range only
    // when the caret is moved.
    bar->lineBox()->setText("99999999999999999999");
    EXPECT_EQ(bar->lineBox()->text(), "99999999999999999999") << "a number, however large";
    EXPECT_FALSE(bar->button()->isEnabled()) << "no document open";
    open("a");
    EXPECT_TRUE(bar->button()->isEnabled());
}

TEST_F(GoToBarTest, EnterInTheColumnBoxMovesTheCaretAndFocusesTheDocument) {
    // The lines start at 0, 3 and 7 and the text ends at 10. The caret positions expected below
    // follow from these.
    DocumentBox* box = open("a\r\nbc\r\ndef");
    GoToBar* bar = w->goToBar();
    press(box, Qt::Key_G, Qt::ControlModifier);
    ASSERT_TRUE(bar->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), bar->lineBox());
    // The selection is read only after the pending events have run, since focus handling can still
    // change it until then.
    QCoreApplication::processEvents();
    EXPECT_EQ(bar->lineBox()->selectedText(), "1") << "the whole text is selected";
    bar->lineBox()->setText("2");
    bar->columnBox()->setFocus();
    bar->columnBox()->setText("2");
    press(bar->columnBox(), Qt::Key_Return);
    EXPECT_EQ(box->selStart(), 4);
    EXPECT_EQ(QApplication::focusWidget(), box);

    bar->lineBox()->setText("3");
    bar->columnBox()->setText("9");
    // Enter on the keypad is a key of its own in Qt and carries a modifier. It must work like
    // Return, and from the Line box as well.
    press(bar->lineBox(), Qt::Key_Enter, Qt::KeypadModifier);
    // Column 9 would be 15, but the caret stops at the end of the line.
    EXPECT_EQ(box->selStart(), 10);
    bar->lineBox()->setText("99999999999999999999");
    bar->columnBox()->setText("2");
    bar->button()->click();
    EXPECT_EQ(box->selStart(), 8) << "the last line";
    EXPECT_EQ(box->text(), "a\r\nbc\r\ndef");
}

TEST_F(GoToBarTest, CtrlGInTheBarHidesItAndTheStateIsStored) {
    DocumentBox* box = open("ab");
    GoToBar* bar = w->goToBar();
    press(box, Qt::Key_G, Qt::ControlModifier);
    ASSERT_TRUE(bar->isVisible());
    EXPECT_TRUE(w->commands().action("mnuEditGoTo")->isChecked());
    // The same keys pressed in the bar hide it, clear the menu's check mark and give the focus
    // back to the document.
    press(bar->lineBox(), Qt::Key_G, Qt::ControlModifier);
    EXPECT_FALSE(bar->isVisible());
    EXPECT_FALSE(w->commands().action("mnuEditGoTo")->isChecked());
    EXPECT_EQ(QApplication::focusWidget(), box);

    // Shows the bar again, so that the program exits with it visible and stores True.
    press(box, Qt::Key_G, Qt::ControlModifier);
    ASSERT_TRUE(ws.exit());
    EXPECT_TRUE(ws.readFile("inkwright.ini").contains("goto_state=True"));
    TestWorkspace again;
    // The settings must be in place before start(), which reads them. QFile::copy() does not
    // overwrite, so starting first could also leave a file that blocks the copy.
    QFile::copy(ws.settingsPath(), again.settingsPath());
    MainWindow& w2 = again.start();
    EXPECT_TRUE(w2.goToBar()->isVisible());
    EXPECT_TRUE(w2.commands().action("mnuEditGoTo")->isChecked());
}

// With no document open the dispatcher serves the bar's keys.
TEST_F(GoToBarTest, KeysFromTheBarWithNoDocument) {
    GoToBar* bar = w->goToBar();
    bar->setShown(true);
    bar->lineBox()->setFocus();
    // An HTML command has nothing to act on here, and it must not open a document to get a target.
    press(bar->lineBox(), Qt::Key_B, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(ws.documents().count(), 0);
    press(bar->lineBox(), Qt::Key_Return); // nothing to move
    // Sent to the button this time, so the keys are served from the bar's other widgets and not
    // just from its text boxes.
    press(bar->button(), Qt::Key_W, Qt::ControlModifier);
    EXPECT_FALSE(w->isVisible()) << "Ctrl+W closes the program";
}

// Closing the last document leaves the keys with the bar the user works in: the Line box when
// only the go-to bar shows, the find box when the find panel shows too.
TEST_F(GoToBarTest, ClosingTheLastDocumentFocusesTheLineBox) {
    GoToBar* bar = w->goToBar();
    bar->setShown(true);
    DocumentBox* box = open("one\r\ntwo\r\nthree", 0);
    press(box, Qt::Key_W, Qt::ControlModifier);
    QCoreApplication::processEvents();
    ASSERT_EQ(ws.documents().count(), 0);
    EXPECT_EQ(QApplication::focusWidget(), bar->lineBox());
    // The box already holds "1". Without selecting it, the typed 7 would be added to it.
    bar->lineBox()->selectAll();
    // The key goes to whichever widget has the focus, so the text arriving in the Line box proves
    // that the user can type on at once.
    QTest::keyClicks(QApplication::focusWidget(), "7");
    EXPECT_EQ(bar->lineBox()->text(), "7");
    press(QApplication::focusWidget(), Qt::Key_W, Qt::ControlModifier);
    EXPECT_FALSE(w->isVisible()) << "Ctrl+W with nothing open closes the program";
}

TEST_F(GoToBarTest, WithTheFindPanelShownTheFindBoxTakesTheFocus) {
    GoToBar* bar = w->goToBar();
    bar->setShown(true);
    // With both shown, the find box must win over the Line box that takes the focus in the test
    // above.
    w->findPanel()->showPanel(true);
    DocumentBox* box = open("text", 0);
    box->setFocus();
    QCoreApplication::processEvents();
    press(box, Qt::Key_W, Qt::ControlModifier);
    QCoreApplication::processEvents();
    ASSERT_EQ(ws.documents().count(), 0);
    EXPECT_EQ(QApplication::focusWidget(), w->findPanel()->findBox()->widget());
}
