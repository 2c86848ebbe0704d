// Where a line of a text box begins, for the go-to bar.
#pragma once

class TextBox;

// The 0-based position where the 1-based line starts; lines beyond the last give the start
// of the last line, and an empty text gives 1.
int lineStartPosition(const TextBox& box, int line);
