// The conflict test and its question text.
#include "filecommands/SaveConflict.h"

#include <QLocale>

#include <QCoreApplication>

namespace {

QString tr(const char* text) {
    return QCoreApplication::translate("SaveConflict", text);
}

} // namespace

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
                             const QDateTime& modified, const QDateTime& now, bool replaced) {
    const QString crlf = QStringLiteral("\r\n");
    const QString why =
        replaced ? fileName + tr(" was replaced by another file.") + crlf : QString();
    return tr("Overwrite the conflicted file, ") + fileName + QChar('?') + crlf + crlf + why +
           tr("Previous action: ") + generalDateTime(lastAction) + crlf + tr("File modified: ") +
           generalDateTime(modified) + crlf + tr("Current action: ") + generalDateTime(now);
}
