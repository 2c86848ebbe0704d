// The Windows-1252 code page as one-to-one table: every byte has exactly one character.
#pragma once

#include <QChar>

// The character of a byte; the five bytes the code page leaves undefined map to U+0081,
// U+008D, U+008F, U+0090 and U+009D.
QChar windows1252Char(unsigned char byte);
// The byte of a character, or -1 when the table has no such character.
int windows1252Code(QChar c);
