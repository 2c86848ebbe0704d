// The editor font as the seven font settings hold it.
#include "app/EditorFontSettings.h"

#include <cmath>

// Converts between the settings' text and the font structure, checking each value on its own, so
// one bad entry costs only that entry its stored value.
EditorFont editorFontFromSettings(const SettingsTable& t) {
    const EditorFont d;
    EditorFont f;
    f.bold = SettingText::toBool(t[font_bold], d.bold);
    const double color = SettingText::toNumber(t[font_color], d.color);
    // The range is checked first because casting a double that does not fit in 32 bits is
    // undefined.
    f.color = color >= -2147483648.0 && color <= 2147483647.0 ? static_cast<std::int32_t>(color)
                                                              : d.color;
    f.name = t[font_name].trimmed().isEmpty() ? d.name : t[font_name];
    const double size = SettingText::toNumber(t[font_size], d.size);
    // Out-of-range sizes are not clamped: 2000 gives the design size, not 1638.
    f.size = size >= 1 && size <= 1638 ? size : d.size;
    f.italic = SettingText::toBool(t[font_italic], d.italic);
    f.strikethru = SettingText::toBool(t[font_strikethru], d.strikethru);
    f.underline = SettingText::toBool(t[font_underline], d.underline);
    return f;
}

void storeEditorFont(SettingsTable& t, const EditorFont& f) {
    t[font_bold] = SettingText::fromBool(f.bold);
    t[font_color] = QString::number(f.color);
    t[font_name] = f.name;
    t[font_size] = SettingText::fromNumber(f.size);
    t[font_italic] = SettingText::fromBool(f.italic);
    t[font_strikethru] = SettingText::fromBool(f.strikethru);
    t[font_underline] = SettingText::fromBool(f.underline);
}
