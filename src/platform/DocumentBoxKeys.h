// Which of QScintilla's built-in key bindings a plain-text box keeps.
#pragma once

class QsciCommandSet;

// Removes the keys of every command a plain-text box lacks (line cut, case changes, zoom...).
void keepPlainTextKeys(QsciCommandSet& commands);
