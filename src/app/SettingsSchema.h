// What each settings key holds, and the values a first run and an incomplete file get.
#pragma once

#include "app/SettingsTable.h"

struct EditorFont;

// What a key's owner can read. Numbers and integers lie in the signed 32-bit range.
enum class SettingKind {
    Text,        // anything
    Number,      // geometry in twips, sizes, colours
    Integer,     // a whole number: a choice among options
    WindowState, // "0" normal, "1" minimised, "2" maximised
    Boolean,     // "True"/"False" in any case, or a number
};

// "main_top=": the key as the file spells it, "=" included.
QString settingKeyText(SettingKey key);
SettingKind settingKind(SettingKey key);

// Whether an empty value of the entry makes the file count as incomplete.
bool isRequiredSetting(SettingKey key);

// Whether the entry's owner can read the value; an empty value always reads.
bool isReadableSetting(SettingKey key, const QString& value);

// The first-run values; with onlyEmpty, only where the table holds no value yet (a loaded file
// that lacks the key, held a value its owner could not read, or left a required one empty).
// An optional entry the file held empty stays empty.
void applyFirstRunValues(SettingsTable& table, bool onlyEmpty);

// On exit from an incomplete file: its empty entries get their fill values, so that the file
// written is complete. The font entries take the font dialog's font, "sidebar_visible" whether
// the sidebar shows. A complete table is left as it is.
void fillIncompleteSettings(SettingsTable& table, const EditorFont& dialogFont, bool sidebarShown);
