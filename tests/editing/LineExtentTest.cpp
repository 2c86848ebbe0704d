// Line extents and the indentation Enter repeats, on texts with every kind of line break.
#include "editing/LineExtent.h"

#include "platform/MemoryTextBox.h"

#include <gtest/gtest.h>

namespace {

// Builds in-memory boxes with a text and a caret, and checks what is derived from them: the extent
// of the caret's line, the length of its break and the text Enter inserts. The text is set before
// the caret, which needs characters to stand among.
MemoryTextBox boxWith(const QString& text, int caret) {
    MemoryTextBox box;
    box.setText(text);
    box.setSelStart(caret);
    return box;
}

} // namespace

TEST(LineExtent, TheCaretsLineWithItsOwnBreak) {
    const struct {
        const char* picture;
        const char* text;
        int caret;
        // The end lies after the break: the first row's line spans 4 to 8 with a break of 2, so
        // its own text ends at 6. A length of 0 marks a last line.
        int start, end, breakLength;
    } cases[] = {
        {"middle line of CR LF text", "ab\r\ncd\r\nef", 5, 4, 8, 2},
        {"last line has no break", "ab\r\ncd\r\nef", 9, 8, 10, 0},
        {"caret at the start of a line", "ab\r\ncd", 4, 4, 6, 0},
        {"caret just before CR LF", "ab\r\ncd", 2, 0, 4, 2},
        {"LF only", "ab\ncd\n", 4, 3, 6, 1},
        {"CR only", "ab\rcd", 1, 0, 3, 1},
        {"empty first line", "\ncd", 0, 0, 1, 1},
        {"empty last line after a break", "ab\r\n", 4, 4, 4, 0},
        {"empty text", "", 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.picture);
        const MemoryTextBox box = boxWith(QString::fromLatin1(c.text), c.caret);
        const LineExtent e = lineExtent(box);
        EXPECT_EQ(e.start, c.start);
        EXPECT_EQ(e.end, c.end);
        EXPECT_EQ(lineBreakLength(box, e), c.breakLength);
    }
}

TEST(LineExtent, ALineLongerThanOneReadingChunk) {
    const QString line = QString(10000, u'x');
    // The 3 is the length of "a\r\n" before the line. With the caret 9,000 characters into it,
    // both ends are far away, so the search must go on over several chunks in either direction.
    const MemoryTextBox box = boxWith("a\r\n" + line + "\r\nb", 3 + 9000);
    const LineExtent e = lineExtent(box);
    EXPECT_EQ(e.start, 3);
    EXPECT_EQ(e.end, 3 + 10000 + 2);
}

TEST(LineExtent, NewLineRepeatsTheIndentationUpToTheCaret) {
    // Only blanks and tabs at the line's start and before the caret count: "    b" with the caret
    // at 2 repeats two blanks, not four. Those after the x in "x  y" are no indentation.
    const struct {
        const char* picture;
        const char* text;
        int caret;
        const char* expected;
    } cases[] = {
        {"two blanks and x, caret at the end", "  x", 3, "\r\n  "},
        {"tab and x, caret between them", "\tx", 1, "\r\n\t"},
        {"x, two blanks and y", "x  y", 4, "\r\n"},
        {"blanks and a tab on a later line", "a\r\n  \tb", 7, "\r\n  \t"},
        {"caret inside the indentation", "    b", 2, "\r\n  "},
        {"empty text", "", 0, "\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.picture);
        EXPECT_EQ(newLineWithIndent(boxWith(QString::fromLatin1(c.text), c.caret)),
                  QString::fromLatin1(c.expected));
    }
}
