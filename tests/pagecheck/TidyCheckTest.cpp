// Tidy's findings placed on the page's bytes: lines and columns turned into offsets through
// tabs, multi-byte characters and every kind of line break, and every finding kept.
#include "pagecheck/TidyCheck.h"
#include "pagecheck/TextLines.h"

#include <gtest/gtest.h>
#include <ostream>

// Readable failure messages.
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

namespace {

using Severity = PageFinding::Severity;

const QByteArray kHead = "<!DOCTYPE html>\n<html><head><title>t</title></head><body>\n";
const QByteArray kTail = "\n</body></html>\n";

// The findings of a page as "severity@offset 'underlined' message", offsets counted from base.
QStringList Described(const QByteArray& page, qsizetype base = 0) {
    QStringList out;
    for (const PageFinding& f : tidyFindings(page)) {
        const char* severity = f.severity == Severity::Error     ? "error"
                               : f.severity == Severity::Warning ? "warning"
                                                                 : "info";
        // The underlined text and the message go in with one call, which fills both places in a
        // single pass. Chained calls would also replace a "%4" that happened to occur in the
        // page's text. A finding without a position shows as -1.
        out << QStringLiteral("%1@%2 '%3' %4")
                   .arg(QLatin1String(severity))
                   .arg(f.positioned ? f.offset - base : -1)
                   .arg(QString::fromUtf8(page.mid(f.offset, f.length)), f.message);
    }
    return out;
}

} // namespace

TEST(TextLines, LinesAndColumnsBecomeOffsets) {
    const struct {
        const char* name;
        QByteArray text;
        int line;
        int column;
        qsizetype offset;
    } cases[] = {
        {"first character", "abc\ndef", 1, 1, 0},
        {"second line after LF", "abc\ndef", 2, 2, 5},
        {"after CR LF", "ab\r\ncd", 2, 1, 4},
        {"after a lone CR", "ab\rcd", 2, 2, 4},
        {"a tab counts one", "\t<p>", 1, 2, 1},
        {"two-byte characters count one each", "\xc3\xa9\xc3\xa9<p>", 1, 3, 4},
        {"a four-byte character counts one", "\xf0\x9f\x98\x80<p>", 1, 2, 4},
        {"a column past the line's end stops there", "ab\r\ncd", 1, 9, 2},
        {"a line past the text is its end", "ab\ncd", 7, 1, 5},
        {"line 0 is the start", "ab", 0, 0, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TextLines(c.text).offset(c.line, c.column), c.offset) << c.name;
}

TEST(TextLines, TheUnderlineIsTheTagOrTheWordOnItsLine) {
    const struct {
        const char* name;
        QByteArray text;
        qsizetype offset;
        QByteArray underlined;
    } cases[] = {
        {"a whole tag", "x <img src=\"a\"> y", 2, "<img src=\"a\">"},
        {"a tag that runs past its line stops there", "<img\nsrc>", 0, "<img"},
        {"a word", "some words", 5, "words"},
        {"a word ends at a tag", "word<b>", 0, "word"},
        {"a line break underlines nothing", "a\nb", 1, ""},
        {"past the text", "ab", 5, ""},
    };
    for (const auto& c : cases) {
        // A length of 0 is the valid answer on a line break or past the end; mid() then gives an
        // empty array, which equals "".
        const qsizetype length = TextLines(c.text).tokenLength(c.offset);
        EXPECT_EQ(c.text.mid(c.offset, length), c.underlined) << c.name;
    }
}

// The expected strings contain Tidy's own wording, so a Tidy that phrases its messages differently
// fails here even when the offsets are right.
TEST(TidyCheck, FindingsLandOnTheBytesTidyMeans) {
    const struct {
        const char* name;
        QByteArray body;
        // Offsets count from the start of the body. After a tab and two two-byte characters the
        // tag is at 1 + 2 * 2 = 5, and after the eight bytes of <p>a</p> and CR LF it is at 10.
        QStringList expected;
    } cases[] = {
        {"a clean page", "<p>words</p>", {}},
        {"an unknown element",
         "<foo>x</foo>",
         {"error@0 '<foo>' <foo> is not recognized!",
          "warning@0 '<foo>' discarding unexpected <foo>",
          "warning@6 '</foo>' discarding unexpected </foo>"}},
        {"an image without alt",
         "<p><img src=\"a.png\"></p>",
         {"warning@3 '<img src=\"a.png\">' <img> lacks \"alt\" attribute"}},
        {"after a tab and two-byte characters",
         "\t\xc3\xa9\xc3\xa9<foo>",
         {"error@5 '<foo>' <foo> is not recognized!",
          "warning@5 '<foo>' discarding unexpected <foo>"}},
        {"on a CR LF line",
         "<p>a</p>\r\n<foo>",
         {"error@10 '<foo>' <foo> is not recognized!",
          "warning@10 '<foo>' discarding unexpected <foo>"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Described(kHead + c.body + kTail, kHead.size()), c.expected) << c.name;
}

TEST(TidyCheck, ThousandsOfProblemsAreAllKept) {
    QByteArray body;
    for (int i = 0; i < 3000; ++i)
        body += "<foo>x\n";
    const PageFindings findings = tidyFindings(kHead + body + kTail);
    int errors = 0;
    // Each unknown tag also brings a warning, so only the errors are counted, one per tag.
    for (const PageFinding& f : findings)
        errors += f.severity == Severity::Error;
    // Tidy on its own shows six errors.
    EXPECT_EQ(errors, 3000);
    // Each repeat is 7 bytes, so the last of the 3000 tags starts 2999 * 7 = 20993 bytes into the
    // body. The last finding must belong to it.
    EXPECT_EQ(findings.last().offset, kHead.size() + 2999 * 7);
}

TEST(TidyCheck, TextThatIsNoHtmlStaysInsideTheText) {
    // The second text is given its length because it starts with a zero byte, where a plain C
    // string would end.
    const QByteArray kinds[] = {
        {},
        QByteArray("\x00\x01\xff\xfe<<>>&&&;\r\r\n\x80", 16),
        QByteArray(200000, 'x'),
        QByteArray("<?php echo \"<p>\"; ?>\n<?= $x ?>"),
        QByteArray("\xc3(\xa0\xa1 invalid UTF-8 <p>"),
    };
    for (const QByteArray& text : kinds) {
        for (const PageFinding& f : tidyFindings(text)) {
            EXPECT_GE(f.offset, 0);
            // For the empty text this allows only offset 0 with length 0.
            EXPECT_LE(f.offset + f.length, text.size()) << f.message.toStdString();
        }
    }
}
