// The settings table's keys and value conversions.
#include "app/SettingsTable.h"

#include <gtest/gtest.h>

// Checks that the keys sit at their enum positions and can be told apart by a text search, then
// how setting texts turn into Booleans and numbers and back. The table starts with fillKeys, which
// supplies each key with its closing '=' and leaves the value empty. The conversions take a
// fallback and report through a flag whether the text could be read.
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
    // The loader finds a key by searching for its text: no key may hold another one.
    for (const auto& a : t.entries)
        for (const auto& b : t.entries)
            if (&a != &b) {
                // Case is ignored because the loader also finds keys in capitals. A key "top=",
                // for example, would be found inside "main_top=".
                EXPECT_FALSE(a.key.contains(b.key, Qt::CaseInsensitive))
                    << a.key.toStdString() << " holds " << b.key.toStdString();
            }
}

TEST(SettingText, Conversions) {
    struct Case {
        const char* text;
        bool ok;
        bool value;
    };
    const Case bools[] = {{"True", true, true}, {"FALSE", true, false}, {"true", true, true},
                          {"0", true, false},   {"-1", true, true},     {"1", true, true},
                          {"", false, false},   {"yes", false, false},  {"nan", false, false}};
    for (const auto& c : bools) {
        bool ok = false;
        const bool v = SettingText::toBool(QString::fromLatin1(c.text), false, &ok);
        EXPECT_EQ(ok, c.ok) << c.text;
        // The value is compared only after a successful read; for unreadable text the flag is what
        // counts.
        if (c.ok) {
            EXPECT_EQ(v, c.value) << c.text;
        }
    }
    EXPECT_EQ(SettingText::fromNumber(1200), "1200");
    EXPECT_EQ(SettingText::fromNumber(8.25), "8.25");
    EXPECT_EQ(SettingText::fromNumber(-2147483640.0), "-2147483640");
    // Starts as true, so the false below must come from the call. 1e400 is beyond the range of a
    // double, and the fallback 7 comes back.
    bool ok = true;
    EXPECT_EQ(SettingText::toNumber("1e400", 7, &ok), 7);
    EXPECT_FALSE(ok);
}
