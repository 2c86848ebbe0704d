// The text box contract every command works through: QString text and positions (CR LF counts
// two), change and selection notifications. Length and selection queries never scan the text.
#pragma once

#include "platform/EditorFont.h"
#include "platform/LineBreaks.h"

#include <QByteArrayView>
#include <QString>
#include <functional>

class QWidget;

class TextBox {
  public:
    enum class Kind { Document, Plain };

    virtual ~TextBox() = default;

    virtual Kind kind() const = 0;
    virtual QWidget* widget() = 0; // null for the in-memory box

    virtual QString text() const = 0;
    // Replaces everything; raises the change notification.
    virtual void setText(const QString& text) = 0;
    // Puts loaded text in place: unmodified, empty undo history. Raises the change notification.
    virtual void loadText(const QString& text) { setText(text); }
    virtual int length() const = 0;
    // The same in 64 bits: what is shown or compared as the text's size, which may pass 2 GB.
    virtual qsizetype size() const { return length(); }
    bool isEmpty() const { return size() == 0; }
    // Characters [start, start + count) clamped to the text, without copying the rest.
    virtual QString textRange(int start, int count) const = 0;

    virtual int selStart() const = 0;
    // Moves the caret there, selecting nothing (clamped to the text).
    virtual void setSelStart(int start) = 0;
    virtual int selLength() const = 0;
    // Extends the selection from selStart (clamped to the text).
    virtual void setSelLength(int length) = 0;
    virtual QString selText() const = 0;

    // The text as the UTF-8 bytes the box keeps, without a copy, valid until the next change;
    // empty for a box that keeps no such bytes. Searches read it instead of a converted copy.
    virtual QByteArrayView utf8View() const { return {}; }
    // Byte offset in utf8View <-> QString index.
    virtual qsizetype utf8FromIndex(int index) const { return index; }
    virtual int indexFromUtf8(qsizetype offset) const { return int(offset); }
    // Replaces the selection in one undoable edit; the caret ends after the new text.
    virtual void setSelText(const QString& text) = 0;

    // Edits between begin and end are one undoable step, notified once at the end; pairs nest.
    virtual void beginEditGroup() {}
    virtual void endEditGroup() {}
    // Undoes the last undoable step.
    virtual void undoLastStep() {}
    // Counts every change of the text, by the user or the program.
    virtual quint64 revision() const { return 0; }
    // The break that the box's own keys type and that text written back into it should use.
    virtual LineBreak lineBreak() const { return LineBreak::CrLf; }

    virtual void setEditorFont(const EditorFont& font) = 0;
    virtual EditorFont editorFont() const = 0;

    // The box's own undo history; the in-memory box keeps none.
    virtual bool canUndo() const { return false; }
    virtual bool canRedo() const { return false; }
    virtual void undoEdit() {}
    virtual void redoEdit() {}

    virtual void setFocus() = 0;
    virtual bool hasFocus() const = 0;

    std::function<void()> onChange;
    std::function<void()> onSelChange;
    std::function<void()> onGotFocus;
};
