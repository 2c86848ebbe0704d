// A document's text encoded while it is written.
#include "platform/DocumentBytes.h"

#include "platform/DocumentText.h"

#include <QStringDecoder>

namespace {
bool isSingleByte(TextEncoding encoding) {
    return encoding == TextEncoding::Windows1252 || encoding == TextEncoding::Iso8859_15;
}

bool isUtf8(TextEncoding encoding) {
    return encoding == TextEncoding::Utf8 || encoding == TextEncoding::Utf8Bom;
}

bool isAscii(QByteArrayView bytes) {
    unsigned char any = 0;
    for (const char c : bytes)
        any |= static_cast<unsigned char>(c);
    return any < 0x80;
}
} // namespace

DocumentBytes::DocumentBytes(const DocumentText& text, TextEncoding encoding, qsizetype pieceSize)
    : m_text(text), m_encoding(encoding), m_pieceSize(qMax<qsizetype>(pieceSize, 1)) {
    if (!isSingleByte(encoding)) return;
    // ASCII is the same bytes in every one of them; anything else is looked at first.
    const auto [before, after] = m_text.utf8Parts();
    if (isAscii(before) && isAscii(after)) return;
    const bool held =
        forEachPiece([&](const QString& piece) { return canEncode(piece, m_encoding); });
    if (!held) m_encoding = TextEncoding::Utf8;
}

qint64 DocumentBytes::size() const {
    const qint64 mark = byteOrderMark(m_encoding).size();
    if (isUtf8(m_encoding)) {
        const auto [before, after] = m_text.utf8Parts();
        return mark + before.size() + after.size();
    }
    // Every character it holds is one code unit of UTF-16.
    const qint64 units = m_text.length();
    return mark + (isSingleByte(m_encoding) ? units : 2 * units);
}

bool DocumentBytes::forEachPiece(const std::function<bool(const QString&)>& each) const {
    QStringDecoder decoder(QStringDecoder::Utf8, QStringConverter::Flag::ConvertInitialBom);
    const auto [before, after] = m_text.utf8Parts();
    for (const QByteArrayView part : {before, after}) {
        for (qsizetype at = 0; at < part.size(); at += m_pieceSize) {
            // The decoder carries a sequence cut at a piece's edge over to the next.
            if (!each(decoder.decode(part.sliced(at, qMin(m_pieceSize, part.size() - at)))))
                return false;
        }
    }
    return true;
}

bool DocumentBytes::write(const std::function<bool(QByteArrayView)>& put) const {
    const QByteArray mark = byteOrderMark(m_encoding);
    if (!mark.isEmpty() && !put(mark)) return false;
    const auto [before, after] = m_text.utf8Parts();
    if (isUtf8(m_encoding) || (isSingleByte(m_encoding) && isAscii(before) && isAscii(after)))
        return (before.isEmpty() || put(before)) && (after.isEmpty() || put(after));
    // A piece that ends within a character may have nothing whole to give yet.
    return forEachPiece([&](const QString& piece) {
        return piece.isEmpty() || put(encodeHeld(piece, m_encoding));
    });
}
