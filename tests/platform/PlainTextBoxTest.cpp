// The find panel's plain box: every line break reads back as CR LF, whatever was put in.
#include "platform/PlainTextBox.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Offsets count a break as two characters, CR and LF: four letters and four breaks make 12.
// Position 3 is b, and four characters from there are b, CR, LF and c.
TEST(PlainTextBox, LineBreaksOfAnyKindReadBackAsCrLf) {
    PlainTextBox box;
    box.setText(QStringLiteral("a\nb\rc\r\nd\r\n"));
    EXPECT_EQ(box.text(), QStringLiteral("a\r\nb\r\nc\r\nd\r\n"));
    EXPECT_EQ(box.length(), 12);
    box.setSelStart(3);
    box.setSelLength(4);
    EXPECT_EQ(box.selText(), QStringLiteral("b\r\nc"));
    box.setSelText(QStringLiteral("x\ny"));
    EXPECT_EQ(box.text(), QStringLiteral("a\r\nx\r\ny\r\nd\r\n"));
    // The new text went in at 3 and is four characters long once its LF has become CR LF, so the
    // caret stands after it at 7.
    EXPECT_EQ(box.selStart(), 7);
}

// In "ab\r\ncd" the CR is at 2 and the LF at 3. Reading a range may cut between them, but the
// caret can't stand there and goes back to 2.
TEST(PlainTextBox, RangesMaySplitALineBreak) {
    PlainTextBox box;
    box.setText(QStringLiteral("ab\r\ncd"));
    EXPECT_EQ(box.textRange(3, 2), QStringLiteral("\nc"));
    EXPECT_EQ(box.textRange(1, 2), QStringLiteral("b\r"));
    EXPECT_EQ(box.textRange(3, 1), QStringLiteral("\n"));
    box.setSelStart(3);
    EXPECT_EQ(box.selStart(), 2) << "a caret between CR and LF stands before the break";
}

TEST(PlainTextBox, EnterTypesAnOrdinaryLineBreak) {
    PlainTextBox box;
    box.show();
    int changes = 0;
    box.onChange = [&] { ++changes; };
    QTest::keyClicks(&box, QStringLiteral("find"));
    QTest::keyClick(&box, Qt::Key_Return);
    QTest::keyClicks(&box, QStringLiteral("me"));
    EXPECT_EQ(box.text(), QStringLiteral("find\r\nme"));
    EXPECT_EQ(box.selStart(), 8);
    // One change for each key: four letters, Enter and two letters. The caret at 8 counts Enter as
    // two characters.
    EXPECT_EQ(changes, 7);
    EditorFont font;
    font.bold = true;
    box.setEditorFont(font);
    EXPECT_EQ(changes, 7) << "a font is no change of the text";
    EXPECT_TRUE(box.font().bold());
}

TEST(PlainTextBox, KeepsTextExactlyAndUndoesOneEditAtATime) {
    PlainTextBox box;
    // QTextDocument::toPlainText turns U+00A0 into an ordinary space, so text read that way would
    // not come back equal.
    const QString odd = QString::fromUtf8("non\u00A0breaking\ttab");
    box.loadText(odd);
    EXPECT_EQ(box.text(), odd);
    // Loaded text is the starting point: undo must not be able to empty the box.
    EXPECT_FALSE(box.document()->isUndoAvailable());
    box.setSelStart(3);
    box.setSelLength(1);
    // This replaces the U+00A0 at offset 3 with text that holds a break. A single undo must take
    // back both the removal and the insertion.
    box.setSelText(QStringLiteral("-\r\n-"));
    box.undo();
    EXPECT_EQ(box.text(), odd);
}

} // namespace

// Ctrl+V pastes the clipboard's plain text, line breaks and all; a clipboard that holds no
// format at all (an empty X clipboard) pastes nothing instead of bringing the program down.
TEST(PlainTextBox, PastesPlainTextAndSurvivesAnEmptyClipboard) {
    PlainTextBox box;
    box.show();
    box.setText("ab");
    box.setSelStart(1);
    QApplication::clipboard()->setText("x\ny");
    QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(box.text(), "ax\r\nyb");
    // The clipboard takes ownership of the QMimeData, so the test doesn't delete it.
    QApplication::clipboard()->setMimeData(new QMimeData);
    QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(box.text(), "ax\r\nyb");
    auto* html = new QMimeData;
    html->setHtml("<b>bold</b>");
    // With both formats on offer the plain text must go in, not the markup. It lands after the y,
    // where the first paste left the caret.
    html->setText("bold");
    QApplication::clipboard()->setMimeData(html);
    QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(box.text(), "ax\r\nyboldb");
}
