// Entity table, Windows-1252 codes and the escape texts, as tables of cases.
#include "html/EntityEscape.h"
#include "html/EntityTable.h"

#include <gtest/gtest.h>

namespace {

// Checks the entity table and the two escape functions as plain text in, text out. The table gives
// one text per Windows-1252 code from 128 to 255. The non-ASCII escape prefers those texts and
// reports through a flag whether it replaced something, while the selected-characters escape
// writes numbers throughout. Expected values stand in case tables, except for the accented
// letters, which are derived from Unicode.
const QString kCrLf = QStringLiteral("\r\n");

} // namespace

TEST(EntityTable, OneTextPerCodeFrom128To255) {
    ASSERT_EQ(entityTable().size(), 128);
    const struct {
        int code;
        const char* text;
    } rows[] = {{128, "&euro;"},   {129, "?"},        {130, "&sbquo;"},  {131, "&#402;"},
                {132, "&bdquo;"},  {133, "&hellip;"}, {134, "&dagger;"}, {135, "&Dagger;"},
                {136, "&circ;"},   {137, "&permil;"}, {138, "&Scaron;"}, {139, "&lsaquo;"},
                {140, "&OElig;"},  {141, "?"},        {142, "&#381;"},   {143, "?"},
                {144, "?"},        {145, "&lsquo;"},  {146, "&rsquo;"},  {147, "&ldquo;"},
                {148, "&rdquo;"},  {149, "&bull;"},   {150, "&ndash;"},  {151, "&mdash;"},
                {152, "&tilde;"},  {153, "&trade;"},  {154, "&scaron;"}, {155, "&rsaquo;"},
                {156, "&oelig;"},  {157, "?"},        {158, "&#382;"},   {159, "&Yuml;"},
                {160, "&nbsp;"},   {173, "&shy;"},    {191, "&iquest;"}, {198, "&AElig;"},
                {208, "&ETH;"},    {215, "&times;"},  {222, "&THORN;"},  {223, "&szlig;"},
                {233, "&eacute;"}, {247, "&divide;"}, {255, "&yuml;"}};
    for (const auto& r : rows)
        EXPECT_EQ(entityText(r.code), QString::fromLatin1(r.text)) << r.code;
    for (const QString& text : entityTable()) {
        EXPECT_TRUE(text == "?" || (text.startsWith('&') && text.endsWith(';')))
            << qPrintable(text);
    }
    // Every accented Latin-1 letter is named by its base letter and its accent, which Unicode's
    // decompositions give independently of the table: a swapped pair of names shows here.
    const struct {
        char16_t mark;
        const char* name;
    } accents[] = {{0x0300, "grave"}, {0x0301, "acute"}, {0x0302, "circ"}, {0x0303, "tilde"},
                   {0x0308, "uml"},   {0x030A, "ring"},  {0x0327, "cedil"}};
    int accented = 0;
    for (int code = 192; code <= 255; ++code) {
        // For 233, é, the decomposition is e followed by U+0301, which gives the expected name
        // &eacute;. Characters without a two-part canonical decomposition, such as Æ or ×, are
        // passed over.
        const QString parts = QChar(code).decomposition();
        if (QChar(code).decompositionTag() != QChar::Canonical || parts.size() != 2) continue;
        for (const auto& a : accents) {
            if (parts[1] != QChar(a.mark)) continue;
            EXPECT_EQ(entityText(code), u'&' + parts[0] + QLatin1String(a.name) + u';') << code;
            ++accented;
        }
    }
    // Capitals give 26 and small letters 27, since ÿ has no capital in this range. The count
    // proves that the filters above did not skip a letter.
    EXPECT_EQ(accented, 53);
}

// Tab, LF, VT, FF, CR and DEL pass unchanged, while the other control characters tried here become
// numbers. Code 129 has no entity and comes out as a question mark, which still counts as escaped.
TEST(EscapeNonAscii, TextCases) {
    const struct {
        QString text;
        QString result;
        bool escaped;
    } cases[] = {
        {u"café"_qs, "caf&eacute;", true},
        {u"€"_qs, "&euro;", true},
        {u"\u201Cq\u201D"_qs, "&ldquo;q&rdquo;", true},
        {QString("a") + QChar(1) + "b", "a&#1;b", true},
        {QString(QChar(0)) + QChar(8) + QChar(14) + QChar(31), "&#0;&#8;&#14;&#31;", true},
        {"tab\tlf\nvt\vff\fcr\r" + kCrLf + "del\x7f", "tab\tlf\nvt\vff\fcr\r" + kCrLf + "del\x7f",
         false},
        {u"\u0081"_qs, "?", true},
        {u"Ž and ž"_qs, "&#381; and &#382;", true},
        // Outside Windows-1252: the Unicode code point, a character beyond the BMP whole.
        {u"π 中 😀"_qs, "&#960; &#20013; &#128512;", true},
        {QString(), QString(), false},
    };
    for (const auto& c : cases) {
        // Starts as the opposite of the expected flag, so a call that left it unset would be
        // caught.
        bool escaped = !c.escaped;
        EXPECT_EQ(escapeNonAsciiText(c.text, escaped), c.result) << qPrintable(c.text);
        EXPECT_EQ(escaped, c.escaped) << qPrintable(c.text);
    }
}

// ASCII is converted too. A Windows-1252 character gives its code in that set, so € is 128 and not
// 8364, and a surrogate pair gives one number, 128512.
TEST(EscapeSelectedCharacters, TextCases) {
    const struct {
        QString text;
        QString result;
    } cases[] = {
        {"a b", "&#97;&#32;&#98;"},    {kCrLf, "&#13;&#10;"},  {u"€é"_qs, "&#128;&#233;"},
        {u"—😀"_qs, "&#151;&#128512;"}, {QString(), QString()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(escapeSelectedCharacters(c.text), c.result) << qPrintable(c.text);
}
