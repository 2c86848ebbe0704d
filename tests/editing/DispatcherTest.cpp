// Every row of the key bindings, pressed into a real document box of a started window.
#include "EditingHelpers.h"
#include "filecommands/FileCommands.h"

#include "editing/GoToBar.h"
#include "editing/KeyBindings.h"
#include "find/FindPanel.h"
#include "platform/PlainTextBox.h"

#include "app/ProgramState.h"
#include "documents/DocumentManager.h"
#include "mainwindow/FilesSidebar.h"

#include <QClipboard>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenu>
#include <QStatusBar>
#include <QTimer>

namespace {

// The command id a key code stands for within its row. A negative firstItem means the row names a
// plain command; otherwise the codes of the row run through the items of a control array. With
// firstKey 49 and firstItem 1, code 51 gives item 51 - 49 + 1 = 3, written as "name(3)".
QString idOf(const KeyBinding& b, int code) {
    const QString name = QString::fromLatin1(b.command);
    return b.firstItem < 0
               ? name
               : QStringLiteral("%1(%2)").arg(name).arg(code - b.firstKey + b.firstItem);
}

// Names the key in a failure message. A row may have no command, and then the last part stays
// empty.
std::string describe(const KeyBinding& b, int code) {
    return QStringLiteral("shift %1 key %2 %3")
        .arg(b.shift)
        .arg(code)
        .arg(b.command ? idOf(b, code) : QString())
        .toStdString();
}

} // namespace

using Keys = EditingTest;

TEST_F(Keys, EveryRowIsWrittenOnceAndNamesACommandThatExists) {
    // Keys already met, as shift state and code. Ranges are taken apart into single codes, so two
    // rows that overlap in just one key are found as well.
    QSet<QPair<int, int>> seen;
    for (const KeyBinding& b : keyBindings()) {
        for (int code = b.firstKey; code <= b.lastKey; ++code) {
            SCOPED_TRACE(describe(b, code));
            EXPECT_FALSE(seen.contains({b.shift, code}));
            seen.insert({b.shift, code});
            EXPECT_NE(QtKeyFor(code, b.shift), Qt::Key_unknown);
            // A row without a command still has to be unique and to have a Qt key, but there is no
            // id to look up.
            if (!b.command) continue;
            const QString id = idOf(b, code);
            EXPECT_TRUE(w->commands().contains(id));
        }
    }
}

// Each HTML key does what its menu item does, once, and types nothing.
TEST_F(Keys, HtmlKeysRunTheirMenuItemOnce) {
    // A non-ASCII letter, for the key that escapes them.
    const QString original = QStringLiteral("[a\u00e9]");
    DocumentBox* box = open(original);
    // Selects the two characters between the brackets. Both runs of a key must start from this
    // same state, or their results could not be compared.
    auto reset = [&] {
        box->setText(original);
        box->setSelStart(1);
        box->setSelLength(2);
    };
    int checked = 0;
    for (const KeyBinding& b : keyBindings()) {
        if (!b.command || !QString::fromLatin1(b.command).startsWith("mnuFormat")) continue;
        for (int code = b.firstKey; code <= b.lastKey; ++code) {
            SCOPED_TRACE(describe(b, code));
            // The abbreviation items ask once for the expansion of a word they do not know.
            ws.prompts.inputs = {QString("Expanded")};
            reset();
            pressCode(box, code, b.shift);
            const QString byKey = box->text();
            reset();
            // The menu item, run on the same text and selection, gives the expected result, so no
            // table of expected tags is needed here.
            w->commands().action(idOf(b, code))->trigger();
            QCoreApplication::processEvents();
            // Without this check a key and a menu item that both did nothing would pass as equal.
            // The comparison after it catches a key that ran its command twice.
            EXPECT_NE(byKey, original);
            EXPECT_EQ(byKey, box->text());
            ++checked;
        }
    }
    // Guards the loop itself: if the prefix matched no row, nothing would be compared and the test
    // would still pass. A key added to or taken from the format commands changes this number.
    EXPECT_EQ(checked, 36);
}

TEST_F(Keys, CtrlHSetsTheSwallowFlagForFindReplace) {
    // The find command reads the flag: the Replace box gets the focus; then the flag is clear.
    DocumentBox* box = open("ab", 2);
    press(box, Qt::Key_H, Qt::ControlModifier);
    EXPECT_TRUE(w->isFindPanelShown());
    // The same focus that Ctrl+F gives in the test further down when the flag is set by hand,
    // which shows that Ctrl+H works through the flag.
    EXPECT_EQ(QApplication::focusWidget(), w->findPanel()->replaceBox()->widget());
    EXPECT_FALSE(ws.state().swallowKeyPress);
    EXPECT_EQ(box->text(), "ab");
}

TEST_F(Keys, ClipboardAndLineKeysRunOnce) {
    QApplication::clipboard()->setText("xy");
    QCoreApplication::processEvents();
    DocumentBox* box = open("ab", 2);
    press(box, Qt::Key_V, Qt::ControlModifier);
    // The dispatcher and the box could each handle Ctrl+V; if both did, the text would be
    // "abxyxy".
    EXPECT_EQ(box->text(), "abxy");
    EXPECT_EQ(w->statusText(), "2 bytes pasted");

    press(box, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(box->selLength(), 4);
    press(box, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), "abxy");
    EXPECT_EQ(w->statusText(), "4 bytes copied");

    // Selects the "b" alone, which also brings out the singular wording of the status text.
    box->setSelStart(1);
    box->setSelLength(1);
    press(box, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(box->text(), "axy");
    EXPECT_EQ(QApplication::clipboard()->text(), "b");
    EXPECT_EQ(w->statusText(), "1 byte cut");

    // Nothing selected: Cut is disabled and the box does not cut either.
    w->setStatusText("before");
    press(box, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(box->text(), "axy");
    EXPECT_EQ(QApplication::clipboard()->text(), "b");
    EXPECT_EQ(w->statusText(), "before");

    // Positions count \r\n as two characters, so 5 lies between "c" and "d". The whole line goes
    // with its break, "cd\r\n", which makes the 4 bytes reported.
    box->setText("ab\r\ncd\r\nef");
    box->setSelStart(5);
    press(box, Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(box->text(), "ab\r\nef");
    EXPECT_EQ(w->statusText(), "4 bytes deleted");
}

TEST_F(Keys, FormattingKeysOfTheBoxAreSwallowed) {
    DocumentBox* box = open("ab", 1);
    // The first pair spells out its types because the plain braces after it take theirs from it.
    for (auto [key, modifiers] : {std::pair{Qt::Key_E, Qt::KeyboardModifiers(Qt::ControlModifier)},
                                  {Qt::Key_I, Qt::ControlModifier},
                                  {Qt::Key_L, Qt::ControlModifier},
                                  {Qt::Key_J, Qt::ControlModifier | Qt::ShiftModifier}}) {
        press(box, key, modifiers);
        EXPECT_EQ(box->text(), "ab") << key;
        // A key can leave the text alone and still move the caret, so both are checked. The caret
        // stays at 1 from one key to the next.
        EXPECT_EQ(box->selStart(), 1) << key;
    }
}

TEST_F(Keys, CtrlFAndCtrlGLeaveTheSwallowFlagToTheirMenuItems) {
    // The dispatcher leaves the flag to Find/Replace..., which reads it (the Replace box gets
    // the focus) and clears it.
    DocumentBox* box = open("ab", 2);
    ws.state().swallowKeyPress = true;
    press(box, Qt::Key_F, Qt::ControlModifier);
    EXPECT_EQ(QApplication::focusWidget(), w->findPanel()->replaceBox()->widget());
    EXPECT_FALSE(ws.state().swallowKeyPress);
    // The find panel took the focus, so it is handed back before the next key.
    box->setFocus();
    ws.state().swallowKeyPress = true;
    press(box, Qt::Key_G, Qt::ControlModifier); // the menu item opens the bar, and only once
    EXPECT_TRUE(w->goToBar()->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), w->goToBar()->lineBox());
    // Opening the bar does not use up the flag. It has to be still set here, or the next press
    // could not show that moving into the open bar clears it.
    EXPECT_TRUE(ws.state().swallowKeyPress);
    // Ctrl+G from the document into the shown bar only moves the focus, and clears the flag.
    box->setFocus();
    press(box, Qt::Key_G, Qt::ControlModifier);
    EXPECT_TRUE(w->goToBar()->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), w->goToBar()->lineBox());
    EXPECT_FALSE(ws.state().swallowKeyPress);
    // Any other key clears it on its way out.
    box->setFocus();
    ws.state().swallowKeyPress = true;
    press(box, Qt::Key_Right);
    EXPECT_FALSE(ws.state().swallowKeyPress);
}

TEST_F(Keys, CtrlShiftVIsLeftAloneOnceWhileTheSwallowFlagIsSet) {
    DocumentBox* box = open("[ab]", 1, 2);
    ws.state().swallowKeyPress = true;
    press(box, Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
    // Only the missing tag is checked: the key was left to the box, which may have put in a
    // character of its own.
    EXPECT_FALSE(box->text().contains("<var>"));
    EXPECT_FALSE(ws.state().swallowKeyPress);
    // The first press used up the flag. The text and selection are set afresh so that the second
    // press shows the normal result.
    box->setText("[ab]");
    box->setSelStart(1);
    box->setSelLength(2);
    press(box, Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(box->text(), "[<var>ab</var>]");
}

TEST_F(Keys, EnterRepeatsTheIndentationAndShiftEnterDoesNot) {
    DocumentBox* box = open("  \tx", 4);
    ws.active()->setLineBreak(LineBreak::CrLf);
    press(box, Qt::Key_Return);
    EXPECT_EQ(box->text(), "  \tx\r\n  \t");
    // The four characters before the caret, two for the break and three of repeated indentation
    // make 9.
    EXPECT_EQ(box->selStart(), 9);
    box->setText("    y");
    // The caret stands inside the indentation, and only the part before it is repeated. Two new
    // spaces join the two that stood after the caret, which gives four before the "y"; repeating
    // all four would give six.
    box->setSelStart(2);
    press(box, Qt::Key_Execute);
    EXPECT_EQ(box->text(), "  \r\n    y");
    box->setText("  z");
    box->setSelStart(3);
    press(box, Qt::Key_Return, Qt::ShiftModifier);
    EXPECT_EQ(box->text(), "  z\r\n");
    // One undo step takes the whole line break back.
    box->setText("  q");
    box->setSelStart(3);
    press(box, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(box->text(), "  q\r\n  ");
    press(box, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(box->text(), "  q");
    // The break is the document's own.
    ws.active()->setLineBreak(LineBreak::Lf);
    box->setText("\tr");
    box->setSelStart(2);
    press(box, Qt::Key_Return);
    EXPECT_EQ(box->text(), "\tr\n\t");
}

// Every document of the window types a tab at the caret, in its indentation too, and Backspace
// deletes one character there: the second and later documents as well as the first, tabbed or
// not, and after a switch back and forth.
TEST_F(Keys, TabAndBackspaceInIndentationActOnOneCharacterInEveryDocument) {
    // Every case types an "x" after its key, so the result shows where the caret ended up as well
    // as what the key did.
    const struct {
        const char* text;
        Qt::Key key;
        const char* result;
    } cases[] = {
        {"  ", Qt::Key_Tab, "  \tx"},
        {"    a", Qt::Key_Tab, "  \tx  a"},
        {"\t", Qt::Key_Tab, "\t\tx"},
        {"        ", Qt::Key_Backspace, "       x"},
    };
    for (int i = 0; i < 3; ++i)
        open(QString());
    for (const bool tabbed : {false, true}) {
        QAction* mode = w->commands().action(QStringLiteral("mnuViewTabbedDocuments"));
        // Triggering the item switches the mode over, so it is done only when the mode is not yet
        // the wanted one.
        if (mode->isChecked() != tabbed) mode->trigger();
        ASSERT_EQ(w->isTabbedMode(), tabbed);
        for (Document* d : ws.documents().all()) {
            for (const auto& c : cases) {
                d->activate();
                QCoreApplication::processEvents();
                // The box is fetched after the activation, for each document and mode anew, and
                // not kept from an earlier round.
                DocumentBox* box = d->box();
                ASSERT_TRUE(box);
                const QString text = QString::fromLatin1(c.text);
                box->setText(text);
                // The text that ends in "a" gets the caret in the middle of its four spaces; the
                // others get it at their end.
                box->setSelStart(text.endsWith('a') ? 2 : int(text.size()));
                press(box, c.key);
                press(box, Qt::Key_X);
                EXPECT_EQ(box->text(), QString::fromLatin1(c.result))
                    << c.text << " in document " << d->slot() << " tabbed " << tabbed;
            }
        }
    }
}
// Documents in slots 1, 3 and 4, as the walkers count them.
TEST_F(Keys, WindowKeysActivateBySlot) {
    // Each text is the number of the slot it lands in, so the last check can tell whether a key
    // was typed into a document.
    open("1");
    open("2");
    open("3");
    open("4");
    ASSERT_TRUE(closeDocument(*w, ws.document(2)));
    QCoreApplication::processEvents();
    auto activeSlot = [&] { return ws.active() ? ws.active()->slot() : 0; };
    // Looks up the active box on every call, because the press before it may have activated
    // another document.
    auto pressInActive = [&](Qt::Key key, Qt::KeyboardModifiers m) {
        press(ws.active()->box(), key, m);
        return activeSlot();
    };
    ws.document(1)->activate();
    QCoreApplication::processEvents();
    ASSERT_EQ(activeSlot(), 1);
    // The digit counts open documents, not slots: with slot 2 free, the second one is in slot 3.
    EXPECT_EQ(pressInActive(Qt::Key_2, Qt::ControlModifier), 3);
    EXPECT_EQ(pressInActive(Qt::Key_0, Qt::ControlModifier), 4);
    EXPECT_EQ(pressInActive(Qt::Key_1, Qt::ControlModifier), 1);
    // There is no ninth document, and 9 also lies past the table, so the last document is taken,
    // as with Ctrl+0.
    EXPECT_EQ(pressInActive(Qt::Key_9, Qt::ControlModifier), 4);
    EXPECT_EQ(pressInActive(Qt::Key_3, Qt::ControlModifier), 4);
    // From slot 4 the walk wraps to 1, and the next step goes over the free slot 2 to 3.
    EXPECT_EQ(pressInActive(Qt::Key_Tab, Qt::ControlModifier), 1);
    EXPECT_EQ(pressInActive(Qt::Key_F6, Qt::ControlModifier), 3);
    // Qt reports Tab with Shift as Key_Backtab, so that is the key to send for the step backwards.
    EXPECT_EQ(pressInActive(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier), 1);
    EXPECT_EQ(pressInActive(Qt::Key_F6, Qt::ControlModifier | Qt::ShiftModifier), 4);
    for (Document* d : ws.documents().all())
        EXPECT_EQ(d->textBox()->text(), QString::number(d->slot())) << "no key reached a box";
}

// Ctrl+8 is also the window list's last item; Ctrl+9 reaches the ninth document all the same.
TEST_F(Keys, EighthAndNinthDocumentsByKey) {
    // Ten documents, so that the ninth is not the last: with nine, a jump to the last one would
    // pass for Ctrl+9 too.
    for (int k = 1; k <= 10; ++k)
        open(QString::number(k));
    ws.document(1)->activate();
    QCoreApplication::processEvents();
    press(ws.active()->box(), Qt::Key_9, Qt::ControlModifier);
    EXPECT_EQ(ws.active()->slot(), 9);
    press(ws.active()->box(), Qt::Key_8, Qt::ControlModifier);
    EXPECT_EQ(ws.active()->slot(), 8);
    EXPECT_EQ(ws.active()->textBox()->text(), "8") << "no key reached a box";
}

TEST_F(Keys, WithOneDocumentWindowKeysChangeNothing) {
    DocumentBox* box = open("ab", 1);
    // With a single document the walkers answer -1, so there is no window to activate, and the box
    // must not take the key as text either.
    press(box, Qt::Key_Tab, Qt::ControlModifier);
    press(box, Qt::Key_1, Qt::ControlModifier);
    EXPECT_EQ(box->text(), "ab");
    // Ctrl+Shift+Tab activated nothing, so the box had it.
    press(box, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    // The text is not compared here, since the box was given this key and may act on it.
    EXPECT_EQ(ws.documents().count(), 1);
}

TEST_F(Keys, FileKeys) {
    const QString path = ws.writeFile("a.txt", "old");
    FileCommands::openFiles(*w, QStringList{path});
    QCoreApplication::processEvents();
    DocumentBox* file = ws.active()->box();
    // The caret goes behind "old", so that the typed character gives "old!" and leaves something
    // to save.
    file->setSelStart(3);
    Type(file, "!");
    press(file, Qt::Key_S, Qt::ShiftModifier | Qt::AltModifier);
    EXPECT_EQ(ws.readFile("a.txt"), "old!") << "Shift+Alt+S saves all";

    ws.writeFile("a.txt", "new");
    // The save and this write may fall within the same moment. Moving the file's time five seconds
    // ahead makes it differ from the one the save left.
    TouchFile(path, 5);
    press(file, Qt::Key_R, Qt::ControlModifier);
    EXPECT_EQ(ws.active()->box()->text(), "new") << "Ctrl+R reloads";

    press(ws.active()->box(), Qt::Key_D, Qt::ControlModifier);
    EXPECT_EQ(ws.documents().count(), 2) << "Ctrl+D duplicates";

    // No name comes back from the save dialog, so nothing is written; what counts is that the
    // dialog was asked for once.
    ws.prompts.saveNames = {std::nullopt};
    press(ws.active()->box(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(ws.prompts.texts(ScriptedPrompts::Kind::SaveFile).size(), 1) << "Ctrl+Shift+S";

    // The answer is ready in case closing the duplicate asks about saving. The first document
    // stays, hence the count of 1.
    ws.prompts.answers = {Answer::No};
    press(ws.active()->box(), Qt::Key_W, Qt::ControlModifier);
    EXPECT_EQ(ws.documents().count(), 1) << "Ctrl+W closes the active one";
}

TEST_F(Keys, SidebarKeyAndApplicationKey) {
    DocumentBox* box = open("ab", 1);
    press(box, Qt::Key_QuoteLeft, Qt::ControlModifier);
    EXPECT_TRUE(w->isSidebarShown());
    EXPECT_EQ(box->text(), "ab");
    press(box, Qt::Key_Menu);
    QMenu* edit = w->commands().action("mnuEdit")->menu();
    EXPECT_TRUE(edit->isVisible());
    edit->close();
}

TEST_F(Keys, CtrlWWithNoDocumentExitsFromTheGoToBar) {
    // With no document there is no box to press a key in, so the go-to bar provides the control
    // that has the key.
    w->commands().action("mnuEditGoTo")->trigger();
    QLineEdit* line = w->goToBar()->lineBox();
    press(line, Qt::Key_W, Qt::ControlModifier);
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(w->statusText(), "Closing program...");
}

TEST_F(Keys, CtrlShiftWExits) {
    DocumentBox* box = open("ab", 1);
    // Unlike Ctrl+W, which closes just the active document when there is one, this exits with a
    // document open.
    press(box, Qt::Key_W, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_FALSE(w->isVisible());
}

TEST_F(Keys, AltKeysOfTheGoToBarFromADocument) {
    DocumentBox* box = open("a\r\nbcd", 0);
    press(box, Qt::Key_L, Qt::AltModifier); // the bar is hidden: nothing
    EXPECT_TRUE(box->hasFocus());
    w->goToBar()->setShown(true);
    // Back to the document: the point is that the Alt keys work on the bar while the focus is in
    // the text.
    box->setFocus();
    w->goToBar()->lineBox()->setText("2");
    w->goToBar()->columnBox()->setText("3");
    press(box, Qt::Key_G, Qt::AltModifier);
    EXPECT_EQ(box->selStart(), 5);
    EXPECT_TRUE(box->hasFocus());
    press(box, Qt::Key_M, Qt::AltModifier);
    EXPECT_EQ(QApplication::focusWidget(), w->goToBar()->columnBox());
    box->setFocus();
    press(box, Qt::Key_L, Qt::AltModifier);
    EXPECT_EQ(QApplication::focusWidget(), w->goToBar()->lineBox());
}

TEST_F(Keys, GuardsLeaveKeysAlone) {
    DocumentBox* box = open("[ab]", 1, 2);
    {
        // The guard lives for this block only, so the program is no longer busy when the next case
        // starts.
        BusyGuard busy(ws.busy());
        press(box, Qt::Key_B, Qt::ControlModifier | Qt::ShiftModifier);
    }
    // The box has the key then (QTest gives it a printable text, so it may type it).
    EXPECT_FALSE(box->text().contains("<b>")) << "busy";
    box->setText("[ab]");
    ws.state().deletePending = true;
    press(box, Qt::Key_B, Qt::ControlModifier | Qt::ShiftModifier);
    // Cleared before the checks go on, or the presses further down would be held back as well.
    ws.state().deletePending = false;
    EXPECT_FALSE(box->text().contains("<b>")) << "delete pending";
    // A panel control with a document open keeps its own keys.
    box->setText("[ab]");
    w->goToBar()->setShown(true);
    press(w->goToBar()->lineBox(), Qt::Key_B, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(box->text(), "[ab]") << "from the go-to bar";
    box->setFocus();
    box->setSelStart(1);
    box->setSelLength(2);
    // The same key with no guard in force. It shows that the binding works, so the checks above
    // passed because of the guards and not because the key does nothing.
    press(box, Qt::Key_B, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(box->text(), "[<b>ab</b>]");
}

TEST_F(Keys, AltKeysAreIgnoredWhileTheFindPanelHasTheFocus) {
    DocumentBox* box = open("ab", 2);
    int* runs = probe("cmdFind(0)");
    // Marks the panel as having the focus without moving it, so the key can still be sent to the
    // box.
    ws.window().editFocus().enterFindPanel(nullptr);
    ws.state().swallowKeyPress = true;
    press(box, Qt::Key_N, Qt::AltModifier);
    EXPECT_EQ(*runs, 0);
    // The flag is still set, so the dispatcher stepped aside before the point where other keys
    // clear it.
    EXPECT_TRUE(ws.state().swallowKeyPress);
    ws.window().editFocus().leaveFindPanel();
    press(box, Qt::Key_N, Qt::AltModifier);
    EXPECT_EQ(*runs, 1);
}

// Keys that arrive while a bulk open processes its events: the dispatcher stays out, nothing
// crashes and every file's text arrives whole.
TEST_F(Keys, KeysDuringABulkOpen) {
    // Text and selection are ready for Ctrl+Shift+B, so a dispatcher that acted during the open
    // would leave tags in this document.
    open("[ab]", 1, 2);
    // Enough files that the open repaints its progress on the way, at the speed files load.
    constexpr int kFiles = 120;
    // 14 bytes repeated 80000 times make 1,120,000 bytes a file. The number added behind them
    // tells the files apart.
    const QByteArray filler = QByteArray("line of text\r\n").repeated(80000);
    QStringList paths;
    for (int i = 0; i < kFiles; ++i)
        paths << ws.writeFile(QStringLiteral("f%1.txt").arg(i), filler + QByteArray::number(i));
    int pressed = 0;
    QTimer keys;
    QObject::connect(&keys, &QTimer::timeout, [&] {
        // The timer can also fire outside the open, where these keys would really run, so it
        // presses them only while the program is busy.
        if (!ws.busy().isBusy() || !ws.active()) return;
        // The keys go wherever the focus is, a document window's box or a bar.
        QWidget* box = QApplication::focusWidget();
        if (!box) return;
        // Each of these would leave a trace if it ran: tags, another active document, a deleted
        // line or a closed window.
        for (auto [key, modifiers] :
             {std::pair{Qt::Key_B, Qt::KeyboardModifiers(Qt::ControlModifier | Qt::ShiftModifier)},
              {Qt::Key_Tab, Qt::ControlModifier},
              {Qt::Key_Y, Qt::ControlModifier},
              {Qt::Key_W, Qt::ControlModifier | Qt::ShiftModifier}})
            QTest::sendKeyEvent(QTest::Click, box, key, QString(), modifiers);
        ++pressed;
    });
    // An interval of 0 fires whenever the event loop has handled what was waiting, so keys arrive
    // each time the open lets events through.
    keys.start(0);
    FileCommands::openFiles(*w, paths);
    keys.stop();
    QCoreApplication::processEvents();
    // Proves that keys did arrive during the open; with none sent, the checks below would say
    // nothing.
    EXPECT_GT(pressed, 0);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(ws.documents().count(), kFiles + 1);
    EXPECT_EQ(ws.document(1)->textBox()->text(), "[ab]");
    // The first document holds slot 1, so the files follow from slot 2 in the order they were
    // listed: f0.txt in 2, f119.txt in 121.
    for (int i = 0; i < kFiles; ++i)
        EXPECT_EQ(ws.documents().bySlot(i + 2)->textBox()->text(),
                  QString::fromLatin1(filler + QByteArray::number(i)));
}
