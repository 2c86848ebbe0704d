// The TextBox contract, run against the document box, the plain box and the in-memory box.
#include "platform/DocumentBox.h"
#include "platform/MemoryTextBox.h"
#include "platform/PlainTextBox.h"

#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// One kind of box under test. It carries a factory and not a box, so SetUp can build a fresh one
// for each test.
struct BoxFactory {
    const char* name;
    std::function<std::unique_ptr<TextBox>()> make;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// BoxFactory. Without it a failure would show the parameter as raw bytes.
void PrintTo(const BoxFactory& factory, std::ostream* out) {
    *out << factory.name;
}

class TextBoxContract : public ::testing::TestWithParam<BoxFactory> {
  protected:
    // The callbacks are attached after the box is made, so whatever happens during construction is
    // not counted.
    void SetUp() override {
        box = GetParam().make();
        box->onChange = [this] { ++changes; };
        box->onSelChange = [this] { ++selChanges; };
    }
    void resetCounts() { changes = selChanges = 0; }

    std::unique_ptr<TextBox> box;
    int changes = 0;
    int selChanges = 0;
};

const QString kSmile = QString::fromUtf8("\xF0\x9F\x98\x80"); // outside the BMP: two QChars

// The offsets are a0 b1 CR2 LF3 c4 d5 CR6 LF7 CR8 LF9 e10 f11, which makes 12 in all. A box that
// keeps breaks as one character inside must still answer in these positions.
TEST_P(TextBoxContract, PositionsCountCrLfAsTwo) {
    box->setText(QStringLiteral("ab\r\ncd\r\n\r\nef"));
    EXPECT_EQ(box->length(), 12);
    EXPECT_EQ(box->textRange(2, 2), QStringLiteral("\r\n"));
    // A range may begin between CR and LF: position 3 is the LF alone.
    EXPECT_EQ(box->textRange(3, 3), QStringLiteral("\ncd"));
    EXPECT_EQ(box->textRange(10, 5), QStringLiteral("ef"));
    // The start is set before the length, because setting the start collapses the selection to a
    // caret.
    box->setSelStart(4);
    box->setSelLength(4);
    EXPECT_EQ(box->selStart(), 4);
    EXPECT_EQ(box->selLength(), 4);
    EXPECT_EQ(box->selText(), QStringLiteral("cd\r\n"));
    box->setSelStart(10);
    EXPECT_EQ(box->textRange(box->selStart(), 1), QStringLiteral("e"));
}

// The text has 5 + 2 + 5 = 12 positions. Starts outside 0 to 12 move to the nearer end, and a
// length is cut to what follows the start: from 7, a length of 100 becomes 5.
TEST_P(TextBoxContract, SelectionIsClampedToTheText) {
    box->setText(QStringLiteral("hello\r\nworld"));
    box->setSelStart(100);
    EXPECT_EQ(box->selStart(), 12);
    EXPECT_EQ(box->selLength(), 0);
    box->setSelStart(-3);
    EXPECT_EQ(box->selStart(), 0);
    box->setSelStart(7);
    box->setSelLength(100);
    EXPECT_EQ(box->selStart(), 7);
    EXPECT_EQ(box->selLength(), 5);
    EXPECT_EQ(box->selText(), QStringLiteral("world"));
    box->setSelLength(-4);
    EXPECT_EQ(box->selLength(), 0);
    // A negative start moves to 0 and the length still counts from there, so the result is "hel"
    // and not an empty string.
    EXPECT_EQ(box->textRange(-5, 3), QStringLiteral("hel"));
    EXPECT_EQ(box->textRange(20, 3), QString());
}

TEST_P(TextBoxContract, SetSelTextReplacesAndLeavesTheCaretAfterIt) {
    struct Case {
        const char* picture;
        int start, length;
        QString insert, expected;
        int caret;
    };
    // In "one\r\ntwo" the break holds positions 3 and 4. Replacing three units from 2 removes
    // "e\r\n" and leaves the caret at 2 + 1 = 3; replacing the break by two breaks leaves it at 3
    // + 4 = 7.
    const Case cases[] = {
        {"caret at start", 0, 0, QStringLiteral("<p>"), QStringLiteral("<p>one\r\ntwo"), 3},
        {"selection over a line break", 2, 3, QStringLiteral("X"), QStringLiteral("onXtwo"), 3},
        {"insert line break", 3, 2, QStringLiteral("\r\n\r\n"), QStringLiteral("one\r\n\r\ntwo"),
         7},
        {"delete all", 0, 8, QString(), QString(), 0},
        {"at the end", 8, 0, QStringLiteral("!"), QStringLiteral("one\r\ntwo!"), 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.picture);
        box->setText(QStringLiteral("one\r\ntwo"));
        box->setSelStart(c.start);
        box->setSelLength(c.length);
        // setText and the selection calls have raised the counters, so they are cleared to count
        // setSelText alone.
        resetCounts();
        box->setSelText(c.insert);
        EXPECT_EQ(box->text(), c.expected);
        EXPECT_EQ(box->selStart(), c.caret);
        EXPECT_EQ(box->selLength(), 0);
        // Removing the selection and inserting the new text must be reported as one change, not
        // two.
        EXPECT_EQ(changes, 1);
    }
}

TEST_P(TextBoxContract, NotificationsFollowTextAndSelectionChanges) {
    box->setText(QStringLiteral("abc"));
    EXPECT_EQ(changes, 1);
    box->setSelStart(2);
    // The count is absolute, so setText above must not have reported a selection change: the caret
    // was at 0 and stayed there.
    EXPECT_EQ(selChanges, 1);
    box->setSelLength(1);
    EXPECT_EQ(selChanges, 2);
    box->setSelStart(2);
    EXPECT_EQ(selChanges, 3) << "selection collapsed to a caret";
    box->setSelStart(2);
    EXPECT_EQ(selChanges, 3) << "nothing moved";
    EXPECT_EQ(changes, 1) << "selection moves are no text change";
    box->setSelText(QStringLiteral("xy"));
    EXPECT_EQ(changes, 2);
    // The insertion moves the caret from 2 to 4, which counts as one selection change beside the
    // text change.
    EXPECT_EQ(selChanges, 4);
    box->loadText(QStringLiteral("loaded"));
    EXPECT_EQ(changes, 3);
    EXPECT_EQ(box->text(), QStringLiteral("loaded"));
}

// The offsets are a0, smile 1-2, b3, CR4, LF5, smile 6-7, which makes 8. The insertion at 6 must
// land before the second smile without splitting its surrogate pair.
TEST_P(TextBoxContract, CharactersOutsideTheBmpCountTwo) {
    box->setText(QStringLiteral("a") + kSmile + QStringLiteral("b\r\n") + kSmile);
    EXPECT_EQ(box->length(), 8);
    box->setSelStart(1);
    box->setSelLength(2);
    EXPECT_EQ(box->selText(), kSmile);
    EXPECT_EQ(box->textRange(3, 3), QStringLiteral("b\r\n"));
    EXPECT_EQ(box->textRange(6, 2), kSmile);
    box->setSelStart(6);
    box->setSelText(QStringLiteral("c"));
    EXPECT_EQ(box->selStart(), 7);
    EXPECT_EQ(box->text(), QStringLiteral("a") + kSmile + QStringLiteral("b\r\nc") + kSmile);
}

TEST_P(TextBoxContract, KeepsFontAndKind) {
    EditorFont font;
    font.name = QStringLiteral("DejaVu Sans Mono");
    font.size = 12;
    font.bold = true;
    font.strikethru = true;
    font.color = 0x0000FF;
    box->setEditorFont(font);
    EXPECT_EQ(box->editorFont(), font);
    // Both sides are bools: the in-memory box must have no widget, and the other two must have
    // one.
    EXPECT_EQ(box->widget() == nullptr, dynamic_cast<MemoryTextBox*>(box.get()) != nullptr);
}

// The last argument turns the box's name into the test's suffix. GoogleTest accepts only letters,
// digits and underscores there, and the names must differ.
INSTANTIATE_TEST_SUITE_P(
    AllBoxes, TextBoxContract,
    ::testing::Values(
        BoxFactory{"Document", [] { return std::unique_ptr<TextBox>(new DocumentBox); }},
        BoxFactory{"Plain", [] { return std::unique_ptr<TextBox>(new PlainTextBox); }},
        BoxFactory{"Memory", [] { return std::unique_ptr<TextBox>(new MemoryTextBox); }}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
