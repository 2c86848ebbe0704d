// The conflict test and its question text.
#include "documents/ConflictCheck.h"

#include <QLocale>

// Decides whether a file changed after the program last touched it and words the overwrite
// question. An invalid time means no conflict, and the strict comparison lets a change exactly at
// the tolerance pass.
bool IsConflicted(const QDateTime& modified, const QDateTime& lastAction) {
    if (!lastAction.isValid() || !modified.isValid()) return false;
    return modified.addSecs(-kConflictToleranceSeconds) > lastAction;
}

QString GeneralDateTime(const QDateTime& when) {
    // Uses the system's locale, not the program's default one.
    const QLocale locale = QLocale::system();
    return locale.toString(when.date(), QLocale::ShortFormat) + QChar(' ') +
           locale.toString(when.time(), QLocale::LongFormat);
}

QString ConflictQuestionText(const QString& fileName, const QDateTime& lastAction,
                             const QDateTime& modified, const QDateTime& now) {
    // The blank line sets the question apart from the three times.
    const QString crlf = QStringLiteral("\r\n");
    return QStringLiteral("Overwrite the conflicted file, ") + fileName + QChar('?') + crlf +
           crlf + QStringLiteral("Previous action: ") + GeneralDateTime(lastAction) + crlf +
           QStringLiteral("File modified: ") + GeneralDateTime(modified) + crlf +
           QStringLiteral("Current action: ") + GeneralDateTime(now);
}
