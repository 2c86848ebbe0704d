// Title case of selections, as a table of cases.
#include "html/CaseConversion.h"

#include <gtest/gtest.h>

// In these cases the first and last word get a capital, and a word between them gets one from four
// letters on: "two" and "usa" stay small, "Nasa" does not. Tabs and line breaks separate words but
// start no new title.
TEST(CaseConversion, TitleCaseCases) {
    const struct {
        QString text;
        QString result;
    } cases[] = {
        {"the lord of the rings", "The Lord of the Rings"},
        {"a tale of two cities", "A Tale of two Cities"},
        {"THE USA AND NASA", "The usa and Nasa"},
        {"first name\tlast name", "First Name\tLast Name"},
        {"one\r\ntwo three", "One\r\ntwo Three"},
        {"word", "Word"},
        {"hello  world", "Hello  World"},
        {" leading and trailing ", " Leading and Trailing "},
        {"a\tb\tlong\tcd", "A\tb\tLong\tCd"},
        {u"élan über ça ÉTÉ"_qs, u"Élan Über ça Été"_qs},
        {u"𐐨𐐨 x 𐐨𐐨"_qs, u"𐐀𐐨 x 𐐀𐐨"_qs},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(toTitleCase(c.text), c.result) << qPrintable(c.text);
}
