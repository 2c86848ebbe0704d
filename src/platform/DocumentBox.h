// The document's text box: a QsciScintilla set up as a plain-text box behind the TextBox contract.
#pragma once

#include "platform/TextBox.h"

#include "platform/DocumentText.h"
#include "platform/QsciHeaders.h"

#include <memory>
#include <optional>

class DocumentBox : public QsciScintilla, public TextBox {
    Q_OBJECT
  public:
    explicit DocumentBox(QWidget* parent = nullptr);
    ~DocumentBox() override;

    // Shows the text, keeping where the previous one was left for its next showing; null
    // shows the box's own blank text. A text shown elsewhere leaves that box first.
    void attach(DocumentText* text);
    // The text the box shows; its own blank one when none was attached.
    DocumentText* attached() const { return m_text; }
    // The hidden box of the texts nobody looks at.
    bool isEngine() const { return testAttribute(Qt::WA_DontShowOnScreen); }

    Kind kind() const override { return Kind::Document; }
    QWidget* widget() override { return this; }

    QString text() const override;
    // The text as the box holds it, UTF-8, without a conversion.
    QByteArray utf8() const;
    void setText(const QString& text) override;
    void loadText(const QString& text) override;
    // loadText for bytes that are exact UTF-8, put in place without a conversion and not as
    // an undo step. False when memory ran out and only part of the text is there.
    bool loadUtf8(const QByteArray& bytes);
    // A load in one pass, straight into the component's buffer (TextLoad): the text goes into
    // a new document, which takes the old one's place at endLoad, unmodified and with an empty
    // undo history; abandonLoad puts the old one back as it was. styled: with a style byte
    // beside each character; large: with positions of 64 bits, for a text of 2 GB or more.
    // Each block of UTF-8 is written at loadRoom, then taken in.
    bool beginLoad(qsizetype capacity, bool styled, bool large);
    char* loadRoom(qsizetype size);
    void loadAppend(qsizetype size);
    void endLoad();
    void abandonLoad();
    int length() const override { return int(size()); }
    qsizetype size() const override;
    QString textRange(int start, int count) const override;

    int selStart() const override;
    void setSelStart(int start) override;
    int selLength() const override;
    void setSelLength(int length) override;
    QString selText() const override;
    void setSelText(const QString& text) override;
    QByteArrayView utf8View() const override;
    qsizetype utf8FromIndex(int index) const override { return positionFromIndex(index); }
    int indexFromUtf8(qsizetype offset) const override { return indexFromPosition(long(offset)); }

    void beginEditGroup() override;
    void endEditGroup() override;
    void undoLastStep() override { undo(); }
    quint64 revision() const override { return m_text->m_revision; }

    // The document's line-break style: what Enter types and what pasted breaks become.
    LineBreak lineBreak() const override { return m_text->m_lineBreak; }
    void setLineBreak(LineBreak style);
    // Rewrites every line break in the style and takes the style, in one undoable edit; undo
    // and redo bring the style back with the text. False when the style was already the box's.
    bool convertLineBreaks(LineBreak style);

    void setEditorFont(const EditorFont& font) override;
    EditorFont editorFont() const override { return m_font; }

    // Changed since the save point of the text it shows (the toolkit's own flag belongs to
    // the first text the widget showed).
    bool isModified() const;
    void setModified(bool modified) override;

    bool canUndo() const override { return isUndoAvailable(); }
    bool canRedo() const override { return isRedoAvailable(); }
    void undoEdit() override { undo(); }
    void redoEdit() override { redo(); }

    using QsciScintilla::setFocus;
    void setFocus() override { QsciScintilla::setFocus(Qt::OtherFocusReason); }
    bool hasFocus() const override { return QsciScintilla::hasFocus(); }

    // The right button's menu: true when the program showed its own (else QScintilla's shows).
    std::function<bool(const QPoint& globalPos)> onContextMenu;
    // Runs after the box set every style to the editor font again (a new font or palette), so
    // that colours kept elsewhere can be put back.
    std::function<void()> onStyleReset;

    // Texts larger than this keep no style byte per character, which would double their
    // memory: they can never be coloured.
    static constexpr qsizetype kLargestStyledText = 128 * 1024 * 1024;
    // Lines longer than this are kept by the text component as pieces of about kLongLinePiece
    // bytes in its line index (no byte of the text changes), so that laying out, painting and
    // colouring such a line cost one piece. HardLines reads the lines the user sees.
    static constexpr long kLongLineThreshold = 256 * 1024;
    static constexpr long kLongLinePiece = 1024;

    // The column of a byte position as the status bar shows it (from 0, tabs to their stops).
    // Along a line kept in pieces it is counted from where the last one was, so that moving
    // and typing along even a line of many megabytes costs a piece.
    long column(long position) const;

    // Byte position in the widget <-> QString index; both cost O(log lines + line length).
    long positionFromIndex(int index) const;
    int indexFromPosition(long position) const;

    // The editing slots notify when they are done, like every other edit.
    void undo() override;
    void redo() override;
    void cut() override;
    void paste() override;
    void clear() override;
    void removeSelectedText() override;

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;
    // File drops belong to the window around the box, not into the text.
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

  private:
    // Holds notifications back while an edit or an event runs; sends them once at its end.
    class Edit {
      public:
        explicit Edit(DocumentBox& box) : m_box(box) { ++m_box.m_editDepth; }
        ~Edit() {
            if (--m_box.m_editDepth == 0) {
                m_box.settle();
            }
        }
        Edit(const Edit&) = delete;
        Edit& operator=(const Edit&) = delete;

      private:
        DocumentBox& m_box;
    };

    long sci(unsigned int message, unsigned long wParam = 0, long lParam = 0) const;
    // Puts a new empty document into the box, made with the options (SC_DOCUMENTOPTION_*).
    void useNewDocument(int options);
    // Makes a new empty document and shows it in the box; the text still holds its own.
    long showNewDocument(int options);
    // What a new, still empty document of the box keeps before any text: its encoding, line
    // ends, long lines in pieces (which the component takes on an empty document only) and
    // what Tab and Backspace do in the indentation.
    void setUpNewDocument();
    long lineUnits(long line) const;
    void replaceRange(long from, long to, const QByteArray& bytes);
    void applyStyle();
    // An edit from the byte offset on is about to happen.
    void textAboutToChange(long from = 0);
    // Undo or redo of a conversion's step brings back the style it had.
    void styleStepReplayed(int modification, int token);
    void settle(); // change and selection notifications once the text is final
    void checkSelection();

    void savePointMoved(bool modified);
    void indexUtf16() const;
    void checkInsertedText() const;
    void keepViewState();
    void placeCaret(long anchor, long caret);
    void showFromTheStart();
    void showViewState();
    void fillStrikeIndicator();

    EditorFont m_font;
    std::unique_ptr<DocumentText> m_ownText;
    DocumentText* m_text = nullptr;
    long m_lastAnchor = 0;
    long m_lastCaret = 0;
    int m_editDepth = 0;
    // Where the last insertion went, until its bytes are looked at for more than ASCII.
    mutable std::pair<long, long> m_inserted{};
    bool m_changed = false;
    bool m_settleQueued = false;
    // While a load runs: where the old document was left, to show it so again if it stays.
    struct Kept {
        long anchor = 0;
        long caret = 0;
        long firstLine = 0;
        long xOffset = 0;
        long length = 0;      // of the old text
        bool inPlace = false; // the load goes into the text's own document, which was empty
    };
    std::optional<Kept> m_loading;
};
