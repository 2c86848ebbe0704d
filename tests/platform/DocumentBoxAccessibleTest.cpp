// Screen readers and the status bar read the document box in the program's own positions
// (CR LF counts two), without walking long lines.
#include "platform/DocumentBox.h"

#include <QAccessible>
#include <gtest/gtest.h>

TEST(DocumentBoxAccessible, ReportsTextCaretAndSelectionInTextPositions) {
    DocumentBox box;
    // Counted in UTF-16 units, the é stands at 5 and the whole text is 13 long, though é takes two
    // bytes in UTF-8.
    box.setText(QStringLiteral("ab\r\nc\u00e9d\r\nlast"));
    // The selection takes é, d and the CR, so its end, 8, falls between the CR and the LF and is
    // still reported exactly.
    box.setSelStart(5);
    box.setSelLength(3);
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(&box);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->role(), QAccessible::EditableText);
    QAccessibleTextInterface* t = a->textInterface();
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->characterCount(), 13);
    EXPECT_EQ(t->text(4, 7), QStringLiteral("c\u00e9d"));
    int start = -1, end = -1;
    t->selection(0, &start, &end);
    EXPECT_EQ(start, 5);
    EXPECT_EQ(end, 8);
    EXPECT_EQ(t->selectionCount(), 1);

    // Position 9 is the l of "last"; setting the caret through the interface also drops the old
    // selection.
    t->setCursorPosition(9);
    EXPECT_EQ(box.selStart(), 9);
    EXPECT_EQ(box.selLength(), 0);
    EXPECT_EQ(t->cursorPosition(), 9);
    t->setSelection(0, 0, 2);
    EXPECT_EQ(box.selText(), QStringLiteral("ab"));
}

TEST(DocumentBoxCounts, LengthAndSelectionOfOneLongLine) {
    DocumentBox box;
    // The é stands at 100000 and the pair at 100001 and 100002, so a selection of 13 from 99990
    // ends just before the CR.
    const QString line = QString(100000, QChar('x')) + QString::fromUtf8("\u00e9\U0001F600") +
                         "\r\n" + QString(50000, QChar('y')) + QString::fromUtf8("\U0001F600");
    box.setText(line);
    EXPECT_EQ(box.length(), line.size());
    box.setSelStart(99990);
    box.setSelLength(13); // ten x, é, the pair
    EXPECT_EQ(box.selLength(), 13);
    EXPECT_EQ(box.selText(), line.mid(99990, 13));
}
