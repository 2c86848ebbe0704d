// The compiled find text on plain strings: case folding that keeps positions, line breaks of
// any style, whole words, regular expressions, bad and empty-matching patterns.
#include "find/TextSearch.h"

#include <gtest/gtest.h>

namespace {

// Goes through the text form of the mode, so the numbers in the tables below are sums of 1 (match
// case), 2 (whole word) and 4 (regular expression).
SearchOptions Options(int mode) {
    return SearchOptions::fromMode(QString::number(mode));
}

// The search covers the text from "from" to "limit", and -1 as limit means the end of the text. A
// match has to end at or before the limit. The length is compared only when a start is expected.
struct ForwardCase {
    const char* name;
    QString text;
    QString find;
    int mode;
    int from;
    int limit;
    int start; // -1: none
    int length;
};

// GoogleTest picks this function up by its name and signature, so a failing case is shown by its
// name instead of as raw bytes.
void PrintTo(const ForwardCase& c, std::ostream* os) {
    *os << c.name;
}

class Forward : public ::testing::TestWithParam<ForwardCase> {};

TEST_P(Forward, FindsTheFirstMatchInRange) {
    const ForwardCase& c = GetParam();
    const TextSearch s(c.find, Options(c.mode));
    const TextSearch::Match m = s.findForward(c.text, c.from, c.limit);
    EXPECT_EQ(m.start, c.start);
    if (c.start >= 0) {
        EXPECT_EQ(m.length, c.length);
    }
}

// Some cases need a closer look. "bc" in "abcabc" covers 1..3, so limit 2 rejects it and limit 3
// accepts it. Starting at 2 in "a\r\nb" is between CR and LF, and the LF alone must not pass for a
// whole break. "<p" counts as a whole word after "a", because its own first character is not a
// word character. "x*" matches empty text at 0 and 1 of "aaxx", and the first match with a length
// is 2+2.
INSTANTIATE_TEST_SUITE_P(
    TextSearch, Forward,
    ::testing::Values(
        ForwardCase{"IgnoresCase", "Cat cat CAT", "cAt", 0, 1, -1, 4, 3},
        ForwardCase{"MatchCase", "Cat cat CAT", "CAT", 1, 0, -1, 8, 3},
        // U+0130 lower-cases to two characters; the match after it must not shift.
        ForwardCase{"DottedCapitalIKeepsPositions", QString::fromUtf8("\u0130\u0130 abc"), "ABC", 0,
                    0, -1, 3, 3},
        ForwardCase{"LigatureKeepsPositions", QString::fromUtf8("\uFB03x\uFB03 Word"), "word", 0, 0,
                    -1, 4, 4},
        ForwardCase{"NonAsciiCase", QString::fromUtf8("x \u00C9T\u00C9"),
                    QString::fromUtf8("\u00E9t\u00E9"), 0, 0, -1, 2, 3},
        ForwardCase{"CrLfFindMatchesLf", "one\ntwo", "one\r\ntwo", 0, 0, -1, 0, 7},
        ForwardCase{"CrLfFindMatchesCrLf", "x one\r\ntwo", "one\r\ntwo", 0, 0, -1, 2, 8},
        ForwardCase{"CrLfFindMatchesCr", "one\rtwo", "ONE\r\nTWO", 0, 0, -1, 0, 7},
        ForwardCase{"LeadingBreakSkipsTheLfOfCrLf", "a\r\nb", "\r\nb", 0, 2, -1, -1, 0},
        ForwardCase{"MustEndWithinLimit", "abcabc", "bc", 0, 0, 2, -1, 0},
        ForwardCase{"LimitKeepsEarlierMatch", "abcabc", "bc", 0, 0, 3, 1, 2},
        ForwardCase{"WholeWordSkipsPartOfWord", "cats cat", "cat", 2, 0, -1, 5, 3},
        ForwardCase{"WholeWordPunctuationEdge", "a<p b", "<p", 2, 0, -1, 1, 2},
        ForwardCase{"Regex", "id=42;", "\\d+", 4, 0, -1, 3, 2},
        ForwardCase{"RegexIgnoresCase", "ABC", "b", 4, 0, -1, 1, 1},
        ForwardCase{"RegexLineEndInCrLfText", "a1\r\nb2\r\n", "\\d$", 4, 0, -1, 1, 1},
        ForwardCase{"RegexWholeWord", "foo_bar foo", "foo", 6, 0, -1, 8, 3},
        ForwardCase{"EmptyMatchesAreSkipped", "aaxx", "x*", 4, 0, -1, 2, 2},
        ForwardCase{"OnlyEmptyMatches", "abc", "^", 4, 0, -1, -1, 0},
        ForwardCase{"BadPatternFindsNothing", "a(b", "(", 4, 0, -1, -1, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// The limit is where a match must end at the latest. In "Cat cat CAT" the last match covers 8..11,
// so limit 11 finds it and limit 10 falls back to 4. Plain text may overlap an earlier match: "aa"
// in "aaa" is found at 1. The regular expression gives the whole run "22" at 4, not just its last
// digit at 5. An empty find text finds nothing.
TEST(TextSearch, BackwardFindsTheLastMatchBeforeTheLimit) {
    struct Case {
        QString text, find;
        int mode, limit, start;
    } cases[] = {
        {"Cat cat CAT", "cat", 0, 11, 8},
        {"Cat cat CAT", "cat", 0, 10, 4},
        {"aaa", "aa", 0, 3, 1},
        {"one\ntwo one\ntwo", "one\r\ntwo", 0, 16, 8},
        {"x1 y22 z", "\\d+", 4, 8, 4},
        {"cats cat", "cat", 2, 4, -1},
        {"abc", "", 0, 3, -1},
    };
    for (const Case& c : cases) {
        const TextSearch s(c.find, Options(c.mode));
        EXPECT_EQ(s.findBackward(c.text, c.limit).start, c.start)
            << c.text.toStdString() << " / " << c.find.toStdString();
    }
}

// Matches are taken from left to right without overlap, so "aaaa" holds "aa" twice. The count
// covers matches, not differences: replacing "a" by "a" in "banana" still gives 3. Empty matches
// count here too, which is how "x*" puts four dashes into "abc". In a regular expression
// replacement, \1 and \2 insert groups and a doubled backslash gives one.
TEST(TextSearch, RewriteAllCountsMatchesAndChangesOnlyTheirSpan) {
    struct Case {
        QString text, find, replace;
        int mode;
        QString result;
        int count;
    } cases[] = {
        {"banana", "a", "A", 0, "bAnAnA", 3},
        {"banana", "a", "a", 0, "banana", 3},
        {"aaaa", "aa", "b", 0, "bb", 2},
        {"k\u212A", "k", "x", 0, "xx", 2}, // the Kelvin sign folds to k
        {"x = 1, y = 22", "(\\w) = (\\d+)", "\\2=\\1\\\\", 4, "1=x\\, 22=y\\", 2},
        {"a\r\nb\r\n", "^", "# ", 4, "# a\r\n# b\r\n", 2},
        {"abc", "x*", "-", 4, "-a-b-c-", 4},
        {"no match", "zzz", "y", 0, "no match", 0},
    };
    for (const Case& c : cases) {
        const TextSearch s(c.find, Options(c.mode));
        const TextSearch::Rewrite r = s.rewriteAll(c.text, c.replace);
        QString result = c.text;
        // The rewrite is one span of the old text, from..to, and the text to put there; anything
        // outside the span stays as it is. The span is used only if something matched.
        if (r.count > 0) result.replace(r.from, r.to - r.from, r.replacement);
        EXPECT_EQ(result.toStdString(), c.result.toStdString()) << c.find.toStdString();
        EXPECT_EQ(r.count, c.count) << c.find.toStdString();
    }
}

TEST(TextSearch, InvalidPatternReportsQtsError) {
    // The text searched below is the same as the pattern. A bad pattern that was quietly searched
    // as plain text would be found at 0, so the two last checks would notice it.
    const TextSearch s("a)(b", Options(4));
    EXPECT_FALSE(s.isValid());
    EXPECT_TRUE(s.errorText().startsWith("Invalid pattern: "));
    // Something must follow the prefix, but its wording is left open because it comes from Qt.
    EXPECT_GT(s.errorText().size(), QString("Invalid pattern: ").size());
    EXPECT_FALSE(s.findForward(u"a)(b", 0).found());
    EXPECT_EQ(s.rewriteAll(u"a)(b", "x").count, 0);
}

TEST(TextSearch, ModeValuesOutsideTheSumsMeanNoOption) {
    // 5 is 1 + 4, which sets the first and third option. A number above 7, a negative one, a
    // fraction and text that is no number all fall back to no option.
    EXPECT_EQ(SearchOptions::fromMode("0"), SearchOptions{});
    EXPECT_EQ(SearchOptions::fromMode("5"), (SearchOptions{true, false, true}));
    for (const char* odd : {"8", "-1", "abc", "", "3.5"})
        EXPECT_EQ(SearchOptions::fromMode(odd), SearchOptions{}) << odd;
    EXPECT_EQ((SearchOptions{true, true, true}).toMode(), "7");
}

// The match has to cover the complete string: two digit groups fit "12" but leave a rest in "123".
TEST(TextSearch, MatchesWholeSelection) {
    EXPECT_TRUE(TextSearch("cat", {}).matchesWhole("CAT"));
    EXPECT_FALSE(TextSearch("cat", {}).matchesWhole("CATS"));
    EXPECT_TRUE(TextSearch("a\r\nb", {}).matchesWhole("a\nb"));
    const TextSearch re("(\\d)(\\d)", Options(4));
    EXPECT_TRUE(re.matchesWhole("12"));
    EXPECT_FALSE(re.matchesWhole("123"));
    // \0 stands for the whole match, so "\2\1\0" on "12" gives 2, then 1, then 12.
    EXPECT_EQ(re.replacementFor("12", "\\2\\1\\0"), "2112");
}

// The find text has 200003 characters and sits at 1, with one character after it. Both directions
// must cope with that length.
TEST(TextSearch, VeryLongLiteralFindTextWorks) {
    const QString needle = QString(200000, QChar('q')) + "end";
    const QString text = "x" + needle + "y";
    const TextSearch s(needle, {});
    EXPECT_EQ(s.findForward(text, 0).start, 1);
    EXPECT_EQ(s.findBackward(text, int(text.size())).start, 1);
}

} // namespace

namespace {

// The byte search answers exactly what the character search answers, or hands over.
TEST(TextSearch, ByteSearchAgreesWithTheCharacterSearch) {
    struct Case {
        QString text, find;
        int mode;
    } cases[] = {
        {"x \u00E9 Editor editor", "EDITOR", 0},
        {"\u0130\u0130 ab AB", "ab", 0},
        {"\uFB03 caf\u00E9 Caf\u00E9", "caf\u00E9", 1},
        {"o\u212A ok", "ok", 0}, // the Kelvin sign: handed over, found at 0
        {"\u017F s", "S", 0},
        {"no", "nothing here", 0},
        {"abcabc", "c", 0},
        {"\xF0\x9F\x98\x80 zyzzyva", "ZYZZYVA", 0},
    };
    for (const Case& c : cases) {
        const TextSearch s(c.find, Options(c.mode));
        // Without this check a search that declined the byte route would make the comparison below
        // prove nothing.
        ASSERT_TRUE(s.searchesBytes()) << c.find.toStdString();
        const QByteArray bytes = c.text.toUtf8();
        for (int from = 0; from <= c.text.size(); ++from) {
            // The same starting point in bytes is the UTF-8 length of the text before it.
            const int fromByte = int(c.text.left(from).toUtf8().size());
            const qsizetype at = s.findForwardUtf8(bytes, fromByte, -1);
            const TextSearch::Match expected = s.findForward(c.text, from);
            // A handover carries no position and leaves the answer to the character search, so it
            // is skipped before the result is read as an offset.
            if (at == TextSearch::kNoByteSearch) continue;
            // Converts the byte offset back to a character position. In the first case "Editor" is
            // at byte 5 but at position 4, because the accented letter before it takes two bytes.
            const int index = at < 0 ? -1 : int(QString::fromUtf8(bytes.left(at)).size());
            EXPECT_EQ(index, expected.start) << c.text.toStdString() << " from " << from;
        }
    }
    // The Kelvin sign matches "k" only through case folding. The byte search must hand over here,
    // since answering "not found" would be wrong.
    EXPECT_EQ(TextSearch("k", {}).findForwardUtf8(QString("o\u212A").toUtf8(), 0, -1),
              TextSearch::kNoByteSearch);
    // Line breaks, whole words and non-ASCII letters without regard to case are left to the
    // character search. The same accented word with matching case is searched as bytes in the
    // table above.
    EXPECT_FALSE(TextSearch("a\r\nb", {}).searchesBytes());
    EXPECT_FALSE(TextSearch("caf\u00E9", {}).searchesBytes());
    EXPECT_FALSE(TextSearch("ab", Options(2)).searchesBytes());
}

} // namespace

namespace {

// A pattern that matches the empty string everywhere does not walk a long text one empty
// match at a time.
TEST(TextSearch, EmptyMatchingPatternOverALongText) {
    // Every position before the "xx" offers an empty match, twenty million of them. Both
    // directions must answer with the start of the run, not with its last "x".
    const QString text = QString(20 * 1000 * 1000, QChar('a')) + "xx";
    const TextSearch s("x*", Options(4));
    EXPECT_EQ(s.findForward(text, 0).start, 20 * 1000 * 1000);
    EXPECT_EQ(s.findBackward(text, int(text.size())).start, 20 * 1000 * 1000);
}

} // namespace
