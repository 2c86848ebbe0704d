// The caret's line in a text box, and the line break with indentation that Enter types.
#pragma once

#include <QString>

class TextBox;

struct LineExtent {
    int start = 0; // where the line begins
    int end = 0;   // just after its own line break, or the text's length for the last line
};

// The line of the selection start. Reads only the line, never the whole text.
LineExtent lineExtent(const TextBox& box);
// The length of the line's own break: 2 for CR LF, 1 for CR or LF, 0 for the last line.
int lineBreakLength(const TextBox& box, const LineExtent& line);
// CR LF and the blanks and tabs with which the caret's line begins, up to the caret.
QString newLineWithIndent(const TextBox& box);
