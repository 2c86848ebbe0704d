// The entity commands of the Format menu: insert, surround and escape.
#pragma once

class Shell;

// Inserts the entity of the item (its index is the character's code point, except 0, 1, 2).
void insertEntity(Shell& shell, int index);
// 0 angle brackets, 1 quote marks, 2 speechmarks around the selection.
void runSurroundItem(Shell& shell, int index);
// 0 HTML tokens, 1 non-ASCII of the active document, 2 of every document, 3 every selected
// character as a numeric reference.
void runEscapeItem(Shell& shell, int index);
