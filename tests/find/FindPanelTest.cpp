// The find panel on the real main window: enabling, showing and hiding with its settings,
// focus into the boxes with the document's selection, focus tracking, selection messages, the
// options menu and the layout for every row count.
#include "find/FindPanel.h"
#include "find/FindPanelLayout.h"
#include "find/FindReplace.h"
#include "platform/PlainTextBox.h"
#include "support/FileCommandsHelpers.h"

#include <QApplication>
#include <QMenu>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

// Starts the window with no document and makes it active, which the focus checks rely on. ws is
// declared first because w and panel refer to objects it creates.
struct Panel {
    TestWorkspace ws;
    MainWindow& w;
    FindPanel& panel;
    Panel() : w(ws.start()), panel(*w.findPanel()) {
        w.show();
        // Tells Qt at once that the window is active, without waiting for the window system to
        // answer activateWindow().
        QApplication::setActiveWindow(&w);
        w.activateWindow();
    }
    // "NPRATO" for the enabled buttons, "-" for disabled ones.
    std::string buttons() {
        // Position i holds the letter of button i or a dash, so "----TO" means that only the last
        // two are enabled.
        std::string s;
        for (int i = 0; i < 6; ++i)
            s += panel.button(i)->isEnabled() ? "NPRATO"[i] : '-';
        return s;
    }
};

TEST(FindPanel, ButtonsFollowTheFindTextAndTheDocuments) {
    Panel p;
    Click(p.w, "mnuEditFind");
    ASSERT_TRUE(p.panel.isShown());
    // The last button needs neither a document nor a find text.
    EXPECT_EQ(p.buttons(), "-----O");
    Type(p.panel.findBox(), "abc");
    EXPECT_EQ(p.buttons(), "-----O"); // no document open
    p.ws.newDocument();
    EXPECT_EQ(p.buttons(), "NPRATO");
    p.panel.findBox()->setText("");
    // With a document open, clearing the find text turns off the first four buttons, while the
    // fifth needs only the document.
    EXPECT_EQ(p.buttons(), "----TO");
    EXPECT_EQ(p.ws.window().findPanel()->findText(), "");
    p.panel.findBox()->setText("x");
    // The setting is written as the text changes, not only when the panel is hidden or the program
    // ends.
    EXPECT_EQ(p.ws.state().settings[find_text], "x");
    p.panel.replaceBox()->setText("y");
    EXPECT_EQ(p.ws.window().findPanel()->replaceText(), "y");
    Click(p.w, "mnuFileClose");
    EXPECT_EQ(p.buttons(), "-----O");
}

TEST(FindPanel, FindCommandInADocumentTakesItsSelectionAndGoesIntoThePanel) {
    Panel p;
    Document* d = p.ws.newDocument();
    d->textBox()->setText("say foo now");
    // Offsets count from 0: 4 and a length of 3 cover "foo" in "say foo now".
    d->textBox()->setSelStart(4);
    d->textBox()->setSelLength(3);
    d->box()->setFocus();
    Click(p.w, "mnuEditFind");
    ASSERT_TRUE(p.panel.isShown());
    EXPECT_EQ(p.panel.findBox()->text(), "foo");
    // The text taken over is selected in the box, so typing replaces it.
    EXPECT_EQ(p.panel.findBox()->selLength(), 3);
    EXPECT_EQ(p.buttons(), "NPRATO");
    EXPECT_TRUE(p.ws.window().editFocus().inFindPanel());
    EXPECT_EQ(p.w.editTarget(), p.panel.findBox());
    EXPECT_TRUE(p.w.commands().action("mnuEditFind")->isChecked());
    EXPECT_EQ(p.w.statusText(), "Ready");

    // From the document again while the panel is shown: into the panel, which stays.
    d->box()->setFocus();
    // The focus change is followed through events, so they are processed before the tracked state
    // is read.
    QCoreApplication::processEvents();
    EXPECT_FALSE(p.ws.window().editFocus().inFindPanel());
    EXPECT_EQ(p.w.editTarget(), d->box());
    // What the command does depends on where the focus is: from a document it moves into the panel
    // even when that is already shown, and only from inside the panel does it hide it.
    Click(p.w, "mnuEditFind");
    EXPECT_TRUE(p.panel.isShown());
    EXPECT_TRUE(p.w.commands().action("mnuEditFind")->isChecked());
    EXPECT_TRUE(p.ws.window().editFocus().inFindPanel());

    // From the panel: hides it and the document takes the focus.
    p.panel.findBox()->setFocus();
    Click(p.w, "mnuEditFind");
    EXPECT_FALSE(p.panel.isShown());
    EXPECT_FALSE(p.w.commands().action("mnuEditFind")->isChecked());
    EXPECT_FALSE(p.ws.window().editFocus().inFindPanel());
    EXPECT_TRUE(d->box()->hasFocus());
}

TEST(FindPanel, HeightAndStateSurviveHidingAndTheNextRun) {
    Panel p;
    p.panel.showPanel(true);
    p.panel.setHeightTwips(1500);
    p.panel.findBox()->setText("needle");
    // Hiding writes the state and the height to the settings, where a flag is the word "True" or
    // "False" and the height a decimal string.
    p.panel.showPanel(false);
    EXPECT_EQ(p.ws.state().settings[main_findreplace], "False");
    EXPECT_EQ(p.ws.state().settings[find_height], "1500");
    p.panel.showPanel(true);
    EXPECT_EQ(p.ws.state().settings[main_findreplace], "True");
    EXPECT_EQ(p.panel.heightTwips(), 1500);
    EXPECT_EQ(p.panel.findBox()->text(), "needle");
    // The panel is left shown and the exit has to succeed, because the second run below restores
    // from what this one stored.
    ASSERT_TRUE(p.ws.exit());

    // w and panel in the fixture belong to the first run, so the new window and its panel are
    // reached through what start() returns.
    MainWindow& again = p.ws.start();
    FindPanel& panel = *again.findPanel();
    EXPECT_TRUE(panel.isShown());
    EXPECT_EQ(panel.heightTwips(), 1500);
    EXPECT_EQ(panel.findBox()->text(), "needle");
    // A panel restored as shown also takes the focus into its Find box at the start.
    EXPECT_TRUE(p.ws.window().editFocus().inFindPanel());
    EXPECT_EQ(p.ws.window().editFocus().findPanelBox(), panel.findBox());
}

TEST(FindPanel, ToolbarButtonFollowsThePanel) {
    Panel p;
    QAction* find = p.w.toolButton("find");
    ASSERT_NE(find, nullptr);
    EXPECT_EQ(find->toolTip(), "Find/Replace (Ctrl+F)");
    p.panel.showPanel(true);
    EXPECT_TRUE(find->isChecked());
    p.panel.showPanel(false);
    EXPECT_FALSE(find->isChecked());
}

TEST(FindPanel, SelectionMessagesOfTheBoxes) {
    Panel p;
    p.panel.showPanel(true);
    PlainTextBox* box = p.panel.findBox();
    Type(box, "abc");
    // After typing there is a caret but no selection, which the boxes report as zero bytes; the
    // list of counts has its own singular for one.
    EXPECT_EQ(p.w.statusText(), "0 bytes selected");
    QTest::keyClick(box, Qt::Key_Left, Qt::ShiftModifier);
    EXPECT_EQ(p.w.statusText(), "1 byte selected");
    // The selection keeps its anchor behind the "c", so Shift+Home extends the one selected
    // character to all three instead of starting again from the caret.
    QTest::keyClick(box, Qt::Key_Home, Qt::ShiftModifier);
    EXPECT_EQ(p.w.statusText(), "3 bytes selected");
    // A line break typed with Enter reads back as CR LF.
    QTest::keyClick(box, Qt::Key_End);
    QTest::keyClick(box, Qt::Key_Return);
    Type(box, "d");
    EXPECT_EQ(p.ws.window().findPanel()->findText(), "abc\r\nd");
}

TEST(FindPanel, FindNextFromThePanelKeepsTheFocusThere) {
    Panel p;
    Document* d = p.ws.newDocument();
    // The word stands at offsets 0 and 8. The first search starts at the caret and finds the one
    // at 0; the second goes on after that match and finds the one at 8.
    d->textBox()->setText("one two one");
    d->textBox()->setSelStart(0);
    p.panel.showPanel(true);
    p.panel.findBox()->setText("one");
    // Whether a click gives a button the focus depends on the platform, so it is set by hand
    // before the check that searching leaves it there.
    p.panel.button(FindPanel::FindNext)->setFocus();
    QTest::mouseClick(p.panel.button(FindPanel::FindNext), Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_EQ(d->textBox()->selStart(), 0);
    QTest::mouseClick(p.panel.button(FindPanel::FindNext), Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_EQ(d->textBox()->selStart(), 8);
    EXPECT_EQ(d->textBox()->selLength(), 3);
    EXPECT_TRUE(p.ws.window().editFocus().inFindPanel());
    EXPECT_TRUE(p.panel.button(FindPanel::FindNext)->hasFocus());
    EXPECT_EQ(p.w.editTarget(), nullptr); // a button has the focus, not a box
}

TEST(FindPanel, OptionsMenuKeepsFindMode) {
    Panel p;
    p.panel.showPanel(true);
    QMenu* menu = p.panel.optionsMenu();
    const QList<QAction*> items = menu->actions();
    ASSERT_EQ(items.size(), 3);
    EXPECT_EQ(items[0]->text(), "Match &Case");
    EXPECT_EQ(items[1]->text(), "&Whole Word");
    EXPECT_EQ(items[2]->text(), "Regular E&xpression");
    items[0]->trigger();
    items[2]->trigger();
    // The mode is a sum with 1 for the first item and 4 for the third: both give 5, and triggering
    // the first again takes its 1 away, leaving 4.
    EXPECT_EQ(p.ws.state().settings[find_mode], "5");
    items[0]->trigger();
    EXPECT_EQ(p.ws.state().settings[find_mode], "4");
    p.ws.state().settings.set(find_mode, "12"); // not a sum of the three: no option
    // The check marks are read from the setting when the menu is about to show; emitting the
    // signal does this without opening a popup. 12 contains the 4 of the third item, yet the value
    // is rejected as a whole, so nothing is checked.
    Q_EMIT menu->aboutToShow();
    for (QAction* a : items)
        EXPECT_FALSE(a->isChecked()) << a->text().toStdString();
}

TEST(FindPanelLayout, ButtonRowsForEveryPanelHeight) {
    struct Case {
        int height;
        std::array<int, 6> lefts;
        std::array<int, 6> rows;
    };
    // s is the step from one button column to the next and w the right end of the last one, 30
    // less than the panel width of 7950. The last column so starts at 7920 - 1185 = 6735 and the
    // one before it at 5550.
    const int s = 1185;
    const int w = 7920;
    // As the height grows, the buttons go from one row of six to one column of six. At 780 they
    // fill three columns downwards, at 1200 two columns row by row; at 1560 the last two stand
    // alone in rows 2 and 3. More height than 2340 changes nothing.
    const Case cases[] = {
        {435, {w - 6 * s, w - 5 * s, w - 4 * s, w - 3 * s, w - 2 * s, w - s}, {0, 0, 0, 0, 0, 0}},
        {780, {w - 3 * s, w - 3 * s, w - 2 * s, w - 2 * s, w - s, w - s}, {0, 1, 0, 1, 0, 1}},
        {1200, {5550, 6735, 5550, 6735, 5550, 6735}, {0, 0, 1, 1, 2, 2}},
        {1560, {5550, 6735, 5550, 6735, 6735, 6735}, {0, 0, 1, 1, 2, 3}},
        {1950, {5550, 6735, 6735, 6735, 6735, 6735}, {0, 0, 1, 2, 3, 4}},
        {2340, {6735, 6735, 6735, 6735, 6735, 6735}, {0, 1, 2, 3, 4, 5}},
        {9000, {6735, 6735, 6735, 6735, 6735, 6735}, {0, 1, 2, 3, 4, 5}},
    };
    for (const Case& c : cases) {
        const auto places = layoutFindPanel(7950, c.height);
        // The layout is an optional that is empty when the panel is too small, so it is checked
        // before it is read.
        ASSERT_TRUE(places) << c.height;
        for (int i = 0; i < 6; ++i) {
            EXPECT_EQ(places->buttons[i].x(), c.lefts[i]) << c.height << " button " << i;
            // Rows are 390 apart from a top of 60: row 2 lies at 60 + 2 * 390 = 840.
            EXPECT_EQ(places->buttons[i].y(), 60 + c.rows[i] * 390) << c.height << " button " << i;
        }
    }
    const auto design = layoutFindPanel(7950, 1200);
    // The box reaches the bottom of the panel: 75 + 1125 is the height of 1200.
    EXPECT_EQ(design->findBox, QRect(450, 75, 2108, 1125));
    EXPECT_EQ(design->replaceLabelLeft, 2662); // 2662.5, the half to even
    EXPECT_EQ(design->replaceBox.width(), 2108);
    // One less than the smallest height, 435, or the smallest width, 5010, gives no layout at all.
    EXPECT_FALSE(layoutFindPanel(7950, 434));
    EXPECT_FALSE(layoutFindPanel(5009, 1200));
    // Narrow: the boxes keep their smallest width and the Replace box moves right of the Find box.
    const auto narrow = layoutFindPanel(5010, 435);
    EXPECT_EQ(narrow->findBox.width(), 1020);
    // The sum is 1590: the left of the Find box, its smallest width and a gap of 120.
    EXPECT_EQ(narrow->replaceBox.x(), 450 + 1020 + 120);
}

} // namespace

namespace {

// The keyboard dispatcher's entry sees the boxes' keys first; the swallow flag follows the
// keys as the shared key handling expects.
TEST(FindPanel, KeysGoToTheDispatcherFirstAndSetTheSwallowFlag) {
    Panel p;
    p.panel.showPanel(true);
    PlainTextBox* box = p.panel.findBox();
    std::vector<int> seen;
    // The return value decides whether the box still gets the key. The lambda refers to the local
    // vector, so the handler is cleared again before the test ends.
    p.panel.keyDown = [&](QKeyEvent* event) {
        seen.push_back(event->key());
        return event->key() == Qt::Key_F3; // consumed: the box never sees it
    };
    // Press and release are sent apart because the flag is set only between them: the press of Q
    // raises it and the release lowers it, while Backspace never raises it.
    QTest::keyPress(box, Qt::Key_Q);
    EXPECT_TRUE(p.ws.state().swallowKeyPress);
    QTest::keyRelease(box, Qt::Key_Q);
    EXPECT_FALSE(p.ws.state().swallowKeyPress);
    QTest::keyPress(box, Qt::Key_Backspace);
    EXPECT_FALSE(p.ws.state().swallowKeyPress);
    QTest::keyRelease(box, Qt::Key_Backspace);
    QTest::keyClick(box, Qt::Key_F3);
    QTest::keyClick(box, Qt::Key_W);
    // The handler is given the presses, not the releases, and F3 is among them although it was
    // consumed.
    EXPECT_EQ(seen, (std::vector<int>{Qt::Key_Q, Qt::Key_Backspace, Qt::Key_F3, Qt::Key_W}));
    // Q typed a letter that Backspace removed, and F3 did not arrive, so only the "w" is left.
    EXPECT_EQ(box->text(), "w");
    // A Backspace character typed while the flag is set (Ctrl+H) is discarded.
    p.panel.keyDown = nullptr;
    QTest::keyClick(box, Qt::Key_H, Qt::ControlModifier);
    // Had the character been acted on, it would have deleted the "w" and left the box empty.
    EXPECT_EQ(box->text(), "w");
}

} // namespace
