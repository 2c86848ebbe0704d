// Pieces the list dialogs share: the etched line above their bottom buttons, their buttons,
// and the report of an error that a command of theirs ran into.
#pragma once

#include <QSize>
#include <QString>
#include <initializer_list>

class QFrame;
class QLabel;
class QListWidget;
class QPushButton;
class QWidget;

namespace DialogParts {
// A sunken horizontal line, shadow above highlight.
QFrame* etchedLine(QWidget* parent);
// A push button that Enter presses only when it is the default one.
QPushButton* button(QWidget* parent, const char* name, const QString& caption);
// The list of a list dialog, many items selectable, with its label as buddy; the dialog
// watches the list's events.
QListWidget* labelledList(QWidget* dialog, QLabel* label, const char* listName);
// The dialog sees the keys of each of its controls before the control does, as it sees the
// list's: its shortcut keys work wherever the focus is. Call once every control exists.
void watchControlKeys(QWidget* dialog);
// The width a button needs: its designed 1125 twips, or more for a longer caption.
int buttonWidth(const QPushButton* button);
int buttonHeight(const QPushButton* button);

// A button of the column at a list dialog's right, its top and height in twips.
struct SideButton {
    QPushButton* button;
    int top;
    int height = 375;
};

// The layout of All Windows and All Recent Files in a dialog of the given inner size: the label
// above the list at the top left, the side buttons in one column 120 twips from the right edge,
// the bottom buttons (left to right) 120 from the right and bottom edges with the etched line
// 120 above them, and the list filling the rest. False, with nothing moved, when the dialog is
// too small for it.
bool layOutListDialog(const QSize& inner, QLabel* label, QListWidget* list,
                      std::initializer_list<SideButton> side,
                      std::initializer_list<QPushButton*> bottom, QFrame* separator);
} // namespace DialogParts
