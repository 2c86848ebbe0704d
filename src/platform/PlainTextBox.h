// A plain multi-line box (the find panel's) behind the TextBox contract: line breaks read back
// as CR LF and count two, as Enter types them.
#pragma once

#include "platform/TextBox.h"

#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocument>
#include <memory>

class PlainTextBox : public QPlainTextEdit, public TextBox {
    Q_OBJECT
  public:
    explicit PlainTextBox(QWidget* parent = nullptr);

    Kind kind() const override { return Kind::Plain; }
    QWidget* widget() override { return this; }

    QString text() const override;
    void setText(const QString& text) override;
    void loadText(const QString& text) override;
    int length() const override;
    QString textRange(int start, int count) const override;

    int selStart() const override;
    void setSelStart(int start) override;
    int selLength() const override;
    void setSelLength(int length) override;
    QString selText() const override;
    void setSelText(const QString& text) override;

    void beginEditGroup() override;
    void endEditGroup() override;
    void undoLastStep() override { undo(); }
    quint64 revision() const override { return m_revision; }

    void setEditorFont(const EditorFont& font) override;
    EditorFont editorFont() const override { return m_font; }

    bool canUndo() const override { return document()->isUndoAvailable(); }
    bool canRedo() const override { return document()->isRedoAvailable(); }
    void undoEdit() override { undo(); }
    void redoEdit() override { redo(); }

    using QPlainTextEdit::setFocus;
    void setFocus() override { QPlainTextEdit::setFocus(Qt::OtherFocusReason); }
    bool hasFocus() const override { return QPlainTextEdit::hasFocus(); }

  protected:
    void focusInEvent(QFocusEvent* event) override;
    // Pastes and drops insert the plain text only. The toolkit's own insertion crashes on a
    // clipboard that holds no format at all (an empty X clipboard, Qt 6.4).
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;

  private:
    // Document position <-> QString index (each earlier line break adds one, its CR).
    int indexFromPosition(int position) const;
    // The position at or before the index; *insideBreak when the index falls between CR and LF.
    int positionFromIndex(int index, bool* insideBreak = nullptr) const;
    void edit(const std::function<void()>& change);
    void textChanged();
    void checkSelection();

    EditorFont m_font;
    int m_lastAnchor = 0;
    int m_lastCaret = 0;
    int m_quiet = 0;
    bool m_changed = false;
    quint64 m_revision = 0;
    std::unique_ptr<QTextCursor> m_group; // the cursor that holds an edit group together
};
