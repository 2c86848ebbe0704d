// A document's text as the bytes of its encoding, made a piece at a time: UTF-8 straight from
// the text component's buffer, any other encoding converted piece by piece, so that no whole
// copy of the text is made on the way.
#pragma once

#include "platform/FileSystem.h"
#include "platform/TextEncoding.h"

#include <QByteArrayView>
#include <functional>

class DocumentText;

class DocumentBytes : public ByteSource {
  public:
    // UTF-8 bytes converted at once: small enough to stay in the cache on the way to the file.
    static constexpr qsizetype kPiece = 64 * 1024;

    // A single-byte encoding that cannot hold every character gives way to UTF-8, so that
    // nothing is lost; encoding() says which the bytes are in. The text is converted
    // pieceSize bytes of its UTF-8 at a time.
    DocumentBytes(const DocumentText& text, TextEncoding encoding, qsizetype pieceSize = kPiece);
    TextEncoding encoding() const { return m_encoding; }

    qint64 size() const override;
    // UTF-8 straight from the component's buffer, the byte-order mark and then the text either
    // side of its gap; any other encoding a converted piece at a time.
    bool write(const std::function<bool(QByteArrayView)>& put) const override;

  private:
    // Hands the text to each piece by piece as UTF-16, a byte-order mark at its start kept as
    // a character; false as soon as each does.
    bool forEachPiece(const std::function<bool(const QString&)>& each) const;

    const DocumentText& m_text;
    TextEncoding m_encoding;
    qsizetype m_pieceSize;
};
