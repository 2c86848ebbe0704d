// The document box as a user meets it: typing, keys, undo, loading, font and focus.
#include "platform/DocumentBox.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// A fresh box for each test, with counters fed by its callbacks. They are attached after show(),
// so anything that showing raises is not counted, but edits and loads made by the test itself are.
class DocumentBoxTest : public ::testing::Test {
  protected:
    void SetUp() override {
        box.resize(400, 300);
        box.show();
        box.onChange = [this] { ++changes; };
        box.onSelChange = [this] { ++selChanges; };
        box.onGotFocus = [this] { ++focusIns; };
    }
    // For messages whose arguments are plain numbers; a pointer has to be cast to long first.
    // Messages that take a text directly go through box.SendScintilla instead.
    long sci(unsigned int message, unsigned long w = 0, long l = 0) {
        return box.SendScintilla(message, w, l);
    }
    // Asks for the strike indicator at each byte, not each character, and stops at the first byte
    // where it is not 1. An empty text counts as struck.
    bool struckThroughout() {
        const long bytes = sci(QsciScintillaBase::SCI_GETLENGTH);
        for (long p = 0; p < bytes; ++p) {
            if (sci(QsciScintillaBase::SCI_INDICATORVALUEAT, QsciScintillaBase::INDIC_CONTAINER,
                    p) != 1) {
                return false;
            }
        }
        return true;
    }

    DocumentBox box;
    int changes = 0;
    int selChanges = 0;
    int focusIns = 0;
};

TEST_F(DocumentBoxTest, LoadedTextIsUnmodifiedWithNothingToUndo) {
    box.setText(QStringLiteral("before"));
    // The text set above may have counted already; from here the load alone must count, and once.
    changes = 0;
    box.loadText(QStringLiteral("loaded\r\ntext"));
    EXPECT_EQ(changes, 1);
    EXPECT_FALSE(box.isModified());
    EXPECT_FALSE(box.isUndoAvailable());
    EXPECT_EQ(box.selStart(), 0);
    // The load left the caret at 0, so the typed x lands in front of the text and is the first
    // edit to mark it modified.
    QTest::keyClick(&box, Qt::Key_X);
    EXPECT_TRUE(box.isModified());
    EXPECT_EQ(box.text(), QStringLiteral("xloaded\r\ntext"));
}

TEST_F(DocumentBoxTest, SetSelTextIsOneUndoStep) {
    box.loadText(QStringLiteral("hello world"));
    box.setSelStart(6);
    box.setSelLength(5);
    // Replacing "world" takes a deletion and an insertion. One undo must reverse both, and as
    // loading left nothing to undo, no further step may remain after it.
    box.setSelText(QStringLiteral("there\r\nfriend"));
    EXPECT_EQ(box.text(), QStringLiteral("hello there\r\nfriend"));
    box.undo();
    EXPECT_EQ(box.text(), QStringLiteral("hello world"));
    EXPECT_FALSE(box.isUndoAvailable());
    box.redo();
    EXPECT_EQ(box.text(), QStringLiteral("hello there\r\nfriend"));
}

TEST_F(DocumentBoxTest, HoldsNulBytesAndLoneCarriageReturnsExactly) {
    // The length is given because the text holds NULs: read as a C string it would end after the
    // a. The CRs at 3 and 6 and the LF at 5 form no CR LF pair, and the last NUL stands at 7.
    const QString odd = QStringView(u"a\0b\rc\n\r\0", 8).toString();
    box.loadText(odd);
    EXPECT_EQ(box.text(), odd);
    EXPECT_EQ(box.length(), 8);
    EXPECT_EQ(box.textRange(1, 3), QStringView(u"\0b\r", 3).toString());
    box.setSelStart(7);
    box.setSelLength(1);
    EXPECT_EQ(box.selText(), QStringView(u"\0", 1).toString());
    // The replacement holds a NUL too, so the edit must carry its length and not stop at the x;
    // the text grows from 8 to 9.
    box.setSelText(QStringView(u"x\0", 2).toString());
    EXPECT_EQ(box.text(), QStringView(u"a\0b\rc\n\rx\0", 9).toString());
}

TEST_F(DocumentBoxTest, AnIndexInsideASurrogatePairStandsBeforeIt) {
    const QString smile = QString::fromUtf8("\xF0\x9F\x98\x80");
    box.setText(QStringLiteral("ab") + smile + QStringLiteral("cd"));
    // The pair takes indexes 2 and 3, so 3 lies between its halves and the start moves back to 2.
    // The length of 2 set next is then counted from 2 and takes the whole pair.
    box.setSelStart(3);
    EXPECT_EQ(box.selStart(), 2);
    box.setSelLength(2);
    EXPECT_EQ(box.selText(), smile);
    // A range treats a cut pair differently from the caret: 3 to 5 begins at the second half,
    // which is left out, giving "c", and 1 to 3 ends between the halves, giving "b".
    EXPECT_EQ(box.textRange(3, 2), QStringLiteral("c")) << "never half a pair, never more";
    EXPECT_EQ(box.textRange(1, 2), QStringLiteral("b"));
}

// Every position of texts whose lines are ASCII, or hold wide characters near either end, reads
// back as the index it was set to; the line kinds change as edits come and go.
TEST_F(DocumentBoxTest, PositionsHoldOnEveryKindOfLine) {
    const QString smile = QString::fromUtf8("\xF0\x9F\x98\x80");
    const QString e = QString::fromUtf8("\xC3\xA9");
    const QString texts[] = {
        QString(),
        QStringLiteral("plain ascii line"),
        QStringLiteral("ascii\r\nlines\r\n"),
        QStringLiteral("wide at the end ") + e,
        e + QStringLiteral(" wide at the start"),
        QStringLiteral("one\r\nmid") + e + QStringLiteral("dle\rtwo ") + smile +
            QStringLiteral(" x\nend") + e,
        smile + QStringLiteral("\r\n\r\n") + smile,
    };
    // Reads the whole text back, then tries each index as a start with the selection running to
    // the end, so both the index and the count of what follows it are checked. The empty text
    // still gets one pass, at 0.
    auto check = [&](const QString& text) {
        SCOPED_TRACE(text.toStdString());
        EXPECT_EQ(box.text(), text);
        EXPECT_EQ(box.length(), text.size());
        for (int i = 0; i <= text.size(); ++i) {
            // An index between the halves of a pair would read back one lower, so it cannot be
            // expected to hold.
            if (i > 0 && text[i - 1].isHighSurrogate()) continue;
            box.setSelStart(i);
            EXPECT_EQ(box.selStart(), i);
            box.setSelLength(int(text.size()) - i);
            EXPECT_EQ(box.selLength(), text.size() - i);
            EXPECT_EQ(box.textRange(i, int(text.size()) - i), text.mid(i));
        }
    };
    for (const QString& text : texts) {
        box.setText(text);
        check(text);
        // A wide character typed into the middle, then taken out again.
        int middle = int(text.size()) / 2;
        // Moves the insertion point in front of a pair, so that left() and mid() never split one
        // when they build the expected text.
        if (middle > 0 && text[middle - 1].isHighSurrogate()) --middle;
        box.setSelStart(middle);
        // In "plain ascii line" the middle is 8, so an é arrives in a text that was ASCII
        // throughout. Taking it out below makes the text ASCII again, and positions are checked
        // after both edits.
        box.setSelText(e);
        check(text.left(middle) + e + text.mid(middle));
        box.setSelStart(middle);
        box.setSelLength(1);
        box.setSelText(QString());
        check(text);
    }
}

// Taking out what stands between a CR and an LF joins them into one line break; the positions
// past it stay right, whichever side the wide characters stand on.
TEST_F(DocumentBoxTest, JoiningACrAndAnLfKeepsPositions) {
    const QString e = QString::fromUtf8("\xC3\xA9");
    const QString smile = QString::fromUtf8("\xF0\x9F\x98\x80");
    struct Case {
        QString before, taken, after;
    };
    // In the first case the text é CR x LF end has its e at 4; once the x is gone CR and LF are
    // one break and the e is at 3. The fourth case takes out whole lines along with their breaks,
    // and the last leaves two CR LF breaks in a row.
    const Case cases[] = {
        {e + QStringLiteral("\r"), QStringLiteral("x"), QStringLiteral("\nend")},
        {QStringLiteral("a\r"), QStringLiteral("x"),
         QStringLiteral("\n") + e + QStringLiteral("nd")},
        {smile + QStringLiteral("\r"), e, QStringLiteral("\n") + smile},
        {QStringLiteral("a\r"), QStringLiteral("x\ny\r") + e, QStringLiteral("\nb") + e},
        {e + QStringLiteral("\n\r"), QStringLiteral("xy"), QStringLiteral("\n\r\n") + e},
    };
    for (const Case& c : cases) {
        const QString text = c.before + c.taken + c.after;
        SCOPED_TRACE(text.toStdString());
        box.setText(text);
        box.setSelStart(int(c.before.size()));
        box.setSelLength(int(c.taken.size()));
        box.setSelText(QString());
        const QString joined = c.before + c.after;
        // Stops here if the text itself is wrong, since the positions below are compared with the
        // joined text.
        ASSERT_EQ(box.text(), joined);
        EXPECT_EQ(box.length(), joined.size());
        for (int i = 0; i <= joined.size(); ++i) {
            if (i > 0 && joined[i - 1].isHighSurrogate()) continue;
            box.setSelStart(i);
            EXPECT_EQ(box.selStart(), i);
            EXPECT_EQ(box.textRange(i, int(joined.size()) - i), joined.mid(i));
        }
    }
}

// Typing an LF after a lone CR joins them; typing between a CR and an LF parts them. The
// positions past either stay right.
TEST_F(DocumentBoxTest, TypingAtACrKeepsPositions) {
    const QString e = QString::fromUtf8("\xC3\xA9");
    struct Case {
        QString before, typed, after;
    };
    // The first two cases complete a CR LF, the second with a lone CR following what was typed.
    // The last two start with a CR LF and push it apart, with ASCII and with a wide character.
    const Case cases[] = {
        {e + QStringLiteral("\r"), QStringLiteral("\n"), QStringLiteral("b") + e},
        {e + QStringLiteral("\r"), QStringLiteral("\nx"), QStringLiteral("\rb") + e},
        {e + QStringLiteral("\r"), QStringLiteral("xy"), QStringLiteral("\nb") + e},
        {QStringLiteral("a\r"), e, QStringLiteral("\n") + e},
    };
    for (const Case& c : cases) {
        const QString typed = c.before + c.typed + c.after;
        SCOPED_TRACE(typed.toStdString());
        // The box starts without the typed part, so a CR and LF that stand on either side of it
        // begin as a single break.
        box.setText(c.before + c.after);
        box.setSelStart(int(c.before.size()));
        box.setSelText(c.typed);
        ASSERT_EQ(box.text(), typed);
        EXPECT_EQ(box.length(), typed.size());
        // No case here holds a surrogate pair, so no index has to be skipped.
        for (int i = 0; i <= typed.size(); ++i) {
            box.setSelStart(i);
            EXPECT_EQ(box.selStart(), i);
            EXPECT_EQ(box.textRange(i, int(typed.size()) - i), typed.mid(i));
        }
    }
}

// Long selections over lines of every kind count what they hold.
TEST_F(DocumentBoxTest, LongSelectionsCountTheirCharacters) {
    const QString smile = QString::fromUtf8("\xF0\x9F\x98\x80");
    const QString e = QString::fromUtf8("\xC3\xA9");
    const QString ascii = QStringLiteral("an ascii line of text\r\n");
    const QString wide =
        QStringLiteral("caf") + e + QStringLiteral(" and ") + smile + QStringLiteral("\r\n");
    QString text;
    // Three lines make 59 characters: one wide line of 13 and two ASCII lines of 23. With 400
    // lines the text is 7860 long, and its last line is a wide one.
    for (int i = 0; i < 400; ++i)
        text += i % 3 ? ascii : wide;
    box.setText(text);
    // The pair stands at 9 and 10 of each 59 characters, and none of these starts or ends falls
    // between its halves. The largest start, 4000, is below the smallest end, 5000, so no length
    // is negative.
    for (int start : {0, 1, 30, 4000}) {
        // Going back 2 from the end leaves out just the last CR LF, while 7000 and 5000 end inside
        // lines.
        for (int end : {int(text.size()), int(text.size()) - 2, 7000, 5000}) {
            box.setSelStart(start);
            box.setSelLength(end - start);
            EXPECT_EQ(box.selLength(), end - start) << start << " to " << end;
            EXPECT_EQ(box.selText(), text.mid(start, end - start));
        }
    }
}

TEST_F(DocumentBoxTest, TypingNotifiesAndEnterMakesCrLf) {
    box.setLineBreak(LineBreak::CrLf);
    QTest::keyClicks(&box, QStringLiteral("ab"));
    QTest::keyClick(&box, Qt::Key_Return);
    QTest::keyClicks(&box, QStringLiteral("c"));
    EXPECT_EQ(box.text(), QStringLiteral("ab\r\nc"));
    EXPECT_EQ(box.selStart(), 5);
    // One change for each key: Enter puts in two characters but notifies once.
    EXPECT_EQ(changes, 4);
    const int before = selChanges;
    QTest::keyClick(&box, Qt::Key_Left, Qt::ShiftModifier);
    EXPECT_EQ(selChanges, before + 1);
    // Shift+Left selects the c backwards from 5, and the start is still reported as the lower end,
    // 4.
    EXPECT_EQ(box.selStart(), 4);
    EXPECT_EQ(box.selLength(), 1);
    // The four keys, Enter among them, were typed in one run and are undone as one step; a single
    // redo brings them back.
    QTest::keyClick(&box, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(box.text(), QString());
    QTest::keyClick(&box, Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(box.text(), QStringLiteral("ab\r\nc"));
}

TEST_F(DocumentBoxTest, EnterTypesTheBoxLineBreakStyle) {
    EXPECT_EQ(box.lineBreak(), LineBreak::Lf); // a new box, as a new document
    const struct {
        LineBreak style;
        const char* typed;
    } cases[] = {{LineBreak::Lf, "a\nb"}, {LineBreak::CrLf, "a\r\nb"}, {LineBreak::Cr, "a\rb"}};
    for (const auto& c : cases) {
        box.setText(QString());
        box.setLineBreak(c.style);
        QTest::keyClicks(&box, QStringLiteral("a"));
        QTest::keyClick(&box, Qt::Key_Return);
        QTest::keyClicks(&box, QStringLiteral("b"));
        EXPECT_EQ(box.text(), QString::fromLatin1(c.typed)) << lineBreakName(c.style).toStdString();
        // The caret must end up behind the b, past both characters of the break when the style is
        // CR LF.
        EXPECT_EQ(box.selStart(), box.length());
    }
}

// Tab types a tab at the caret and Backspace deletes one character, in leading blanks too.
TEST_F(DocumentBoxTest, TabAndBackspaceInLeadingBlanksTypeAndDeleteOneCharacter) {
    // The x typed after the key marks where the caret was left. Eight blanks and a Backspace must
    // give seven blanks and the x, where deleting a whole indentation step would take more.
    const struct {
        const char* text;
        Qt::Key key;
        const char* result;
    } cases[] = {
        {"  ", Qt::Key_Tab, "  \tx"},       {"\t", Qt::Key_Tab, "\t\tx"},
        {"a  ", Qt::Key_Tab, "a  \tx"},     {"        ", Qt::Key_Backspace, "       x"},
        {"\t\t", Qt::Key_Backspace, "\tx"},
    };
    for (const auto& c : cases) {
        box.setText(QString::fromLatin1(c.text));
        box.setSelStart(box.length());
        QTest::keyClick(&box, c.key);
        QTest::keyClicks(&box, QStringLiteral("x"));
        EXPECT_EQ(box.text(), QString::fromLatin1(c.result)) << c.text;
    }
}

TEST_F(DocumentBoxTest, ConvertingLineBreaksIsOneUndoableStepThatBringsTheStyleBack) {
    box.loadText(QStringLiteral("one\ntwo\r\nthree\rfour\n"));
    // Two breaks come before this caret, and the first grows from LF to CR LF, so the same place
    // moves from 9 to 10. That is why the test compares line and index, not the position.
    box.setSelStart(9); // the start of the third line
    const int line = 2;
    ASSERT_FALSE(box.isModified());
    ASSERT_TRUE(box.convertLineBreaks(LineBreak::CrLf));
    EXPECT_EQ(box.text(), QStringLiteral("one\r\ntwo\r\nthree\r\nfour\r\n"));
    EXPECT_EQ(box.lineBreak(), LineBreak::CrLf);
    EXPECT_TRUE(box.isModified());
    int caretLine = 0;
    int caretIndex = 0;
    box.getCursorPosition(&caretLine, &caretIndex);
    EXPECT_EQ(caretLine, line);
    EXPECT_EQ(caretIndex, 0);
    box.undo();
    EXPECT_EQ(box.text(), QStringLiteral("one\ntwo\r\nthree\rfour\n"));
    // The text mixes three kinds of break, so the style cannot be worked out again from it; undo
    // has to restore the style the box had before the conversion.
    EXPECT_EQ(box.lineBreak(), LineBreak::Lf);
    EXPECT_FALSE(box.isModified());
    box.redo();
    EXPECT_EQ(box.lineBreak(), LineBreak::CrLf);
    EXPECT_EQ(box.text(), QStringLiteral("one\r\ntwo\r\nthree\r\nfour\r\n"));
    // With the breaks and the style already CR LF there is nothing to convert, and false tells the
    // caller so.
    EXPECT_FALSE(box.convertLineBreaks(LineBreak::CrLf));

    // A text without a break still changes its style, as a step of its own.
    box.loadText(QStringLiteral("no break"));
    // Fixes the style before the step, so that the undo below has a known one to return to.
    box.setLineBreak(LineBreak::Lf);
    ASSERT_TRUE(box.convertLineBreaks(LineBreak::Cr));
    EXPECT_EQ(box.text(), QStringLiteral("no break"));
    // The text is the same as loaded, so the change of style alone marks the box modified, and
    // undoing it clears the mark.
    EXPECT_TRUE(box.isModified());
    box.undo();
    EXPECT_EQ(box.lineBreak(), LineBreak::Lf);
    EXPECT_FALSE(box.isModified());
}

TEST_F(DocumentBoxTest, EditsFromEveryRoadNotifyOnceWithTheFinalText) {
    QStringList seen;
    // Takes the place of the fixture's counter and records the text as it reads inside the
    // callback, so a notification sent halfway through an edit would show up as an extra or wrong
    // entry.
    box.onChange = [&] { seen += box.text(); };
    box.loadText(QStringLiteral("ab"));
    box.setSelStart(2);
    QTest::keyClick(&box, Qt::Key_C);
    box.undo();
    box.redo();
    QGuiApplication::clipboard()->setText(QStringLiteral("+"));
    box.paste();
    // This goes past the box's own editing methods. The list still holds five entries right after
    // it (load, key, undo, redo, paste), and the sixth arrives once events are processed.
    box.SendScintilla(QsciScintillaBase::SCI_INSERTTEXT, 0UL, "<");
    EXPECT_EQ(seen.size(), 5) << "the direct message notifies once control returns";
    QCoreApplication::processEvents();
    EXPECT_EQ(seen, QStringList({"ab", "abc", "ab", "abc", "abc+", "<abc+"}));
}

TEST_F(DocumentBoxTest, KeysOfAProgrammersEditorDoNothing) {
    struct Case {
        const char* picture;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    };
    const Case cases[] = {
        {"line cut", Qt::Key_L, Qt::ControlModifier},
        {"line delete", Qt::Key_L, Qt::ControlModifier | Qt::ShiftModifier},
        {"line copy", Qt::Key_T, Qt::ControlModifier | Qt::ShiftModifier},
        {"line transpose", Qt::Key_T, Qt::ControlModifier},
        {"duplicate", Qt::Key_D, Qt::ControlModifier},
        {"lower case", Qt::Key_U, Qt::ControlModifier},
        {"upper case", Qt::Key_U, Qt::ControlModifier | Qt::ShiftModifier},
        {"delete line right", Qt::Key_Delete, Qt::ControlModifier | Qt::ShiftModifier},
        {"move lines up", Qt::Key_Up, Qt::AltModifier | Qt::ShiftModifier | Qt::ControlModifier},
        {"zoom in", Qt::Key_Plus, Qt::ControlModifier},
        {"zoom out", Qt::Key_Minus, Qt::ControlModifier},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.picture);
        box.setText(QStringLiteral("One\r\nTwo"));
        // The selection runs from the n to the T, across the break, so a command working on lines
        // or on the selection would have something to change.
        box.setSelStart(1);
        box.setSelLength(5);
        QTest::keyClick(&box, c.key, c.modifiers);
        EXPECT_EQ(box.text(), QStringLiteral("One\r\nTwo"));
        // Zooming leaves the text alone, so the comparison above would miss it.
        EXPECT_EQ(sci(QsciScintillaBase::SCI_GETZOOM), 0);
    }
    // A key the box does keep: Ctrl+A selects all 8 characters, the CR LF counting two, which
    // shows that key presses reach the box.
    QTest::keyClick(&box, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(box.selLength(), 8);
}

TEST_F(DocumentBoxTest, FontAppliesToTheWholeTextAndStrikeFollowsNewText) {
    box.setText(QStringLiteral("struck"));
    EditorFont font;
    font.name = QStringLiteral("DejaVu Sans Mono");
    font.size = 12.5;
    font.bold = true;
    font.italic = true;
    font.underline = true;
    font.strikethru = true;
    // Red is in the lowest byte, the order Scintilla uses as well, so the value reads back
    // unchanged below.
    font.color = 0x0000FF; // red
    box.setEditorFont(font);
    // Both the style new text gets and the default style must carry the font.
    for (unsigned long style :
         {0UL, static_cast<unsigned long>(QsciScintillaBase::STYLE_DEFAULT)}) {
        EXPECT_EQ(sci(QsciScintillaBase::SCI_STYLEGETBOLD, style), 1);
        EXPECT_EQ(sci(QsciScintillaBase::SCI_STYLEGETITALIC, style), 1);
        EXPECT_EQ(sci(QsciScintillaBase::SCI_STYLEGETUNDERLINE, style), 1);
        // Scintilla gives the fractional size in hundredths of a point, so 12.5 reads as 1250.
        EXPECT_EQ(sci(QsciScintillaBase::SCI_STYLEGETSIZEFRACTIONAL, style), 1250);
        EXPECT_EQ(sci(QsciScintillaBase::SCI_STYLEGETFORE, style), 0x0000FF);
    }
    EXPECT_TRUE(struckThroughout());
    // The strike is an indicator laid over a range of text, not part of the style, so added text
    // has to be given it. This tries a replacement and a key at the end, then a key in front of
    // the first struck character.
    box.setSelStart(6);
    box.setSelText(QStringLiteral(" more"));
    QTest::keyClicks(&box, QStringLiteral("!"));
    box.setSelStart(0);
    QTest::keyClicks(&box, QStringLiteral("<"));
    EXPECT_TRUE(struckThroughout());
    font.strikethru = false;
    font.color = -2147483640; // window text
    box.setEditorFont(font);
    EXPECT_EQ(sci(QsciScintillaBase::SCI_INDICATORVALUEAT, QsciScintillaBase::INDIC_CONTAINER, 1),
              0);
    // The system colour is looked up in the box's palette, so the expected value is built from
    // there, with red in the low byte, and not written as a constant.
    const QColor text = box.palette().color(QPalette::WindowText);
    EXPECT_EQ(sci(QsciScintillaBase::SCI_STYLEGETFORE, 0),
              text.red() | (text.green() << 8) | (text.blue() << 16));
}

TEST_F(DocumentBoxTest, FocusInNotifies) {
    box.activateWindow();
    // Without an active window setFocus would deliver no focus event, so the rest could not be
    // judged.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&box));
    // Activating the window may already have given the box the focus. It is taken away and the
    // counter cleared, so that exactly one notification belongs to the call below.
    box.clearFocus();
    focusIns = 0;
    static_cast<TextBox&>(box).setFocus();
    EXPECT_TRUE(static_cast<TextBox&>(box).hasFocus());
    EXPECT_EQ(focusIns, 1);
}

} // namespace

TEST_F(DocumentBoxTest, AByteOrderMarkReadsBackAsACharacter) {
    // A UTF-8 decoder commonly drops a leading U+FEFF as a mark. Both ends are tried because a
    // range or selection is read on its own: the last one comes first in the text of its
    // selection.
    const QString text = QChar(0xFEFF) + QStringLiteral("a") + QChar(0xFEFF);
    box.loadText(text);
    EXPECT_EQ(box.text(), text);
    EXPECT_EQ(box.textRange(0, 1), QString(QChar(0xFEFF)));
    box.setSelStart(2);
    box.setSelLength(1);
    EXPECT_EQ(box.selText(), QString(QChar(0xFEFF)));
}

// An ASCII text counts positions by its bytes; the first character beyond ASCII, whichever way
// it arrives, switches the box to counting UTF-16 units, and positions stay right after it.
TEST_F(DocumentBoxTest, TheFirstCharacterBeyondAsciiKeepsPositionsRight) {
    const struct {
        const char* road;
        std::function<void(DocumentBox&)> insert;
    } roads[] = {
        {"typed",
         [](DocumentBox& b) {
             // The event carries the é as its text with no key code of its own, as a character
             // from another keyboard layout may arrive.
             QKeyEvent key(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, u"é"_qs);
             QApplication::sendEvent(&b, &key);
         }},
        {"pasted",
         [](DocumentBox& b) {
             QApplication::clipboard()->setText(u"é"_qs);
             b.paste();
         }},
        {"replaced", [](DocumentBox& b) { b.setSelText(u"é"_qs); }},
        {"undone",
         [](DocumentBox& b) {
             b.setSelText(u"é"_qs);
             b.undo();
             b.redo();
         }},
    };
    for (const auto& road : roads) {
        SCOPED_TRACE(road.road);
        // A new box for each road, so that it starts from ASCII text; the fixture's box is not
        // used.
        DocumentBox b;
        b.loadText("abc\ndef");
        b.setSelStart(1);
        road.insert(b);
        EXPECT_EQ(b.text(), u"aébc\ndef"_qs);
        EXPECT_EQ(b.length(), 8);
        EXPECT_EQ(b.selStart(), 2);
        // In "aébc", LF, "def" the e stands at 6 in UTF-16 units but at byte 7, so a box still
        // counting bytes would select the wrong characters here.
        b.setSelStart(6);
        b.setSelLength(2);
        EXPECT_EQ(b.selText(), "ef");
        EXPECT_EQ(b.textRange(1, 3), u"ébc"_qs);
    }
    // A text loaded with such a character counts it from the start, and an ASCII one that
    // loses its last one stays right too.
    DocumentBox loaded;
    loaded.loadText(u"€uro"_qs);
    EXPECT_EQ(loaded.length(), 4);
    loaded.setSelStart(1);
    loaded.setSelLength(3);
    EXPECT_EQ(loaded.selText(), "uro");
    loaded.setSelStart(0);
    loaded.setSelLength(1);
    // Replacing the € leaves "Euro", which is ASCII throughout, with the same length in units
    // although it took three bytes before.
    loaded.setSelText("E");
    EXPECT_EQ(loaded.length(), 4);
    EXPECT_EQ(loaded.textRange(1, 3), "uro");
}

// Style bytes are kept only from the first style other than the default on; from then on they
// follow every insertion and deletion as the text does.
TEST_F(DocumentBoxTest, StylesFollowTheTextFromTheFirstStyleSetOn) {
    using Base = QsciScintillaBase;
    // One digit for each byte of the text, which works because the styles used here are below 10.
    const auto styles = [this] {
        QString shown;
        for (long p = 0, n = sci(Base::SCI_GETLENGTH); p < n; ++p)
            shown += QString::number(sci(Base::SCI_GETSTYLEAT, static_cast<unsigned long>(p)));
        return shown;
    };
    // Two messages that belong together: the first sets where styling starts, the second styles
    // the given number of bytes from there.
    const auto style = [this](unsigned long from, long length, long value) {
        sci(Base::SCI_STARTSTYLING, from, 0);
        sci(Base::SCI_SETSTYLING, static_cast<unsigned long>(length), value);
    };
    ASSERT_TRUE(box.loadUtf8("abcdef"));
    EXPECT_EQ(styles(), "000000");
    // Setting the default style by hand must change nothing that can be read back.
    style(0, 6, 0);
    EXPECT_EQ(styles(), "000000") << "the default style everywhere";
    style(2, 2, 5);
    EXPECT_EQ(styles(), "005500");
    // Each row works on the result of the one before. For instance the z typed at 4 into 0005500
    // lands between the two 5s and gets style 0 itself, giving 00050500; deleting the byte at 3
    // then takes the first 5.
    const struct {
        const char* picture;
        bool insert;
        unsigned long at;
        const char* text; // inserted, or one character deleted
        const char* expected;
    } edits[] = {
        {"typed before the styles", true, 0, "xy", "00005500"},
        {"deleted before them", false, 0, "", "0005500"},
        {"typed inside them", true, 4, "z", "00050500"},
        {"deleted inside them", false, 3, "", "0000500"},
        {"typed at the end", true, 7, "!", "00005000"},
    };
    for (const auto& e : edits) {
        if (e.insert)
            box.SendScintilla(Base::SCI_INSERTTEXT, e.at, e.text);
        else
            sci(Base::SCI_DELETERANGE, e.at, 1);
        EXPECT_EQ(styles(), e.expected) << e.picture;
    }
    ASSERT_TRUE(box.loadUtf8("ghi"));
    EXPECT_EQ(styles(), "000") << "a new text starts plain";
}

// Control characters and bytes that are no UTF-8 show by name ("SOH", "x80") in every document
// the box shows, and a name given by hand lasts until the box shows another document.
TEST_F(DocumentBoxTest, ControlCharactersShowByNameInEveryDocument) {
    // The buffer starts as zeros, so a character without a name reads as an empty string.
    const auto shownAs = [this](const char* character) {
        char name[16] = {};
        sci(QsciScintillaBase::SCI_GETREPRESENTATION, reinterpret_cast<unsigned long>(character),
            reinterpret_cast<long>(name));
        return std::string(name);
    };
    // Replaces the whole text, then measures its first byte as the distance between positions 0
    // and 1. The bytes must end in a NUL and hold none before it.
    const auto widthOf = [this](const char* bytes) {
        sci(QsciScintillaBase::SCI_SETTEXT, 0, reinterpret_cast<long>(bytes));
        return sci(QsciScintillaBase::SCI_POINTXFROMPOSITION, 0, 1) -
               sci(QsciScintillaBase::SCI_POINTXFROMPOSITION, 0, 0);
    };
    const long plain = widthOf("ab");
    // The name given by hand at the end of one round must be gone at the start of the next, so
    // more than one round is needed.
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        const long document = sci(QsciScintillaBase::SCI_CREATEDOCUMENT);
        sci(QsciScintillaBase::SCI_SETDOCPOINTER, 0, document);
        // The new document comes with a reference held by its creator, and the box takes its own
        // when shown it. Giving the first back leaves the box as the owner; released before the
        // box holds it, the document would be destroyed.
        sci(QsciScintillaBase::SCI_RELEASEDOCUMENT, 0, document);
        EXPECT_EQ(shownAs("\x01"), "SOH");
        EXPECT_EQ(shownAs("\x80"), "x80");
        // The literal is split because a b right after \x01 would be read as another hex digit.
        // Drawn as "SOH", the character must be more than twice as wide as a plain a.
        EXPECT_GT(widthOf("\x01"
                          "b"),
                  2 * plain);
        sci(QsciScintillaBase::SCI_SETREPRESENTATION, reinterpret_cast<unsigned long>("\x01"),
            reinterpret_cast<long>("one"));
        EXPECT_EQ(shownAs("\x01"), "one");
    }
}
