// What each settings key holds: readable values, first-run values, an incomplete file's fill.
#include "app/SettingsSchema.h"

#include "app/EditorFontSettings.h"
#include "platform/EditorFont.h"

#include <gtest/gtest.h>

namespace {

// The values are empty and the incomplete flag is not set, so a test that wants the table filled
// has to set the flag itself.
SettingsTable fresh() {
    SettingsTable t;
    t.fillKeys();
    return t;
}

// Name and size differ from the first-run font, Microsoft Sans Serif at 8.25, so a fill that took
// the wrong font shows up in the comparison.
EditorFont chosenFont() {
    EditorFont f;
    f.bold = true;
    f.color = 255;
    f.name = QStringLiteral("DejaVu Sans Mono");
    f.size = 10.5;
    f.underline = true;
    return f;
}

constexpr SettingKey kFontKeys[] = {font_bold,   font_color,      font_name,     font_size,
                                    font_italic, font_strikethru, font_underline};

} // namespace

// What the owners can read: numbers in the signed 32-bit range, whole integers, window states,
// Booleans; free text anything.
TEST(SettingsSchema, ReadableValues) {
    struct Case {
        SettingKey key;
        const char* value;
        bool readable;
    };
    // The limits are tested on both sides: 2147483647 is the largest signed 32-bit value and
    // passes, one more fails. An empty value counts as readable, which lets keys without a default
    // pass the test below.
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

// A default its own key cannot read would be thrown away by the next start.
TEST(SettingsSchema, EveryDefaultIsReadableByItsOwner) {
    // The sidebar's state is an argument of the fill and ends up in sidebar_visible, so both
    // values are tried.
    for (const bool sidebarShown : {false, true}) {
        SettingsTable t = fresh();
        applyFirstRunValues(t, false);
        for (int i = 0; i < SettingCount; ++i) {
            const auto k = static_cast<SettingKey>(i);
            EXPECT_TRUE(isReadableSetting(k, t[k]))
                << "first run " << t.entries[k].key.toStdString();
        }
        // The table must be fresh again: the fill writes only into empty values, so the first-run
        // values would stay and the fill's own would go unchecked.
        t = fresh();
        t.incomplete = true;
        fillIncompleteSettings(t, chosenFont(), sidebarShown);
        for (int i = 0; i < SettingCount; ++i) {
            const auto k = static_cast<SettingKey>(i);
            EXPECT_TRUE(isReadableSetting(k, t[k])) << "fill " << t.entries[k].key.toStdString();
        }
        EXPECT_EQ(t[sidebar_visible], sidebarShown ? "True" : "False");
    }
}

TEST(SettingsSchema, FirstRunValuesOverwriteOnlyWhenAsked) {
    SettingsTable loaded = fresh();
    loaded[main_dateformat] = "3";
    loaded[font_name] = "Courier";
    // With true, values already present win and only the empty ones are filled.
    applyFirstRunValues(loaded, true);
    EXPECT_EQ(loaded[main_dateformat], "3") << "a loaded value stays";
    EXPECT_EQ(loaded[font_name], "Courier");
    EXPECT_EQ(loaded[main_timeformat], "1") << "an empty one takes the first-run value";
    EXPECT_EQ(loaded[font_size], "8.25");
    EXPECT_EQ(loaded[main_top], "") << "no first-run value: left empty";

    // With false, the same table loses its loaded values: "3" becomes "1" and Courier gives way to
    // the first-run font.
    applyFirstRunValues(loaded, false);
    EXPECT_EQ(loaded[main_dateformat], "1");
    EXPECT_EQ(loaded[font_name], "Microsoft Sans Serif");
}

TEST(SettingsSchema, AnIncompleteTableIsFilledOnlyWhereEmpty) {
    SettingsTable t = fresh();
    t[date_top] = "15";
    t[sort_items] = "2";
    // The flag is still unset in this copy, so the fill must change nothing, although nearly all
    // values are empty.
    SettingsTable complete = t;
    fillIncompleteSettings(complete, chosenFont(), true);
    for (int i = 0; i < SettingCount; ++i)
        EXPECT_EQ(complete.entries[i].value, t.entries[i].value) << "a complete table is kept";

    // Same values as before, now with the flag set: the flag alone decides whether the fill runs.
    t.incomplete = true;
    fillIncompleteSettings(t, chosenFont(), true);
    EXPECT_EQ(t[date_top], "15");
    EXPECT_EQ(t[sort_items], "2");
    EXPECT_EQ(t[date_left], "1200") << "the dialog's designed placement";
    EXPECT_EQ(t[recent_height], "5655");
    EXPECT_EQ(t[recent_state], "0");
    EXPECT_EQ(t[find_text], "") << "free text has no fill";
    // The font entries read back as the font dialog's font, exactly as the font settings store it.
    SettingsTable stored = fresh();
    // The expected texts come from the font settings' own writer, so the test does not repeat how
    // a colour or a size is spelled.
    storeEditorFont(stored, chosenFont());
    for (SettingKey k : kFontKeys)
        EXPECT_EQ(t[k], stored[k]) << t.entries[k].key.toStdString();
    // The reverse direction: the size 10.5 and the colour 255 must survive being turned into text
    // and back.
    EXPECT_EQ(editorFontFromSettings(t), chosenFont());
}
