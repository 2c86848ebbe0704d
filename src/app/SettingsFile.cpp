// Reading the settings file by searching for each key in table order, and writing it back.
#include "app/SettingsFile.h"

#include "app/ProductInfo.h"
#include "app/SettingsSchema.h"
#include "platform/FileSystem.h"

#include <QStringList>

namespace {

const QString kHeader = QStringLiteral("Inkwright Settings");
const QString kRule = QStringLiteral("------------------");
const QString kCrLf = QStringLiteral("\r\n");

// The value ends at the line break just before the next key. A hand-edited file may use LF or
// CR alone, so the break is dropped whatever its form.
QString valueBefore(const QString& text, int start, int end) {
    if (end < start) return {};
    if (end - start >= 2 && text.mid(end - 2, 2) == kCrLf)
        end -= 2;
    else if (end > start && (text[end - 1] == '\n' || text[end - 1] == '\r'))
        end -= 1;
    return text.mid(start, end - start);
}

// A value with no next key to end it runs to the end of its line.
QString valueToLineEnd(const QString& text, int start) {
    int end = start;
    while (end < text.size() && text[end] != '\n' && text[end] != '\r')
        ++end;
    return text.mid(start, end - start);
}

} // namespace

void parseSettings(SettingsTable& table, const QString& text) {
    auto& e = table.entries;
    for (int i = 0; i < SettingCount; ++i) {
        const int found = text.indexOf(e[i].key, 0, Qt::CaseInsensitive);
        if (found < 0) {
            // A file from before the later keys is complete without them.
            if (i < kFirstSettingCount) table.incomplete = true;
            continue;
        }
        const int start = found + e[i].key.size();
        const int end = i + 1 < SettingCount
                            ? text.indexOf(e[i + 1].key, start, Qt::CaseInsensitive)
                            : text.indexOf(kRule, start, Qt::CaseInsensitive);
        QString value = end >= 0 ? valueBefore(text, start, end) : valueToLineEnd(text, start);
        const auto key = static_cast<SettingKey>(i);
        e[i].found = isReadableSetting(key, value);
        if (!e[i].found) value.clear();
        e[i].value = value;
        if (value.isEmpty() && isRequiredSetting(key)) table.incomplete = true;
    }
}

bool loadSettings(SettingsTable& table, const QString& path, const FileSystem& fs) {
    if (!fs.fileExists(path)) {
        table.incomplete = true;
        return false;
    }
    // Not a file this program wrote: start as on a first run.
    if (fs.fileSize(path) > kMaxSettingsFileSize) {
        table.incomplete = true;
        return false;
    }
    const Result<DecodedText> contents = fs.readFile(path);
    if (!contents) {
        table.incomplete = true;
        return false;
    }
    parseSettings(table, contents->text);
    return true;
}

QString settingsFileText(const SettingsTable& table, const QDateTime& written) {
    QStringList lines{kHeader, kRule};
    for (const auto& entry : table.entries)
        lines << entry.key + entry.value;
    lines << kRule << ProductInfo::kCredit << ProductInfo::kWebAddress
          << written.toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss"));
    return lines.join(kCrLf);
}

bool writeSettingsFile(const SettingsTable& table, const QString& path, const FileSystem& fs,
                       QString& error) {
    const Result<> written = fs.writeFile(
        path, settingsFileText(table, QDateTime::currentDateTime()), TextEncoding::Utf8);
    if (!written) error = written.error();
    return written.ok();
}
