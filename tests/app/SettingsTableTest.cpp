// The settings table's keys and value conversions.
#include "app/state/SettingsTable.h"

#include <gtest/gtest.h>

TEST(SettingsTable, KeysInTableOrder) {
    SettingsTable t;
    t.fillKeys();
    EXPECT_EQ(t.entries[main_top].key, "main_top=");
    EXPECT_EQ(t.entries[main_customstring].key, "main_customstring=");
    EXPECT_EQ(t.entries[find_height].key, "find_height=");
    EXPECT_EQ(t.entries[multiopen_sourcepath].key, "multiopen_sourcepath=");
    EXPECT_EQ(t.entries[sidebar_mode].key, "sidebar_mode=");
    for (const auto& e : t.entries) {
        EXPECT_TRUE(e.key.endsWith('=')) << e.key.toStdString();
        EXPECT_TRUE(e.value.isEmpty());
    }
}

TEST(SettingsTable, RequiredColumn) {
    const SettingKey required[] = {main_top, main_formatoption, font_bold, find_mode, date_state,
                                   find_height, multiopen_top, multisave_state, recent_top,
                                   recent_state, file_wordwrap, common_attributes, sidebar_mode};
    const SettingKey optional[] = {main_customstring, find_text, replace_text, paths_mode,
                                   filters_selected, applyto_top, convert_state, filters_top,
                                   find_state, goto_state, multiclose_top, replace_top,
                                   settings_top, window_state, multiopen_sourcepath,
                                   recent_filelist};
    for (auto k : required) EXPECT_TRUE(isRequiredSetting(k)) << k;
    for (auto k : optional) EXPECT_FALSE(isRequiredSetting(k)) << k;
}

TEST(SettingText, Conversions) {
    struct Case { const char* text; bool ok; bool value; };
    const Case bools[] = {{"True", true, true}, {"FALSE", true, false}, {"true", true, true},
                          {"0", true, false},   {"-1", true, true},     {"1", true, true},
                          {"", false, false},   {"yes", false, false},  {"nan", false, false}};
    for (const auto& c : bools) {
        bool ok = false;
        const bool v = SettingText::toBool(QString::fromLatin1(c.text), false, &ok);
        EXPECT_EQ(ok, c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(v, c.value) << c.text;
        }
    }
    EXPECT_EQ(SettingText::fromNumber(1200), "1200");
    EXPECT_EQ(SettingText::fromNumber(8.25), "8.25");
    EXPECT_EQ(SettingText::fromNumber(-2147483640.0), "-2147483640");
    bool ok = true;
    EXPECT_EQ(SettingText::toNumber("1e400", 7, &ok), 7);
    EXPECT_FALSE(ok);
}

// What the owners can read: numbers in the signed 32-bit range, whole integers, window states,
// Booleans; free text anything.
TEST(SettingsTable, ReadableValues) {
    struct Case { SettingKey key; const char* value; bool readable; };
    const Case cases[] = {
        {font_color, "-2147483648", true}, // 0x80000000: the first system colour
        {font_color, "-2147483640", true},
        {font_color, "2147483647", true},
        {font_color, "2147483648", false},
        {font_color, "-2147483649", false},
        {main_top, "1e300", false},
        {main_top, "-15", true},
        {main_dateformat, "3", true},
        {main_dateformat, "1.5", false},
        {main_state, "2", true},
        {main_state, "3", false},
        {main_toolbar, "tRUE", true},
        {main_toolbar, "perhaps", false},
        {font_name, "anything at all", true},
        {main_top, "", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(isReadableSetting(c.key, QString::fromLatin1(c.value)), c.readable)
            << c.key << " " << c.value;
}
