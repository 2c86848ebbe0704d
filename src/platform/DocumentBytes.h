// A document's text as the bytes of its encoding, made a piece at a time: UTF-8 straight from
// the text component's buffer, any other encoding converted piece by piece, so that no whole
// copy of the text is made on the way.
#pragma once

#include "platform/TextEncoding.h"

#include <QByteArrayView>
#include <functional>

class DocumentText;

class DocumentBytes {
  public:
    // A single-byte encoding that cannot hold every character gives way to UTF-8, so that
    // nothing is lost; encoding() says which the bytes are in.
    DocumentBytes(const DocumentText& text, TextEncoding encoding);
    TextEncoding encoding() const { return m_encoding; }

    qint64 size() const;
    // Hands every piece of the bytes to put, in order; false as soon as put gives false.
    bool write(const std::function<bool(QByteArrayView)>& put) const;

  private:
    // Hands the text to each piece by piece as UTF-16, a byte-order mark at its start kept as
    // a character; false as soon as each does.
    bool forEachPiece(const std::function<bool(const QString&)>& each) const;

    const DocumentText& m_text;
    TextEncoding m_encoding;
};
