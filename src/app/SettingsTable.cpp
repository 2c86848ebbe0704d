// The settings table filled with its keys, and the value conversions.
#include "app/SettingsTable.h"

#include "app/SettingsSchema.h"

#include <cmath>

// Prepares the table's entries and converts their values between text and bool or number. fillKeys
// must run before parseSettings, which searches the file for the key texts set here. The parsers
// trim their input and return the fallback when it does not read.
void SettingsTable::fillKeys() {
    for (int i = 0; i < SettingCount; ++i) {
        entries[i].key = settingKeyText(static_cast<SettingKey>(i));
        entries[i].value.clear();
        entries[i].found = false;
    }
}

namespace SettingText {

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
        if (valid && std::isfinite(n))
            result = n != 0;
        else
            valid = false;
    }
    if (ok) *ok = valid;
    return valid ? result : fallback;
}

QString fromBool(bool value) {
    return value ? QStringLiteral("True") : QStringLiteral("False");
}

double toNumber(const QString& text, double fallback, bool* ok) {
    bool valid = false;
    const double n = text.trimmed().toDouble(&valid);
    valid = valid && std::isfinite(n);
    if (ok) *ok = valid;
    return valid ? n : fallback;
}

// Fifteen significant digits hide binary rounding, so 0.1 is written as 0.1.
QString fromNumber(double value) {
    return QString::number(value, 'g', 15);
}

} // namespace SettingText
