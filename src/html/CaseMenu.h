// The Format menu's case conversion items and their handler.
#pragma once

class QMenu;
class Shell;

// Item 0 lower case, 1 upper case, 2 title case of the active document's selection.
void runCaseItem(Shell& shell, int index);
// Appends "To L&owercase", "To &Uppercase" and "To Title C&ase" ("mnuFormatCaseTo(0..2)"),
// disabled until a document is open.
void addCaseConversionItems(QMenu* menu, Shell& shell);
