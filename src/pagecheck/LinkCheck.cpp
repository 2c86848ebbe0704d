// Finding a page's links with a small scanner of tags, attributes and CSS, and looking for
// the files they name.
#include "pagecheck/LinkCheck.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHash>

#include <algorithm>
#include <cerrno>
#include <sys/stat.h>
#include <utility>

namespace {

// The five blanks HTML knows, tested by hand so that the result does not depend on a locale.
bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}
bool isLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
char lower(char c) {
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}
// An attribute's or tag's name runs to a blank, "=", ">" or "/".
bool isNameChar(char c) {
    return !isSpace(c) && c != '>' && c != '/' && c != '=' && c != '<' && c != '"' && c != '\'';
}

// Only the text's side is lowered, so word must already be lower case or it never matches. A word
// that would run past the text's end is no match, which lets callers try at any position up to the
// end.
bool startsWithNoCase(QByteArrayView text, qsizetype at, QByteArrayView word) {
    if (at + word.size() > text.size()) return false;
    for (qsizetype k = 0; k < word.size(); ++k)
        if (lower(text[at + k]) != word[k]) return false;
    return true;
}

// Where word (lower case) starts at or after from, ignoring case; the text's end when nowhere.
qsizetype findNoCase(QByteArrayView text, qsizetype from, QByteArrayView word) {
    // The jump to the next candidate compares the first byte exactly, so word must begin with a
    // byte that has no case, as the "<" of "</script" and "</style" does.
    for (qsizetype at = text.indexOf(word[0], from); at >= 0; at = text.indexOf(word[0], at + 1))
        if (startsWithNoCase(text, at, word)) return at;
    return text.size();
}

// One pass over the page's bytes with a single read position. run() finds the next "<", tag()
// reads that tag's attributes, value() sorts them by name, and srcset(), cssUrls() and add() turn
// their ranges into links. Ranges are half open byte offsets into the whole page, never into a
// slice, so that a link's offset is right without any adding up.
class LinkScanner {
  public:
    explicit LinkScanner(QByteArrayView text) : t(text), n(text.size()) {}

    // Each branch moves i forward, so the loop ends on any input. Closing tags and "<!DOCTYPE"
    // have no letter after their "<" and are just stepped over.
    QList<PageLink> run() {
        while (i < n) {
            const qsizetype open = t.indexOf('<', i);
            if (open < 0) break;
            i = open;
            // Comments and PHP blocks come before tags: a link inside them is not on the page, and
            // a ">" or quote in PHP code would mislead the tag reader.
            if (t.sliced(i).startsWith("<!--"))
                skipPast("-->", i + 4);
            else if (t.sliced(i).startsWith("<?"))
                skipPast("?>", i + 2);
            else if (i + 1 < n && isLetter(t[i + 1]))
                tag();
            else
                ++i;
        }
        return links;
    }

  private:
    // A block that is never closed takes the rest of the page with it, as i then goes to the end.
    void skipPast(QByteArrayView end, qsizetype from) {
        const qsizetype at = t.indexOf(end, from);
        i = at < 0 ? n : at + end.size();
    }
    void skipSpaces() {
        while (i < n && isSpace(t[i]))
            ++i;
    }

    // Entered with i on the "<" and a letter after it. It leaves i behind the tag, or at the
    // closing tag of a script or style element whose content it has dealt with.
    void tag() {
        const qsizetype nameStart = ++i;
        while (i < n && isNameChar(t[i]))
            ++i;
        QByteArray name = t.sliced(nameStart, i - nameStart).toByteArray().toLower();
        bool selfClosed = false;
        while (i < n) {
            skipSpaces();
            if (i >= n) break;
            const char c = t[i];
            if (c == '>') {
                ++i;
                break;
            }
            if (c == '/') {
                // Only a "/" directly before ">" counts. It decides below whether a script or
                // style element has content to pass over.
                selfClosed = i + 1 < n && t[i + 1] == '>';
                ++i;
                continue;
            }
            // PHP between attributes is skipped whole, or the ">" of its "?>" would end the tag
            // and hide the attributes after it.
            if (c == '<' && i + 1 < n && t[i + 1] == '?') {
                skipPast("?>", i + 2);
                continue;
            }
            // i stays on the "<", so run() reads it as the start of the next tag.
            if (c == '<') return; // another tag starts: this one never ended
            const qsizetype attrStart = i;
            while (i < n && isNameChar(t[i]))
                ++i;
            if (i == attrStart) {
                ++i; // a stray quote or "="
                continue;
            }
            const QByteArray attribute = t.sliced(attrStart, i - attrStart).toByteArray().toLower();
            skipSpaces();
            // An attribute without a value, such as disabled: the blanks are already passed, so
            // the loop goes on with the next attribute's name.
            if (i >= n || t[i] != '=') continue;
            ++i;
            skipSpaces();
            qsizetype valueStart = i;
            qsizetype valueEnd = i;
            if (i < n && (t[i] == '"' || t[i] == '\'')) {
                const char quote = t[i];
                valueStart = ++i;
                while (i < n && t[i] != quote) {
                    // PHP inside a quoted value may hold the same quote, as in href="<?= $a["x"]
                    // ?>", so the block is jumped over before the closing quote is looked for.
                    if (t[i] == '<' && i + 1 < n && t[i + 1] == '?')
                        skipPast("?>", i + 2);
                    else
                        ++i;
                }
                valueEnd = std::min(i, n);
                if (i < n) ++i;
            } else {
                // An unquoted value runs to a blank or ">", slashes included: href=a/b> gives
                // "a/b".
                while (i < n && !isSpace(t[i]) && t[i] != '>')
                    ++i;
                valueEnd = i;
            }
            value(attribute, valueStart, valueEnd);
        }
        if (selfClosed) return;
        // Script text may hold strings that look like tags, so it is skipped up to its closing
        // tag. The src of the script tag itself has been added by then.
        if (name == "script") {
            i = findNoCase(t, i, "</script");
        } else if (name == "style") {
            // A style element's text is searched for url() only up to its closing tag, or to the
            // page's end when there is none.
            const qsizetype end = findNoCase(t, i, "</style");
            cssUrls(i, end);
            i = end;
        }
    }

    void value(const QByteArray& attribute, qsizetype from, qsizetype to) {
        if (attribute == "href" || attribute == "src")
            add(from, to);
        else if (attribute == "srcset")
            srcset(from, to);
        else if (attribute == "style")
            cssUrls(from, to);
    }

    // Candidates separated by commas, each a URL and its descriptors ("2x", "300w").
    void srcset(qsizetype from, qsizetype to) {
        // For "a.jpg 1x, b.jpg 2x" the first URL runs to the blank, " 1x" is passed over up to the
        // comma, and the next round drops the comma and the blank before b.jpg. A comma within a
        // URL stays part of it, as in a data: URL.
        qsizetype at = from;
        while (at < to) {
            while (at < to && (isSpace(t[at]) || t[at] == ','))
                ++at;
            if (at >= to) break;
            const qsizetype start = at;
            while (at < to && !isSpace(t[at]))
                ++at;
            qsizetype end = at;
            // In "a.jpg, b.jpg" the run to the blank is "a.jpg,": its trailing comma ends the
            // candidate, so there are no descriptors to skip. The run starts with neither blank
            // nor comma, so end - 1 is in range and the URL never becomes empty.
            if (t[end - 1] == ',') {
                while (end > start && t[end - 1] == ',')
                    --end;
            } else {
                // A comma within parentheses belongs to the descriptor and does not start a new
                // candidate.
                int depth = 0;
                while (at < to && (t[at] != ',' || depth > 0)) {
                    if (t[at] == '(') ++depth;
                    if (t[at] == ')' && depth > 0) --depth;
                    ++at;
                }
            }
            add(start, end);
        }
    }

    void cssUrls(qsizetype from, qsizetype to) {
        qsizetype at = from;
        while (at < to) {
            if (t[at] == '/' && at + 1 < to && t[at + 1] == '*') {
                // The slice ends at to, so an unclosed comment in a style attribute cannot find
                // its end further down the page. Slicing from 0 keeps the offsets those of the
                // page.
                const qsizetype close = t.sliced(0, to).indexOf("*/", at + 2);
                at = close < 0 ? to : close + 2;
                continue;
            }
            // The comparison looks at the whole text, so the second test is needed to refuse a
            // "url(" that reaches beyond this range.
            if (!startsWithNoCase(t, at, "url(") || at + 4 > to) {
                ++at;
                continue;
            }
            at += 4;
            while (at < to && isSpace(t[at]))
                ++at;
            qsizetype start = at;
            qsizetype end = at;
            if (at < to && (t[at] == '"' || t[at] == '\'')) {
                const char quote = t[at];
                start = ++at;
                while (at < to && t[at] != quote)
                    ++at;
                end = at;
            } else {
                // Unquoted, the URL ends at ")" or a blank: url( a.png ) gives "a.png".
                while (at < to && t[at] != ')' && !isSpace(t[at]))
                    ++at;
                end = at;
            }
            add(start, end);
        }
    }

    void add(qsizetype from, qsizetype to) {
        // Empty values such as href="" give no link. The bytes are copied, so links outlive the
        // page's view.
        if (to > from) links.append({from, t.sliced(from, to - from).toByteArray()});
    }

    QByteArrayView t;
    qsizetype n;
    // The read position, between 0 and n.
    qsizetype i = 0;
    QList<PageLink> links;
};

// The character references a link may hold ("&amp;", "&#47;", "&#x2F;").
QByteArray decodeReferences(const QByteArray& text) {
    if (!text.contains('&')) return text;
    static const QHash<QByteArray, QByteArray> named = {{"amp", "&"},  {"lt", "<"},
                                                        {"gt", ">"},   {"quot", "\""},
                                                        {"apos", "'"}, {"nbsp", "\xc2\xa0"}};
    QByteArray out;
    qsizetype at = 0;
    while (at < text.size()) {
        const qsizetype amp = text.indexOf('&', at);
        const qsizetype semicolon = amp < 0 ? -1 : text.indexOf(';', amp);
        if (amp < 0 || semicolon < 0 || semicolon - amp > 10) {
            out += text.sliced(at);
            break;
        }
        out += text.sliced(at, amp - at);
        const QByteArray name = text.sliced(amp + 1, semicolon - amp - 1);
        bool ok = false;
        uint code = 0;
        // "&#x2F;" has the name "#x2F", whose digits read as 47, which is "/".
        if (name.startsWith("#x") || name.startsWith("#X"))
            code = name.sliced(2).toUInt(&ok, 16);
        else if (name.startsWith('#'))
            code = name.sliced(1).toUInt(&ok, 10);
        // Zero, numbers beyond Unicode's last code point and unreadable digits fail here; such a
        // reference is then copied as it is spelled.
        if (ok && code > 0 && code <= 0x10FFFF) {
            {
                const char32_t character = code;
                out += QString::fromUcs4(&character, 1).toUtf8();
            }
        } else if (const auto it = named.constFind(name); it != named.cend()) {
            out += *it;
        } else {
            out += text.sliced(amp, semicolon - amp + 1);
        }
        // Going on behind the semicolon means that text is decoded once only: "&amp;amp;" becomes
        // "&amp;", not "&".
        at = semicolon + 1;
    }
    return out;
}

// "http:", "mailto:", "data:", "javascript:": a URL that names no file of the site.
bool hasScheme(const QByteArray& link) {
    // A scheme is a letter, then letters, digits, "+", "-" or "." up to a colon. In "img/a:b.png"
    // the "/" comes first, so the colon is part of a file's name.
    if (link.isEmpty() || !isLetter(link[0])) return false;
    for (const char c : link) {
        if (c == ':') return true;
        if (!isLetter(c) && !(c >= '0' && c <= '9') && c != '+' && c != '-' && c != '.')
            return false;
    }
    return false;
}

// For messages only: the length of a finding is taken from the raw link, not from this shortened
// text.
QString shown(const QByteArray& link) {
    constexpr qsizetype kLongest = 120;
    QString text = QString::fromUtf8(link);
    if (text.size() > kLongest) text = text.left(kLongest) + QChar(0x2026);
    return text;
}

} // namespace

QList<PageLink> pageLinks(QByteArrayView utf8) {
    return LinkScanner(utf8).run();
}

// With the page in /site/blog, "../img/a%20b.png?v=2#top" loses "#top", then "?v=2", is decoded to
// "../img/a b.png" and comes out as /site/img/a b.png.
LinkTarget linkTarget(const QByteArray& link, const LinkFolders& folders) {
    QByteArray raw = decodeReferences(link).trimmed();
    // Computed by the page's own code: PHP, templates.
    for (const char* code : {"<?", "<%", "{{", "${"})
        if (raw.contains(code)) return {};
    // "//" starts a URL on another host, so it must be ruled out before the test for a single
    // leading "/" below.
    if (raw.isEmpty() || raw.startsWith('#') || raw.startsWith("//") || hasScheme(raw)) return {};
    raw.replace('\\', '/');
    for (const char cut : {'#', '?'}) {
        const qsizetype at = raw.indexOf(cut);
        if (at >= 0) raw.truncate(at);
    }
    if (raw.isEmpty()) return {}; // the page itself, with another query
    // Percent signs are decoded after the cuts, so "a%23b.html" names the file "a#b.html" and is
    // not cut at its "#".
    const QString path = QString::fromUtf8(QByteArray::fromPercentEncoding(raw));
    if (path.startsWith(QLatin1Char('/'))) {
        // An unknown folder is told apart from "no local file", so that linkFindings can say that
        // links went unchecked.
        if (folders.root.isEmpty()) return {LinkBase::NoRoot, {}};
        return {LinkBase::Root, QDir::cleanPath(folders.root + path)};
    }
    if (folders.page.isEmpty()) return {LinkBase::NoPage, {}};
    return {LinkBase::Page, QDir::cleanPath(folders.page + QLatin1Char('/') + path)};
}

PageFindings linkFindings(QByteArrayView utf8, const LinkFolders& folders) {
    PageFindings findings;
    // Pages repeat their links, so each path is looked up once, while every link that names it
    // still gets its own finding.
    QHash<QString, int> looked; // path -> errno of its stat, 0 when it is there
    bool noRootTold = false;
    bool noPageTold = false;
    for (const PageLink& link : pageLinks(utf8)) {
        const LinkTarget target = linkTarget(link.text, folders);
        PageFinding f;
        f.offset = link.offset;
        f.length = link.text.size();
        if (target.base == LinkBase::NoRoot || target.base == LinkBase::NoPage) {
            bool& told = target.base == LinkBase::NoRoot ? noRootTold : noPageTold;
            // The first link of each kind is named in a note and sets its flag through the
            // reference; later ones of that kind are passed over silently.
            if (std::exchange(told, true)) continue;
            f.severity = PageFinding::Severity::Info;
            f.message =
                target.base == LinkBase::NoRoot
                    ? QCoreApplication::translate(
                          "LinkCheck", "Links from the site's root such as \"%1\" are not checked: "
                                       "no root folder is set")
                          .arg(shown(link.text))
                    : QCoreApplication::translate(
                          "LinkCheck", "Relative links such as \"%1\" are checked once the page is "
                                       "saved in a folder")
                          .arg(shown(link.text));
            findings.append(f);
            continue;
        }
        if (target.base == LinkBase::None) continue;
        auto it = looked.find(target.path);
        if (it == looked.end()) {
            int error = ENOENT; // a name with a NUL in it names no file
            struct stat status;
            // stat reads its path up to the first NUL, so "a.html%00x" would otherwise pass as
            // a.html. A folder that exists passes like a file.
            if (!target.path.contains(QChar(0))) {
                error =
                    ::stat(QFile::encodeName(target.path).constData(), &status) == 0 ? 0 : errno;
            }
            it = looked.insert(target.path, error);
        }
        const int error = *it;
        if (error == 0) continue;
        // ENOTDIR means that a part in the middle of the path is a file, as in "a.html/b.png", so
        // nothing can be there either. Other errors, such as a folder that may not be read, leave
        // it open whether the file exists and give only a warning.
        if (error == ENOENT || error == ENOTDIR) {
            f.severity = PageFinding::Severity::Error;
            f.message = QCoreApplication::translate("LinkCheck", "Broken link \"%1\": no file %2")
                            .arg(shown(link.text), target.path);
        } else {
            f.severity = PageFinding::Severity::Warning;
            f.message = QCoreApplication::translate("LinkCheck", "Link \"%1\" not checked: %2: %3")
                            .arg(shown(link.text), target.path, qt_error_string(error));
        }
        findings.append(f);
    }
    return findings;
}
