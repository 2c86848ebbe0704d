// The authoring options as read from stored settings values, odd ones included.
#include "html/FormatOptions.h"
#include "app/SettingsTable.h"

#include <gtest/gtest.h>

namespace {

TEST(FormatOptions, MarksChoiceFromStoredText) {
    const struct {
        const char* stored;
        int choice;
    } cases[] = {
        {"0", 0},
        {"1", 1},
        {"2", 2},
        {"7", 1},
        {"", 1},
        {"-1", 1},
        {"3", 1},
        // Inside "0".."2" by text comparison, yet no item.
        {"10", 1},
        {"1x", 1},
        {"0.5", 1},
        {"True", 1},
        {" 0", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        EXPECT_EQ(FormatOptions::marksChoice(c.stored), c.choice);
    }
}

TEST(FormatOptions, EndTagsAndCommonAttributesFromSettings) {
    const struct {
        const char* endTags;
        const char* commonAttributes;
        bool endTagsOn;
        bool commonOn;
    } cases[] = {
        {"", "", true, true}, // first run: empty counts as the defaults
        {"1", "True", true, true},    {"-1", "False", true, false}, // what the menu toggles write
        {"0", "false", false, false}, {"5", "0", true, false},
        {"junk", "junk", true, true}, // unreadable: the defaults
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.endTags) + "/" + c.commonAttributes);
        SettingsTable settings;
        settings.fillKeys();
        settings[end_tags] = c.endTags;
        settings[common_attributes] = c.commonAttributes;
        settings[attribute_marks] = "0";
        const FormatOptions options = FormatOptions::fromSettings(settings);
        EXPECT_EQ(options.endTags, c.endTagsOn);
        EXPECT_EQ(options.commonAttributes, c.commonOn);
        EXPECT_EQ(options.marks, FormatOptions::None);
    }
}

} // namespace
