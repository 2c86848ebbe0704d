// The private-profile functions over an INI file in UTF-8: values, whole sections as
// NUL-separated text, section names, each read bounded by a buffer size in characters.
// Writes create the file as needed and are atomic; a failed call leaves the file as it was.
#pragma once

#include "platform/Result.h"

#include <QString>
#include <optional>

namespace ProfileFile {

// The value of key in section, cut to bufferSize - 1 characters, or defaultValue when the file,
// section or key is missing. Returns the number of characters put in buffer.
int getString(const QString& section, const QString& key, const QString& defaultValue,
              QString& buffer, int bufferSize, const QString& path);

// Sets key to value; no value removes the key; no key removes the whole section.
bool writeString(const QString& section, const std::optional<QString>& key,
                 const std::optional<QString>& value, const QString& path);
// The same, saying why the file could not be written; false when there was nothing it could
// change (an unreadable file, a key that cannot be one, the value it already had).
Result<bool> storeString(const QString& section, const std::optional<QString>& key,
                         const std::optional<QString>& value, const QString& path);

// The section's lines, each followed by NUL, the whole ended by a second NUL. Only whole lines
// that fit the buffer are copied. Returns the count without the final NUL (0: missing or empty).
int getSection(const QString& section, QString& buffer, int bufferSize, const QString& path);

// Replaces the section's lines by the NUL-separated list in lines (ended by a second NUL);
// an empty list leaves the section present and empty.
bool writeSection(const QString& section, const QString& lines, const QString& path);

// Each section name followed by NUL, the whole ended by a second NUL, whole names only.
// Returns the count without the final NUL.
int getSectionNames(QString& buffer, int bufferSize, const QString& path);

} // namespace ProfileFile
