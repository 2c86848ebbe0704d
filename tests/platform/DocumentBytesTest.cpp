// A document's text encoded a piece at a time for a save: in every encoding, with the
// component's gap in the middle of the text and characters cut at the pieces' edges, the bytes
// are those encoding the whole text gives.
#include "platform/DocumentBytes.h"
#include "platform/DocumentText.h"
#include "platform/TextEngine.h"

#include <gtest/gtest.h>

namespace {

QByteArray allPieces(const DocumentBytes& source) {
    QByteArray bytes;
    EXPECT_TRUE(source.write([&](QByteArrayView piece) {
        bytes += piece;
        return true;
    }));
    return bytes;
}

TEST(DocumentBytes, EveryEncodingGivesTheBytesOfTheWholeTextEncoded) {
    // Long enough for several pieces, so that characters of two and three bytes fall across
    // their edges; typed into in the middle, so that the gap cuts one too.
    QString longer;
    while (longer.size() < 200 * 1024)
        longer += QString::fromUtf8("caf\u00E9 \u20AC\r\n");
    const struct {
        const char* picture;
        QString text;
    } texts[] = {
        {"empty", QString()},
        {"ASCII", QStringLiteral("plain\r\ntext\n")},
        {"long, beyond ASCII", longer},
        {"a character only UTF-8 and UTF-16 hold", longer + QString::fromUtf8("\U0001F600")},
        {"a byte-order mark as its first character", QString::fromUtf8("\uFEFFx\u00E9")},
    };
    TextEngine engine;
    for (const auto& t : texts) {
        DocumentText text(engine);
        text.loadText(t.text);
        text.setSelStart(int(t.text.size() / 2) + 1);
        text.setSelText(QString::fromUtf8("\u00E9"));
        const QString now = text.text();
        for (const TextEncoding encoding :
             {TextEncoding::Utf8, TextEncoding::Utf8Bom, TextEncoding::Utf16Le,
              TextEncoding::Utf16Be, TextEncoding::Windows1252, TextEncoding::Iso8859_15}) {
            SCOPED_TRACE(std::string(t.picture) + " in " + encodingName(encoding).toStdString());
            const EncodedText whole = encodeText(now, encoding);
            const DocumentBytes bytes(text, encoding);
            EXPECT_EQ(bytes.encoding(), whole.encoding);
            const QByteArray written = allPieces(bytes);
            EXPECT_EQ(written, whole.bytes);
            EXPECT_EQ(bytes.size(), whole.bytes.size());
        }
    }
}

} // namespace
