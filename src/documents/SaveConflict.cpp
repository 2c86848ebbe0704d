// The conflict test and its question text.
#include "documents/SaveConflict.h"

#include <QLocale>

// Compares a file's modification time with the last action on its document and words the question
// for a conflict. The file must be newer by more than kConflictToleranceSeconds; a difference of
// exactly that much is no conflict. An invalid time on either side also means no conflict, as for
// a new document without a last action.
bool isConflicted(const QDateTime& modified, const QDateTime& lastAction) {
    if (!lastAction.isValid() || !modified.isValid()) return false;
    return modified.addSecs(-kConflictToleranceSeconds) > lastAction;
}

QString generalDateTime(const QDateTime& when) {
    const QLocale locale = QLocale::system();
    return locale.toString(when.date(), QLocale::ShortFormat) + QChar(' ') +
           locale.toString(when.time(), QLocale::LongFormat);
}

QString conflictQuestionText(const QString& fileName, const QDateTime& lastAction,
                             const QDateTime& modified, const QDateTime& now) {
    const QString crlf = QStringLiteral("\r\n");
    return QStringLiteral("Overwrite the conflicted file, ") + fileName + QChar('?') + crlf + crlf +
           QStringLiteral("Previous action: ") + generalDateTime(lastAction) + crlf +
           QStringLiteral("File modified: ") + generalDateTime(modified) + crlf +
           QStringLiteral("Current action: ") + generalDateTime(now);
}
