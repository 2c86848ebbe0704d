// Settings that announce their changes.
#include "app/Settings.h"

// Passes setAll's values through set one by one, so directly connected slots run while later keys
// still hold old values.
void Settings::set(SettingKey key, const QString& value) {
    if (m_table[key] == value) return;
    m_table[key] = value;
    Q_EMIT changed(key);
}

void Settings::setAll(const SettingsTable& table) {
    for (int k = 0; k < SettingCount; ++k)
        set(SettingKey(k), table[SettingKey(k)]);
}
