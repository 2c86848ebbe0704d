// An in-memory TextBox for tests of the text logic: the contract's semantics without a window.
#pragma once

#include "platform/TextBox.h"

#include <vector>

// Holds a text box's state in plain members, so that code written against TextBox runs without a
// widget. Offsets and lengths are QString's UTF-16 units, and breaks are stored as given, so a CR
// LF counts two. Setting the font or the line-break style just stores a value, while edits and
// selection moves also notify.
class MemoryTextBox : public TextBox {
  public:
    explicit MemoryTextBox(Kind kind = Kind::Document) : m_kind(kind) {}

    Kind kind() const override { return m_kind; }
    // There is no widget behind this box, so callers have to cope with null.
    QWidget* widget() override { return nullptr; }

    QString text() const override { return m_text; }
    void setText(const QString& text) override;
    int length() const override { return int(m_text.size()); }
    QString textRange(int start, int count) const override;

    int selStart() const override { return m_selStart; }
    void setSelStart(int start) override;
    int selLength() const override { return m_selLength; }
    void setSelLength(int length) override;
    QString selText() const override { return m_text.mid(m_selStart, m_selLength); }
    void setSelText(const QString& text) override;

    void beginEditGroup() override;
    void endEditGroup() override;
    void undoLastStep() override;
    quint64 revision() const override { return m_revision; }
    LineBreak lineBreak() const override { return m_lineBreak; }
    // Changes only what lineBreak() answers; the text keeps its breaks.
    void setLineBreak(LineBreak style) { m_lineBreak = style; }

    void setEditorFont(const EditorFont& font) override { m_font = font; }
    EditorFont editorFont() const override { return m_font; }

    void setFocus() override;
    bool hasFocus() const override { return m_focus; }
    // Gives no notification; the next setFocus then fires onGotFocus again.
    void clearFocus() { m_focus = false; }

  private:
    bool moveSelection(int start, int length);
    void select(int start, int length);
    // start and length are used as given and must lie within the text; only caret is clamped.
    void replace(int start, int length, const QString& text, int caret);

    Kind m_kind;
    QString m_text;
    int m_selStart = 0;
    int m_selLength = 0;
    EditorFont m_font;
    LineBreak m_lineBreak = LineBreak::CrLf;
    bool m_focus = false;
    // Goes up on undo too, so it never returns to an earlier value along with the text.
    quint64 m_revision = 0;
    // The texts and carets before each undoable step; a group saves one.
    struct Step {
        QString text;
        // No selection length is kept: undo leaves a bare caret here.
        int selStart;
    };
    std::vector<Step> m_undo;
    int m_groupDepth = 0;
};
