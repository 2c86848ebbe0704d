// Fuzzes the settings reader: no crash, and the file written from the result reads back.
// The same values come back unless a value holds a key's text, which the search-by-key
// format cannot keep apart.
#include "app/SettingsFile.h"

#include <QDateTime>
#include <cstdlib>

namespace {

bool anyValueHoldsAKey(const SettingsTable& t) {
    for (const auto& e : t.entries) {
        if (e.value.contains(QStringLiteral("------------------"))) return true;
        for (const auto& k : t.entries)
            if (e.value.contains(k.key, Qt::CaseInsensitive)) return true;
    }
    return false;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), int(size));
    SettingsTable table;
    table.fillKeys();
    parseSettings(table, text);
    if (anyValueHoldsAKey(table)) return 0;

    SettingsTable again;
    again.fillKeys();
    parseSettings(again, settingsFileText(table, QDateTime(QDate(2000, 1, 1), QTime(0, 0))));
    for (int i = 0; i < SettingCount; ++i)
        if (again.entries[i].value != table.entries[i].value) std::abort();
    return 0;
}
