// Reading the settings file by searching for each key in table order, and writing it back.
#pragma once

#include "app/SettingsTable.h"

#include <QDateTime>
#include <QString>

class FileSystem;

// Files this large are not settings files; they start the program with defaults.
constexpr qint64 kMaxSettingsFileSize = 4 * 1024 * 1024;

// Fills the values found in text; sets incomplete for a missing key (one of the first 102), an
// empty required value or a value the key's owner cannot read (which is then left empty).
void parseSettings(SettingsTable& table, const QString& text);

// Reads the file at path into the table. False when no file exists (the table is untouched).
bool loadSettings(SettingsTable& table, const QString& path, const FileSystem& fs);

// The file as written: header, one line per key, footer, time stamp; CR LF between lines.
QString settingsFileText(const SettingsTable& table, const QDateTime& written);

// Writes the file atomically; false with a reason when that fails.
bool writeSettingsFile(const SettingsTable& table, const QString& path, const FileSystem& fs,
                       QString& error);
