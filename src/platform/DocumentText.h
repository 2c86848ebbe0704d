// One document's text without a widget: a Scintilla document and what a view needs to show it
// again as it was left (selection, scroll position, line-break style), behind the text box
// contract. A box shows at most one text and a text is in at most one box; a text no window
// shows is read and edited through the hidden engine box.
#pragma once

#include "platform/HardLines.h"
#include "platform/TextBox.h"

#include <QByteArray>
#include <functional>
#include <utility>

class DocumentBox;
class TextEngine;

class DocumentText : public TextBox {
  public:
    explicit DocumentText(TextEngine& engine);
    ~DocumentText() override;
    DocumentText(const DocumentText&) = delete;
    DocumentText& operator=(const DocumentText&) = delete;

    Kind kind() const override { return Kind::Document; }
    // The box that shows the text, or null while no window does.
    QWidget* widget() override;
    DocumentBox* view() const;

    QString text() const override;
    QByteArray utf8() const;
    void setText(const QString& text) override;
    void loadText(const QString& text) override;
    bool loadUtf8(const QByteArray& bytes);
    // A load in one pass (DocumentBox::beginLoad).
    bool beginLoad(qsizetype capacity, bool styled, bool large);
    char* loadRoom(qsizetype size);
    void loadAppend(qsizetype size);
    void endLoad();
    void abandonLoad();
    int length() const override;
    qsizetype size() const override;
    QString textRange(int start, int count) const override;

    int selStart() const override;
    void setSelStart(int start) override;
    int selLength() const override;
    void setSelLength(int length) override;
    QString selText() const override;
    void setSelText(const QString& text) override;
    QByteArrayView utf8View() const override;
    // The same bytes in two parts, either side of the box's gap: unlike utf8View it moves no
    // bytes, which in a large text typed into in its middle costs a copy of half of it.
    std::pair<QByteArrayView, QByteArrayView> utf8Parts() const;
    qsizetype utf8FromIndex(int index) const override;
    int indexFromUtf8(qsizetype offset) const override;
    // The line (from 0) of a byte offset, and its column as the status bar counts it (from 0,
    // tabs expanded); the column costs the length of the line up to the offset, and is -1 where
    // that is too long to count.
    long lineOfUtf8(qsizetype offset) const;
    long columnOfUtf8(qsizetype offset) const;
    // Marks bytes [offset, offset + length) with an indicator's value, which then moves with
    // the text like the text itself; a value of 0 clears them.
    void setIndicator(int indicator, int value, qsizetype offset, qsizetype length);
    // The indicator's value at a byte offset, 0 where it is not set.
    int indicatorAt(int indicator, qsizetype offset) const;

    void beginEditGroup() override;
    void endEditGroup() override;
    void undoLastStep() override;
    quint64 revision() const override { return m_revision; }
    // The lowest byte offset an edit reached since the last call, -1 when none did; its one
    // reader is the recovery journal, which copies a large text over several turns.
    qsizetype takeFirstEdited() { return std::exchange(m_firstEdited, -1); }

    LineBreak lineBreak() const override { return m_lineBreak; }
    void setLineBreak(LineBreak style);
    bool convertLineBreaks(LineBreak style);

    // The font belongs to the views; a text keeps the one it was given for its next view.
    void setEditorFont(const EditorFont& font) override;
    EditorFont editorFont() const override { return m_font; }

    bool canUndo() const override;
    bool canRedo() const override;
    void undoEdit() override;
    void redoEdit() override;

    // The line shown at the top of its window, kept while no window shows it.
    long firstVisibleLine() const;
    void setFirstVisibleLine(long line);

    // Changed since the save point.
    bool isModified() const { return m_modified; }
    void setModified(bool modified);

    void setFocus() override;
    bool hasFocus() const override;

    // The text reached or left its save point, whichever box it was in.
    std::function<void()> onSavePointChanged;
    // An edit of the text settled, or its caret or selection moved, whichever box it was in
    // (a window's or the hidden one).
    std::function<void()> onTextChanged;
    std::function<void()> onSelectionMoved;
    // Just before each change of the bytes, whichever box the text is in: removed bytes go at
    // offset, or inserted bytes come there. What follows the text's places moves them with it.
    std::function<void(qsizetype offset, qsizetype removed, qsizetype inserted)> onAboutToChange;

  private:
    friend class DocumentBox;
    // The box the text is in, putting it into the engine when no window shows it.
    DocumentBox& bound() const;

    TextEngine* m_engine = nullptr;
    DocumentBox* m_home = nullptr; // a box's own blank text, released through that box
    DocumentBox* m_box = nullptr;  // where the text is now: a view, the engine or nowhere
    long m_document = 0;           // the Scintilla document; made when first put into a box
    long m_anchor = 0;
    long m_caret = 0;
    long m_firstLine = 0;
    long m_xOffset = 0;
    int m_editDepth = 0;
    bool m_modified = false;
    bool m_caretMovedUnseen = false;
    bool m_indexed = false;      // the UTF-16 line index exists: the text held more than ASCII
    bool m_indexedUtf32 = false; // the UTF-32 one too: a column was asked for past a piece
    HardLines::ColumnMark m_columnMark; // where the last column far along a line was counted
    quint64 m_revision = 0;
    qsizetype m_firstEdited = -1;
    LineBreak m_lineBreak = LineBreak::Lf;
    EditorFont m_font;

    explicit DocumentText(DocumentBox& home);
};
