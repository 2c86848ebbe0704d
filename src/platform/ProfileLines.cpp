// INI file lines: parsing, case-insensitive lookups and edits that keep untouched lines intact.
#include "platform/ProfileLines.h"

#include "platform/FileSystem.h"

#include <QFile>
#include <QFileInfo>

namespace {

// Reads an INI file into lines, finds sections and keys among them, and writes the lines back.
// Each line is held twice: the decoded text serves the lookups, the raw bytes serve saving, so an
// edit must keep the two in step. Nothing is indexed; every lookup scans for the header, then
// through the lines up to the next header. Edits change only the lines in memory, so load comes
// first and save must follow for the file to change. This helper decides what counts as a header,
// and thereby where sections begin and end.
std::optional<QString> headerName(const QString& text) {
    const QString t = text.trimmed();
    if (!t.startsWith(u'[')) return std::nullopt;
    const qsizetype close = t.indexOf(u']');
    if (close < 0) return std::nullopt;
    // Text after the bracket is ignored: "[ Main ] x" has its close at 7, so mid(1, 6) gives "
    // Main ", trimmed to "Main".
    return t.mid(1, close - 1).trimmed();
}

std::optional<QString> keyOf(const QString& text) {
    // The first "=" splits the line, so "a=b=c" has the key "a". A line without one has no key and
    // is passed over by lookups.
    const qsizetype eq = text.indexOf(u'=');
    if (eq < 0) return std::nullopt;
    return text.left(eq).trimmed();
}

bool sameName(const QString& a, const QString& b) {
    return a.trimmed().compare(b.trimmed(), Qt::CaseInsensitive) == 0;
}

bool hasLineBreakOrNul(const QString& s) {
    return s.contains(u'\r') || s.contains(u'\n') || s.contains(QChar(0));
}

} // namespace

ProfileLines::LoadResult ProfileLines::load(const QString& path) {
    // Reset before any check, so an object used again holds nothing of the earlier file when this
    // load fails or finds none.
    m_lines.clear();
    m_eol = "\r\n";
    const QFileInfo info(path);
    if (!info.exists()) return LoadResult::Missing;
    if (!info.isFile() || info.size() > kMaxFileBytes) return LoadResult::Failed;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return LoadResult::Failed;
    // Sized from the file, not the limit: a whole limit's buffer per lookup is slow.
    const QByteArray bytes = file.read(qMin(info.size(), kMaxFileBytes) + 1);
    // The extra byte asked for above shows whether the file grew after its size was taken: then
    // either too many bytes arrive or the end is not reached. A file read in part must not count
    // as loaded, since saving it would lose the rest.
    if (bytes.size() > kMaxFileBytes || !file.atEnd() || file.error() != QFileDevice::NoError)
        return LoadResult::Failed;

    qsizetype start = 0;
    while (start < bytes.size()) {
        qsizetype lf = bytes.indexOf('\n', start);
        // The last line may have no LF and then runs to the end of the data.
        const qsizetype end = lf < 0 ? bytes.size() : lf + 1;
        Line line;
        line.bytes = bytes.mid(start, end - start);
        QByteArray content = line.bytes;
        // LF goes before CR, so "a=1" with CR LF leaves "a=1". Only this copy is trimmed;
        // line.bytes keeps its break for saving.
        if (content.endsWith('\n')) content.chop(1);
        if (content.endsWith('\r')) content.chop(1);
        // The UTF-8 byte order mark would stop a first-line header from starting with "[". It
        // leaves the text only and stays in the line's bytes.
        if (start == 0 && content.startsWith("\xEF\xBB\xBF")) content.remove(0, 3);
        line.text = QString::fromUtf8(content);
        // The first line's break becomes the one for added lines; a file without any LF keeps CR
        // LF. The lf > 0 test guards the look at the byte before it.
        if (m_lines.isEmpty() && lf >= 0)
            m_eol = (lf > 0 && bytes.at(lf - 1) == '\r') ? QByteArray("\r\n") : QByteArray("\n");
        m_lines.append(line);
        start = end;
    }
    return LoadResult::Loaded;
}

Result<> ProfileLines::save(const QString& path) const {
    QByteArray bytes;
    // Joins the raw bytes, not the text, so mixed line breaks and bytes that are not valid UTF-8
    // survive in untouched lines.
    for (const Line& line : m_lines)
        bytes += line.bytes;
    // The same checked write as a user's file: all bytes on the disk, or the old file whole.
    const Result<FileIdentity> written = FileSystem().writeBytes(path, bytes);
    if (!written) return ResultError(written.error());
    return {};
}

int ProfileLines::findSection(const QString& section) const {
    for (int i = 0; i < m_lines.size(); ++i) {
        const auto name = headerName(m_lines[i].text);
        // The first match wins; a later section of the same name is not reached by lookups or
        // edits.
        if (name && sameName(*name, section)) return i;
    }
    return -1;
}

int ProfileLines::sectionEnd(int header) const {
    int i = header + 1;
    while (i < m_lines.size() && !headerName(m_lines[i].text))
        ++i;
    return i;
}

int ProfileLines::lastContentLine(int header) const {
    // Starts at the header, so a section with nothing but blank lines returns the header itself
    // and callers can add 1 to get the insertion point.
    int last = header;
    const int end = sectionEnd(header);
    for (int i = header + 1; i < end; ++i) {
        if (!m_lines[i].text.trimmed().isEmpty()) last = i;
    }
    return last;
}

int ProfileLines::findKey(int header, const QString& key) const {
    const int end = sectionEnd(header);
    for (int i = header + 1; i < end; ++i) {
        const auto k = keyOf(m_lines[i].text);
        if (k && sameName(*k, key)) return i;
    }
    return -1;
}

ProfileLines::Line ProfileLines::makeLine(const QString& text) const {
    return Line{text.toUtf8() + m_eol, text};
}

void ProfileLines::insertLine(int at, const QString& text) {
    // Only the last line can lack its line break; a line after it needs one.
    if (at > 0 && !m_lines[at - 1].bytes.endsWith('\n')) m_lines[at - 1].bytes += m_eol;
    m_lines.insert(at, makeLine(text));
}

std::optional<QString> ProfileLines::value(const QString& section, const QString& key) const {
    const int header = findSection(section);
    if (header < 0) return std::nullopt;
    const int line = findKey(header, key);
    if (line < 0) return std::nullopt;
    const QString& text = m_lines[line].text;
    // Only the first "=" separates, so "path = a=b" gives "a=b"; "path=" gives an empty value,
    // which differs from nullopt for a missing key.
    return text.mid(text.indexOf(u'=') + 1).trimmed();
}

std::optional<QStringList> ProfileLines::sectionLines(const QString& section) const {
    const int header = findSection(section);
    if (header < 0) return std::nullopt;
    QStringList lines;
    const int end = sectionEnd(header);
    for (int i = header + 1; i < end; ++i) {
        if (!m_lines[i].text.trimmed().isEmpty()) lines.append(m_lines[i].text);
    }
    return lines;
}

QStringList ProfileLines::sectionNames() const {
    QStringList names;
    for (const Line& line : m_lines) {
        if (const auto name = headerName(line.text)) names.append(*name);
    }
    return names;
}

bool ProfileLines::isWritableSectionName(const QString& section) {
    // A "]" would end the name early: "a]b" would be written as "[a]b]" and read back as "a".
    return !section.trimmed().isEmpty() && !section.contains(u']') && !hasLineBreakOrNul(section);
}

bool ProfileLines::isWritableKey(const QString& key) {
    const QString t = key.trimmed();
    // A leading "[" could turn the line into a header: key "[a" with value "1]" would make
    // "[a=1]". An "=" would move the split, so "a=b" would read back as key "a".
    return !t.isEmpty() && !t.startsWith(u'[') && !key.contains(u'=') && !hasLineBreakOrNul(key);
}

bool ProfileLines::isWritableValue(const QString& value) {
    return !hasLineBreakOrNul(value);
}

bool ProfileLines::setValue(const QString& section, const QString& key, const QString& value) {
    // All checks come before the first change, so a refusal leaves the lines as they were.
    if (!isWritableSectionName(section) || !isWritableKey(key) || !isWritableValue(value))
        return false;
    const QString text = key.trimmed() + u'=' + value;
    int header = findSection(section);
    if (header < 0) {
        insertLine(m_lines.size(), u'[' + section.trimmed() + u']');
        insertLine(m_lines.size(), text);
        return true;
    }
    const int line = findKey(header, key);
    if (line >= 0) {
        const bool hadBreak = m_lines[line].bytes.endsWith('\n');
        m_lines[line] = makeLine(text);
        // makeLine adds a break, so it is taken off again when the file's last line had none;
        // otherwise changing a value would also add a line break at the end.
        if (!hadBreak && line == m_lines.size() - 1) m_lines[line].bytes.chop(m_eol.size());
        return true;
    }
    // Goes after the last non-blank line, so blank lines before the next section stay below the
    // new key. With the header at 0, "a=1" at 1 and a blank at 2, it is inserted at 2.
    insertLine(lastContentLine(header) + 1, text);
    return true;
}

bool ProfileLines::removeKey(const QString& section, const QString& key) {
    const int header = findSection(section);
    if (header < 0) return false;
    const int line = findKey(header, key);
    if (line < 0) return false;
    m_lines.removeAt(line);
    return true;
}

bool ProfileLines::removeSection(const QString& section) {
    const int header = findSection(section);
    if (header < 0) return false;
    // Takes the header and everything up to the next one, blank lines included: a header at 3 with
    // the next at 7 removes 4 lines.
    m_lines.remove(header, sectionEnd(header) - header);
    return true;
}

bool ProfileLines::replaceSection(const QString& section, const QStringList& lines) {
    if (!isWritableSectionName(section)) return false;
    for (const QString& line : lines) {
        // A header among the lines would split the section in two when read back, so the whole
        // list is refused before anything changes.
        if (hasLineBreakOrNul(line) || headerName(line)) return false;
    }
    int header = findSection(section);
    if (header < 0) {
        header = m_lines.size();
        insertLine(header, u'[' + section.trimmed() + u']');
    } else {
        const int last = lastContentLine(header);
        // Blank lines after the last content stay as the gap to the next section. When last equals
        // header, the count is 0 and nothing is removed.
        m_lines.remove(header + 1, last - header);
    }
    for (int i = 0; i < lines.size(); ++i)
        insertLine(header + 1 + i, lines[i]);
    return true;
}
