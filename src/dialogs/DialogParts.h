// Pieces the list dialogs share: the etched line above their bottom buttons, their buttons,
// and the report of an error that a command of theirs ran into.
#pragma once

#include <QString>

class QFrame;
class QPushButton;
class QWidget;

namespace DialogParts {
// A sunken horizontal line, shadow above highlight.
QFrame* etchedLine(QWidget* parent);
// A push button that Enter presses only when it is the default one.
QPushButton* button(QWidget* parent, const char* name, const QString& caption);
// The width a button needs: its designed 1125 twips, or more for a longer caption.
int buttonWidth(const QPushButton* button);
int buttonHeight(const QPushButton* button);
} // namespace DialogParts
