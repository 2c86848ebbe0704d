// The conflict test and its question text.
#include "filecommands/SaveConflict.h"

#include <QLocale>

#include <QCoreApplication>

// Decides whether a file changed on disk after the program's last read or write of it, and words
// the question put to the user when it did. The tolerance is taken off the modified time, so
// against an action at 12:00:00 a file stamped 12:00:05 is no conflict and one stamped 12:00:06
// is. If either time is invalid there is nothing to compare, and the answer is no conflict.
bool isConflicted(const QDateTime& modified, const QDateTime& lastAction) {
    if (!lastAction.isValid() || !modified.isValid()) return false;
    return modified.addSecs(-kConflictToleranceSeconds) > lastAction;
}

QString generalDateTime(const QDateTime& when) {
    // Reads and writes are recorded in UTC, which costs no look at the time zone.
    const QDateTime local = when.toLocalTime();
    const QLocale locale = QLocale::system();
    return locale.toString(local.date(), QLocale::ShortFormat) + QChar(' ') +
           locale.toString(local.time(), QLocale::LongFormat);
}

QString conflictQuestionText(const QString& fileName, const QDateTime& lastAction,
                             const QDateTime& modified, const QDateTime& now, bool replaced) {
    const QString text =
        replaced
            ? QCoreApplication::translate(
                  "SaveConflict", "Overwrite the conflicted file, %1?\r\n\r\n%1 was replaced by "
                                  "another file.\r\nPrevious action: %2\r\nFile modified: "
                                  "%3\r\nCurrent action: %4")
            : QCoreApplication::translate(
                  "SaveConflict", "Overwrite the conflicted file, %1?\r\n\r\nPrevious action: "
                                  "%2\r\nFile modified: %3\r\nCurrent action: %4");
    // One call fills all the markers in a single pass. Chained calls would search the text again,
    // and a file name holding "%2" would take in a date.
    return text.arg(fileName, generalDateTime(lastAction), generalDateTime(modified),
                    generalDateTime(now));
}
