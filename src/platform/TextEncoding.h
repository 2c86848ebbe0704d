// How a document's bytes became text and become bytes again.
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// The byte-order mark belongs to the encoding, never to the text: it is read off, written
// back, and no edit can move it.
enum class TextEncoding {
    Utf8,        // valid UTF-8 without a byte-order mark
    Windows1252, // anything else, one character per byte (five undefined bytes map to C1 controls)
    Iso8859_15,  // only when the user asks for it; one character per byte
    Utf16Le,     // read when the file starts with its byte-order mark, written with it
    Utf16Be,
    Utf8Bom, // valid UTF-8 that starts with the byte-order mark
};

// Text and the encoding its bytes were read in.
struct DecodedText {
    QString text;
    TextEncoding encoding = TextEncoding::Utf8;
};

// Bytes and the encoding they were written in.
struct EncodedText {
    QByteArray bytes;
    TextEncoding encoding = TextEncoding::Utf8;
};

// "UTF-8", "Windows-1252", "ISO-8859-15", "UTF-16 LE", "UTF-16 BE", "UTF-8 with BOM".
QString encodingName(TextEncoding encoding);

// Whether the bytes are UTF-8 that decodes and encodes back to the very same bytes.
bool isExactUtf8(const QByteArray& bytes);
// The byte-order mark the encoding writes before the text; empty for none.
QByteArray byteOrderMark(TextEncoding encoding);
// Valid UTF-8 decodes as UTF-8; UTF-16 with a byte-order mark, an even size and every
// surrogate paired as UTF-16; anything else byte for byte as Windows-1252.
DecodedText decodeBytes(const QByteArray& bytes);
// The bytes read in the given encoding, less the byte-order mark they start with where the
// encoding has one; nullopt when they are not valid in it (UTF-8 that does not round-trip,
// UTF-16 of an odd size or with an unpaired surrogate).
std::optional<QString> decodeBytesAs(const QByteArray& bytes, TextEncoding encoding);
// Whether the encoding holds every character of the text.
bool canEncode(const QString& text, TextEncoding encoding);
// Encodes in the given encoding; a single-byte text holding a character outside its code page
// falls back to UTF-8 so nothing is lost (the encoding returned says which).
EncodedText encodeText(const QString& text, TextEncoding encoding);

// The bytes of text in an encoding that holds every character of it (canEncode), without the
// byte-order mark: a piece of a text encoded a piece at a time.
QByteArray encodeHeld(QStringView text, TextEncoding encoding);

// For bytes that come in pieces: how much of them is whole UTF-8 as isExactUtf8 takes it. All
// of them, or the length up to a sequence at the end that the next bytes may still complete;
// -1 when a sequence is invalid.
qsizetype exactUtf8Length(QByteArrayView bytes);
// Writes the UTF-8 of bytes in a single-byte encoding to out, which has room for three bytes
// each, as decodeBytesAs reads them; the end of what was written.
char* singleByteToUtf8(QByteArrayView bytes, TextEncoding encoding, char* out);

// UTF-16 that comes in pieces, cut anywhere, as UTF-8; valid as decodeBytes takes UTF-16:
// every surrogate paired, an even size.
class Utf16ToUtf8 {
  public:
    explicit Utf16ToUtf8(bool bigEndian) : m_bigEndian(bigEndian) {}
    // Writes the UTF-8 of the next bytes to out, which has room for twice as many and four
    // more; the end of what was written, or null when the bytes are not valid UTF-16.
    char* convert(QByteArrayView bytes, char* out);
    // Whether the bytes so far end where UTF-16 may end.
    bool isComplete() const { return m_oddByte < 0 && m_high == 0; }

  private:
    bool m_bigEndian;
    int m_oddByte = -1;  // the first byte of a code unit cut in two
    char16_t m_high = 0; // a high surrogate waiting for its low one
};
