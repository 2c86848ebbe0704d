// The pure matchers: tags, brackets and the longest line of a text in pieces.
#include "syntax/BraceMatching.h"
#include "syntax/LineLengthScan.h"
#include "syntax/TagMatching.h"

#include <QByteArray>
#include <gtest/gtest.h>

namespace {

// The case's text with "|" marking the caret, and where the partner's name is expected: the
// text a tag match shows as "[name]" around the two marked names, "-" for no partner.
struct TagCase {
    const char* text;
    bool html;
    const char* marked; // the text with both names in brackets, or "-" / "" (not in a tag)
};

std::string marked(QByteArray text, const TagMatch& m) {
    if (!m.inTag) return "";
    if (!m.found()) return "-";
    const qsizetype first = std::min(m.nameStart, m.partnerStart);
    const qsizetype firstLength = first == m.nameStart ? m.nameLength : m.partnerLength;
    const qsizetype second = std::max(m.nameStart, m.partnerStart);
    const qsizetype secondLength = second == m.nameStart ? m.nameLength : m.partnerLength;
    text.insert(second + secondLength, ']');
    text.insert(second, '[');
    text.insert(first + firstLength, ']');
    text.insert(first, '[');
    return text.toStdString();
}

} // namespace

TEST(TagMatching, TheTagUnderTheCaretAndItsPartner) {
    const TagCase cases[] = {
        {"<p|>a</p>", true, "<[p]>a</[p]>"},
        {"|<p>a</p>", true, "<[p]>a</[p]>"},
        {"<p>|a</p>", true, "<[p]>a</[p]>"},
        {"<p>a</p|>", true, "<[p]>a</[p]>"},
        {"<p>a</p>|", true, "<[p]>a</[p]>"},
        {"<p>a|</p>", true, "<[p]>a</[p]>"}, // the caret just before "<" is at the end tag
        {"<p>a |b</p>", true, ""},           // in the text, not in a tag
        {"<div><div>x</div></di|v>", true, "<[div]><div>x</div></[div]>"},
        {"<div><d|iv>x</div></div>", true, "<div><[div]>x</[div]></div>"},
        {"<DIV class=\"a>b\">|x</div>", true, "<[DIV] class=\"a>b\">x</[div]>"},
        {"<ul><li>a<li>b</li></ul|>", true, "<[ul]><li>a<li>b</li></[ul]>"},
        {"<p>a<!-- </p> -->b</p|>", true, "<[p]>a<!-- </p> -->b</[p]>"},
        {"<p|>a<!-- </p> -->b</p>", true, "<[p]>a<!-- </p> -->b</[p]>"},
        {"<div|><script>if (a < b) x = '</div>';</script></div>", true,
         "<[div]><script>if (a < b) x = '</div>';</script></[div]>"},
        {"<div><script>x = '<div>';</script></div|>", true,
         "<[div]><script>x = '<div>';</script></[div]>"},
        {"<b|r>", true, ""}, // no end tag in HTML
        {"<img| src=a>", true, ""},
        {"<x/|>", true, ""},        // self-closing
        {"<!-- <p| -->", true, ""}, // a comment is no tag
        {"<p|>never closed", true, "-"},
        {"</p|>", true, "-"},
        {"<Item|>a</item>", false, "-"}, // XML names keep their case
        {"<Item|>a</Item>", false, "<[Item]>a</[Item]>"},
        {"<a:b|>x</a:b>", false, "<[a:b]>x</[a:b]>"},
        {"<|", true, ""},
        {"", true, ""},
    };
    for (const TagCase& c : cases) {
        QByteArray text(c.text);
        const qsizetype caret = text.indexOf('|');
        text.remove(caret, 1);
        EXPECT_EQ(marked(text, matchTag(text, caret, c.html)), c.marked) << c.text;
    }
}

TEST(TagMatching, APartnerBeyondTheTextGivenReachesItsEdge) {
    const TagMatch open = matchTag("<div>abc", 1, true);
    EXPECT_TRUE(open.inTag);
    EXPECT_FALSE(open.found());
    EXPECT_TRUE(open.reachedEdge);
    const TagMatch cut = matchTag("<div>ab<span class=\"x", 1, true);
    EXPECT_TRUE(cut.reachedEdge) << "a tag cut off by the end of the text";
    const TagMatch close = matchTag("abc</div>", 5, true);
    EXPECT_TRUE(close.reachedEdge);
}

TEST(BraceMatching, BracketsBeforeThenAfterTheCaret) {
    const struct {
        const char* text; // "|" is the caret
        int brace;
        int partner;
        bool reachedEdge;
    } cases[] = {
        {"(|a)", 0, 2, false},           {"(a|)", 2, 0, false},
        {"|(a)", 0, 2, false},           {"(a)|", 2, 0, false},
        {"f(|g(x), [y])", 1, 11, false}, {"f(g(x), [y]|)", 10, 8, false}, // before the caret wins
        {"{ [ ( ) ] }|", 10, 0, false},  {"(|a", 0, -1, true},
        {"a|b", -1, -1, false},          {"]|", 0, -1, true},
    };
    for (const auto& c : cases) {
        QByteArray text(c.text);
        const qsizetype caret = text.indexOf('|');
        text.remove(caret, 1);
        const BraceMatch m = matchBrace(text, caret);
        EXPECT_EQ(m.brace, c.brace) << c.text;
        EXPECT_EQ(m.partner, c.partner) << c.text;
        EXPECT_EQ(m.reachedEdge, c.reachedEdge) << c.text;
    }
}

TEST(BraceMatching, BracketsThatDoNotCountAreSkipped) {
    // A bracket in a "string" (positions 3 to 5) pairs with nothing.
    const QByteArray text = "(a\")\"b)";
    const auto inString = [](qsizetype i) { return i < 2 || i > 4; };
    EXPECT_EQ(matchBrace(text, 1, inString).partner, 6);
    EXPECT_EQ(matchBrace(text, 1).partner, 3);
}

TEST(LineLengthScan, LongestLineAcrossPiecesAndBreaks) {
    const struct {
        std::vector<QByteArray> pieces;
        qsizetype longest;
    } cases[] = {
        {{""}, 0},
        {{"abc"}, 3},
        {{"ab\ncdef\ng"}, 4},
        {{"ab\r\ncdef\r\ng"}, 4},
        {{"ab\rcdef\rg"}, 4},       // CR alone ends lines too
        {{"abc", "def", "\nx"}, 6}, // a line running over pieces
        {{"ab\r", "\ncd"}, 2},      // a CR LF split between pieces
        {{"1234567\n", "12\r123456789"}, 9},
    };
    for (const auto& c : cases) {
        LineLengthScan scan;
        for (const QByteArray& p : c.pieces)
            scan.feed(p);
        EXPECT_EQ(scan.longest(), c.longest) << c.pieces.front().toStdString();
    }
}
