// One compiled find text: literal search with a one-to-one case fold, or a regular expression.
#include "find/TextSearch.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

// Combining marks count as word characters, so "cafe" followed by U+0301 is not the whole word
// "cafe".
bool isWordChar(QChar c) {
    return c.isLetterOrNumber() || c == QLatin1Char('_') || c.isMark();
}

bool isBreak(QChar c) {
    return c == QLatin1Char('\r') || c == QLatin1Char('\n');
}

} // namespace

// An empty find text returns at once and leaves m_valid true, so the searches test isEmpty() as
// well as m_valid before they touch m_pieces.front() or a pattern.
TextSearch::TextSearch(const QString& findText, SearchOptions options)
    : m_findText(findText), m_options(options),
      m_case(options.matchCase ? Qt::CaseSensitive : Qt::CaseInsensitive) {
    if (findText.isEmpty()) return;
    if (!options.regularExpression) {
        static const QRegularExpression breaks(QStringLiteral("\\r\\n|\\n|\\r"));
        // CR LF stands first in the alternation so that it splits as one break: "a\r\nb" gives "a"
        // and "b". Between two neighbouring pieces there is exactly one line break.
        m_pieces = findText.split(breaks);
        // The matcher looks only for the first piece. When the find text begins with a line break
        // that piece is empty, and the searches look for a break character instead.
        if (!m_pieces.front().isEmpty()) m_first = QStringMatcher(m_pieces.front(), m_case);
        prepareByteSearch();
        return;
    }
    // The find text is compiled alone before it is wrapped. Otherwise "a)(b" would pass, because
    // the wrapper turns it into "(?:a)(b)". The failed pattern is kept in m_pattern, where
    // errorText reads its description.
    const QRegularExpression raw(findText);
    if (!raw.isValid()) {
        m_pattern = raw;
        m_valid = false;
        return;
    }
    // The Unicode option lets \w in the lookarounds and in the find text cover letters outside
    // ASCII. The wrapper's groups do not capture, so \1 in a replace text still means the first
    // group the user wrote, and an alternation such as a|b stays inside the whole-word tests.
    auto flags =
        QRegularExpression::MultilineOption | QRegularExpression::UseUnicodePropertiesOption;
    if (!options.matchCase) flags |= QRegularExpression::CaseInsensitiveOption;
    // ^ and $ at every line break style; whole words as the other searches see them.
    const QString body = options.wholeWord ? QStringLiteral("(?<![\\w])(?:") + findText +
                                                 QStringLiteral(")(?![\\w])")
                                           : QStringLiteral("(?:") + findText + QStringLiteral(")");
    // The engine accepts (*ANYCRLF) only at the very start of a pattern, so it goes in front of
    // the wrapped body.
    m_pattern = QRegularExpression(QStringLiteral("(*ANYCRLF)") + body, flags);
    // Finding wants no empty match; the engine skips them itself, without stopping at each.
    m_nonEmpty = QRegularExpression(QStringLiteral("(*NOTEMPTY)(*ANYCRLF)") + body, flags);
    // The anchors go around the body alone, since the option in parentheses has to stay in front
    // of them.
    m_whole = QRegularExpression(
        QStringLiteral("(*ANYCRLF)") + QRegularExpression::anchoredPattern(body), flags);
    m_valid = m_pattern.isValid() && m_whole.isValid() && m_nonEmpty.isValid();
}

namespace {
unsigned char foldAscii(unsigned char c) {
    return c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c;
}
} // namespace

// An empty m_bytes is the sign that bytes cannot answer this search. It stays empty for a find
// text with line breaks, which must match any break style, for whole words, which need the
// neighbouring characters classified, and for non-ASCII text without Match Case, which needs a
// Unicode fold.
void TextSearch::prepareByteSearch() {
    const bool ascii = std::all_of(m_findText.cbegin(), m_findText.cend(),
                                   [](QChar c) { return c.unicode() < 0x80; });
    if (m_pieces.size() != 1 || m_options.wholeWord || (!m_options.matchCase && !ascii)) return;
    m_bytes = m_findText.toUtf8();
    if (m_options.matchCase) return;
    for (char& c : m_bytes)
        c = char(foldAscii(static_cast<unsigned char>(c)));
    // The only characters outside ASCII whose case fold is ASCII.
    if (m_bytes.contains('s')) m_foldsToAscii << QByteArray("\xC5\xBF");     // U+017F long s
    if (m_bytes.contains('k')) m_foldsToAscii << QByteArray("\xE2\x84\xAA"); // U+212A Kelvin
    // Horspool shifts, the same for both cases of a letter.
    const int m = int(m_bytes.size());
    // Shifts are stored in single bytes, so they stop at 255 for longer find texts. A shift
    // smaller than possible costs time but skips no match.
    const int most = std::min(m, 255);
    m_shift.fill(static_cast<unsigned char>(most));
    // The last byte is left out, as its shift would be 0 and the search would stand still. Later
    // positions overwrite earlier ones, which keeps the smallest shift: in "abcab" a gets 4 and
    // then 1, b gets 3, c gets 2, and any other byte 5.
    for (int i = std::max(0, m - 255); i < m - 1; ++i) {
        const auto c = static_cast<unsigned char>(m_bytes[i]);
        const auto shift = static_cast<unsigned char>(m - 1 - i);
        m_shift[c] = shift;
        if (c >= 'a' && c <= 'z') m_shift[c - ('a' - 'A')] = shift;
    }
}

// Returns a byte offset, -1 for no match, or kNoByteSearch when the caller has to use findForward
// instead. A negative or too large limit means the end of the text.
qsizetype TextSearch::findForwardUtf8(QByteArrayView text, qsizetype from, qsizetype limit) const {
    if (m_bytes.isEmpty()) return kNoByteSearch;
    if (limit < 0 || limit > text.size()) limit = text.size();
    from = std::max<qsizetype>(from, 0);
    const std::string_view haystack(text.data(), size_t(limit));
    const std::string_view needle(m_bytes.constData(), size_t(m_bytes.size()));
    if (m_options.matchCase) {
        const size_t at = haystack.find(needle, size_t(from));
        return at == std::string_view::npos ? -1 : qsizetype(at);
    }
    // The whole text up to limit is scanned, including the part before from, so one such character
    // anywhere in it hands the search over.
    for (const QByteArray& special : m_foldsToAscii)
        if (haystack.find(std::string_view(special.constData(), size_t(special.size()))) !=
            std::string_view::npos)
            return kNoByteSearch;
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    const auto* folded = reinterpret_cast<const unsigned char*>(m_bytes.constData());
    const qsizetype m = m_bytes.size();
    const unsigned char lastByte = folded[m - 1];
    // The last byte is compared first, then the rest from the left. The shift is looked up by the
    // text's unfolded byte, which is why the table holds both cases. For "cat" in "a cat",
    // position 0 has c under the last byte and shifts by 2, and position 2 matches.
    for (qsizetype pos = from; pos + m <= limit;) {
        const unsigned char c = bytes[pos + m - 1];
        if (foldAscii(c) == lastByte) {
            qsizetype i = 0;
            while (i < m - 1 && foldAscii(bytes[pos + i]) == folded[i])
                ++i;
            if (i == m - 1) return pos;
        }
        pos += m_shift[c];
    }
    return -1;
}

QString TextSearch::errorText() const {
    return QCoreApplication::translate("TextSearch", "Invalid pattern: %1")
        .arg(m_pattern.errorString());
}

// The length of the literal find text at a position, its line breaks matching CR LF, LF or
// CR; -1 when it is not there.
int TextSearch::literalLengthAt(QStringView text, int at) const {
    const int n = int(text.size());
    int at0 = at;
    for (int i = 0; i < m_pieces.size(); ++i) {
        if (i > 0) {
            if (at >= n || !isBreak(text[at])) return -1;
            // CR LF is taken as one break, so "a\nb" found in "a\r\nb" has length 4 although the
            // find text has 3 characters. Callers must use the returned length, not the size of
            // the find text.
            at += (text[at] == QLatin1Char('\r') && at + 1 < n && text[at + 1] == QLatin1Char('\n'))
                      ? 2
                      : 1;
        }
        const QString& piece = m_pieces[i];
        if (piece.isEmpty()) continue;
        // The range test must come first, because sliced requires the piece to lie inside the
        // text.
        if (at + piece.size() > n || text.sliced(at, piece.size()).compare(piece, m_case) != 0)
            return -1;
        at += int(piece.size());
    }
    return at - at0;
}

// A side is tested only where the find text itself has a word character at that edge: "foo(" is
// accepted in "foo(bar", while "foo" is refused in "foobar".
bool TextSearch::isWholeWord(QStringView text, int start, int length) const {
    if (!m_options.wholeWord) return true;
    const int end = start + length;
    if (isWordChar(m_findText.front()) && start > 0 && isWordChar(text[start - 1])) return false;
    if (isWordChar(m_findText.back()) && end < text.size() && isWordChar(text[end])) return false;
    return true;
}

// Each round jumps to the next place where the first piece or break occurs, then checks the rest
// there. For "a\nb" in "aa\nb", position 0 fails because no break follows, and the loop goes on to
// position 1, where the length is 3.
TextSearch::Match TextSearch::nextLiteral(QStringView text, int from) const {
    const int n = int(text.size());
    for (int p = std::max(from, 0); p < n; ++p) {
        if (m_pieces.front().isEmpty()) {
            // A find text that starts with a line break: the next break, not the LF of a CR LF.
            while (p < n && (!isBreak(text[p]) || (text[p] == QLatin1Char('\n') && p > 0 &&
                                                   text[p - 1] == QLatin1Char('\r'))))
                ++p;
        } else {
            p = int(m_first.indexIn(text, p));
        }
        // Covers both ways of running out: indexIn gives -1, the break scan stops at n.
        if (p < 0 || p >= n) return {};
        const int length = literalLengthAt(text, p);
        if (length > 0 && isWholeWord(text, p, length)) return {p, length};
    }
    return {};
}

TextSearch::Match TextSearch::findForward(QStringView text, int from, int limit) const {
    if (isEmpty() || !m_valid) return {};
    const int n = int(text.size());
    if (limit < 0 || limit > n) limit = n;
    from = std::max(from, 0);
    if (!m_options.regularExpression) {
        for (Match m = nextLiteral(text, from); m.found() && m.start < limit;
             m = nextLiteral(text, m.start + 1)) {
            if (m.start + m.length <= limit) return m;
        }
        return {};
    }
    // Matching runs on the whole text from an offset, not on a slice, so lookbehinds and ^ see
    // what precedes from. A match that passes limit may hide a shorter one: for "abc|b" in "abc"
    // with limit 2, the match at 0 ends at 3, and the restart at 1 finds "b". Each restart lies
    // further right, so the loop ends.
    while (from < limit) {
        auto it = m_nonEmpty.globalMatch(text, from);
        int restart = -1;
        while (it.hasNext()) {
            const QRegularExpressionMatch m = it.next();
            const int start = int(m.capturedStart());
            if (start >= limit) return {};
            if (m.capturedLength() == 0) continue;
            if (m.capturedEnd() <= limit) return {start, int(m.capturedLength())};
            restart = start + 1; // too long here; a later start may still fit
            break;
        }
        if (restart < 0) return {};
        from = restart;
    }
    return {};
}

TextSearch::Match TextSearch::findBackward(QStringView text, int limit) const {
    if (isEmpty() || !m_valid) return {};
    const int n = int(text.size());
    limit = std::clamp(limit, 0, n);
    if (!m_options.regularExpression) {
        const QString& first = m_pieces.front();
        // Starts at the last place where the first piece could still end by limit: 3 for "ab" and
        // limit 5. An empty first piece needs room for one break character. A negative start must
        // not reach lastIndexOf, which would count it from the end of the text.
        for (int p = limit - std::max(int(first.size()), 1); p >= 0; --p) {
            if (first.isEmpty()) {
                while (p >= 0 && (!isBreak(text[p]) || (text[p] == QLatin1Char('\n') && p > 0 &&
                                                        text[p - 1] == QLatin1Char('\r'))))
                    --p;
            } else {
                p = int(text.lastIndexOf(first, p, m_case));
            }
            if (p < 0) return {};
            const int length = literalLengthAt(text, p);
            if (length > 0 && p + length <= limit && isWholeWord(text, p, length))
                return {p, length};
        }
        return {};
    }
    Match last;
    // A pattern runs only forwards, so the matches are walked from the start of the text and the
    // last fitting one is kept. They do not overlap: the pattern "aa" in "aaa" gives 0, where the
    // literal search gives 1.
    auto it = m_nonEmpty.globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        if (m.capturedStart() >= limit) break;
        if (m.capturedLength() > 0 && m.capturedEnd() <= limit)
            last = {int(m.capturedStart()), int(m.capturedLength())};
    }
    return last;
}

// Whole Word needs no test for a literal, as the text is judged alone, without neighbours. A
// literal that is absent gives -1, which never equals the size.
bool TextSearch::matchesWhole(const QString& text) const {
    if (text.isEmpty() || isEmpty() || !m_valid) return false;
    if (!m_options.regularExpression) return literalLengthAt(text, 0) == text.size();
    return m_whole.match(text).hasMatch();
}

// The groups come from matching the text again by itself, so the caller must have checked
// matchesWhole first; without a match, every group would be empty.
QString TextSearch::replacementFor(const QString& matched, const QString& replaceText) const {
    if (!m_options.regularExpression) return replaceText;
    return expand(m_whole.match(matched), replaceText);
}

// \0 to \9 become the groups of the match, \\ one backslash; every other character stays.
QString TextSearch::expand(const QRegularExpressionMatch& match, const QString& replaceText) const {
    if (!replaceText.contains(QLatin1Char('\\'))) return replaceText;
    QString out;
    out.reserve(replaceText.size());
    for (int i = 0; i < replaceText.size(); ++i) {
        const QChar c = replaceText[i];
        // After the last character next is a null character, which is neither a digit nor a
        // backslash, so a trailing backslash is kept.
        const QChar next = i + 1 < replaceText.size() ? replaceText[i + 1] : QChar();
        if (c == QLatin1Char('\\') && next >= QLatin1Char('0') && next <= QLatin1Char('9')) {
            // A group that the pattern lacks or that took no part gives an empty string. For
            // (\w+)-(\w+) on "ab-cd", \2-\1 becomes "cd-ab".
            out += match.captured(next.digitValue());
            ++i;
        } else if (c == QLatin1Char('\\') && next == QLatin1Char('\\')) {
            // Both backslashes are consumed together, so \\1 yields the characters \1 and not a
            // group.
            out += c;
            ++i;
        } else {
            out += c;
        }
    }
    return out;
}

// Builds one replacement for the span from the first match to the end of the last, copying the
// text between matches unchanged. Replacing a with X in "bacad" gives count 2, from 1, to 4 and
// "XcX". Without a match the count is 0 and the span is empty.
TextSearch::Rewrite TextSearch::rewriteAll(QStringView text, const QString& replaceText) const {
    Rewrite r;
    if (isEmpty() || !m_valid) return r;
    int end = 0;
    const auto take = [&](int start, int length, const QString& replacement) {
        if (r.count++ == 0)
            r.from = start;
        else
            r.replacement += text.sliced(end, start - end);
        r.replacement += replacement;
        end = start + length;
    };
    if (!m_options.regularExpression) {
        // The next search starts at the end of the previous match in the original text, so
        // inserted text is never searched again.
        for (Match m = nextLiteral(text, 0); m.found(); m = nextLiteral(text, end))
            take(m.start, m.length, replaceText);
    } else {
        // Uses m_pattern and not m_nonEmpty, because here empty matches are replaced too.
        auto it = m_pattern.globalMatch(text);
        while (it.hasNext()) {
            const QRegularExpressionMatch m = it.next();
            take(int(m.capturedStart()), int(m.capturedLength()), expand(m, replaceText));
        }
    }
    r.to = end;
    return r;
}
