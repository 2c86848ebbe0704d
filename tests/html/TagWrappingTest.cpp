// The wrap operations against their example tables and the edge cases that shape them.
#include "html/TagWrapping.h"
#include "TextPicture.h"

#include <gtest/gtest.h>

namespace {

struct WrapCase {
    const char* start;
    const char* end;
    int flags;
    const char* text;
    const char* expected;
};

TEST(WrapInline, ExampleTable) {
    const WrapCase cases[] = {
        {"<em", "</em>", 0, "␣word␣", "␣<em>word</em>␣"},
        {"<em", "</em>", 0, "word¶¶", "<em>word</em>¶¶"},
        {"<em", "</em>", 0, "", "<em></em>"},
        {"<em", "</em>", 0, "x␣¶", "<em>x</em>␣¶"},
        {"<em", "</em>", 0, "¶word", "␣<em>word</em>"},
        {"<h1", "</h1>", 16, "␣␣Title␣¶", "<h1>Title</h1>¶"},
        {"<table", "</table>", 6, "row", "<table>¶row¶</table>"},
        {"<table", "</table>", 4, "", "<table>¶</table>"},
        // Empty texts: flags 2 and 4 give one break between the tags, 6 gives two.
        {"<b", "</b>", 2, "", "<b>¶</b>"},
        {"<b", "</b>", 6, "", "<b>¶¶</b>"},
        // Spaces only collapse to one space before the empty element; the break is split first.
        {"<em", "</em>", 0, "␣␣␣", "␣<em></em>"},
        {"<em", "</em>", 0, "␣␣¶", "␣<em></em>¶"},
        // A lone LF inside comes out as CR LF; a lone CR at the end is no trailing break.
        {"<em", "</em>", 0, "a\nb", "<em>a¶b</em>"},
        {"<em", "</em>", 0, "a\r", "<em>a\r</em>"},
        {"<em", "</em>", 8, "␣a\n\n", "<em>a</em>¶¶¶"},
        {"", "<br>", 1, "x", "¶x<br>"},
    };
    for (const WrapCase& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(wrapInline(c.start, c.end, pic(c.text), c.flags, QString()), pic(c.expected));
    }
}

TEST(WrapInline, AttributesGoBeforeTheClosingBracket) {
    EXPECT_EQ(wrapInline("<a", "</a>", "x", 0, " href=\"\""), "<a href=\"\">x</a>");
    // An empty start tag writes nothing before the text, not even ">".
    EXPECT_EQ(wrapInline("", "</x>", "t", 0, QString()), "t</x>");
}

TEST(WrapLines, ExampleTable) {
    const WrapCase cases[] = {
        {" <li", "</li>", 0, "*␣one¶¶␣␣2)␣two␣␣¶", "␣<li>one</li>¶␣<li>two</li>¶"},
        {" <li", "</li>", 0, "12.␣item", "␣<li>item</li>¶"},
        {" <li", "</li>", 0, "1.5␣metres", "␣<li>1.5␣metres</li>¶"},
        {" <li", "</li>", 0, "--␣x", "␣<li>x</li>¶"},
        {" <li", "</li>", 0, "1.", "␣<li>1.</li>¶"},
        {" <li", "</li>", 0, "*␣", "␣<li>*</li>¶"},
        {"<p", "</p>", 8, "a¶b", "<p>a</p>¶¶<p>b</p>¶¶"},
        {"", "<br>", 0, "a¶b¶", "a<br>¶b<br>¶"},
        // Every marker character, a tab after it, and numbers with ")" or a tab.
        {"<li", "</li>", 0, "\"␣a¶•␣b¶·⇥c¶¢-d¶#␣e¶+␣f¶'␣g",
         "<li>a</li>¶<li>b</li>¶<li>c</li>¶<li>d</li>¶<li>e</li>¶<li>f</li>¶<li>g</li>¶"},
        {"<li", "</li>", 0, "3)⇥x¶123¶7.x", "<li>x</li>¶<li>123</li>¶<li>7.x</li>¶"},
        // Blank lines and lone CRs or LFs make no empty elements.
        {"<p", "</p>", 0, "a\r\rb\n\n¶␣␣¶c", "<p>a</p>¶<p>b</p>¶<p>c</p>¶"},
        // Markers need three characters after trimming; a hyphen inside a word stays.
        {"<li", "</li>", 0, "*␣␣¶x-y", "<li>*</li>¶<li>x-y</li>¶"},
        {"<li", "</li>", 3, "a", "¶<li>¶a</li>¶"},
    };
    for (const WrapCase& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(wrapLines(pic(c.text), c.start, c.end, c.flags, QString()), pic(c.expected));
    }
    EXPECT_EQ(wrapLines("a", "<input", "", 0, " x=1"), pic("<input␣x=1>a¶"));
}

TEST(WrapLinesAlternating, PairsFollowTheLineIndex) {
    const struct {
        const char* text;
        const char* expected;
    } cases[] = {
        // The blank line vanishes in the collapse: A, B, C take indexes 0, 1, 2.
        {"A¶¶B¶C", "<dt>A</dt>¶<dd>B</dd>¶<dt>C</dt>¶"},
        // A whitespace-only line keeps its index and is skipped.
        {"A¶␣␣¶B", "<dt>A</dt>¶<dt>B</dt>¶"},
        {"␣A␣¶B¶", "<dt>A</dt>¶<dd>B</dd>¶"},
        // No list markers are removed.
        {"*␣A", "<dt>*␣A</dt>¶"},
        {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(wrapLinesAlternating(pic(c.text), "<dt", pic("</dt>¶"), "<dd", pic("</dd>¶")),
                  pic(c.expected));
    }
}

TEST(SplitTrailingBreaks, CutsAndReturnsTheBreaks) {
    const struct {
        const char* text;
        const char* rest;
        const char* breaks;
    } cases[] = {
        {"", "", ""},       {"a¶\n¶", "a", "¶¶¶"}, {"a\nb\r\n", "a¶b", "¶"},
        {"a\r", "a\r", ""}, {"a\rb", "a\rb", ""},  {"¶", "", "¶"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        QString text = pic(c.text);
        EXPECT_EQ(splitTrailingBreaks(text), pic(c.breaks));
        EXPECT_EQ(text, pic(c.rest));
    }
    EXPECT_EQ(countTrailingLineFeeds(pic("a\n\r\n")), 1);
    EXPECT_EQ(countTrailingLineFeeds(pic("a\n\n")), 2);
    EXPECT_EQ(countTrailingLineFeeds(QString()), 0);
    QString mixed = pic("a¶b\nc");
    EXPECT_EQ(crLfToLf(mixed), "a\nb\nc");
    EXPECT_EQ(lfToCrLf(mixed), pic("a¶b¶c"));
}

TEST(TrimOuterWhitespace, LineBreaksCountOnlyAtTheStart) {
    const struct {
        const char* text;
        const char* rest;
        const char* leading;
        const char* trailing;
    } cases[] = {
        {"", "", "", ""},     {"⇥¶␣a␣⇥", "a", "␣", "␣"}, {"a¶", "a¶", "", ""},
        {"¶␣¶", "", "␣", ""}, {"a", "a", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        QString text = pic(c.text);
        QString leading;
        QString trailing;
        trimOuterWhitespace(text, leading, trailing);
        EXPECT_EQ(text, pic(c.rest));
        EXPECT_EQ(leading, pic(c.leading));
        EXPECT_EQ(trailing, pic(c.trailing));
    }
}

TEST(StripQuotes, RemovesMatchingOuterQuotes) {
    const struct {
        const char* text;
        const char* expected;
    } cases[] = {
        {"“Title”", "Title"},  {"'word'", "word"}, {"dogs'", "dogs'"}, {"it's", "it's"},
        {"␣\"x\"␣", "␣x␣"},    {"\"\"x\"", "x"},   {"x\"", "x"},       {"‘single’", "single"},
        {"‘single", "single"}, {"word’", "word’"}, {"\"", ""},         {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        QString text = pic(c.text);
        stripQuotes(text);
        EXPECT_EQ(text, pic(c.expected));
    }
}

TEST(EscapeHtmlTokens, EscapesAmpersandThenLessThan) {
    QString text = "a&b<c>\"'";
    escapeHtmlTokens(text);
    EXPECT_EQ(text, "a&amp;b&lt;c>\"'");
    QString entity = "&amp;";
    escapeHtmlTokens(entity);
    EXPECT_EQ(entity, "&amp;amp;");
}

} // namespace
