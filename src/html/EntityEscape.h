// The text side of the escape and surround commands: pure functions of their input.
#pragma once

#include <QString>
#include <QStringList>

// Characters with a Windows-1252 code 128-255 become the entity table's text, controls 0-8 and
// 14-31 and characters outside Windows-1252 become "&#" + code + ";"; tab, line breaks and
// printable ASCII stay. escaped tells whether anything was replaced.
QString EscapeNonAsciiText(const QStringList& strEntity, const QString& text, bool& escaped);

// Every character as "&#" + its Windows-1252 code (its code point outside Windows-1252) + ";".
QString EscapeSelectedCharacters(const QString& text);

// The opening and closing texts of Surround item 0, 1 or 2 for a selection of that length.
struct SurroundTexts {
    QString opening;
    QString closing;
};
SurroundTexts SurroundTextsFor(int item, qsizetype selectionLength);
