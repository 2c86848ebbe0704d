// Whether a file changed on disk since the program last read or wrote it, and the question
// that asks the user what to do about it.
#pragma once

#include <QDateTime>
#include <QString>

// Seconds a file's modification time may run ahead of the last action and still count as
// unchanged (coarse file-system clocks, copies that keep times).
inline constexpr int kConflictToleranceSeconds = 5;

// True when lastAction is known and modified is more than the tolerance later than it.
bool isConflicted(const QDateTime& modified, const QDateTime& lastAction);

// The text of the overwrite question, each time in the system's general date-and-time form;
// replaced adds that the name now stands for another file.
QString conflictQuestionText(const QString& fileName, const QDateTime& lastAction,
                             const QDateTime& modified, const QDateTime& now,
                             bool replaced = false);

// The system's general date-and-time form: short date and long time.
QString generalDateTime(const QDateTime& when);
