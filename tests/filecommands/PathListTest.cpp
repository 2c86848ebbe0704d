// Splitting and building path lists.
#include "filecommands/PathList.h"

#include <gtest/gtest.h>

// Checks how a text is split into paths against a table of inputs, then how paths are joined by
// splitting the joined text again. Blanks, semicolons, line breaks, NUL and both quote characters
// end an unquoted token; a double quote at the start of a token opens a path that runs to its
// closing quote. Each row prints its picture on failure, which names the rule that broke.
TEST(PathListSplit, Table) {
    const struct {
        const char* picture;
        QString text;
        QStringList tokens;
    } cases[] = {
        {"empty", "", {}},
        {"only delimiters", " ;\t\r\n'\"", {}},
        {"one path", "/a.txt", {"/a.txt"}},
        {"semicolon list", "a.txt;/b/c.txt;", {"a.txt", "/b/c.txt"}},
        {"every delimiter splits",
         QString("a b;c'd\te\rf\ng") + QChar(0) + "h",
         {"a", "b", "c", "d", "e", "f", "g", "h"}},
        {"empty tokens ignored", ";;a;;;b;", {"a", "b"}},
        {"quoted path keeps delimiters",
         "\"/My Docs/a;b's.txt\";/c.txt;",
         {"/My Docs/a;b's.txt", "/c.txt"}},
        {"blanks after opening quote dropped", "\"  /a.txt\"", {"/a.txt"}},
        {"blanks before closing quote kept", "\"/a.txt  \"", {"/a.txt  "}},
        {"quote in an unquoted token ends it", "ab\"c d\"", {"ab", "c", "d"}},
        {"two quoted paths, one blank apart",
         "\"/My Web/a.htm\" \"/My Web/b.htm\"",
         {"/My Web/a.htm", "/My Web/b.htm"}},
        {"NUL separated dialog result",
         QString("/w/a.htm") + QChar(0) + "/w/b.htm",
         {"/w/a.htm", "/w/b.htm"}},
        {"unclosed quote takes nothing", "a;\"/b c", {"a"}},
        {"non-ASCII", "/tmp/ünï 漢字.txt;", {"/tmp/ünï", "漢字.txt"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PathList::split(c.text), c.tokens) << c.picture;
    }
}

TEST(PathListJoin, EveryPathWithoutAQuoteSurvivesTheRoundTrip) {
    const QStringList paths = {"/a.txt",         "/My Documents/a.txt", "/w/Bob's.txt",
                               "/w/semi;colon",  "/w/tab\there",        "/tmp/ünï 漢字.txt",
                               "/w/plain-name_1"};
    const QString list = PathList::join(paths);
    // The blank in the second path and the apostrophe in the third would each end a token in
    // split, so join puts both in quotes.
    EXPECT_TRUE(list.startsWith("/a.txt;\"/My Documents/a.txt\";\"/w/Bob's.txt\";"));
    EXPECT_EQ(PathList::split(list), paths);
}
