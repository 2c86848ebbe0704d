// QScintilla's own lexers for the editor's languages, in the editor font and in colours that
// follow the palette.
#pragma once

#include "syntax/Language.h"

struct EditorFont;
class QObject;
class QPalette;
class QsciLexer;

// The lexer for a language, configured; null for plain text.
QsciLexer* makeLexer(Language language, const EditorFont& font, const QPalette& palette,
                     QObject* parent);

// Every style of the lexer in the editor font; plain text in the font's colour, the other
// styles in the lexer's own colours made readable on the palette's base, all on that base.
void configureLexer(QsciLexer& lexer, const EditorFont& font, const QPalette& palette);

// The styles the lexer uses (those it describes), in ascending order.
QList<int> lexerStyles(const QsciLexer& lexer);
