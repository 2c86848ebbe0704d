// Escaping the non-ASCII and control characters of one document's text box.
#pragma once

class TextBox;

// Escapes the selection, or the whole text when nothing is selected (keeping the caret where it
// was); true when it replaced at least one character. An unchanged text is not written back,
// so the document is not marked as changed.
bool escapeNonAsciiInBox(TextBox& box);
