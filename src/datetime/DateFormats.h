// The date and time formats of Insert Date: the Normal date and time tables, the Technical
// list, the ordinal suffix, serial day numbers and the one text builder.
#pragma once

#include "app/SettingsTable.h"

#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QStringList>

// A choice as the Date and Time dialog makes it and the settings keep it.
struct DateChoice {
    int option = 0;         // 0 Normal, 1 Technical, 2 Custom
    int dateIndex = 0;      // into the date table
    int timeIndex = 0;      // into the time table
    int technicalIndex = 0; // into the technical list
    QString custom;         // the custom pattern
};

namespace DateFormats {

enum Option { Normal = 0, Technical = 1, Custom = 2 };
enum TechnicalIndex { HtmlDate = 0, Iso8601 = 1, UnixTimestamp = 2, WindowsSerialTime = 3 };

// The labels the dialog's lists show, in index order.
QStringList dateLabels();
QStringList timeLabels();
QStringList technicalLabels();

// The pattern of a table entry; empty for "(None)" and outside the table. hasPart says
// whether the entry writes anything (Default's pattern is empty, yet it writes the date).
QString datePattern(int index, bool* hasPart = nullptr);
QString timePattern(int index, bool* hasPart = nullptr);
// "yyyy-mm-ddTHH:mm:ss".
QString isoPattern();

// "st", "nd", "rd" or "th" for a day number; 11, 12 and 13 take "th".
QString ordinalSuffix(int n);
// Days since midnight starting 30 December 1899 in local time, the time of day as fraction.
double serialDayNumber(const QDateTime& moment);

// The choice the settings keep (main_formatoption, main_dateformat, main_timeformat,
// main_bothformat, main_customstring).
DateChoice savedChoice(const SettingsTable& settings);
void storeChoice(SettingsTable& settings, const DateChoice& choice);

// The text of a choice at a moment. A choice whose numbers and pattern length add up to zero
// stands for the saved choice, so Insert Date passes an empty one.
QString buildDateText(DateChoice choice, const SettingsTable& settings, const QDateTime& now,
                      const QLocale& locale = QLocale::system());

} // namespace DateFormats
