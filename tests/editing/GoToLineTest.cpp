// What the go-to boxes accept and where the caret lands.
#include "editing/GoToLine.h"

#include "platform/MemoryTextBox.h"

#include <gtest/gtest.h>
#include <limits>

// Checks the two steps behind the go-to bar without a window: boxValue() turns a box's text into a
// number of at least 1 or into nothing, and moveCaret() takes a line and a column and places the
// caret. Lines and columns count from 1, caret positions from 0. Numbers that are too large are
// not refused: they are cut to the largest int, then to the last line and to that line's end.
TEST(GoToLine, BoxValues) {
    const struct {
        const char* text;
        std::optional<int> expected;
    } cases[] = {
        {"1", 1},
        {"42", 42},
        {" 7 ", 7},
        {"2.5", 2}, // halves round to even
        {"3.5", 4},
        {"0", std::nullopt},
        {"-3", std::nullopt},
        {"x", std::nullopt},
        {"1 2", std::nullopt},
        {"12a", std::nullopt},
        {"", std::nullopt},
        {"inf", std::nullopt},
        {"nan", std::nullopt},
        {"99999999999999999999999", std::numeric_limits<int>::max()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(GoToLine::boxValue(QString::fromLatin1(c.text)), c.expected);
    }
}

TEST(GoToLine, CaretGoesToTheLineAndColumnWithinTheLine) {
    const struct {
        const char* picture;
        const char* text;
        int line, column, caret;
    } cases[] = {
        {"line 2 column 2", "a\r\nbc\r\ndef", 2, 2, 4},
        {"line 3 column 9 ends after f", "a\r\nbc\r\ndef", 3, 9, 10},
        {"line 2 column 5 stops before the break", "a\r\nbc\r\ndef", 2, 5, 5},
        {"line beyond the last", "a\r\nbc\r\ndef", 99, 1, 7},
        {"line beyond the last, large column", "a\r\nbc\r\ndef", 4, 50, 10},
        {"empty line keeps the start", "a\r\n\r\nb", 2, 7, 3},
        {"LF only", "a\nbcd", 2, 3, 4},
        {"huge column", "abc", 1, std::numeric_limits<int>::max(), 3},
        {"empty document", "", 5, 5, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.picture);
        MemoryTextBox box;
        box.setText(QString::fromLatin1(c.text));
        // No row expects 1, so in a text with room for this caret a call that moved nothing fails.
        box.setSelStart(1);
        GoToLine::moveCaret(box, c.line, c.column);
        EXPECT_EQ(box.selStart(), c.caret);
        EXPECT_EQ(box.selLength(), 0);
    }
}
