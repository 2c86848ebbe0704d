// The Format menu's Line Endings: the active document's style shown and converted.
#pragma once

class QMenu;
class Shell;

namespace LineEndingCommands {

// Converts the active document to the menu item's style (0 LF, 1 CR LF, 2 CR).
void convertLineEndings(Shell& shell, int item);
// Appends the "Line Endings" submenu with its three radio items to the Format menu.
void addLineEndingsMenu(Shell& shell, QMenu& formatMenu);
// Checks the item of the active document's style.
void showActiveLineEnding(Shell& shell);

} // namespace LineEndingCommands
