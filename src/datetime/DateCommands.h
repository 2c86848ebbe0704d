// Edit > Insert Date (F5) and Format > Date And Time...: the saved format into the insertion
// target, and the dialog that chooses the format.
#pragma once

class QAction;
class QMenu;
class Shell;

namespace DateCommands {
// Replaces the insertion target's selection with the saved choice's text and says so.
void insertDate(Shell& shell);
// Shows the Date and Time dialog, made on first use, owned by the main window.
void showDateAndTime(Shell& shell);

// Appends "&Insert Date" to the Edit menu.
void addInsertDate(Shell& shell, QMenu& editMenu);
// Puts "&Date And Time..." into the Format menu just after the item after.
void addDateAndTime(Shell& shell, QMenu& formatMenu, QAction* after);
} // namespace DateCommands
