// Message texts with their counts filled in.
#include "app/StatusText.h"

#include "app/ByteSize.h"

#include <QCoreApplication>

namespace {

// Builds message texts for opening, saving, closing and selecting. Apart from untitledName and
// shownPath, the functions look up a whole sentence through tr under the StatusText context. A
// count goes in as %n, so a translation can choose its plural form, and other values fill the
// numbered places afterwards.
QString tr(const char* text, const char* disambiguation = nullptr, int n = -1) {
    return QCoreApplication::translate("StatusText", text, disambiguation, n);
}

// The result of a bulk command: none, one, both or all of its files, each a sentence of its own.
struct CountResult {
    const char* none;
    const char* one;
    const char* both;
    const char* all;
};

QString countResult(int count, const CountResult& texts) {
    switch (count) {
    case 0:
        return tr(texts.none);
    case 1:
        return tr(texts.one);
    case 2:
        return tr(texts.both);
    default:
        return tr(texts.all, nullptr, count);
    }
}

} // namespace

QString StatusText::opened(int count) {
    // The macros just mark the texts for translation and leave them as they are. The static
    // therefore holds source texts, and countResult translates the chosen one at each call, in the
    // language then installed.
    static const CountResult texts = {
        QT_TRANSLATE_NOOP("StatusText", "No files opened."),
        QT_TRANSLATE_NOOP("StatusText", "File opened."),
        QT_TRANSLATE_NOOP("StatusText", "Both files opened."),
        QT_TRANSLATE_N_NOOP("StatusText", "All %n files opened."),
    };
    return countResult(count, texts);
}

QString StatusText::saved(int count) {
    static const CountResult texts = {
        QT_TRANSLATE_NOOP("StatusText", "No files saved."),
        QT_TRANSLATE_NOOP("StatusText", "File saved."),
        QT_TRANSLATE_NOOP("StatusText", "Both files saved."),
        QT_TRANSLATE_N_NOOP("StatusText", "All %n files saved."),
    };
    return countResult(count, texts);
}

QString StatusText::closedAll(int before, int after) {
    // Tested first, so closing a single file that was the last one open gives "All files closed".
    // Going from 5 files to 3 reaches the last line, which reports 2.
    if (after == 0) return tr("All files closed");
    if (after == before) return tr("No files closed");
    if (before - after == 1) return tr("1 file closed");
    return tr("%n files closed", nullptr, before - after);
}

QString StatusText::progress(const char* verb, int k, int n) {
    // The verb names the command; each command's line is a text of its own.
    Q_ASSERT(qstrcmp(verb, "Opening") == 0 || qstrcmp(verb, "Saving") == 0);
    // Compares the characters, not the pointers. Where assertions are compiled out, any other verb
    // gets the Opening text.
    const bool saving = qstrcmp(verb, "Saving") == 0;
    return (saving ? tr("Saving file %1 of %2") : tr("Opening file %1 of %2")).arg(k).arg(n);
}

QString StatusText::closingProgress(int k, int n) {
    return tr("Closing file: %1 of %2").arg(k).arg(n);
}

QString StatusText::selection(int length) {
    if (length == 1) return tr("1 byte selected");
    return tr("%n bytes selected", nullptr, length);
}

QString StatusText::saveStopped(int saved, int total, const QString& fileName,
                                const QString& error) {
    // The lookup puts total in for %n first. The strings then go in through one arg call, so a %1
    // or %2 inside fileName or error stays as it is.
    return tr("%1 of %n files saved. Could not save '%2': %3", nullptr, total)
        .arg(QString::number(saved), fileName, error);
}

QString StatusText::couldNotSave(const QString& fileName, const QString& error) {
    return tr("Could not save '%1': %2").arg(fileName, error);
}

QString StatusText::openedWithFailure(int opened, int total, const QString& failure) {
    return tr("%1 of %n files opened. %2", nullptr, total).arg(QString::number(opened), failure);
}

QString StatusText::couldNotOpen(const QString& fileName, const QString& error) {
    return tr("Could not open '%1': %2").arg(shownPath(fileName), error);
}

QString StatusText::shownPath(const QString& path) {
    // The start says where, the end which file; the reason after it stays on show.
    constexpr qsizetype kMost = 80;
    // An 81-character path keeps 24 characters from the start and 55 from the end, which with the
    // ellipsis makes exactly 80.
    constexpr qsizetype kStart = 24;
    if (path.size() <= kMost) return path;
    return path.left(kStart) + QChar(0x2026) + path.right(kMost - kStart - 1);
}

QString StatusText::notEnoughMemoryToOpen(const QString& fileName) {
    return tr("Not enough memory to open '%1'").arg(fileName);
}

QString StatusText::largeFileQuestion(const QString& fileName, qint64 size) {
    return tr("'%1' is %2, more than a quarter of the memory still free. Open it anyway?")
        .arg(fileName, formatByteSize(double(size)));
}

QString StatusText::untitledName(int number) {
    // Not passed through tr, so the name is the same in every language.
    return QStringLiteral("Untitled(%1).txt").arg(number);
}

QString StatusText::saveChangesQuestion(const QString& fileName) {
    return tr("Save changes to %1?").arg(fileName);
}

QString StatusText::unsavedFilesQuestion(int count) {
    return tr("There are %n unsaved files. Would you like to save them?", nullptr, count);
}
