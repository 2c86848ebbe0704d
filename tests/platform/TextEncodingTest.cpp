// Decoding and encoding of file bytes: every byte sequence comes back unchanged.
#include "platform/TextEncoding.h"
#include "platform/Windows1252.h"

#include <gtest/gtest.h>

namespace {

QByteArray allByteValues() {
    QByteArray bytes;
    for (int b = 0; b < 256; ++b) {
        bytes += char(b);
    }
    return bytes;
}

TEST(TextEncoding, OddBytesRoundTripExactly) {
    struct Case {
        const char* picture;
        QByteArray bytes;
        TextEncoding encoding;
        int length; // QString length of the decoded text
    };
    const Case cases[] = {
        {"empty", QByteArray(), TextEncoding::Utf8, 0},
        {"mixed CR, LF, CR LF", QByteArray("a\rb\nc\r\nd\n\r"), TextEncoding::Utf8, 10},
        {"NUL bytes", QByteArray("a\0b\0\0", 5), TextEncoding::Utf8, 5},
        {"UTF-8 with BOM", QByteArray("\xEF\xBB\xBFhi \xC3\xA9"), TextEncoding::Utf8, 5},
        {"UTF-8 outside the BMP", QByteArray("\xF0\x9F\x98\x80"), TextEncoding::Utf8, 2},
        {"invalid UTF-8", QByteArray("caf\xE9 \xC3"), TextEncoding::Windows1252, 6},
        {"overlong UTF-8", QByteArray("\xC0\xAF"), TextEncoding::Windows1252, 2},
        {"encoded surrogate", QByteArray("\xED\xA0\x80"), TextEncoding::Windows1252, 3},
        {"past U+10FFFF", QByteArray("\xF4\x90\x80\x80"), TextEncoding::Windows1252, 4},
        {"undefined 1252 bytes", QByteArray("\x81\x8D\x8F\x90\x9D"), TextEncoding::Windows1252, 5},
        {"all 256 byte values", allByteValues(), TextEncoding::Windows1252, 256},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.picture);
        TextEncoding encoding = TextEncoding::Utf8;
        const QString text = decodeBytes(c.bytes, encoding);
        EXPECT_EQ(encoding, c.encoding);
        EXPECT_EQ(text.size(), c.length);
        TextEncoding saveAs = encoding;
        EXPECT_EQ(encodeText(text, saveAs), c.bytes);
        EXPECT_EQ(saveAs, encoding);
    }
}

TEST(TextEncoding, DecodesWindows1252AndKeepsTheBomAsACharacter) {
    TextEncoding encoding;
    EXPECT_EQ(decodeBytes("\x80 \x93q\x94 \xE9\x81", encoding),
              QString::fromUtf8("\u20AC \u201Cq\u201D \u00E9\u0081"));
    EXPECT_EQ(decodeBytes("\xEF\xBB\xBFx", encoding), QString(QChar(0xFEFF)) + QLatin1Char('x'));
    EXPECT_EQ(encoding, TextEncoding::Utf8);
}

TEST(TextEncoding, Windows1252TextGainingOtherCharactersSavesAsUtf8) {
    TextEncoding encoding = TextEncoding::Windows1252;
    EXPECT_EQ(encodeText(QString::fromUtf8("\u20ACx\u00FF"), encoding), QByteArray("\x80x\xFF"));
    EXPECT_EQ(encoding, TextEncoding::Windows1252);

    const QString gained = QString::fromUtf8("caf\u00E9 \u2192 \U0001F600");
    const QByteArray bytes = encodeText(gained, encoding);
    EXPECT_EQ(encoding, TextEncoding::Utf8);
    TextEncoding readBack;
    EXPECT_EQ(decodeBytes(bytes, readBack), gained);
    EXPECT_EQ(readBack, TextEncoding::Utf8);
}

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
    for (int b = 0; b < 256; ++b) {
        EXPECT_EQ(windows1252Code(windows1252Char(static_cast<unsigned char>(b))), b);
    }
}

} // namespace
