// Line extents found by reading the text around the caret in chunks.
#include "editing/LineExtent.h"

#include "platform/TextBox.h"

namespace {

constexpr int kChunk = 4096;

bool isBreak(QChar c) {
    return c == QLatin1Char('\r') || c == QLatin1Char('\n');
}

// Just after the nearest CR or LF before offset c; 0 when there is none.
int lineStartBefore(const TextBox& box, int c) {
    int to = c;
    while (to > 0) {
        const int from = std::max(0, to - kChunk);
        const QString chunk = box.textRange(from, to - from);
        for (int i = int(chunk.size()) - 1; i >= 0; --i)
            if (isBreak(chunk[i])) return from + i + 1;
        to = from;
    }
    return 0;
}

// Just after the first line break from offset c on; the length when there is none.
int lineEndFrom(const TextBox& box, int c) {
    const int length = box.length();
    for (int from = c; from < length; from += kChunk) {
        // One character more, to see the LF of a CR LF that straddles the chunk's end.
        const QString chunk = box.textRange(from, kChunk + 1);
        for (int i = 0; i < std::min<int>(kChunk, int(chunk.size())); ++i) {
            if (chunk[i] == QLatin1Char('\n')) return from + i + 1;
            if (chunk[i] == QLatin1Char('\r'))
                return from + i +
                       (i + 1 < chunk.size() && chunk[i + 1] == QLatin1Char('\n') ? 2 : 1);
        }
    }
    return length;
}

} // namespace

LineExtent lineExtent(const TextBox& box) {
    const int c = box.selStart();
    return {c == 0 ? 0 : lineStartBefore(box, c), lineEndFrom(box, c)};
}

int lineBreakLength(const TextBox& box, const LineExtent& line) {
    const int n = std::min(line.end - line.start, 2);
    if (n <= 0) return 0;
    const QString tail = box.textRange(line.end - n, n);
    if (tail.endsWith(QLatin1String("\r\n"))) return 2;
    return isBreak(tail.back()) ? 1 : 0;
}

QString newLineWithIndent(const TextBox& box) {
    const int c = box.selStart();
    const int start = c == 0 ? 0 : lineStartBefore(box, c);
    QString result = QStringLiteral("\r\n");
    int from = start;
    while (from < c) {
        const QString chunk = box.textRange(from, std::min(kChunk, c - from));
        if (chunk.isEmpty()) break;
        for (QChar ch : chunk) {
            if (isBreak(ch)) continue;
            if (ch != QLatin1Char(' ') && ch != QLatin1Char('\t')) return result;
            result += ch;
        }
        from += int(chunk.size());
    }
    return result;
}
