// Line start positions for the go-to bar.
#include "app/LineStart.h"

#include "platform/TextBox.h"

#include <gtest/gtest.h>

namespace {

// Just enough of a text box to hold a text.
class TextOnlyBox : public TextBox {
  public:
    // The text is taken by value and moved in, so the box owns its copy and does not depend on the
    // caller's string.
    explicit TextOnlyBox(QString text) : text_(std::move(text)) {}
    Kind kind() const override { return Kind::Plain; }
    QWidget* widget() override { return nullptr; }
    QString text() const override { return text_; }
    void setText(const QString& text) override { text_ = text; }
    int length() const override { return int(text_.size()); }
    // mid() clips to the text: a count running past the end gives what is left, and a start beyond
    // the end gives an empty string.
    QString textRange(int start, int count) const override { return text_.mid(start, count); }
    int selStart() const override { return 0; }
    void setSelStart(int) override {}
    int selLength() const override { return 0; }
    void setSelLength(int) override {}
    QString selText() const override { return {}; }
    void setSelText(const QString&) override {}
    void setEditorFont(const EditorFont&) override {}
    EditorFont editorFont() const override { return {}; }
    void setFocus() override {}
    bool hasFocus() const override { return false; }

  private:
    QString text_;
};

} // namespace

// Lines count from 1 and starts from 0. CR LF is one break, while a lone CR or LF is one each, so
// "a\n\rb" has three lines and the third starts at 3. A line past the end gives the last line's
// start.
TEST(LineStart, Table) {
    const struct {
        const char* text;
        int line;
        int start;
    } cases[] = {
        {"a\nb\ncde", 1, 0},
        {"a\nb\ncde", 2, 2},
        {"a\nb\ncde", 3, 4},
        {"a\nb\ncde", 4, 4},
        {"a\nb\ncde", 9, 4},
        {"a\nb\ncde", 0, 0},
        {"a\nb\ncde", -3, 0},
        {"", 1, 1},
        {"", 5, 1},
        {"ab\r\ncd\r\n", 2, 4},
        {"ab\r\ncd\r\n", 3, 8},
        {"ab\r\ncd\r\n", 4, 8},
        {"\n\n\n", 3, 2},
        {"x", 2, 0},
        {"ab\rcd\re", 3, 6},
        {"ab\rcd\re", 2, 3},
        {"a\r\rb", 3, 3},
        {"a\n\rb", 3, 3},
    };
    for (const auto& c : cases) {
        // fromLatin1 turns each byte into one character, so the table's offsets can be counted
        // straight from the literals.
        TextOnlyBox box(QString::fromLatin1(c.text));
        EXPECT_EQ(lineStartPosition(box, c.line), c.start) << c.text << " line " << c.line;
    }
}
