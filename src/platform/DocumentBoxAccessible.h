// What screen readers see of the document box: its text through the box's own position index,
// so no question costs more than the line it is about.
#pragma once

#include <QAccessibleWidget>

class DocumentBox;

class DocumentBoxAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
  public:
    explicit DocumentBoxAccessible(DocumentBox* box);

    // Puts this interface in front of the editing component's own, whose caret reports count
    // the characters from the start of the text on every caret move, even with no reader.
    static void install();

    void* interface_cast(QAccessible::InterfaceType type) override;
    QString text(QAccessible::Text t) const override;

    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

  private:
    DocumentBox* box() const;
};
