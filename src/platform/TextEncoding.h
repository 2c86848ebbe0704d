// How a document's bytes became text and become bytes again.
#pragma once

#include <QByteArray>
#include <QString>

enum class TextEncoding {
    Utf8,        // valid UTF-8, a BOM stays as U+FEFF in the text
    Windows1252, // anything else, one character per byte (five undefined bytes map to C1 controls)
};

// Whether the bytes are UTF-8 that decodes and encodes back to the very same bytes.
bool isExactUtf8(const QByteArray& bytes);
// Valid UTF-8 decodes as UTF-8, anything else byte for byte as Windows-1252.
QString decodeBytes(const QByteArray& bytes, TextEncoding& encoding);
// Encodes in the given encoding; a Windows-1252 text holding a character outside it
// falls back to UTF-8 so nothing is lost (the encoding argument is updated).
QByteArray encodeText(const QString& text, TextEncoding& encoding);
