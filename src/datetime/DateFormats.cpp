// The format tables and the text builder.
#include "datetime/DateFormats.h"

#include "datetime/DatePattern.h"

#include <QCoreApplication>
#include <cmath>
#include <iterator>

namespace DateFormats {

namespace {

// Turns a choice of format and a moment into the text to insert. buildDateText picks the branch by
// option: table patterns go through datePattern and timePattern to DatePattern::format, technical
// formats through technicalText, and a custom pattern goes straight to the formatter. savedChoice
// and storeChoice carry the choice to and from the settings as plain indexes, so the tables' order
// is part of what is stored.
struct Format {
    const char* label;
    const char* pattern; // null: the entry writes nothing
};

// The row number is what main_dateformat stores, so new rows belong at the end. A null pattern
// leaves the part out, while an empty one asks for the locale's default form.
const Format kDateFormats[] = {
    {QT_TRANSLATE_NOOP("DateFormats", "(None)"), nullptr},
    {QT_TRANSLATE_NOOP("DateFormats", "Default"), ""},
    {QT_TRANSLATE_NOOP("DateFormats", "Default Long"), "dddddd"},
    {QT_TRANSLATE_NOOP("DateFormats", "Default Medium "), "ddddd"},
    {QT_TRANSLATE_NOOP("DateFormats", "American"), "mm/dd/yy"},
    {QT_TRANSLATE_NOOP("DateFormats", "British"), "dd/mm/yy"},
    {QT_TRANSLATE_NOOP("DateFormats", "International"), "yyyy-mm-dd"},
    // Year, month, day, as Japanese dates are written.
    {QT_TRANSLATE_NOOP("DateFormats", "Japanese"), "yy/mm/dd"},
    {QT_TRANSLATE_NOOP("DateFormats", "Verbose"), "dddd, mmmm dd, yyyy"},
};

const Format kTimeFormats[] = {
    {QT_TRANSLATE_NOOP("DateFormats", "(None)"), nullptr},
    {QT_TRANSLATE_NOOP("DateFormats", "Default"), ""},
    {QT_TRANSLATE_NOOP("DateFormats", "12-hour Short, Lowercase"), "h:mmam/pm"},
    {QT_TRANSLATE_NOOP("DateFormats", "12-hour Short, Uppercase"), "h:mmAM/PM"},
    {QT_TRANSLATE_NOOP("DateFormats", "12-hour Long, Lowercase"), "h:mm:ssam/pm"},
    {QT_TRANSLATE_NOOP("DateFormats", "12-hour Long, Uppercase"), "h:mm:ssAM/PM"},
    {QT_TRANSLATE_NOOP("DateFormats", "24-hour Short"), "HH:mm"},
    {QT_TRANSLATE_NOOP("DateFormats", "24-hour Long"), "HH:mm:ss"},
};

const char* const kTechnical[] = {
    QT_TRANSLATE_NOOP("DateFormats", "HTML Date"),
    QT_TRANSLATE_NOOP("DateFormats", "ISO 8601"),
    QT_TRANSLATE_NOOP("DateFormats", "Unix Timestamp"),
    QT_TRANSLATE_NOOP("DateFormats", "Windows Serial Time"),
};

template <typename Table> QStringList labelsOf(const Table& table) {
    QStringList labels;
    for (const Format& f : table)
        labels << QCoreApplication::translate("DateFormats", f.label);
    return labels;
}

// Takes the table by reference so that std::size knows its length. An index outside it, such as
// the -1 of a list without a current row, acts like "(None)".
template <typename Table> QString patternOf(const Table& table, int index, bool* hasPart) {
    const bool inTable = index >= 0 && index < int(std::size(table));
    const char* pattern = inTable ? table[index].pattern : nullptr;
    if (hasPart) *hasPart = pattern != nullptr;
    return pattern ? QString::fromLatin1(pattern) : QString();
}

int number(const QString& text) {
    return int(SettingText::toNumber(text, 0));
}

// The technical formats are read by programs: their separators never follow the locale.
const DatePattern::Separators kFixedSeparators{QStringLiteral("/"), QStringLiteral(":")};

QString technicalText(int index, const QDateTime& now, const QLocale& locale) {
    switch (index) {
    // The tags are joined on outside the patterns, because the formatter would turn the slash of
    // the closing one into the locale's date separator. Day 3 gives "03" and the suffix "rd".
    case HtmlDate:
        return DatePattern::format(now, QStringLiteral("dd"), locale) + QStringLiteral("<sup>") +
               ordinalSuffix(now.date().day()) + QStringLiteral("</sup> ") +
               DatePattern::format(now, QStringLiteral("mmmm yyyy"), locale);
    case Iso8601:
        return DatePattern::format(now, isoPattern(), locale, kFixedSeparators);
    // Rounding down keeps moments before 1970 in order: -500 ms gives -1, where truncation would
    // give 0. Format 'f' with no decimals avoids an exponent.
    case UnixTimestamp:
        // Whole seconds since 1970-01-01T00:00:00Z, whatever the time zone.
        return QString::number(std::floor(now.toMSecsSinceEpoch() / 1000.0), 'f', 0);
    case WindowsSerialTime:
        return QString::number(serialDayNumber(now), 'g', 15);
    default:
        return {};
    }
}

} // namespace

QStringList dateLabels() {
    return labelsOf(kDateFormats);
}
QStringList timeLabels() {
    return labelsOf(kTimeFormats);
}
QStringList technicalLabels() {
    QStringList labels;
    for (const char* label : kTechnical)
        labels << QCoreApplication::translate("DateFormats", label);
    return labels;
}

QString datePattern(int index, bool* hasPart) {
    return patternOf(kDateFormats, index, hasPart);
}
QString timePattern(int index, bool* hasPart) {
    return patternOf(kTimeFormats, index, hasPart);
}
QString isoPattern() {
    // The first "mm" follows the year and is the month, the second follows "HH:" and is the
    // minute. T is no token and is copied.
    return QStringLiteral("yyyy-mm-dd") + QLatin1Char('T') + QStringLiteral("HH:mm:ss");
}

QString ordinalSuffix(int n) {
    const int lastTwo = n % 100;
    const int last = n % 10;
    // 11, 12 and 13 are within one of 12 and fall through to "th". For 22, last is 2 and mid(4, 2)
    // cuts out "nd"; for 30, mid(0, 2) gives "th".
    if (std::abs(lastTwo - 12) >= 2 && last <= 3 && last >= 0)
        return QStringLiteral("thstndrd").mid(2 * last, 2);
    return QStringLiteral("th");
}

double serialDayNumber(const QDateTime& moment) {
    const QDateTime local = moment.toLocalTime();
    // Noon on 1 January 2024 is 45292.5. The fraction comes from the clock time over 24 hours, so
    // it stays below 1 on days when the clocks change.
    return double(QDate(1899, 12, 30).daysTo(local.date())) +
           local.time().msecsSinceStartOfDay() / 86400000.0;
}

DateChoice savedChoice(const SettingsTable& settings) {
    // The values are positional and all but the last are ints, so a swapped pair would compile.
    // Unreadable text becomes 0.
    return {number(settings[main_formatoption]), number(settings[main_dateformat]),
            number(settings[main_timeformat]), number(settings[main_bothformat]),
            settings[main_customstring]};
}

void storeChoice(SettingsTable& settings, const DateChoice& choice) {
    settings[main_formatoption] = QString::number(choice.option);
    settings[main_dateformat] = QString::number(choice.dateIndex);
    settings[main_timeformat] = QString::number(choice.timeIndex);
    settings[main_bothformat] = QString::number(choice.technicalIndex);
    settings[main_customstring] = choice.custom;
}

QString buildDateText(DateChoice choice, const SettingsTable& settings, const QDateTime& now,
                      const QLocale& locale) {
    // The sum is also zero for Normal with "(None)" twice, HTML Date and no custom pattern, so
    // that pick yields the saved choice's text.
    if (choice.option + choice.dateIndex + choice.timeIndex + choice.technicalIndex +
            choice.custom.size() ==
        0)
        choice = savedChoice(settings);
    const QDateTime local = now.toLocalTime();
    switch (choice.option) {
    case Normal: {
        bool hasDate = false;
        bool hasTime = false;
        const QString date = datePattern(choice.dateIndex, &hasDate);
        const QString time = timePattern(choice.timeIndex, &hasTime);
        QString text;
        if (hasDate) text = DatePattern::format(local, date, locale, DatePattern::Empty::Date);
        if (hasDate && hasTime) text += QLatin1Char(' ');
        if (hasTime) text += DatePattern::format(local, time, locale, DatePattern::Empty::Time);
        return text;
    }
    case Technical:
        return technicalText(choice.technicalIndex, local, locale);
    case Custom:
        return DatePattern::format(local, choice.custom, locale);
    default:
        return {};
    }
}

} // namespace DateFormats
