// Message texts with their counts filled in.
#include "app/StatusText.h"

namespace {

QString countResult(int count, const QString& verb) {
    switch (count) {
    case 0:
        return QStringLiteral("No files %1.").arg(verb);
    case 1:
        return QStringLiteral("File %1.").arg(verb);
    case 2:
        return QStringLiteral("Both files %1.").arg(verb);
    default:
        return QStringLiteral("All %1 files %2.").arg(count).arg(verb);
    }
}

} // namespace

QString StatusText::opened(int count) {
    return countResult(count, QStringLiteral("opened"));
}

QString StatusText::saved(int count) {
    return countResult(count, QStringLiteral("saved"));
}

QString StatusText::closedAll(int before, int after) {
    if (after == 0) return QStringLiteral("All files closed");
    if (after == before) return QStringLiteral("No files closed");
    if (before - after == 1) return QStringLiteral("1 file closed");
    return QStringLiteral("%1 files closed").arg(before - after);
}

QString StatusText::progress(const char* verb, int k, int n) {
    return QStringLiteral("%1 file %2 of %3").arg(QLatin1String(verb)).arg(k).arg(n);
}

QString StatusText::closingProgress(int k, int n) {
    return QStringLiteral("Closing file: %1 of %2").arg(k).arg(n);
}

QString StatusText::selection(int length) {
    if (length == 1) return QStringLiteral("1 byte selected");
    return QStringLiteral("%1 bytes selected").arg(length);
}

QString StatusText::saveStopped(int saved, int total, const QString& fileName,
                                const QString& error) {
    return QStringLiteral("%1 of %2 files saved. ").arg(saved).arg(total) +
           couldNotSave(fileName, error);
}

QString StatusText::couldNotSave(const QString& fileName, const QString& error) {
    return QStringLiteral("Could not save '") + fileName + QStringLiteral("': ") + error;
}

QString StatusText::untitledName(int number) {
    return QStringLiteral("Untitled(%1).txt").arg(number);
}

QString StatusText::saveChangesQuestion(const QString& fileName) {
    return QStringLiteral("Save changes to ") + fileName + QChar('?');
}

QString StatusText::unsavedFilesQuestion(int count) {
    return QStringLiteral("There are %1 unsaved files. Would you like to save them?").arg(count);
}
