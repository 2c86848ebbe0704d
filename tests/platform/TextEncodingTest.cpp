// Decoding and encoding of file bytes: every byte sequence comes back unchanged.
#include "platform/TextEncoding.h"
#include "platform/Windows1252.h"

#include <gtest/gtest.h>

namespace {

// Holds 0x00 to 0xFF in rising order. It starts with no byte order mark, and 0x80 follows 0x7F as
// a stray continuation byte, so it cannot pass as UTF-8.
QByteArray allByteValues() {
    QByteArray bytes;
    for (int b = 0; b < 256; ++b) {
        bytes += char(b);
    }
    return bytes;
}

// Detection as the cases show it: a byte order mark decides if what follows is valid for it, then
// valid UTF-8 is taken as such, and the rest is read as Windows-1252. That last step accepts every
// byte, so no input is refused.
TEST(TextEncoding, OddBytesRoundTripExactly) {
    struct Case {
        const char* picture;
        QByteArray bytes;
        TextEncoding encoding;
        int length; // QString length of the decoded text
    };
    // Literals with a NUL inside are given an explicit size, as QByteArray would otherwise stop at
    // the first NUL. Lengths count UTF-16 units without the mark: ten bytes of UTF-16 are 2 for
    // the mark and 4 units. With two UTF-8 marks the second one is text, so the length is 2. Where
    // UTF-16 is refused, the mark's own two bytes become characters as well, so five bytes give a
    // length of 5.
    const Case cases[] = {
        {"empty", QByteArray(), TextEncoding::Utf8, 0},
        {"mixed CR, LF, CR LF", QByteArray("a\rb\nc\r\nd\n\r"), TextEncoding::Utf8, 10},
        {"NUL bytes", QByteArray("a\0b\0\0", 5), TextEncoding::Utf8, 5},
        {"UTF-8 with BOM", QByteArray("\xEF\xBB\xBFhi \xC3\xA9"), TextEncoding::Utf8Bom, 4},
        {"UTF-8 with two BOMs", QByteArray("\xEF\xBB\xBF\xEF\xBB\xBFx"), TextEncoding::Utf8Bom, 2},
        {"UTF-8 outside the BMP", QByteArray("\xF0\x9F\x98\x80"), TextEncoding::Utf8, 2},
        {"invalid UTF-8", QByteArray("caf\xE9 \xC3"), TextEncoding::Windows1252, 6},
        {"overlong UTF-8", QByteArray("\xC0\xAF"), TextEncoding::Windows1252, 2},
        {"encoded surrogate", QByteArray("\xED\xA0\x80"), TextEncoding::Windows1252, 3},
        {"past U+10FFFF", QByteArray("\xF4\x90\x80\x80"), TextEncoding::Windows1252, 4},
        {"undefined 1252 bytes", QByteArray("\x81\x8D\x8F\x90\x9D"), TextEncoding::Windows1252, 5},
        {"all 256 byte values", allByteValues(), TextEncoding::Windows1252, 256},
        {"UTF-16 LE with BOM", QByteArray("\xFF\xFEh\0\xE9\0\r\0\n\0", 10), TextEncoding::Utf16Le,
         4},
        {"UTF-16 BE with BOM", QByteArray("\xFE\xFF\0h\x21\x92\xD8\x3D\xDE\x00", 10),
         TextEncoding::Utf16Be, 4},
        {"UTF-16 LE with NUL and lone CR", QByteArray("\xFF\xFE\0\0\r\0", 6), TextEncoding::Utf16Le,
         2},
        {"UTF-16 LE of an odd size", QByteArray("\xFF\xFEh\0i", 5), TextEncoding::Windows1252, 5},
        {"UTF-16 LE with an unpaired high surrogate", QByteArray("\xFF\xFE\x3D\xD8h\0", 6),
         TextEncoding::Windows1252, 6},
        {"UTF-16 BE with a lone low surrogate", QByteArray("\xFE\xFF\xDE\x00", 4),
         TextEncoding::Windows1252, 4},
        {"UTF-16 BE ending in a high surrogate", QByteArray("\xFE\xFF\0h\xD8\x3D", 6),
         TextEncoding::Windows1252, 6},
        {"UTF-16 without a BOM", QByteArray("h\0i\0\xE9\0", 6), TextEncoding::Windows1252, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.picture);
        const DecodedText decoded = decodeBytes(c.bytes);
        EXPECT_EQ(decoded.encoding, c.encoding);
        EXPECT_EQ(decoded.text.size(), c.length);
        const EncodedText saved = encodeText(decoded.text, decoded.encoding);
        EXPECT_EQ(saved.bytes, c.bytes);
        // encodeText may answer with another encoding than the one asked for, so it is checked
        // that text just decoded stays in its own.
        EXPECT_EQ(saved.encoding, decoded.encoding);
    }
}

TEST(TextEncoding, DecodesWindows1252AndTakesTheBomAsPartOfTheEncoding) {
    // 0x80, 0x93 and 0x94 have characters of their own in Windows-1252. 0x81 has none and becomes
    // U+0081, which keeps the byte recoverable on saving.
    const DecodedText latin = decodeBytes("\x80 \x93q\x94 \xE9\x81");
    EXPECT_EQ(latin.text, QString::fromUtf8("\u20AC \u201Cq\u201D \u00E9\u0081"));
    EXPECT_EQ(latin.encoding, TextEncoding::Windows1252);
    const DecodedText withBom = decodeBytes("\xEF\xBB\xBFx");
    EXPECT_EQ(withBom.text, QStringLiteral("x"));
    EXPECT_EQ(withBom.encoding, TextEncoding::Utf8Bom);
    // encodeText writes the mark and decodeBytes takes it off again, so the text stays "x" and the
    // mark survives only as the encoding.
    for (const TextEncoding utf16 : {TextEncoding::Utf16Le, TextEncoding::Utf16Be}) {
        const DecodedText marked = decodeBytes(encodeText(QStringLiteral("x"), utf16).bytes);
        EXPECT_EQ(marked.text, QStringLiteral("x"));
        EXPECT_EQ(marked.encoding, utf16);
    }
    // Text typed before the text goes after the mark.
    EXPECT_EQ(encodeText(QStringLiteral("Qx"), TextEncoding::Utf16Le).bytes,
              QByteArray("\xFF\xFEQ\0x\0", 6));
    EXPECT_EQ(encodeText(QStringLiteral("Qx"), TextEncoding::Utf8Bom).bytes,
              QByteArray("\xEF\xBB\xBFQx"));
}

TEST(TextEncoding, Windows1252TextGainingOtherCharactersSavesAsUtf8) {
    // All three characters have a Windows-1252 code, the euro sign being 0x80, so the encoding is
    // kept.
    const EncodedText held =
        encodeText(QString::fromUtf8("\u20ACx\u00FF"), TextEncoding::Windows1252);
    EXPECT_EQ(held.bytes, QByteArray("\x80x\xFF"));
    EXPECT_EQ(held.encoding, TextEncoding::Windows1252);

    // The é would fit into Windows-1252, but the arrow and the emoji do not. The whole text then
    // moves to UTF-8 and nothing is replaced; reading it back reports Utf8 and not Utf8Bom, so no
    // mark was added.
    const QString gained = QString::fromUtf8("caf\u00E9 \u2192 \U0001F600");
    const EncodedText saved = encodeText(gained, TextEncoding::Windows1252);
    EXPECT_EQ(saved.encoding, TextEncoding::Utf8);
    const DecodedText readBack = decodeBytes(saved.bytes);
    EXPECT_EQ(readBack.text, gained);
    EXPECT_EQ(readBack.encoding, TextEncoding::Utf8);
}

// With the encoding chosen by the caller there is no fallback: bytes that do not fit it give
// nullopt, where decodeBytes would go on to Windows-1252.
TEST(TextEncoding, DecodingInAChosenEncoding) {
    struct Case {
        const char* picture;
        QByteArray bytes;
        TextEncoding encoding;
        std::optional<QString> text; // nullopt: not valid in that encoding
    };
    // 0xA4 shows the two single-byte tables apart: it is the currency sign in Windows-1252 and the
    // euro sign in ISO-8859-15. 0x80 is the euro sign in the first and the control character
    // U+0080 in the second.
    const Case cases[] = {
        {"UTF-8", "caf\xC3\xA9", TextEncoding::Utf8, u"café"_qs},
        {"invalid UTF-8 refused", "caf\xE9", TextEncoding::Utf8, std::nullopt},
        {"Windows-1252", "\x80\xA4", TextEncoding::Windows1252, u"€¤"_qs},
        {"ISO-8859-15", "\xA4\xBC\x80\xE9", TextEncoding::Iso8859_15,
         u"€Œ"_qs + QChar(0x80) + u"é"_qs},
        {"UTF-16 BE takes its BOM off", QByteArray("\xFE\xFF\0h", 4), TextEncoding::Utf16Be,
         u"h"_qs},
        {"UTF-8 with BOM", "\xEF\xBB\xBF\xC3\xA9", TextEncoding::Utf8Bom, u"é"_qs},
        {"UTF-16 of an odd size refused", QByteArray("h\0i", 3), TextEncoding::Utf16Le,
         std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.picture);
        const std::optional<QString> text = decodeBytesAs(c.bytes, c.encoding);
        // This has to be an ASSERT, since the comparison below dereferences both optionals.
        ASSERT_EQ(text.has_value(), c.text.has_value());
        if (!text) continue;
        EXPECT_EQ(*text, *c.text);
        const EncodedText saved = encodeText(*text, c.encoding);
        // The bytes can match exactly because the UTF-16 and Utf8Bom cases that decode here all
        // begin with their mark.
        EXPECT_EQ(saved.bytes, c.bytes);
        EXPECT_EQ(saved.encoding, c.encoding);
    }
    // Bytes without a mark read in an encoding that has one gain it when they are written.
    EXPECT_EQ(*decodeBytesAs(QByteArray("h\0i\0", 4), TextEncoding::Utf16Le), u"hi"_qs);
    // Four bytes went in and six come out, the two extra being the mark.
    EXPECT_EQ(encodeText(u"hi"_qs, TextEncoding::Utf16Le).bytes, QByteArray("\xFF\xFEh\0i\0", 6));
    // Every byte is one character in the single-byte encodings, and comes back.
    for (const TextEncoding single : {TextEncoding::Windows1252, TextEncoding::Iso8859_15}) {
        const EncodedText saved = encodeText(*decodeBytesAs(allByteValues(), single), single);
        EXPECT_EQ(saved.bytes, allByteValues());
        EXPECT_EQ(saved.encoding, single);
    }
}

TEST(TextEncoding, WhatEachEncodingCanHold) {
    const QString arrow = u"a→b"_qs;
    const QString currency = u"¤"_qs; // in Windows-1252, replaced by the euro in ISO-8859-15
    EXPECT_FALSE(canEncode(arrow, TextEncoding::Windows1252));
    EXPECT_FALSE(canEncode(arrow, TextEncoding::Iso8859_15));
    EXPECT_TRUE(canEncode(arrow, TextEncoding::Utf16Le));
    EXPECT_TRUE(canEncode(currency, TextEncoding::Windows1252));
    EXPECT_FALSE(canEncode(currency, TextEncoding::Iso8859_15));
    // Both characters are in ISO-8859-15, at 0xA4 and 0xBE, though their Windows-1252 codes are
    // 0x80 and 0x9F.
    EXPECT_TRUE(canEncode(u"€Ÿ"_qs, TextEncoding::Iso8859_15));
    // U+00A4 written as the single byte 0xA4 would come back as a euro sign, so the text is saved
    // as UTF-8, where it is C2 A4.
    const EncodedText saved = encodeText(currency, TextEncoding::Iso8859_15);
    EXPECT_EQ(saved.bytes, QByteArray("\xC2\xA4"));
    EXPECT_EQ(saved.encoding, TextEncoding::Utf8);
}

// A code of -1 means that no byte stands for the character. U+0081 and U+009D map to themselves
// because their bytes are undefined in Windows-1252. U+0080 and U+0085 do not, because those bytes
// already stand for the euro sign and the ellipsis.
TEST(Windows1252, CodesOfCharacters) {
    struct Case {
        char16_t character;
        int code;
    };
    const Case cases[] = {
        {u'A', 0x41},   {0x00A0, 0xA0}, {0x00FF, 0xFF}, {0x20AC, 0x80}, {0x2122, 0x99},
        {0x0178, 0x9F}, {0x0081, 0x81}, {0x009D, 0x9D}, {0x0080, -1},   {0x0085, -1},
        {0x2192, -1},   {0x0100, -1},   {0xD83D, -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(windows1252Code(QChar(c.character)), c.code) << int(c.character);
    }
    // The two functions must be inverses over all 256 bytes. If two bytes shared a character, one
    // of them would be changed by loading and saving.
    for (int b = 0; b < 256; ++b) {
        EXPECT_EQ(windows1252Code(windows1252Char(static_cast<unsigned char>(b))), b);
    }
}

} // namespace
