// Line starts of a UTF-8 text and character columns along a line.
#include "pagecheck/TextLines.h"

#include <algorithm>

namespace {

// A byte that starts a character: anything but a UTF-8 continuation byte.
bool startsCharacter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
}

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// A tag is underlined up to its ">", but a runaway one no further than this.
constexpr qsizetype kLongestUnderline = 200;

} // namespace

// The view is kept, not copied, so the bytes must outlive this object. Line one starts at 0 even
// in an empty text, and a final line break opens one more, empty line.
TextLines::TextLines(QByteArrayView text) : m_text(text) {
    m_starts.push_back(0);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // The CR of a CR LF pair is passed over so the pair counts once: "a\r\nb" gets the starts
        // 0 and 3.
        if (c == '\n' || (c == '\r' && (i + 1 == text.size() || text[i + 1] != '\n')))
            m_starts.push_back(i + 1);
    }
}

qsizetype TextLines::lineEnd(qsizetype lineIndex) const {
    qsizetype end = lineIndex + 1 < qsizetype(m_starts.size()) ? m_starts[size_t(lineIndex) + 1]
                                                               : m_text.size();
    // Stopping at the line's own start makes an empty line end where it begins.
    while (end > m_starts[size_t(lineIndex)] &&
           (m_text[end - 1] == '\n' || m_text[end - 1] == '\r'))
        --end;
    return end;
}

qsizetype TextLines::offset(int line, int column) const {
    if (line < 1) return 0;
    if (line > qsizetype(m_starts.size())) return m_text.size();
    const qsizetype index = line - 1;
    const qsizetype end = lineEnd(index);
    qsizetype at = m_starts[size_t(index)];
    // Each step skips a lead byte and its continuation bytes: in "aéb" column 3 is byte 3, as "é"
    // takes two. Columns below 2 give the line's start.
    for (int step = 1; step < column && at < end; ++step) {
        ++at;
        while (at < end && !startsCharacter(m_text[at]))
            ++at;
    }
    return at;
}

qsizetype TextLines::tokenLength(qsizetype offset) const {
    if (offset < 0 || offset >= m_text.size()) return 0;
    // The first start beyond offset sits one past the line holding it: with starts 0 and 3, offset
    // 3 gives 2, hence index 1 below.
    const auto line = std::upper_bound(m_starts.begin(), m_starts.end(), offset) - m_starts.begin();
    // For an offset on the line break itself, end is not past it, so no loop runs and the length
    // is 0.
    const qsizetype end = std::min(lineEnd(line - 1), offset + kLongestUnderline);
    qsizetype at = offset;
    if (m_text[at] == '<') {
        while (at < end && m_text[at] != '>')
            ++at;
        // The ">" is counted when found: "<b>x" gives 3. Otherwise the length runs to end.
        return (at < end ? at + 1 : at) - offset;
    }
    while (at < end && !isBlank(m_text[at]) && m_text[at] != '<')
        ++at;
    while (at < end && !startsCharacter(m_text[at]))
        ++at;
    return at - offset;
}
