// How a document's bytes became text and become bytes again.
#include "platform/TextEncoding.h"

#include "platform/Windows1252.h"

#include <QStringDecoder>

QString decodeBytes(const QByteArray& bytes, TextEncoding& encoding) {
    QStringDecoder utf8(QStringDecoder::Utf8, QStringConverter::Flag::ConvertInitialBom);
    QString text = utf8.decode(bytes);
    // Only what encodes back to the very same bytes counts as UTF-8.
    if (!utf8.hasError() && text.toUtf8() == bytes) {
        encoding = TextEncoding::Utf8;
        return text;
    }
    encoding = TextEncoding::Windows1252;
    text.resize(bytes.size());
    QChar* out = text.data();
    for (const char byte : bytes) {
        *out++ = Windows1252Char(static_cast<unsigned char>(byte));
    }
    return text;
}

QByteArray encodeText(const QString& text, TextEncoding& encoding) {
    if (encoding == TextEncoding::Windows1252) {
        QByteArray bytes(text.size(), '\0');
        char* out = bytes.data();
        for (const QChar c : text) {
            const int code = Windows1252Code(c);
            if (code < 0) {
                encoding = TextEncoding::Utf8; // nothing may be lost
                return text.toUtf8();
            }
            *out++ = static_cast<char>(code);
        }
        return bytes;
    }
    return text.toUtf8();
}
