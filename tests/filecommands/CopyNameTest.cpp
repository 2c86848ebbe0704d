// Copy names for Duplicate and the patterns that find existing copies.
#include "filecommands/CopyName.h"

#include <gtest/gtest.h>

// Checks the naming of copies with tables of plain strings, without a window or a disk. The
// smaller functions come first: reading the number of a copy, removing the copy prefix, escaping a
// name for a regular expression, and building the patterns that recognise copies. The last table
// checks the finished name, which depends on the caption, the names of open documents and the
// names in the folder. Open documents are given with their path and folder entries without one,
// hence two patterns.
TEST(copyNumber, Table) {
    // 0 means no usable number, and an unnumbered "Copy of " counts as 1. The prefix is
    // case-sensitive, and empty, non-numeric, negative or unclosed brackets give 0, as does
    // 99999999999, which exceeds the largest 32-bit int, 2147483647.
    const struct {
        const char* name;
        int number;
    } cases[] = {
        {"Copy of a.txt", 1},
        {"Copy (2) of a.txt", 2},
        {"Copy (17) of a.txt", 17},
        {"copy of a.txt", 0},
        {"Copy of", 0},
        {"a.txt", 0},
        {"", 0},
        {"Copy () of a.txt", 0},
        {"Copy (x) of a.txt", 0},
        {"Copy (-3) of a.txt", 0},
        {"Copy (2 of a.txt", 0},
        {"Copy (99999999999) of a", 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(copyNumber(QString::fromLatin1(c.name)), c.number) << c.name;
    }
}

TEST(stripCopyPrefix, Table) {
    // A name without a complete prefix comes back unchanged. The space after "of" is part of the
    // prefix, so "Copy (3) ofa" stays whole.
    const struct {
        const char* name;
        const char* base;
    } cases[] = {
        {"Copy of a.txt", "a.txt"},       {"Copy (2) of a.txt", "a.txt"},
        {"Copy (12) of b c", "b c"},      {"copy of a.txt", "copy of a.txt"},
        {"Copy a.txt", "Copy a.txt"},     {"", ""},
        {"Copy (2 of a", "Copy (2 of a"}, {"index.html", "index.html"},
        {"Copy (3).txt", "Copy (3).txt"}, {"Copy (3) ofa", "Copy (3) ofa"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(stripCopyPrefix(QString::fromLatin1(c.name)), QString::fromLatin1(c.base))
            << c.name;
    }
}

TEST(escapePattern, EscapesPatternCharactersButNotTheFullStop) {
    EXPECT_EQ(escapePattern(""), "");
    // The full stop stays a wildcard, and the CopyName table relies on it: "Copy (2) of aXtxt"
    // counts as a copy of a.txt.
    EXPECT_EQ(escapePattern("a.txt"), "a.txt");
    // Seven characters go in and fourteen come out, a backslash before each; the source doubles
    // every backslash once more.
    EXPECT_EQ(escapePattern("\\^$*+()"), "\\\\\\^\\$\\*\\+\\(\\)");
    EXPECT_EQ(escapePattern("a[1]{2}?|b"), "a\\[1\\]\\{2\\}\\?\\|b");
}

TEST(CopyPatterns, MatchCopiesOfTheBaseNameOnly) {
    const QRegularExpression open = openCopiesPattern("/web/", "index.html");
    EXPECT_TRUE(open.match("/web/Copy of index.html").hasMatch());
    // The patterns ignore letter case, unlike copyNumber, so a name can match and still have no
    // number.
    EXPECT_TRUE(open.match("/WEB/copy (3) OF INDEX.HTML").hasMatch());
    EXPECT_TRUE(open.match("/web/Copy of index.html.bak").hasMatch()); // not anchored at the end
    EXPECT_TRUE(open.match("/web/Copy () of index.html").hasMatch());
    EXPECT_FALSE(open.match("/web/index.html").hasMatch());
    EXPECT_FALSE(open.match("/other/Copy of index.html").hasMatch());
    // The folder is part of this pattern, so a bare name cannot match it.
    EXPECT_FALSE(open.match("Copy of index.html").hasMatch());

    const QRegularExpression folder = folderCopiesPattern("index.html");
    EXPECT_TRUE(folder.match("Copy (4) of index.html").hasMatch());
    // The pattern for folder entries must match from the start of the name, so a path in front
    // rules it out.
    EXPECT_FALSE(folder.match("/web/Copy (4) of index.html").hasMatch());
}

TEST(CopyPatterns, NamesWithPatternCharactersStayValidAndLiteral) {
    const char* names[] = {"a[1.txt", "b{2}.txt", "c?.txt",  "d|e.txt", "f(g.txt",
                           "h)i.txt", "j\\k.txt", "$l^.txt", "m+*.txt", "n]o.txt"};
    // Put in unescaped, "a[1.txt" would make the pattern invalid, while "c?.txt" would stay valid
    // but make the c optional. The folder has brackets of its own to test that it is escaped too.
    for (const char* n : names) {
        const QString base = QString::fromLatin1(n);
        const QRegularExpression open = openCopiesPattern("/w (1)[x]/", base);
        const QRegularExpression folder = folderCopiesPattern(base);
        EXPECT_TRUE(open.isValid()) << n;
        EXPECT_TRUE(folder.isValid()) << n;
        EXPECT_TRUE(open.match("/w (1)[x]/Copy (2) of " + base).hasMatch()) << n;
        EXPECT_TRUE(folder.match("Copy of " + base).hasMatch()) << n;
        // The base name must follow "of " directly, or copies of other files that end in the same
        // name would count.
        EXPECT_FALSE(folder.match("Copy of x" + base).hasMatch()) << n;
    }
}

TEST(CopyName, Table) {
    const struct {
        const char* picture;
        // The caption's own number counts too: copy 3 with copy 7 in the folder gives 8, and copy
        // 2147483647 with both lists empty gives 2147483648, one more than an int holds.
        const char* caption;
        QStringList open;
        // Bare names, used when the caption has a folder. For Untitled(2).txt they are ignored, so
        // "Copy (9) of Untitled(2).txt" does not raise the number.
        QStringList folder;
        // One more than the highest number found. With none found the result is 1, written as
        // "Copy of " without brackets.
        const char* copy;
    } cases[] = {
        {"no copy anywhere",
         "/web/index.html",
         {"/web/index.html"},
         {"index.html"},
         "/web/Copy of index.html"},
        {"first copy open",
         "/web/index.html",
         {"/web/index.html", "/web/Copy of index.html"},
         {"index.html"},
         "/web/Copy (2) of index.html"},
        {"copy 4 on disk",
         "/web/index.html",
         {},
         {"index.html", "Copy (4) of index.html"},
         "/web/Copy (5) of index.html"},
        {"copy of a copy",
         "/web/Copy of index.html",
         {"/web/Copy of index.html"},
         {},
         "/web/Copy (2) of index.html"},
        {"copy 3 of a copy 7 on disk",
         "/web/Copy (3) of index.html",
         {},
         {"Copy (7) of index.html"},
         "/web/Copy (8) of index.html"},
        {"untitled has no folder",
         "Untitled(2).txt",
         {"Untitled(2).txt"},
         {"Copy (9) of Untitled(2).txt"},
         "Copy of Untitled(2).txt"},
        {"untitled copy open",
         "Untitled(2).txt",
         {"Untitled(2).txt", "Copy of Untitled(2).txt"},
         {},
         "Copy (2) of Untitled(2).txt"},
        {"other folder's copies do not count",
         "/web/a.txt",
         {"/old/Copy (6) of a.txt"},
         {},
         "/web/Copy of a.txt"},
        {"a copy in other letter case matches but has no number",
         "/web/a.txt",
         {},
         {"COPY (3) OF A.TXT", "Copy (2) of A.TXT"},
         "/web/Copy (3) of a.txt"},
        {"regex characters in names",
         "/w [1]/a(b)+c?.txt",
         {"/w [1]/Copy of a(b)+c?.txt"},
         {"Copy (2) of a(b)+c?.txt"},
         "/w [1]/Copy (3) of a(b)+c?.txt"},
        {"full stop matches any character",
         "/web/a.txt",
         {},
         {"Copy (2) of aXtxt"},
         "/web/Copy (3) of a.txt"},
        {"a number in brackets without \"of\" is part of the name",
         "/web/Copy (3).txt",
         {"/web/Copy (3).txt"},
         {"Copy (3).txt"},
         "/web/Copy of Copy (3).txt"},
        {"the largest number still counts up",
         "/web/Copy (2147483647) of a.txt",
         {},
         {},
         "/web/Copy (2147483648) of a.txt"},
        {"unnumbered copy counts as none",
         "/web/a.txt",
         {},
         {"Copy () of a.txt"},
         "/web/Copy of a.txt"},
    };
    for (const auto& c : cases) {
        // A name that matches but has no number adds nothing: "COPY (3) OF A.TXT" counts 0 and
        // "Copy (2) of A.TXT" counts 2, so the copy is number 3.
        EXPECT_EQ(copyName(QString::fromUtf8(c.caption), c.open, c.folder),
                  QString::fromUtf8(c.copy))
            << c.picture;
    }
}
