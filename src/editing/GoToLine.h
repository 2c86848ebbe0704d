// The go-to bar's text logic: what the boxes accept and where the caret goes.
#pragma once

#include <QString>
#include <optional>

class TextBox;

namespace GoToLine {
// The box's value as a line or column: a number of at least 1, rounded half to even and
// limited to the 32-bit range; nullopt for anything else (letters, blanks inside, below 1).
std::optional<int> boxValue(const QString& text);
// Moves box's caret to the 1-based line and column, limited to the line's text.
void moveCaret(TextBox& box, int line, int column);
} // namespace GoToLine
