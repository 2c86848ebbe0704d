// The Edit menu's clipboard, line and undo commands, on the document box or the find panel's
// focused box.
#pragma once

class Clipboard;
class QMenu;
class Shell;

namespace EditCommands {
void cut(Shell& shell, Clipboard& clipboard);
void copy(Shell& shell, Clipboard& clipboard);
void paste(Shell& shell, Clipboard& clipboard);
void deleteSelection(Shell& shell);
void deleteLine(Shell& shell);
void selectAll(Shell& shell);
void undo(Shell& shell);
void redo(Shell& shell);

// Declares the Edit commands and puts them into menu: Undo, Redo, then Cut ... Select All.
// Other subsystems append their own items (Find/Replace, Go to line, Insert Date) after these.
void addEditMenu(Shell& shell, QMenu& menu);
} // namespace EditCommands
