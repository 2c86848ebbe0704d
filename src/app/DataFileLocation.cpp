// Where the settings file and the dictionary live.
#include "app/DataFileLocation.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

// Chooses between two candidate paths by what can be written now. Only the fallback folder is
// created, not the file, so the returned path may name a file that does not exist yet.
QString dataFilePath(const QString& programFolder, const QString& fileName) {
    const QString beside = QDir(programFolder).filePath(fileName);
    const QFileInfo file(beside);
    if (file.exists() ? file.isFile() && file.isWritable() : QFileInfo(programFolder).isWritable())
        return beside;
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    QDir().mkpath(folder);
    return QDir(folder).filePath(fileName);
}
