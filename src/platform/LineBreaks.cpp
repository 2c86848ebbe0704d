// Line-break styles and the conversions between them.
#include "platform/LineBreaks.h"

#include <algorithm>
#include <cstring>

namespace {

template <typename Char> LineBreak firstBreakIn(const Char* data, qsizetype size) {
    for (qsizetype i = 0; i < size; ++i) {
        if (data[i] == Char('\n')) return LineBreak::Lf;
        if (data[i] == Char('\r'))
            return i + 1 < size && data[i + 1] == Char('\n') ? LineBreak::CrLf : LineBreak::Cr;
    }
    return LineBreak::Lf;
}

} // namespace

LineBreak firstLineBreak(QByteArrayView bytes) {
    // The LF is found with memchr; only the part before it is walked for a CR.
    const char* data = bytes.data();
    const void* lf = bytes.isEmpty() ? nullptr : std::memchr(data, '\n', size_t(bytes.size()));
    const qsizetype end = lf ? static_cast<const char*>(lf) - data + 1 : bytes.size();
    return firstBreakIn(data, end);
}

LineBreak firstLineBreak(QStringView text) {
    return firstBreakIn(text.utf16(), text.size());
}

QString lineBreakText(LineBreak style) {
    switch (style) {
    case LineBreak::CrLf:
        return QStringLiteral("\r\n");
    case LineBreak::Cr:
        return QStringLiteral("\r");
    case LineBreak::Lf:
        break;
    }
    return QStringLiteral("\n");
}

QString lineBreakName(LineBreak style) {
    switch (style) {
    case LineBreak::CrLf:
        return QStringLiteral("CR LF");
    case LineBreak::Cr:
        return QStringLiteral("CR");
    case LineBreak::Lf:
        break;
    }
    return QStringLiteral("LF");
}

QString withLineBreaks(const QString& text, LineBreak style) {
    QString out;
    out.reserve(text.size() + text.size() / 8);
    const QString lineBreak = lineBreakText(style);
    const auto* data = reinterpret_cast<const char16_t*>(text.utf16());
    qsizetype copied = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = data[i];
        if (c != u'\r' && c != u'\n') continue;
        const bool pair = c == u'\r' && i + 1 < text.size() && data[i + 1] == u'\n';
        out.append(QStringView(data + copied, i - copied));
        out.append(lineBreak);
        if (pair) ++i;
        copied = i + 1;
    }
    out.append(QStringView(data + copied, text.size() - copied));
    return out;
}

QByteArray utf8WithLineBreaks(QByteArrayView bytes, LineBreak style) {
    const QByteArray lineBreak = lineBreakText(style).toLatin1();
    const char* in = bytes.data();
    const char* const end = in + bytes.size();
    const auto next = [end](const char* from, char c) {
        const void* found = from < end ? std::memchr(from, c, size_t(end - from)) : nullptr;
        return found ? static_cast<const char*>(found) : end;
    };
    // Room for the worst case, every byte a lone break doubling; pages never written to are
    // never touched, so the text's own size is what it costs.
    QByteArray out(bytes.size() * lineBreak.size(), Qt::Uninitialized);
    char* to = out.data();
    // memchr finds each kind of break far faster than a loop over the bytes; a text with one
    // style scans for the other once.
    const char* cr = next(in, '\r');
    const char* lf = next(in, '\n');
    while (true) {
        const char* at = std::min(cr, lf);
        std::memcpy(to, in, size_t(at - in));
        to += at - in;
        if (at == end) break;
        for (const char c : lineBreak)
            *to++ = c;
        const bool pair = at == cr && at + 1 < end && at[1] == '\n';
        in = at + (pair ? 2 : 1);
        if (at == cr) cr = next(in, '\r');
        if (at == lf || pair) lf = next(in, '\n');
    }
    out.truncate(to - out.constData());
    return out;
}
