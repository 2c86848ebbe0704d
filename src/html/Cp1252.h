// Windows-1252 codes of characters, for the escape commands (not the documents' encoding).
#pragma once

// 0-255 for a character Windows-1252 holds (its five unassigned bytes read as U+0081, U+008D,
// U+008F, U+0090 and U+009D), -1 for any other code point.
int Cp1252Code(char32_t codePoint);
