// Tags that close themselves, completion and several carets in a real document box, typed
// and clicked as the user does.
#include "EditingHelpers.h"

#include "editing/KeyBindings.h"
#include "platform/BoxTyping.h"

#include <QClipboard>

namespace {

using Base = QsciScintillaBase;

class TypingAidsTest : public EditingTest {
  protected:
    // A document of the file's name with the text, the caret at "|" (or the end), focused.
    DocumentBox* openFile(const QString& name, const QString& text) {
        const qsizetype caret = text.indexOf(QLatin1Char('|'));
        QString plain = text;
        if (caret >= 0) plain.remove(caret, 1);
        FileCommands::openFiles(*w, QStringList{ws.writeFile(name, plain.toUtf8())});
        DocumentBox* box = ws.active()->box();
        box->setSelStart(caret >= 0 ? int(caret) : box->length());
        box->setFocus();
        QCoreApplication::processEvents();
        return box;
    }
    void turnOn(const char* id) {
        QAction* item = w->commands().action(QLatin1String(id));
        if (!item->isChecked()) item->trigger();
        QCoreApplication::processEvents();
    }
    // The text with the caret shown as "|".
    static QString withCaret(DocumentBox* box) {
        QString text = box->text();
        text.insert(box->selStart(), QLatin1Char('|'));
        return text;
    }
    void typeText(DocumentBox* box, const QString& text) {
        for (const QChar c : text) {
            // QTest finds no key for a character beyond ASCII: it comes as text alone.
            if (c.unicode() < 0x80)
                QTest::keyClicks(box, QString(c));
            else
                QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(c), Qt::NoModifier);
            QCoreApplication::processEvents();
        }
    }
    // Where a position of the text is on the screen, in the middle of its line.
    static QPoint pointOf(DocumentBox* box, int index) {
        const long position = box->positionFromIndex(index);
        const long x = box->SendScintilla(Base::SCI_POINTXFROMPOSITION, 0UL, position);
        const long y = box->SendScintilla(Base::SCI_POINTYFROMPOSITION, 0UL, position);
        const long height = box->SendScintilla(Base::SCI_TEXTHEIGHT, 0UL);
        return QPoint(int(x), int(y + height / 2));
    }
    static bool listShown(DocumentBox* box) { return BoxTyping::isCompletionListShown(*box); }
    // Alt+drag from one position of the text to another, the window large enough to show both.
    void altDrag(DocumentBox* box, int from, int to) {
        w->resize(800, 600);
        QCoreApplication::processEvents();
        QTest::mousePress(box->viewport(), Qt::LeftButton, Qt::AltModifier, pointOf(box, from));
        QTest::mouseMove(box->viewport(), pointOf(box, to));
        QTest::mouseRelease(box->viewport(), Qt::LeftButton, Qt::AltModifier, pointOf(box, to));
        QCoreApplication::processEvents();
    }
};

TEST_F(TypingAidsTest, BothAidsAreOffUntilTheUserTurnsThemOnAndTheSettingsKeepThem) {
    for (const char* id : {"mnuViewCloseTags", "mnuViewCompleteWhileTyping"}) {
        QAction* item = w->commands().action(QLatin1String(id));
        EXPECT_TRUE(item->isCheckable());
        EXPECT_FALSE(item->isChecked()) << id;
    }
    DocumentBox* box = openFile("page.html", "");
    typeText(box, "<p>x</");
    EXPECT_EQ(withCaret(box), "<p>x</|");
    EXPECT_FALSE(listShown(box));

    turnOn("mnuViewCloseTags");
    turnOn("mnuViewCompleteWhileTyping");
    ws.active()->markSaved();
    ASSERT_TRUE(ws.exit());
    const QString settings = QString::fromUtf8(ws.readFile("inkwright.ini"));
    EXPECT_TRUE(settings.contains("\r\nclose_tags=True\r\n"));
    EXPECT_TRUE(settings.contains("\r\ncomplete_while_typing=True\r\n"));
    MainWindow& again = ws.start();
    EXPECT_TRUE(again.commands().action("mnuViewCloseTags")->isChecked());
    EXPECT_TRUE(again.commands().action("mnuViewCompleteWhileTyping")->isChecked());

    // A settings file from before the two keys: both off, the file complete.
    ASSERT_TRUE(ws.exit());
    QString text = QString::fromUtf8(ws.readFile("inkwright.ini"));
    for (const char* key : {"close_tags=", "complete_while_typing="}) {
        const qsizetype at = text.indexOf(QLatin1String(key));
        ASSERT_GE(at, 0);
        text.remove(at, text.indexOf("\r\n", at) + 2 - at);
    }
    ws.writeFile("inkwright.ini", text.toUtf8());
    MainWindow& old = ws.start();
    EXPECT_FALSE(ws.state().settings.table().incomplete);
    EXPECT_FALSE(old.commands().action("mnuViewCloseTags")->isChecked());
    EXPECT_FALSE(old.commands().action("mnuViewCompleteWhileTyping")->isChecked());
}

TEST_F(TypingAidsTest, TagsCloseThemselvesInOneUndoStepEach) {
    turnOn("mnuViewCloseTags");
    const struct {
        const char* file;
        const char* text;
        const char* typed;
        const char* result;
    } cases[] = {
        {"page.html", "<body>\n|\n</body>", "<p class=\"a\">",
         "<body>\n<p class=\"a\">|</p>\n</body>"},
        {"page.html", "<ul>\n<li>one|\n</ul>", "</", "<ul>\n<li>one</li>|\n</ul>"},
        {"page.html", "", "<br>", "<br>|"},
        {"page.html", "<!-- |", "<b>", "<!-- <b>|"},
        {"page.html", "<p>|</p>", "<b>", "<p><b>|</b></p>"},
        {"page.php", "<?php ?>|", "<em>", "<?php ?><em>|</em>"},
        {"data.xml", "<root>|", "<Item>", "<root><Item>|</Item>"},
        {"notes.txt", "", "<p>", "<p>|"},
        {"style.css", "", "<p>", "<p>|"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " " + c.typed);
        DocumentBox* box = openFile(QString::fromLatin1(c.file), QString::fromUtf8(c.text));
        typeText(box, QString::fromUtf8(c.typed));
        EXPECT_EQ(withCaret(box), QString::fromUtf8(c.result));
    }

    // Undo takes back what the box added, then what was typed.
    DocumentBox* box = openFile("undo.html", "");
    typeText(box, "<div>");
    EXPECT_EQ(withCaret(box), "<div>|</div>");
    press(box, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(withCaret(box), "<div>|");
    press(box, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(box->text(), "");
    typeText(box, "<p>a</");
    EXPECT_EQ(withCaret(box), "<p>a</p>|</p>");
    press(box, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(withCaret(box), "<p>a</|</p>");
}

// Ctrl+Space is free: no row of the dispatcher's table and no menu shortcut takes it.
TEST_F(TypingAidsTest, CtrlSpaceBelongsToNothingElse) {
    EXPECT_EQ(findKeyBinding(2, 32), nullptr);
    const QKeySequence ctrlSpace(QKeyCombination(Qt::ControlModifier, Qt::Key_Space));
    for (const QString& id : w->commands().ids())
        EXPECT_NE(w->commands().action(id)->shortcut(), ctrlSpace) << id.toStdString();
}

TEST_F(TypingAidsTest, CtrlSpaceShowsTheListAndEnterTabAndEscapeAnswerIt) {
    DocumentBox* box = openFile("page.html", "<p class=\"alpha\">alphabet</p>\n<di");
    press(box, Qt::Key_Space, Qt::ControlModifier);
    ASSERT_TRUE(listShown(box));
    EXPECT_EQ(box->text().right(3), "<di"); // Ctrl+Space types nothing
    press(box, Qt::Key_Down);
    press(box, Qt::Key_Return);
    EXPECT_FALSE(listShown(box));
    EXPECT_TRUE(box->text().endsWith("\n<div")) << box->text().toStdString(); // no line break

    // Tab takes the word too; attributes of the element after a blank in its tag.
    typeText(box, " cla");
    press(box, Qt::Key_Space, Qt::ControlModifier);
    ASSERT_TRUE(listShown(box));
    press(box, Qt::Key_Tab);
    EXPECT_TRUE(box->text().endsWith("<div class")) << box->text().toStdString();

    // Escape closes the list and changes nothing.
    typeText(box, "=\"");
    typeText(box, "alp");
    press(box, Qt::Key_Space, Qt::ControlModifier);
    ASSERT_TRUE(listShown(box));
    press(box, Qt::Key_Escape);
    EXPECT_FALSE(listShown(box));
    EXPECT_TRUE(box->text().endsWith("class=\"alp"));
    // The words of the document, here in an attribute value.
    press(box, Qt::Key_Space, Qt::ControlModifier);
    press(box, Qt::Key_Down);
    press(box, Qt::Key_Return);
    EXPECT_TRUE(box->text().endsWith("class=\"alphabet")) << box->text().toStdString();

    // With no list Enter and Tab do what they always did.
    DocumentBox* notes = openFile("notes.txt", "  12");
    press(notes, Qt::Key_Return);
    EXPECT_EQ(withCaret(notes), "  12\n  |");
    typeText(notes, "5");
    press(notes, Qt::Key_Tab);
    EXPECT_EQ(withCaret(notes), "  12\n  5\t|");
    // No words to offer: no list.
    press(notes, Qt::Key_Space, Qt::ControlModifier);
    EXPECT_FALSE(listShown(notes));
    EXPECT_EQ(withCaret(notes), "  12\n  5\t|");
}

TEST_F(TypingAidsTest, CompleteWhileTypingOffersAtTheRightPlacesOnly) {
    DocumentBox* box = openFile("page.html", "<p>lorem gr\u00f6\u00dfer</p>\n");
    typeText(box, "<");
    EXPECT_FALSE(listShown(box)); // off by default
    press(box, Qt::Key_Backspace);
    turnOn("mnuViewCompleteWhileTyping");
    box->setFocus();
    typeText(box, "<");
    EXPECT_TRUE(listShown(box)) << "the elements";
    typeText(box, "a");
    EXPECT_TRUE(listShown(box)) << "narrowed to a, abbr, address...";
    typeText(box, " ");
    EXPECT_TRUE(listShown(box)) << "the attributes of a";
    typeText(box, "hr");
    EXPECT_TRUE(listShown(box)) << "narrowed to href and hreflang";
    press(box, Qt::Key_Return);
    EXPECT_TRUE(box->text().endsWith("<a href")) << box->text().toStdString();
    typeText(box, "=x>");
    EXPECT_FALSE(listShown(box));
    typeText(box, "lo");
    EXPECT_FALSE(listShown(box));
    typeText(box, "r");
    EXPECT_TRUE(listShown(box)) << "lorem, from the text";
    typeText(box, "x");
    EXPECT_FALSE(listShown(box)) << "nothing starts with lorx";
    typeText(box, " <");
    EXPECT_TRUE(listShown(box)) << "the elements";
    press(box, Qt::Key_Escape);
    EXPECT_FALSE(listShown(box));
    press(box, Qt::Key_Backspace);
    typeText(box, "gr\u00f6");
    EXPECT_TRUE(listShown(box)) << "a word beyond ASCII";
    press(box, Qt::Key_Tab);
    EXPECT_TRUE(box->text().endsWith(" gr\u00f6\u00dfer")) << box->text().toStdString();
}

TEST_F(TypingAidsTest, CtrlClickAddsCaretsThatTypeAndDeleteTogether) {
    DocumentBox* box = openFile("notes.txt", "one\ntwo\nthree|");
    w->resize(800, 600);
    QCoreApplication::processEvents();
    QTest::mouseClick(box->viewport(), Qt::LeftButton, Qt::NoModifier, pointOf(box, 3));
    QTest::mouseClick(box->viewport(), Qt::LeftButton, Qt::ControlModifier, pointOf(box, 7));
    QTest::mouseClick(box->viewport(), Qt::LeftButton, Qt::ControlModifier, pointOf(box, 13));
    EXPECT_EQ(BoxTyping::caretCount(*box), 3);
    typeText(box, "!?");
    EXPECT_EQ(box->text(), "one!?\ntwo!?\nthree!?");
    press(box, Qt::Key_Backspace);
    EXPECT_EQ(box->text(), "one!\ntwo!\nthree!");
    // Undo takes back each key at every caret at once.
    press(box, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(box->text(), "one!?\ntwo!?\nthree!?");
    press(box, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(box->text(), "one!\ntwo!\nthree!");
    press(box, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(box->text(), "one\ntwo\nthree");
    // Escape goes back to one caret: typing then happens once.
    QTest::mouseClick(box->viewport(), Qt::LeftButton, Qt::NoModifier, pointOf(box, 3));
    QTest::mouseClick(box->viewport(), Qt::LeftButton, Qt::ControlModifier, pointOf(box, 7));
    ASSERT_EQ(BoxTyping::caretCount(*box), 2);
    press(box, Qt::Key_Escape);
    EXPECT_EQ(BoxTyping::caretCount(*box), 1);
    typeText(box, "#");
    EXPECT_EQ(box->text().count(QLatin1Char('#')), 1);
}

TEST_F(TypingAidsTest, AltDragSelectsARectangleTypedIntoOnEveryLine) {
    DocumentBox* box = openFile("notes.txt", "abcd\nefgh\nijkl\n");
    altDrag(box, 1, 13);
    EXPECT_TRUE(box->SendScintilla(Base::SCI_SELECTIONISRECTANGLE));
    typeText(box, "X");
    EXPECT_EQ(box->text(), "aXd\neXh\niXl\n");
    press(box, Qt::Key_Backspace);
    EXPECT_EQ(box->text(), "ad\neh\nil\n");
    press(box, Qt::Key_Escape);
    EXPECT_EQ(BoxTyping::caretCount(*box), 1);
    EXPECT_FALSE(box->SendScintilla(Base::SCI_SELECTIONISRECTANGLE));
}

// The Edit and HTML commands act on the main selection as before, the caret added last, and
// leave one caret.
TEST_F(TypingAidsTest, EditAndHtmlCommandsActOnTheMainCaret) {
    DocumentBox* box = openFile("page.html", "ab\ncd\n");
    w->resize(800, 600);
    QCoreApplication::processEvents();
    const auto twoCarets = [&] {
        QTest::mouseClick(box->viewport(), Qt::LeftButton, Qt::NoModifier, pointOf(box, 1));
        QTest::mouseClick(box->viewport(), Qt::LeftButton, Qt::ControlModifier, pointOf(box, 4));
        ASSERT_EQ(BoxTyping::caretCount(*box), 2);
    };
    twoCarets();
    QApplication::clipboard()->setText("Z");
    QCoreApplication::processEvents();
    press(box, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(box->text(), "ab\ncZd\n");
    EXPECT_EQ(BoxTyping::caretCount(*box), 1);

    twoCarets();
    press(box, Qt::Key_B, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(box->text(), "ab\nc<b></b>Zd\n");
    EXPECT_EQ(BoxTyping::caretCount(*box), 1);
}

// A rectangle's main selection is its piece on the caret's line: Edit > Copy and Delete take
// that piece, never the lines between the corners.
TEST_F(TypingAidsTest, EditCommandsTakeTheRectanglesPieceOnTheCaretsLine) {
    DocumentBox* box = openFile("notes.txt", "abcd\nefgh\nijkl\n");
    altDrag(box, 1, 13);
    ASSERT_TRUE(box->SendScintilla(Base::SCI_SELECTIONISRECTANGLE));
    EXPECT_EQ(box->selText(), "jk");
    press(box, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), "jk");
    ASSERT_TRUE(Click(*w, "mnuEditDelete"));
    EXPECT_EQ(box->text(), "abcd\nefgh\nil\n");
    EXPECT_EQ(BoxTyping::caretCount(*box), 1);
}

} // namespace
