// The settings file: round trip, search-by-key rules and files the program did not write.
#include "app/SettingsFile.h"

#include <QDateTime>
#include <QRandomGenerator>
#include <gtest/gtest.h>

namespace {

SettingsTable fresh() {
    SettingsTable t;
    t.fillKeys();
    return t;
}

// A complete table as a run would leave it.
SettingsTable complete() {
    SettingsTable t = fresh();
    for (int i = 0; i < SettingCount; ++i)
        t.entries[i].value = QString::number(i % 3);
    t[main_toolbar] = "True";
    t[font_name] = "DejaVu Sans Mono";
    t[find_text] = "first line\r\nsecond line";
    t[replace_text] = "<p>\r\n";
    t[recent_filelist] = "/home/u/a b.html;/home/u/c.txt;";
    return t;
}

SettingsTable parsed(const QString& text) {
    SettingsTable t = fresh();
    parseSettings(t, text);
    return t;
}

} // namespace

TEST(SettingsFile, LayoutIsHeaderKeysFooterAndStamp) {
    const QString text =
        settingsFileText(complete(), QDateTime(QDate(2007, 3, 1), QTime(17, 5, 9)));
    const QStringList lines = text.split("\r\n");
    // 2 header + one line per key + find_text's and replace_text's extra lines + 3 footer +
    // stamp.
    ASSERT_EQ(lines.size(), 2 + SettingCount + 2 + 4);
    EXPECT_EQ(lines[0], "Inkwright Settings");
    EXPECT_EQ(lines[1], "------------------");
    EXPECT_EQ(lines[2], "main_top=0");
    EXPECT_EQ(lines.last(), "2007-03-01T17:05:09");
    EXPECT_EQ(lines[lines.size() - 4], "------------------");
    EXPECT_FALSE(text.endsWith("\n"));
    // The view options come after the first 102 keys, then the typing aids and the page check.
    EXPECT_EQ(lines[2 + 2 + 101], "sidebar_mode=2");
    EXPECT_TRUE(lines[2 + 2 + 102].startsWith("syntax_colouring="));
    EXPECT_TRUE(lines[2 + 2 + 103].startsWith("line_numbers="));
    EXPECT_TRUE(lines[2 + 2 + 104].startsWith("tabbed_documents="));
    EXPECT_TRUE(lines[2 + 2 + 105].startsWith("close_tags="));
    EXPECT_TRUE(lines[2 + 2 + 106].startsWith("complete_while_typing="));
    // The page check's keys after them, then the last session's and the panel's, the last
    // before the footer.
    EXPECT_TRUE(lines[lines.size() - 9].startsWith("check_underlines="));
    EXPECT_TRUE(lines[lines.size() - 8].startsWith("check_root_folder="));
    EXPECT_TRUE(lines[lines.size() - 7].startsWith("reopen_session="));
    EXPECT_TRUE(lines[lines.size() - 6].startsWith("check_panel_visible="));
    EXPECT_TRUE(lines[lines.size() - 5].startsWith("check_panel_area="));
}

// A file written before the view options existed: every old key reads as before, the file
// counts as complete and the view options stay empty for their defaults.
TEST(SettingsFile, AFileWithoutTheViewOptionsReadsAsBefore) {
    const SettingsTable written = complete();
    QString text = settingsFileText(written, QDateTime::currentDateTime());
    for (const char* key :
         {"syntax_colouring=", "line_numbers=", "tabbed_documents=", "close_tags=",
          "complete_while_typing=", "check_underlines=", "check_root_folder=", "reopen_session=",
          "check_panel_visible=", "check_panel_area="}) {
        const qsizetype at = text.indexOf(QLatin1String(key));
        ASSERT_GE(at, 0) << key;
        text.remove(at, text.indexOf("\r\n", at) + 2 - at);
    }
    const SettingsTable read = parsed(text);
    for (int i = 0; i < kFirstSettingCount; ++i)
        EXPECT_EQ(read.entries[i].value, written.entries[i].value) << i;
    for (SettingKey k : {syntax_colouring, line_numbers, tabbed_documents, close_tags,
                         complete_while_typing, check_underlines, check_root_folder, reopen_session,
                         check_panel_visible, check_panel_area})
        EXPECT_EQ(read[k], "") << k;
    EXPECT_FALSE(read.incomplete);
    // An old key missing still makes the file incomplete.
    EXPECT_TRUE(parsed(QString(text).replace("sidebar_mode=", "sidebar_thing=")).incomplete);
}

TEST(SettingsFile, RoundTripKeepsEveryValue) {
    const SettingsTable written = complete();
    SettingsTable read = parsed(settingsFileText(written, QDateTime::currentDateTime()));
    for (int i = 0; i < SettingCount; ++i)
        EXPECT_EQ(read.entries[i].value, written.entries[i].value) << i;
    EXPECT_FALSE(read.incomplete);
}

TEST(SettingsFile, SearchRules) {
    QString text = settingsFileText(complete(), QDateTime::currentDateTime());

    // Keys in capitals are found.
    SettingsTable upper = parsed(QString(text).replace("main_top=", "MAIN_TOP="));
    EXPECT_EQ(upper[main_top], "0");

    // A stray line joins the value above it.
    SettingsTable stray = parsed(QString(text).replace("font_bold=", "a stray line\r\nfont_bold="));
    EXPECT_EQ(stray[main_customstring], "0\r\na stray line");

    // First occurrence wins: a find text holding a later key ends there.
    SettingsTable t = complete();
    t[find_text] = "look for replace_text=this";
    SettingsTable early = parsed(settingsFileText(t, QDateTime::currentDateTime()));
    EXPECT_EQ(early[find_text], "look for ");
    EXPECT_TRUE(early[replace_text].startsWith("this"));

    // A hand-edited file with LF line ends keeps whole values.
    SettingsTable lf = parsed(QString(text).replace("\r\n", "\n"));
    EXPECT_EQ(lf[font_name], "DejaVu Sans Mono");
    EXPECT_EQ(lf[sidebar_mode], "2");
}

TEST(SettingsFile, IncompleteWhenRequiredValuesAreMissing) {
    const QString text = settingsFileText(complete(), QDateTime::currentDateTime());
    struct Case {
        const char* name;
        QString from;
        QString to;
        bool incomplete;
    };
    const Case cases[] = {
        {"empty optional value", "main_customstring=0", "main_customstring=", false},
        {"empty required value", "main_dateformat=2", "main_dateformat=", true},
        {"missing key", "sort_items=", "sort_thing=", true},
        {"unreadable number", "main_top=0", "main_top=left", true},
        {"unreadable Boolean", "main_toolbar=True", "main_toolbar=perhaps", true},
        {"absurd number", "main_width=2", "main_width=1e300", true},
        {"stray line in a window state", "main_toolbar=", "stray\r\nmain_toolbar=", true},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(text.contains(c.from)) << c.name;
        const SettingsTable t = parsed(QString(text).replace(c.from, c.to));
        EXPECT_EQ(t.incomplete, c.incomplete) << c.name;
    }
    // An unreadable value reads as empty, so its owner takes the default.
    EXPECT_EQ(parsed(QString(text).replace("main_top=0", "main_top=left"))[main_top], "");
}

TEST(SettingsFile, HostileTextNeverCrashes) {
    const QString good = settingsFileText(complete(), QDateTime::currentDateTime());
    QRandomGenerator rng(42);
    for (int round = 0; round < 200; ++round) {
        QString text;
        switch (round % 4) {
        case 0: // random characters
            for (int i = rng.bounded(2000); i > 0; --i)
                text += QChar(rng.bounded(1, 0xD7FF));
            break;
        case 1: // truncated anywhere
            text = good.left(rng.bounded(good.size()));
            break;
        case 2: // keys without values, shuffled
            for (int i = 0; i < 300; ++i)
                text += fresh().entries[rng.bounded(SettingCount)].key;
            break;
        case 3: // the footer before the last key
            text = "------------------" + good;
            break;
        }
        SettingsTable t = parsed(text);
        for (const auto& e : t.entries)
            EXPECT_LE(e.value.size(), text.size());
    }
    // No key at all reads like a first run.
    EXPECT_TRUE(parsed("nothing of ours here").incomplete);
}
