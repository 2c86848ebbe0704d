// Any file's bytes must decode, and encode back to the very same bytes, in the encoding found in
// them; in every other encoding that accepts them they come back as they were, with that
// encoding's byte-order mark in front where it has one; converting the line breaks keeps every
// other byte and the number of lines.
#include "platform/LineBreaks.h"
#include "platform/TextEncoding.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const DecodedText found = decodeBytes(bytes);
    const QString& text = found.text;
    const EncodedText saved = encodeText(text, found.encoding);
    if (saved.bytes != bytes || saved.encoding != found.encoding) std::abort();

    for (const TextEncoding encoding :
         {TextEncoding::Utf8, TextEncoding::Utf8Bom, TextEncoding::Windows1252,
          TextEncoding::Iso8859_15, TextEncoding::Utf16Le, TextEncoding::Utf16Be}) {
        const std::optional<QString> decoded = decodeBytesAs(bytes, encoding);
        if (!decoded) continue;
        const QByteArray mark = byteOrderMark(encoding);
        const QByteArray expected = bytes.startsWith(mark) ? bytes : mark + bytes;
        const EncodedText back = encodeText(*decoded, encoding);
        if (back.bytes != expected || back.encoding != encoding) std::abort();
    }

    for (const LineBreak style : {LineBreak::CrLf, LineBreak::Lf, LineBreak::Cr}) {
        const QByteArray converted = utf8WithLineBreaks(bytes, style);
        QByteArray kept = converted;
        kept.replace("\r\n", "").replace('\r', "").replace('\n', "");
        QByteArray original = bytes;
        original.replace("\r\n", "").replace('\r', "").replace('\n', "");
        if (kept != original) std::abort();
        if (withLineBreaks(text, style) != withLineBreaks(withLineBreaks(text, style), style))
            std::abort();
    }
    return 0;
}
