// A document's text as the bytes of its encoding, made while they are written: UTF-8 straight
// from the text component's buffer, any other encoding converted a piece at a time, so that
// a save needs no whole copy of the text.
#pragma once

#include "platform/FileSystem.h"
#include "platform/TextEncoding.h"

class DocumentText;

class DocumentBytes : public ByteSource {
  public:
    // A single-byte encoding that cannot hold every character gives way to UTF-8, so that
    // nothing is lost; encoding() says which the bytes are in.
    DocumentBytes(const DocumentText& text, TextEncoding encoding);
    TextEncoding encoding() const { return m_encoding; }

    qint64 size() const override;
    bool write(const std::function<bool(QByteArrayView)>& put) const override;

  private:
    // Hands the text to each piece by piece as UTF-16, a byte-order mark at its start kept as
    // a character; false as soon as each does.
    bool forEachPiece(const std::function<bool(const QString&)>& each) const;

    const DocumentText& m_text;
    TextEncoding m_encoding;
};
