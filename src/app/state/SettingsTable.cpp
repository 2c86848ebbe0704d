// Keys of the settings table, which of them must not be empty, and the value conversions.
#include "app/state/SettingsTable.h"

#include <cmath>

namespace {

// Gives each entry of the settings table its text key and judges stored values. fillKeys pairs
// entry i with string i, so the strings must stand in the order of SettingKey; the range tests in
// isRequiredSetting lean on that enum order too. isReadableSetting asks FormOf what a value should
// look like and lets the SettingText conversions parse it. Emptiness and form are separate
// questions: an empty value is readable, and isRequiredSetting says whether it may stay empty.
constexpr const char* kKeys[SettingCount] = {
    "main_top=", "main_left=", "main_width=", "main_height=", "main_state=", "main_toolbar=",
    "main_findreplace=", "main_statusbar=", "main_dateformat=", "main_timeformat=",
    "main_bothformat=", "main_formatoption=", "main_customstring=", "font_bold=", "font_color=",
    "font_name=", "font_size=", "font_italic=", "font_strikethru=", "font_underline=",
    "find_mode=", "find_text=", "replace_text=", "paths_mode=", "filters_preset=",
    "filters_selected=", "applyto_top=", "applyto_left=", "applyto_width=", "applyto_height=",
    "applyto_state=", "convert_top=", "convert_left=", "convert_width=", "convert_height=",
    "convert_state=", "date_top=", "date_left=", "date_width=", "date_height=", "date_state=",
    "filters_top=", "filters_left=", "filters_width=", "filters_height=", "filters_state=",
    "find_top=", "find_left=", "find_width=", "find_height=", "find_state=", "goto_top=",
    "goto_left=", "goto_width=", "goto_height=", "goto_state=", "multiclose_top=",
    "multiclose_left=", "multiclose_width=", "multiclose_height=", "multiclose_state=",
    "multiopen_top=", "multiopen_left=", "multiopen_width=", "multiopen_height=",
    "multiopen_state=", "multisave_top=", "multisave_left=", "multisave_width=",
    "multisave_height=", "multisave_state=", "replace_top=", "replace_left=", "replace_width=",
    "replace_height=", "replace_state=", "settings_top=", "settings_left=", "settings_width=",
    "settings_height=", "settings_state=", "window_top=", "window_left=", "window_width=",
    "window_height=", "window_state=", "recent_top=", "recent_left=", "recent_width=",
    "recent_height=", "recent_state=", "multiopen_sourcepath=", "recent_filelist=",
    "file_wordwrap=", "multiopen_subfolders=", "sort_items=", "end_tags=", "attribute_marks=",
    "common_attributes=", "sidebar_width=", "sidebar_visible=", "sidebar_mode=",
};

} // namespace

// Also clears the values, so it has to run before settings are loaded, not after. Too few strings
// in kKeys would still compile and leave null pointers at the end.
void SettingsTable::fillKeys() {
    for (int i = 0; i < SettingCount; ++i) {
        entries[i].key = QString::fromLatin1(kKeys[i]);
        entries[i].value.clear();
    }
}

// Goes by ranges of the enum, so a key inserted between two bounds becomes required without an
// edit here. The keys not matched, such as find_text or main_customstring, may be empty.
bool isRequiredSetting(SettingKey key) {
    if (key <= main_formatoption) return true;
    if (key >= font_bold && key <= find_mode) return true;
    if (key >= date_top && key <= date_state) return true;
    if (key == find_height) return true;
    if (key >= multiopen_top && key <= multisave_state) return true;
    if (key >= recent_top && key <= recent_state) return true;
    // Open-ended: a key added at the end of the enum is required from the start.
    if (key >= file_wordwrap) return true;
    return false;
}

namespace {

enum class Form { Text, Number, Integer, WindowState, Boolean };

// Whatever is not listed counts as Text and passes with any content, for example font_name or
// filters_top. A new numeric or boolean key needs a case here before its value is checked.
Form FormOf(SettingKey key) {
    switch (key) {
    case main_top: case main_left: case main_width: case main_height:
    case date_top: case date_left: case date_width: case date_height:
    case multiopen_top: case multiopen_left: case multiopen_width: case multiopen_height:
    case multisave_top: case multisave_left: case multisave_width: case multisave_height:
    case recent_top: case recent_left: case recent_width: case recent_height:
    case find_height: case sidebar_width: case font_size: case font_color:
        return Form::Number;
    case main_state: case date_state: case multiopen_state: case multisave_state:
    case recent_state:
        return Form::WindowState;
    case main_dateformat: case main_timeformat: case main_bothformat: case main_formatoption:
    case find_mode: case file_wordwrap: case multiopen_subfolders: case sort_items:
    case end_tags:
        return Form::Integer;
    case main_toolbar: case main_findreplace: case main_statusbar: case font_bold:
    case font_italic: case font_strikethru: case font_underline: case goto_state:
    case common_attributes: case sidebar_visible: case sidebar_mode:
        return Form::Boolean;
    default:
        return Form::Text;
    }
}

// Geometry, counts and colours outside the signed 32-bit range are not something this program
// wrote.
constexpr double kLargestNumber = 2147483647.0;
constexpr double kSmallestNumber = -2147483648.0;

} // namespace

bool isReadableSetting(SettingKey key, const QString& value) {
    if (value.isEmpty()) return true;
    bool ok = false;
    switch (FormOf(key)) {
    case Form::Text:
        return true;
    case Form::Boolean:
        SettingText::toBool(value, false, &ok);
        return ok;
    case Form::Number: {
        // Fractions are allowed, so "8.25" passes; "3e9" parses but lies above the largest number
        // and fails.
        const double n = SettingText::toNumber(value, 0, &ok);
        return ok && n >= kSmallestNumber && n <= kLargestNumber;
    }
    // "3.0" equals its truncated value and passes; "2.5" becomes 2 and fails.
    case Form::Integer: {
        const double n = SettingText::toNumber(value, 0, &ok);
        return ok && n == static_cast<double>(static_cast<long long>(n)) && n >= kSmallestNumber &&
               n <= kLargestNumber;
    }
    case Form::WindowState:
        // Compared as exact text: " 1" and "1.0" fail, though the number forms would accept both.
        return value == QLatin1String("0") || value == QLatin1String("1") ||
               value == QLatin1String("2");
    }
    return true;
}

namespace SettingText {

// Besides the two words in any case, a finite number counts as true unless it is zero: "-1" gives
// true, "0" false. Other text, such as "yes" or an empty string, gives the fallback and sets ok to
// false; ok may be null.
bool toBool(const QString& text, bool fallback, bool* ok) {
    const QString t = text.trimmed();
    bool valid = true;
    bool result = fallback;
    if (t.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0) {
        result = true;
    } else if (t.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0) {
        result = false;
    } else {
        const double n = t.toDouble(&valid);
        if (valid && std::isfinite(n)) result = n != 0;
        else valid = false;
    }
    if (ok) *ok = valid;
    return valid ? result : fallback;
}

QString fromBool(bool value) { return value ? QStringLiteral("True") : QStringLiteral("False"); }

double toNumber(const QString& text, double fallback, bool* ok) {
    bool valid = false;
    // Reads the C locale's form whatever the system uses, so "1.5" works everywhere and "1,5"
    // gives the fallback.
    const double n = text.trimmed().toDouble(&valid);
    valid = valid && std::isfinite(n);
    if (ok) *ok = valid;
    return valid ? n : fallback;
}

// Fifteen significant digits hide binary rounding: 0.1 + 0.2 is written as 0.3.
QString fromNumber(double value) { return QString::number(value, 'g', 15); }

} // namespace SettingText
