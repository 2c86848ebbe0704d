// The view options of the View menu, and the one function that shows a document in a box
// as they say.
#pragma once

#include "syntax/Language.h"

class DocumentBox;
class QsciLexer;
struct SettingsTable;

struct ViewOptions {
    bool syntaxColouring = true;
    bool lineNumbers = true;
    bool wordWrap = false;
    bool operator==(const ViewOptions&) const = default;
};

// "syntax_colouring", "line_numbers" and "file_wordwrap" as the settings hold them.
ViewOptions viewOptionsFromSettings(const SettingsTable& settings);

// Shows a document of the language in the box as the options say: the language's lexer (for
// a document the box can colour), the line-number margin, wrapping at word boundaries, the
// current line, and the matching bracket and tag. Call it whenever the box starts showing a
// document, the document's language changes or an option does; from then on the box follows
// its own editor font and palette. Colouring starts with the box's next paint and covers what
// the box shows.
void applyViewOptions(DocumentBox& box, Language language, const ViewOptions& options);

// The lexer that colours the box, or null while it shows plain text.
const QsciLexer* colouringLexer(DocumentBox& box);

// Lines of the text component longer than this are never coloured: each key typed on a line
// lexes it from its start. A document box keeps longer lines in pieces no longer than this.
inline constexpr long kLongestColouredLine = 256 * 1024;
