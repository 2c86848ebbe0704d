// Where the settings file and the dictionary live.
// Beside the program for portable use, else in the user's configuration folder.
#pragma once

#include <QString>

// programFolder/fileName when that file exists and is writable, or does not exist and the
// folder is writable; otherwise the per-user configuration folder's file (created on demand).
QString dataFilePath(const QString& programFolder, const QString& fileName);
