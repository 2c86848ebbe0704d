// How a document's bytes became text and become bytes again.
#include "platform/TextEncoding.h"

#include "platform/Windows1252.h"

#include <QStringDecoder>

// Qt's validator refuses overlong forms, surrogates and code points past U+10FFFF, so what it
// accepts decodes and encodes back unchanged.
bool isExactUtf8(const QByteArray& bytes) {
    return QByteArrayView(bytes).isValidUtf8();
}

QString decodeBytes(const QByteArray& bytes, TextEncoding& encoding) {
    if (isExactUtf8(bytes)) {
        encoding = TextEncoding::Utf8;
        QStringDecoder utf8(QStringDecoder::Utf8, QStringConverter::Flag::ConvertInitialBom);
        return utf8.decode(bytes);
    }
    encoding = TextEncoding::Windows1252;
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* out = text.data();
    for (const char byte : bytes) {
        *out++ = windows1252Char(static_cast<unsigned char>(byte));
    }
    return text;
}

QByteArray encodeText(const QString& text, TextEncoding& encoding) {
    if (encoding == TextEncoding::Windows1252) {
        QByteArray bytes(text.size(), '\0');
        char* out = bytes.data();
        for (const QChar c : text) {
            const int code = windows1252Code(c);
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
