// How a document's bytes became text and become bytes again.
#include "platform/TextEncoding.h"

#include "platform/Windows1252.h"

#include <QStringDecoder>

#include <array>
#include <cstring>

namespace {

// ISO-8859-15 is Latin-1 but for eight bytes.
constexpr struct {
    unsigned char byte;
    // What the byte stands for in place of the Latin-1 character of the same value: 0xA4 is U+20AC
    // here, not U+00A4.
    char16_t character;
} kIso8859_15[] = {{0xA4, 0x20AC}, {0xA6, 0x0160}, {0xA8, 0x0161}, {0xB4, 0x017D},
                   {0xB8, 0x017E}, {0xBC, 0x0152}, {0xBD, 0x0153}, {0xBE, 0x0178}};

QChar iso8859_15Char(unsigned char byte) {
    for (const auto& entry : kIso8859_15)
        if (entry.byte == byte) return QChar(entry.character);
    return QChar(byte);
}

// The reverse of iso8859_15Char, or -1 for a character the encoding lacks. U+20AC gives 0xA4,
// U+00A4 gives -1 because its byte was taken over, and U+00E9 passes through as 0xE9.
int iso8859_15Code(QChar c) {
    const char16_t u = c.unicode();
    for (const auto& entry : kIso8859_15) {
        if (entry.character == u) return entry.byte;
        if (entry.byte == u) return -1; // the Latin-1 character this byte no longer holds
    }
    return u <= 0xFF ? u : -1;
}

// A second mark after the first is text, and stays.
QString decodeUtf8(QByteArrayView bytes) {
    return QStringDecoder(QStringDecoder::Utf8, QStringConverter::Flag::ConvertInitialBom)
        .decode(bytes);
}

bool isSingleByte(TextEncoding encoding) {
    return encoding == TextEncoding::Windows1252 || encoding == TextEncoding::Iso8859_15;
}

QString decodeSingleByte(const QByteArray& bytes, TextEncoding encoding) {
    // The size is final, as every byte becomes exactly one QChar, so the loop fills the whole
    // string.
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* out = text.data();
    const bool windows = encoding == TextEncoding::Windows1252;
    for (const char byte : bytes) {
        // Plain char may be signed: without the cast, 0xE9 could arrive as -23.
        const auto b = static_cast<unsigned char>(byte);
        *out++ = windows ? windows1252Char(b) : iso8859_15Char(b);
    }
    return text;
}

// Code units taken as they stand; nullopt for an odd size or an unpaired surrogate, which
// would not come back as the same bytes.
std::optional<QString> decodeUtf16(const QByteArray& bytes, bool bigEndian) {
    if (bytes.size() % 2 != 0) return std::nullopt;
    const qsizetype n = bytes.size() / 2;
    QString text(n, Qt::Uninitialized);
    QChar* out = text.data();
    const auto* in = reinterpret_cast<const unsigned char*>(bytes.constData());
    for (qsizetype i = 0; i < n; ++i) {
        const unsigned char first = in[2 * i];
        const unsigned char second = in[2 * i + 1];
        // With the bytes 41 00, little endian gives U+0041 and big endian gives U+4100.
        out[i] = QChar(bigEndian ? char16_t(first << 8 | second) : char16_t(second << 8 | first));
    }
    for (qsizetype i = 0; i < n; ++i) {
        if (out[i].isHighSurrogate()) {
            // A high surrogate must be followed at once by a low one. The extra step then skips
            // that low half, so a low surrogate met by the loop itself has no partner.
            if (i + 1 >= n || !out[i + 1].isLowSurrogate()) return std::nullopt;
            ++i;
        } else if (out[i].isLowSurrogate()) {
            return std::nullopt;
        }
    }
    return text;
}

// The UTF-8 of a code point below U+10000 at out; the end of it.
char* putUtf8(char32_t u, char* out) {
    // Each branch puts the top bits in the lead byte and six bits in each byte after it: U+20AC
    // becomes E2 82 AC. Surrogates are not checked here; Utf16ToUtf8::convert joins or refuses
    // them before it calls.
    if (u < 0x80) {
        *out++ = char(u);
    } else if (u < 0x800) {
        *out++ = char(0xC0 | u >> 6);
        *out++ = char(0x80 | (u & 0x3F));
    } else if (u < 0x10000) {
        *out++ = char(0xE0 | u >> 12);
        *out++ = char(0x80 | (u >> 6 & 0x3F));
        *out++ = char(0x80 | (u & 0x3F));
    } else {
        *out++ = char(0xF0 | u >> 18);
        *out++ = char(0x80 | (u >> 12 & 0x3F));
        *out++ = char(0x80 | (u >> 6 & 0x3F));
        *out++ = char(0x80 | (u & 0x3F));
    }
    return out;
}

// Each byte's UTF-8 in a single-byte encoding: its length, then its bytes.
using Utf8Table = std::array<std::array<char, 4>, 256>;

Utf8Table utf8TableOf(TextEncoding encoding) {
    Utf8Table table{};
    for (int b = 0; b < 256; ++b) {
        const QChar c = encoding == TextEncoding::Windows1252 ? windows1252Char(uchar(b))
                                                              : iso8859_15Char(uchar(b));
        // The bytes start at index 1 and the length goes to index 0. In ISO-8859-15 the entry for
        // 0xA4 is 3, E2, 82, AC, which fills all four places; the entry for 0x41 is 1, 41 and two
        // unused zeros.
        char* end = putUtf8(c.unicode(), table[b].data() + 1);
        table[b][0] = char(end - table[b].data() - 1);
    }
    return table;
}

// Splits each code unit as it stands and adds no byte-order mark; encodeText puts that in front,
// while encodeHeld leaves it out.
QByteArray encodeUtf16(QStringView text, bool bigEndian) {
    QByteArray bytes(text.size() * 2, '\0');
    char* out = bytes.data();
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        const char high = char(u >> 8);
        const char low = char(u & 0xFF);
        *out++ = bigEndian ? high : low;
        *out++ = bigEndian ? low : high;
    }
    return bytes;
}

} // namespace

QString encodingName(TextEncoding encoding) {
    switch (encoding) {
    case TextEncoding::Utf8:
        return QStringLiteral("UTF-8");
    case TextEncoding::Windows1252:
        return QStringLiteral("Windows-1252");
    case TextEncoding::Iso8859_15:
        return QStringLiteral("ISO-8859-15");
    case TextEncoding::Utf16Le:
        return QStringLiteral("UTF-16 LE");
    case TextEncoding::Utf16Be:
        return QStringLiteral("UTF-16 BE");
    case TextEncoding::Utf8Bom:
        return QStringLiteral("UTF-8 with BOM");
    }
    // Reached only by a value that is no enumerator. Without a default label, a compiler can warn
    // when a new encoding is left out of the switch.
    return QString();
}

// Callers use the size of the result as the number of bytes to skip, so an encoding without a mark
// has to give an empty array.
QByteArray byteOrderMark(TextEncoding encoding) {
    switch (encoding) {
    case TextEncoding::Utf8Bom:
        return QByteArrayLiteral("\xEF\xBB\xBF");
    case TextEncoding::Utf16Le:
        return QByteArrayLiteral("\xFF\xFE");
    case TextEncoding::Utf16Be:
        return QByteArrayLiteral("\xFE\xFF");
    case TextEncoding::Utf8:
    case TextEncoding::Windows1252:
    case TextEncoding::Iso8859_15:
        break;
    }
    return QByteArray();
}

// Qt's validator refuses overlong forms, surrogates and code points past U+10FFFF, so what it
// accepts decodes and encodes back unchanged.
bool isExactUtf8(const QByteArray& bytes) {
    return QByteArrayView(bytes).isValidUtf8();
}

DecodedText decodeBytes(const QByteArray& bytes) {
    // Testing UTF-8 first takes nothing from marked UTF-16: both its marks contain 0xFF, a byte
    // that valid UTF-8 never has.
    if (isExactUtf8(bytes)) {
        const TextEncoding utf8 = bytes.startsWith(byteOrderMark(TextEncoding::Utf8Bom))
                                      ? TextEncoding::Utf8Bom
                                      : TextEncoding::Utf8;
        return {decodeUtf8(QByteArrayView(bytes).sliced(byteOrderMark(utf8).size())), utf8};
    }
    for (const TextEncoding utf16 : {TextEncoding::Utf16Le, TextEncoding::Utf16Be}) {
        if (!bytes.startsWith(byteOrderMark(utf16))) continue;
        // The two bytes skipped are the mark. If the rest is not valid UTF-16, the loop runs out
        // and the whole input, mark included, is decoded as Windows-1252, so FF FE shows up as two
        // characters.
        if (std::optional<QString> text = decodeUtf16(bytes.mid(2), utf16 == TextEncoding::Utf16Be))
            return {std::move(*text), utf16};
    }
    return {decodeSingleByte(bytes, TextEncoding::Windows1252), TextEncoding::Windows1252};
}

std::optional<QString> decodeBytesAs(const QByteArray& bytes, TextEncoding encoding) {
    const QByteArray mark = byteOrderMark(encoding);
    // The mark is optional: bytes without it are decoded whole. Plain Utf8 has no mark to take
    // off, so EF BB BF at the start stays in the text as U+FEFF and is written back by encodeText.
    const QByteArray body =
        !mark.isEmpty() && bytes.startsWith(mark) ? bytes.mid(mark.size()) : bytes;
    switch (encoding) {
    case TextEncoding::Utf8:
    case TextEncoding::Utf8Bom:
        if (!isExactUtf8(body)) return std::nullopt;
        return decodeUtf8(body);
    case TextEncoding::Utf16Le:
    case TextEncoding::Utf16Be:
        return decodeUtf16(body, encoding == TextEncoding::Utf16Be);
    case TextEncoding::Windows1252:
    case TextEncoding::Iso8859_15:
        break;
    }
    return decodeSingleByte(bytes, encoding);
}

bool canEncode(const QString& text, TextEncoding encoding) {
    if (!isSingleByte(encoding)) return true;
    const bool windows = encoding == TextEncoding::Windows1252;
    for (const QChar c : text)
        if ((windows ? windows1252Code(c) : iso8859_15Code(c)) < 0) return false;
    return true;
}

EncodedText encodeText(const QString& text, TextEncoding encoding) {
    if (isSingleByte(encoding)) {
        const bool windows = encoding == TextEncoding::Windows1252;
        QByteArray bytes(text.size(), '\0');
        char* out = bytes.data();
        for (const QChar c : text) {
            const int code = windows ? windows1252Code(c) : iso8859_15Code(c);
            // One character without a code drops the bytes made so far and encodes the whole text
            // again, so the result is never a mix of two encodings. The caller has to go by the
            // encoding returned, not the one it asked for.
            if (code < 0) return {text.toUtf8(), TextEncoding::Utf8}; // nothing may be lost
            *out++ = static_cast<char>(code);
        }
        return {std::move(bytes), encoding};
    }
    if (encoding == TextEncoding::Utf16Le || encoding == TextEncoding::Utf16Be)
        return {byteOrderMark(encoding) + encodeUtf16(text, encoding == TextEncoding::Utf16Be),
                encoding};
    return {byteOrderMark(encoding) + text.toUtf8(), encoding};
}

// Skips runs of ASCII quickly and checks everything else one sequence at a time. For 61 E2 82 the
// result is 1: the caller keeps the last two bytes and passes them again with those that follow.
qsizetype exactUtf8Length(QByteArrayView bytes) {
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const qsizetype n = bytes.size();
    qsizetype i = 0;
    while (i < n) {
        // ASCII 32 bytes at a time, then 8.
        if (i + 32 <= n) {
            quint64 words[4];
            std::memcpy(words, p + i, sizeof words);
            // A byte outside ASCII has its top bit set, so one mask over the combined words tests
            // all 32 bytes, whatever the byte order of the machine. On a hit, the steps below move
            // on by 8 bytes, one byte or one sequence, and this test is tried again.
            if (!((words[0] | words[1] | words[2] | words[3]) & 0x8080808080808080ULL)) {
                i += 32;
                continue;
            }
        }
        if (i + 8 <= n) {
            quint64 word;
            std::memcpy(&word, p + i, sizeof word);
            if (!(word & 0x8080808080808080ULL)) {
                i += 8;
                continue;
            }
        }
        const unsigned char lead = p[i];
        if (lead < 0x80) {
            ++i;
            continue;
        }
        // The shortest form of a code point up to U+10FFFF that is no surrogate: the second
        // byte's range depends on the lead byte.
        int trail = 0;
        unsigned char low = 0x80;
        unsigned char high = 0xBF;
        if (lead >= 0xC2 && lead <= 0xDF) {
            trail = 1;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            trail = 2;
            // After E0, a second byte below A0 would be an overlong form of a code point under
            // U+0800.
            if (lead == 0xE0) low = 0xA0;
            // ED A0 80 would be U+D800, the first surrogate, so the second byte stops at 9F.
            if (lead == 0xED) high = 0x9F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            trail = 3;
            // After F0, a second byte below 90 would be an overlong form of a code point under
            // U+10000.
            if (lead == 0xF0) low = 0x90;
            // F4 8F BF BF is U+10FFFF, the last code point.
            if (lead == 0xF4) high = 0x8F;
        } else {
            // A stray continuation byte, C0 or C1, which could only start overlong forms, or F5
            // and above.
            return -1;
        }
        for (int k = 1; k <= trail; ++k) {
            // The bytes present have passed their checks, so the sequence is only cut short. A
            // wrong byte among them gives -1 at once, without waiting for more input.
            if (i + k >= n) return i;
            const unsigned char c = p[i + k];
            if (c < (k == 1 ? low : 0x80) || c > (k == 1 ? high : 0xBF)) return -1;
        }
        i += trail + 1;
    }
    return n;
}

char* singleByteToUtf8(QByteArrayView bytes, TextEncoding encoding, char* out) {
    // Both tables are built on the first call, whichever encoding it asks for, and kept for later
    // calls.
    static const Utf8Table windows = utf8TableOf(TextEncoding::Windows1252);
    static const Utf8Table iso = utf8TableOf(TextEncoding::Iso8859_15);
    const Utf8Table& table = encoding == TextEncoding::Iso8859_15 ? iso : windows;
    for (const char byte : bytes) {
        const auto& entry = table[static_cast<unsigned char>(byte)];
        // Four bytes copied whatever the length: the room is there, and the copy is one move.
        std::memcpy(out, entry.data() + 1, 3);
        out += entry[0];
    }
    return out;
}

// Bytes are paired into code units and surrogates into code points, and what is left over stays in
// the members for the next call. Little endian 3D D8 00 writes nothing: D83D waits in m_high and
// 00 in m_oddByte. A next piece of DE completes DE00, and U+1F600 is written as F0 9F 98 80.
char* Utf16ToUtf8::convert(QByteArrayView bytes, char* out) {
    const auto* in = reinterpret_cast<const unsigned char*>(bytes.data());
    const auto* const end = in + bytes.size();
    while (in < end) {
        unsigned char first;
        // A byte kept from the last piece comes before any new one. The loop has at least one byte
        // left here, so the second half can be read.
        if (m_oddByte >= 0) {
            first = static_cast<unsigned char>(m_oddByte);
            m_oddByte = -1;
        } else if (end - in == 1) {
            m_oddByte = *in++;
            break;
        } else {
            first = *in++;
        }
        const unsigned char second = *in++;
        const char16_t unit =
            m_bigEndian ? char16_t(first << 8 | second) : char16_t(second << 8 | first);
        if (m_high) {
            // While a high surrogate waits, only a low one may follow; another high one is refused
            // too.
            if (!QChar::isLowSurrogate(unit)) return nullptr;
            out = putUtf8(QChar::surrogateToUcs4(m_high, unit), out);
            m_high = 0;
        } else if (QChar::isHighSurrogate(unit)) {
            m_high = unit;
        } else if (QChar::isLowSurrogate(unit)) {
            return nullptr;
        } else {
            out = putUtf8(unit, out);
        }
    }
    return out;
}

// Unlike encodeText it has no fallback, so canEncode must have been true for the text: a code of
// -1 would be stored as the byte 0xFF without notice.
QByteArray encodeHeld(QStringView text, TextEncoding encoding) {
    switch (encoding) {
    case TextEncoding::Windows1252:
    case TextEncoding::Iso8859_15: {
        const bool windows = encoding == TextEncoding::Windows1252;
        QByteArray bytes(text.size(), Qt::Uninitialized);
        char* out = bytes.data();
        for (const QChar c : text)
            *out++ = static_cast<char>(windows ? windows1252Code(c) : iso8859_15Code(c));
        return bytes;
    }
    case TextEncoding::Utf16Le:
    case TextEncoding::Utf16Be:
        return encodeUtf16(text, encoding == TextEncoding::Utf16Be);
    case TextEncoding::Utf8:
    case TextEncoding::Utf8Bom:
        break;
    }
    return text.toUtf8();
}
