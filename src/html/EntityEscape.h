// The text side of the escape and surround commands: pure functions of their input.
#pragma once

#include <QString>

// Characters with a Windows-1252 code 128-255 become the entity table's text, controls 0-8 and
// 14-31 and characters outside Windows-1252 become "&#" + code + ";"; tab, line breaks and
// printable ASCII stay. escaped tells whether anything was replaced.
QString escapeNonAsciiText(const QString& text, bool& escaped);

// Every character as "&#" + its Windows-1252 code (its code point outside Windows-1252) + ";".
QString escapeSelectedCharacters(const QString& text);

// The opening and closing texts of a Surround item (SurroundItem) for a selection of that
// length; empty for any other index.
struct SurroundTexts {
    QString opening;
    QString closing;
};
SurroundTexts surroundTextsFor(int item, qsizetype selectionLength);
