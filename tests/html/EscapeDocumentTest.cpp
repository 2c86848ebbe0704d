// Escaping one text box: selection or whole text, caret kept, unchanged text left unwritten.
#include "html/EscapeDocument.h"

#include "platform/MemoryTextBox.h"

#include <gtest/gtest.h>

namespace {

// Runs the non-ASCII escape on an in-memory text box and checks the text, the caret and how often
// the box reported a change. Box hooks up its counter after the text and selection are set, so
// changes counts only what escape causes.
struct Box {
    MemoryTextBox box;
    int changes = 0;

    Box(const QString& text, int start, int length) {
        box.setText(text);
        box.setSelStart(start);
        box.setSelLength(length);
        box.onChange = [this] { ++changes; };
    }
    bool escape() { return escapeNonAsciiInBox(box); }
};

} // namespace

TEST(EscapeDocument, SelectionModeEscapesOnlyTheSelection) {
    Box b(u"é [é€] é"_qs, 2, 4);
    EXPECT_TRUE(b.escape());
    EXPECT_EQ(b.box.text(), u"é [&eacute;&euro;] é"_qs);
    // The selection starts at 2 and its replacement is 1 + 8 + 6 + 1 = 16 characters long, so the
    // caret ends behind it at 18.
    EXPECT_EQ(b.box.selStart(), 18);
    EXPECT_EQ(b.box.selLength(), 0);
}

TEST(EscapeDocument, WholeTextModeKeepsTheOldCaretPosition) {
    Box b(u"ab é cd"_qs, 5, 0);
    EXPECT_TRUE(b.escape());
    EXPECT_EQ(b.box.text(), "ab &eacute; cd");
    EXPECT_EQ(b.box.selStart(), 5);
    EXPECT_EQ(b.box.selLength(), 0);
    // The whole text is replaced in one write.
    EXPECT_EQ(b.changes, 1);
}

TEST(EscapeDocument, NothingToEscapeWritesNothing) {
    Box ascii("tab\there\r\nline\x7f", 4, 0);
    EXPECT_FALSE(ascii.escape());
    EXPECT_EQ(ascii.box.text(), "tab\there\r\nline\x7f");
    EXPECT_EQ(ascii.box.selStart(), 4);
    EXPECT_EQ(ascii.changes, 0);

    Box empty(QString(), 0, 0);
    EXPECT_FALSE(empty.escape());
    EXPECT_EQ(empty.changes, 0);
}
