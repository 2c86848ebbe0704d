// The date pattern language of Insert Date: dddddd, ddddd, dddd, dd, mmmm, mm, yyyy, yy, h, hh,
// ss, am/pm, AM/PM, "/" and ":" over a moment, in a locale's names, forms and separators.
#pragma once

#include <QDateTime>
#include <QLocale>
#include <QString>

namespace DatePattern {

// What an empty pattern writes: the locale's short date, its long time, or both.
enum class Empty { Date, Time, DateAndTime };

// What "/" and ":" write.
struct Separators {
    QString date;
    QString time;
};

// The locale's own separators, from its short date and time forms ("/" and ":" where a form
// has none, as the C locale's "d MMM yyyy").
Separators separatorsOf(const QLocale& locale);

// The locale's long time form without the time zone, which a time typed into a text keeps.
QString longTime(const QTime& time, const QLocale& locale);

// Letters are not case-sensitive except in the am/pm markers; other characters are written
// as they are. "mm" right after an hour (a ":" between allowed) is the minute.
QString format(const QDateTime& moment, const QString& pattern, const QLocale& locale,
               Empty empty = Empty::DateAndTime);
QString format(const QDateTime& moment, const QString& pattern, const QLocale& locale,
               const Separators& separators, Empty empty = Empty::DateAndTime);

} // namespace DatePattern
