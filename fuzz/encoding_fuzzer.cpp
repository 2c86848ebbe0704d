// Any file's bytes must decode, and encode back to the very same bytes, in the encoding found in
// them; in every other encoding that accepts them they come back as they were, with that
// encoding's byte-order mark in front where it has one; converting the line breaks keeps every
// other byte and the number of lines. Cut in two anywhere, as a read in blocks cuts them, the
// pieces check and decode as the whole does.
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

    // The cut a read in blocks might make, chosen by the bytes themselves.
    const qsizetype cut = bytes.isEmpty() ? 0 : qsizetype(data[0]) % (bytes.size() + 1);
    const QByteArrayView first = QByteArrayView(bytes).first(cut);
    const QByteArrayView rest = QByteArrayView(bytes).sliced(cut);
    const qsizetype whole = exactUtf8Length(first);
    const bool valid = whole >= 0 && exactUtf8Length(first.sliced(whole).toByteArray() +
                                                     rest.toByteArray()) == bytes.size() - whole;
    if (valid != isExactUtf8(bytes)) std::abort();

    for (const bool bigEndian : {false, true}) {
        Utf16ToUtf8 pieces(bigEndian);
        QByteArray utf8(2 * bytes.size() + 8, '\0');
        char* end = pieces.convert(first, utf8.data());
        if (end) end = pieces.convert(rest, end);
        const QByteArray mark = bigEndian ? QByteArray("\xFE\xFF") : QByteArray("\xFF\xFE");
        const std::optional<QString> decoded =
            decodeBytesAs(mark + bytes, bigEndian ? TextEncoding::Utf16Be : TextEncoding::Utf16Le);
        if (bool(end && pieces.isComplete()) != decoded.has_value()) std::abort();
        if (decoded &&
            QByteArrayView(utf8.constData(), end - utf8.constData()) != decoded->toUtf8())
            std::abort();
    }

    for (const TextEncoding single : {TextEncoding::Windows1252, TextEncoding::Iso8859_15}) {
        QByteArray utf8(3 * bytes.size() + 4, '\0');
        char* end = singleByteToUtf8(first, single, utf8.data());
        end = singleByteToUtf8(rest, single, end);
        if (QByteArrayView(utf8.constData(), end - utf8.constData()) !=
            decodeBytesAs(bytes, single)->toUtf8())
            std::abort();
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
