// The settings entries in their fixed order, and the text conversions of their values.
// SettingsSchema.h says what each key holds.
#pragma once

#include <QString>
#include <array>

// Entry indexes; the names are the keys without their "=".
enum SettingKey : int {
    main_top,
    main_left,
    main_width,
    main_height,
    main_state,
    main_toolbar,
    main_findreplace,
    main_statusbar,
    main_dateformat,
    main_timeformat,
    main_bothformat,
    main_formatoption,
    main_customstring,
    font_bold,
    font_color,
    font_name,
    font_size,
    font_italic,
    font_strikethru,
    font_underline,
    find_mode,
    find_text,
    replace_text,
    paths_mode,
    filters_preset,
    filters_selected,
    applyto_top,
    applyto_left,
    applyto_width,
    applyto_height,
    applyto_state,
    convert_top,
    convert_left,
    convert_width,
    convert_height,
    convert_state,
    date_top,
    date_left,
    date_width,
    date_height,
    date_state,
    filters_top,
    filters_left,
    filters_width,
    filters_height,
    filters_state,
    find_top,
    find_left,
    find_width,
    find_height,
    find_state,
    goto_top,
    goto_left,
    goto_width,
    goto_height,
    goto_state,
    multiclose_top,
    multiclose_left,
    multiclose_width,
    multiclose_height,
    multiclose_state,
    multiopen_top,
    multiopen_left,
    multiopen_width,
    multiopen_height,
    multiopen_state,
    multisave_top,
    multisave_left,
    multisave_width,
    multisave_height,
    multisave_state,
    replace_top,
    replace_left,
    replace_width,
    replace_height,
    replace_state,
    settings_top,
    settings_left,
    settings_width,
    settings_height,
    settings_state,
    window_top,
    window_left,
    window_width,
    window_height,
    window_state,
    recent_top,
    recent_left,
    recent_width,
    recent_height,
    recent_state,
    multiopen_sourcepath,
    recent_filelist,
    file_wordwrap,
    multiopen_subfolders,
    sort_items,
    end_tags,
    attribute_marks,
    common_attributes,
    sidebar_width,
    sidebar_visible,
    sidebar_mode,
    // View options added after the first 102 keys; a file written before them lacks them.
    syntax_colouring,
    line_numbers,
    tabbed_documents,
    // The typing aids of the View menu.
    close_tags,
    complete_while_typing,
    // The page check's: underlines in the text, the site's root folder for links from "/".
    check_underlines,
    check_root_folder,
    // File > Recent Files: the last session reopens at every start without files.
    reopen_session,
    // Whether the Check Results panel shows, and the edge it is docked at ("Bottom", "Top").
    check_panel_visible,
    check_panel_area,
    SettingCount
};
// The keys every settings file has held from the start; the later ones may be missing.
constexpr int kFirstSettingCount = 102;
static_assert(sidebar_mode == kFirstSettingCount - 1);

struct SettingsEntry {
    QString key; // "main_top="
    QString value;
    // The loaded file held the key with a value its owner can read, an empty one included.
    bool found = false;
};

struct SettingsTable {
    std::array<SettingsEntry, SettingCount> entries;
    bool incomplete = false;

    // Start-up step: the keys in table order, values empty.
    void fillKeys();

    QString& operator[](SettingKey k) { return entries[k].value; }
    const QString& operator[](SettingKey k) const { return entries[k].value; }
};

// Value conversions shared by every owner of an entry.
namespace SettingText {
// "True"/"False" in any case, or a number (0 false); ok=false when unreadable.
bool toBool(const QString& text, bool fallback, bool* ok = nullptr);
QString fromBool(bool value); // "True" / "False"
double toNumber(const QString& text, double fallback, bool* ok = nullptr);
QString fromNumber(double value); // shortest decimal form: 1200, 8.25
} // namespace SettingText
