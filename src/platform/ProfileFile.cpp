// The private-profile functions on top of ProfileLines.
#include "platform/ProfileFile.h"

#include "platform/ProfileLines.h"

#include <QStringList>

namespace {

// items each followed by NUL and a final NUL, as many whole items as the buffer holds.
int fillNulList(const QStringList& items, QString& buffer, int bufferSize) {
    buffer.clear();
    for (const QString& item : items) {
        // The 2 leaves room for the item's own NUL and the final one. With bufferSize 8, "abc"
        // needs 0 + 3 + 2 = 5 and then "de" needs 4 + 2 + 2 = 8, so both fit. The first item that
        // does not fit ends the list, even if a later one is shorter.
        if (buffer.size() + item.size() + 2 > bufferSize) break;
        buffer += item;
        buffer += QChar(0);
    }
    // Counted before the final NUL goes in, so the two items above return 7 while buffer holds 8
    // characters.
    const int count = int(buffer.size());
    if (bufferSize > 0) buffer += QChar(0);
    return count;
}

} // namespace

namespace ProfileFile {

int getString(const QString& section, const QString& key, const QString& defaultValue,
              QString& buffer, int bufferSize, const QString& path) {
    ProfileLines file;
    std::optional<QString> value;
    if (file.load(path) == ProfileLines::LoadResult::Loaded) value = file.value(section, key);
    // The default is cut to the same limit as a found value. A bufferSize of 0 or 1 gives an empty
    // buffer, and qMax keeps a zero size from reaching left() as -1.
    buffer = value.value_or(defaultValue).left(qMax(0, bufferSize - 1));
    return int(buffer.size());
}

bool writeString(const QString& section, const std::optional<QString>& key,
                 const std::optional<QString>& value, const QString& path) {
    // Folds both outcomes without a write, a failed save and nothing to change, into false;
    // callers that need the reason use storeString.
    const Result<bool> stored = storeString(section, key, value, path);
    return stored && *stored;
}

Result<bool> storeString(const QString& section, const std::optional<QString>& key,
                         const std::optional<QString>& value, const QString& path) {
    ProfileLines file;
    const auto loaded = file.load(path);
    // Stopping here protects the file: a failed load leaves no lines, and saving those would
    // replace its contents. A missing file goes on, and the save creates it.
    if (loaded == ProfileLines::LoadResult::Failed) return false;
    bool changed = false;
    // The key is tested first, so without a key the section goes even when a value is given.
    if (!key)
        changed = file.removeSection(section);
    else if (!value)
        changed = file.removeKey(section, *key);
    else
        changed = file.setValue(section, *key, *value);
    if (!changed) return false;
    const Result<> saved = file.save(path);
    if (!saved) return ResultError(saved.error());
    return true;
}

int getSection(const QString& section, QString& buffer, int bufferSize, const QString& path) {
    ProfileLines file;
    QStringList lines;
    if (file.load(path) == ProfileLines::LoadResult::Loaded)
        lines = file.sectionLines(section).value_or(QStringList());
    return fillNulList(lines, buffer, bufferSize);
}

bool writeSection(const QString& section, const QString& lines, const QString& path) {
    ProfileLines file;
    if (file.load(path) == ProfileLines::LoadResult::Failed) return false;
    // The list ends at the first empty item (the double NUL).
    QStringList items;
    // "a=1", NUL, "b=2", NUL, NUL splits into "a=1", "b=2" and empty items, and the loop stops at
    // the first empty one.
    for (const QString& item : lines.split(QChar(0))) {
        if (item.isEmpty()) break;
        items.append(item);
    }
    // A refused replacement short-circuits, so the file is not written.
    return file.replaceSection(section, items) && file.save(path).ok();
}

int getSectionNames(QString& buffer, int bufferSize, const QString& path) {
    ProfileLines file;
    QStringList names;
    if (file.load(path) == ProfileLines::LoadResult::Loaded) names = file.sectionNames();
    return fillNulList(names, buffer, bufferSize);
}

} // namespace ProfileFile
