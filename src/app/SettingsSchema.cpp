// The settings keys' table: per key its text, kind, required flag, first-run and fill values.
#include "app/SettingsSchema.h"

#include "app/DialogDesigns.h"
#include "app/EditorFontSettings.h"
#include "platform/EditorFont.h"

namespace {

// Holds one row per settings key and answers from it how a key is spelled, whether a value reads
// and which default it gets. The enum names where a default comes from, because a font, a dialog's
// placement or the sidebar's state cannot be written as a fixed text; valueOf turns the source
// into a string. parseSettings asks isReadableSetting and isRequiredSetting, and the flags it
// leaves in the table steer applyFirstRunValues and fillIncompleteSettings. Rows are reached by
// key index, so kRows must keep the order of SettingKey.
enum class Source { None, Text, Font, SidebarShown, Design };

struct DefaultValue {
    Source source = Source::None;
    const char* text = nullptr;
};

// A key's whole definition. The two defaults stand apart because they can differ: main_dateformat
// starts as 1 on a first run, but an empty entry is filled with 0 on exit from an incomplete file.
struct Row {
    SettingKey id;
    // Includes the equals sign, since parseSettings takes the value from right after this text and
    // settingsFileText joins key and value with nothing between.
    const char* key;
    SettingKind kind;
    bool required;
    DefaultValue firstRun;
    DefaultValue fill;
};

constexpr DefaultValue none{};
// Keeps the pointer without copying the characters, so the argument must outlive the table; the
// rows pass string literals.
constexpr DefaultValue text(const char* value) {
    return {Source::Text, value};
}
// The entry's part of the font: the design font at a first run, the font dialog's on exit.
constexpr DefaultValue font{Source::Font};
// For the fill column alone. valueOf and fillIncompleteSettings have a parameter of the same name,
// which hides this constant inside them.
constexpr DefaultValue sidebarShown{Source::SidebarShown};
// The dialog's designed placement (DialogDesigns.h), state normal.
constexpr DefaultValue design{Source::Design};
constexpr bool required = true;
constexpr bool optional = false;
using enum SettingKind;

// Key, its text in the file, kind, required, first-run value, fill value.
constexpr Row kRows[SettingCount] = {
    {main_top, "main_top=", Number, required, none, none},
    {main_left, "main_left=", Number, required, none, none},
    {main_width, "main_width=", Number, required, none, none},
    {main_height, "main_height=", Number, required, none, none},
    {main_state, "main_state=", WindowState, required, none, none},
    {main_toolbar, "main_toolbar=", Boolean, required, none, none},
    {main_findreplace, "main_findreplace=", Boolean, required, none, none},
    {main_statusbar, "main_statusbar=", Boolean, required, none, none},
    {main_dateformat, "main_dateformat=", Integer, required, text("1"), text("0")},
    {main_timeformat, "main_timeformat=", Integer, required, text("1"), text("0")},
    {main_bothformat, "main_bothformat=", Integer, required, text("0"), text("0")},
    {main_formatoption, "main_formatoption=", Integer, required, text("0"), text("0")},
    {main_customstring, "main_customstring=", Text, optional, text("YYYY-MM-DD"), none},
    {font_bold, "font_bold=", Boolean, required, font, font},
    {font_color, "font_color=", Number, required, font, font},
    {font_name, "font_name=", Text, required, font, font},
    {font_size, "font_size=", Number, required, font, font},
    {font_italic, "font_italic=", Boolean, required, font, font},
    {font_strikethru, "font_strikethru=", Boolean, required, font, font},
    {font_underline, "font_underline=", Boolean, required, font, font},
    {find_mode, "find_mode=", Integer, required, none, text("0")},
    {find_text, "find_text=", Text, optional, none, none},
    {replace_text, "replace_text=", Text, optional, none, none},
    {paths_mode, "paths_mode=", Text, optional, none, none},
    {filters_preset, "filters_preset=", Text, optional, none, none},
    {filters_selected, "filters_selected=", Text, optional, none, none},
    {applyto_top, "applyto_top=", Text, optional, none, none},
    {applyto_left, "applyto_left=", Text, optional, none, none},
    {applyto_width, "applyto_width=", Text, optional, none, none},
    {applyto_height, "applyto_height=", Text, optional, none, none},
    {applyto_state, "applyto_state=", Text, optional, none, none},
    {convert_top, "convert_top=", Text, optional, none, none},
    {convert_left, "convert_left=", Text, optional, none, none},
    {convert_width, "convert_width=", Text, optional, none, none},
    {convert_height, "convert_height=", Text, optional, none, none},
    {convert_state, "convert_state=", Text, optional, none, none},
    {date_top, "date_top=", Number, required, none, design},
    {date_left, "date_left=", Number, required, none, design},
    {date_width, "date_width=", Number, required, none, design},
    {date_height, "date_height=", Number, required, none, design},
    {date_state, "date_state=", WindowState, required, none, design},
    {filters_top, "filters_top=", Text, optional, none, text("0")},
    {filters_left, "filters_left=", Text, optional, none, text("0")},
    {filters_width, "filters_width=", Text, optional, none, text("0")},
    {filters_height, "filters_height=", Text, optional, none, text("0")},
    {filters_state, "filters_state=", Text, optional, none, text("0")},
    {find_top, "find_top=", Text, optional, none, text("0")},
    {find_left, "find_left=", Text, optional, none, text("0")},
    {find_width, "find_width=", Text, optional, none, text("0")},
    {find_height, "find_height=", Number, required, text("1200"), none},
    {find_state, "find_state=", Text, optional, none, none},
    {goto_top, "goto_top=", Text, optional, none, none},
    {goto_left, "goto_left=", Text, optional, none, none},
    {goto_width, "goto_width=", Text, optional, none, none},
    {goto_height, "goto_height=", Text, optional, none, none},
    {goto_state, "goto_state=", Boolean, optional, none, none},
    {multiclose_top, "multiclose_top=", Text, optional, none, none},
    {multiclose_left, "multiclose_left=", Text, optional, none, none},
    {multiclose_width, "multiclose_width=", Text, optional, none, none},
    {multiclose_height, "multiclose_height=", Text, optional, none, none},
    {multiclose_state, "multiclose_state=", Text, optional, none, none},
    {multiopen_top, "multiopen_top=", Number, required, none, design},
    {multiopen_left, "multiopen_left=", Number, required, none, design},
    {multiopen_width, "multiopen_width=", Number, required, none, design},
    {multiopen_height, "multiopen_height=", Number, required, none, design},
    {multiopen_state, "multiopen_state=", WindowState, required, none, design},
    {multisave_top, "multisave_top=", Number, required, none, design},
    {multisave_left, "multisave_left=", Number, required, none, design},
    {multisave_width, "multisave_width=", Number, required, none, design},
    {multisave_height, "multisave_height=", Number, required, none, design},
    {multisave_state, "multisave_state=", WindowState, required, none, design},
    {replace_top, "replace_top=", Text, optional, none, none},
    {replace_left, "replace_left=", Text, optional, none, none},
    {replace_width, "replace_width=", Text, optional, none, none},
    {replace_height, "replace_height=", Text, optional, none, none},
    {replace_state, "replace_state=", Text, optional, none, none},
    {settings_top, "settings_top=", Text, optional, none, none},
    {settings_left, "settings_left=", Text, optional, none, none},
    {settings_width, "settings_width=", Text, optional, none, none},
    {settings_height, "settings_height=", Text, optional, none, none},
    {settings_state, "settings_state=", Text, optional, none, none},
    {window_top, "window_top=", Text, optional, none, none},
    {window_left, "window_left=", Text, optional, none, none},
    {window_width, "window_width=", Text, optional, none, none},
    {window_height, "window_height=", Text, optional, none, none},
    {window_state, "window_state=", Text, optional, none, none},
    {recent_top, "recent_top=", Number, required, none, design},
    {recent_left, "recent_left=", Number, required, none, design},
    {recent_width, "recent_width=", Number, required, none, design},
    {recent_height, "recent_height=", Number, required, none, design},
    {recent_state, "recent_state=", WindowState, required, none, design},
    {multiopen_sourcepath, "multiopen_sourcepath=", Text, optional, none, none},
    {recent_filelist, "recent_filelist=", Text, optional, none, none},
    {file_wordwrap, "file_wordwrap=", Integer, required, none, text("0")},
    {multiopen_subfolders, "multiopen_subfolders=", Integer, required, none, text("0")},
    {sort_items, "sort_items=", Integer, required, none, text("0")},
    {end_tags, "end_tags=", Integer, required, text("1"), text("1")},
    {attribute_marks, "attribute_marks=", Text, required, text("1"), text("1")},
    {common_attributes, "common_attributes=", Boolean, required, none, text("True")},
    {sidebar_width, "sidebar_width=", Number, required, text("3000"), text("3000")},
    {sidebar_visible, "sidebar_visible=", Boolean, required, text("0"), sidebarShown},
    {sidebar_mode, "sidebar_mode=", Boolean, required, text("False"), text("0")},
    {syntax_colouring, "syntax_colouring=", Boolean, optional, text("True"), text("True")},
    {line_numbers, "line_numbers=", Boolean, optional, text("True"), text("True")},
    {tabbed_documents, "tabbed_documents=", Boolean, optional, text("False"), text("False")},
    {close_tags, "close_tags=", Boolean, optional, text("False"), text("False")},
    {complete_while_typing, "complete_while_typing=", Boolean, optional, text("False"),
     text("False")},
    {check_underlines, "check_underlines=", Boolean, optional, text("False"), text("False")},
    {check_root_folder, "check_root_folder=", Text, optional, none, none},
    {reopen_session, "reopen_session=", Boolean, optional, text("False"), text("False")},
    {check_panel_visible, "check_panel_visible=", Boolean, optional, text("False"), text("False")},
    {check_panel_area, "check_panel_area=", Text, optional, text("Bottom"), text("Bottom")},
};

constexpr bool wellFormed() {
    for (int i = 0; i < SettingCount; ++i) {
        // This also catches a missing row: the array's size is fixed, so one row too few leaves
        // the last one zeroed, with id main_top (0) at index SettingCount - 1.
        if (kRows[i].id != i) return false;
        // Nothing tells a first run whether a sidebar shows.
        if (kRows[i].firstRun.source == Source::SidebarShown) return false;
    }
    return true;
}
static_assert(wellFormed(), "one row per key, in key order");

// Geometry, counts and colours outside the signed 32-bit range are not something this program
// wrote.
constexpr double kLargestNumber = 2147483647.0;
// Both bounds are themselves accepted, and a double holds them exactly, so 2147483647 passes and
// 2147483648 does not.
constexpr double kSmallestNumber = -2147483648.0;

// The seven font entries as the editor's font settings store them.
QString fontValue(SettingKey key, const EditorFont& f) {
    SettingsTable values;
    storeEditorFont(values, f);
    return values[key];
}

// Finds the dialog whose block of five keys contains this one. It relies on SettingKey listing a
// dialog's top, left, width, height and state in a row, the order of the values array.
QString designValue(SettingKey key) {
    for (const DialogDesign& d : kDialogDesigns) {
        // The key's offset in the dialog's block: with firstKey at date_top, date_width gives 2
        // and picks d.width. A key outside the block gives a negative offset or one above 4.
        const int part = key - d.firstKey;
        if (part < 0 || part > 4) continue;
        const int values[] = {d.top, d.left, d.width, d.height, 0};
        return QString::number(values[part]);
    }
    return {};
}

// The font and the sidebar flag matter just for their own sources, so a caller may pass a
// placeholder where a column cannot hold that source.
QString valueOf(const DefaultValue& v, SettingKey key, const EditorFont& f, bool sidebarShown) {
    switch (v.source) {
    case Source::None:
        return {};
    case Source::Text:
        return QString::fromLatin1(v.text);
    case Source::Font:
        return fontValue(key, f);
    case Source::SidebarShown:
        return SettingText::fromBool(sidebarShown);
    case Source::Design:
        return designValue(key);
    }
    return {};
}

} // namespace

// Indexing works because wellFormed ties row order to key order. The key must be below
// SettingCount, which has no row of its own.
QString settingKeyText(SettingKey key) {
    return QString::fromLatin1(kRows[key].key);
}

SettingKind settingKind(SettingKey key) {
    return kRows[key].kind;
}

// parseSettings asks this after it has cleared an unreadable value, so a required key with such a
// value also marks the table incomplete.
bool isRequiredSetting(SettingKey key) {
    return kRows[key].required;
}

// Converts the text and keeps just the success flag. parseSettings clears a value that fails, so a
// stricter rule here makes existing files lose such values on load.
bool isReadableSetting(SettingKey key, const QString& value) {
    // Must come before the switch: an empty string does not convert to a number, so an empty
    // Number entry would otherwise lose its found flag.
    if (value.isEmpty()) return true;
    bool ok = false;
    switch (kRows[key].kind) {
    case SettingKind::Text:
        return true;
    case SettingKind::Boolean:
        SettingText::toBool(value, false, &ok);
        return ok;
    case SettingKind::Number: {
        // Fractions are allowed here: 8.25 passes, while 3000000000 converts but fails the range
        // test.
        const double n = SettingText::toNumber(value, 0, &ok);
        return ok && n >= kSmallestNumber && n <= kLargestNumber;
    }
    case SettingKind::Integer: {
        const double n = SettingText::toNumber(value, 0, &ok);
        return ok && n == static_cast<double>(static_cast<long long>(n)) && n >= kSmallestNumber &&
               n <= kLargestNumber;
    }
    case SettingKind::WindowState:
        // An exact comparison without trimming or conversion, so "1.0" and " 1" fail here although
        // they would pass as a Number.
        return value == QLatin1String("0") || value == QLatin1String("1") ||
               value == QLatin1String("2");
    }
    return true;
}

// With onlyEmpty this reads the found flags, so the file must have been parsed before. The
// incomplete flag is left as it was.
void applyFirstRunValues(SettingsTable& table, bool onlyEmpty) {
    const EditorFont designFont;
    for (int i = 0; i < SettingCount; ++i) {
        const auto key = static_cast<SettingKey>(i);
        // The false has no effect: wellFormed bars the sidebar source from this column.
        const QString value = valueOf(kRows[i].firstRun, key, designFont, false);
        // A row without a first-run value is skipped, so even with onlyEmpty false an entry such
        // as main_top keeps what it holds.
        if (value.isEmpty()) continue;
        // An empty optional entry is a value of its own (an empty custom date pattern).
        const bool heldEmpty = table.entries[i].found && !kRows[i].required;
        // Say onlyEmpty is set and the file held both entries empty: main_customstring is optional
        // and found, so it stays empty, while find_height is required and becomes 1200. Had
        // main_customstring been missing, found would be false and it would get YYYY-MM-DD.
        if (!onlyEmpty || (table[key].isEmpty() && !heldEmpty)) table[key] = value;
    }
}

// The fill column can differ from the first-run one in form as well as value: sidebar_mode gets
// "0" here and "False" there, and toBool reads both as false. The incomplete flag stays set
// afterwards.
void fillIncompleteSettings(SettingsTable& table, const EditorFont& dialogFont, bool sidebarShown) {
    if (!table.incomplete) return;
    for (int i = 0; i < SettingCount; ++i) {
        const auto key = static_cast<SettingKey>(i);
        // The found flag plays no part here, so an optional entry that the file held empty is
        // filled too: an empty filters_top becomes 0. An entry whose fill is none stays empty.
        if (table[key].isEmpty())
            table[key] = valueOf(kRows[i].fill, key, dialogFont, sidebarShown);
    }
}
