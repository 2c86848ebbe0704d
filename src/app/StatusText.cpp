// Message texts with their counts filled in.
#include "app/StatusText.h"

#include "app/ByteSize.h"

#include <QCoreApplication>

namespace {

QString tr(const char* text) {
    return QCoreApplication::translate("StatusText", text);
}

QString countResult(int count, const QString& verb) {
    switch (count) {
    case 0:
        return tr("No files %1.").arg(verb);
    case 1:
        return tr("File %1.").arg(verb);
    case 2:
        return tr("Both files %1.").arg(verb);
    default:
        return tr("All %1 files %2.").arg(count).arg(verb);
    }
}

} // namespace

QString StatusText::opened(int count) {
    return countResult(count, tr("opened"));
}

QString StatusText::saved(int count) {
    return countResult(count, tr("saved"));
}

QString StatusText::closedAll(int before, int after) {
    if (after == 0) return tr("All files closed");
    if (after == before) return tr("No files closed");
    if (before - after == 1) return tr("1 file closed");
    return tr("%1 files closed").arg(before - after);
}

QString StatusText::progress(const char* verb, int k, int n) {
    return tr("%1 file %2 of %3").arg(QLatin1String(verb)).arg(k).arg(n);
}

QString StatusText::closingProgress(int k, int n) {
    return tr("Closing file: %1 of %2").arg(k).arg(n);
}

QString StatusText::selection(int length) {
    if (length == 1) return tr("1 byte selected");
    return tr("%1 bytes selected").arg(length);
}

QString StatusText::saveStopped(int saved, int total, const QString& fileName,
                                const QString& error) {
    return tr("%1 of %2 files saved. ").arg(saved).arg(total) + couldNotSave(fileName, error);
}

QString StatusText::couldNotSave(const QString& fileName, const QString& error) {
    return tr("Could not save '") + fileName + tr("': ") + error;
}

QString StatusText::openedWithFailure(int opened, int total, const QString& failure) {
    return tr("%1 of %2 files opened. ").arg(opened).arg(total) + failure;
}

QString StatusText::couldNotOpen(const QString& fileName, const QString& error) {
    return tr("Could not open '") + shownPath(fileName) + tr("': ") + error;
}

QString StatusText::shownPath(const QString& path) {
    // The start says where, the end which file; the reason after it stays on show.
    constexpr qsizetype kMost = 80;
    constexpr qsizetype kStart = 24;
    if (path.size() <= kMost) return path;
    return path.left(kStart) + QChar(0x2026) + path.right(kMost - kStart - 1);
}

QString StatusText::notEnoughMemoryToOpen(const QString& fileName) {
    return tr("Not enough memory to open '") + fileName + QLatin1Char('\'');
}

QString StatusText::largeFileQuestion(const QString& fileName, qint64 size) {
    return tr("'%1' is %2, more than a quarter of the memory still free. Open it anyway?")
        .arg(fileName, formatByteSize(double(size)));
}

QString StatusText::untitledName(int number) {
    return QStringLiteral("Untitled(%1).txt").arg(number);
}

QString StatusText::saveChangesQuestion(const QString& fileName) {
    return tr("Save changes to ") + fileName + QChar('?');
}

QString StatusText::unsavedFilesQuestion(int count) {
    return tr("There are %1 unsaved files. Would you like to save them?").arg(count);
}
