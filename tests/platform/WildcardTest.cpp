// File-name patterns: "*" and "?" in any letter case; every other character, brackets
// included, is itself.
#include "platform/Wildcard.h"

#include <gtest/gtest.h>

// A pattern has to cover the whole name: "*.htm" refuses index.html, which needs the second star
// of "*.htm*". A star may stand for no characters, so "**" takes the empty name, while "?" takes
// exactly one. Letter case is matched one character for one, so É takes é but ß does not take SS.
TEST(Wildcard, Cases) {
    const struct {
        const char* pattern;
        const char* name;
        bool matches;
    } cases[] = {
        {"*.htm", "index.htm", true},
        {"*.htm", "INDEX.HTM", true},
        {"*.htm", "index.html", false},
        {"*.htm*", "index.html", true},
        {"*.*", "README", false},
        {"*", "README", true},
        {"?.txt", "a.txt", true},
        {"?.txt", "ab.txt", false},
        {"a*b*c", "axxbyyc", true},
        {"a*b*c", "axxbyy", false},
        {"*[1].html", "page[1].html", true},
        {"[ab].txt", "a.txt", false},
        {" *.css", "site.css", false},
        {" *.css", " site.css", true},
        {"", "", true},
        {"", "a", false},
        {"**", "", true},
        {"*x*", "ÄxÖ", true},
        {"straße.*", "STRASSE.txt", false},
        {"ÉTÉ.txt", "été.txt", true},
    };
    // Both strings are decoded from UTF-8 first, so that Ä counts as one character.
    for (const auto& c : cases)
        EXPECT_EQ(Wildcard(QString::fromUtf8(c.pattern)).matches(QString::fromUtf8(c.name)),
                  c.matches)
            << c.pattern << " ~ " << c.name;
}
