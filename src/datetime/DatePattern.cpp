// The date pattern formatter: one pass over the pattern, longest token first.
#include "datetime/DatePattern.h"

namespace DatePattern {

namespace {

// Writes a moment by a pattern in one pass from left to right. The format overload without
// separators fetches the locale's through separatorsOf and calls the other, which at each position
// tries the tokens, longest first, and copies a character that starts none. What one token passes
// to the next is whether an hour came just before, which decides between month and minute for
// "mm". An empty pattern skips the pass and uses the locale's own forms.
bool isFieldLetter(QChar c) {
    return c.isLetter();
}

// The first character after the leading field of a Qt format that is no letter, blank or
// quote; fallback when there is none.
QString separatorAfterFirstField(const QString& qtFormat, const QString& fallback) {
    qsizetype i = 0;
    while (i < qtFormat.size() && isFieldLetter(qtFormat[i]))
        ++i;
    // The form "dd.MM.yyyy" gives "."; a form that starts with a quote or consists of letters only
    // gives the fallback.
    if (i == 0 || i >= qtFormat.size()) return fallback;
    const QChar c = qtFormat[i];
    if (c.isSpace() || c == QLatin1Char('\'') || c.isLetterOrNumber()) return fallback;
    return QString(c);
}

QString twoDigits(int n) {
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

bool startsWith(const QString& text, qsizetype at, QLatin1StringView token,
                Qt::CaseSensitivity cs = Qt::CaseInsensitive) {
    return QStringView(text).mid(at).startsWith(token, cs);
}

} // namespace

Separators separatorsOf(const QLocale& locale) {
    return {separatorAfterFirstField(locale.dateFormat(QLocale::ShortFormat), QStringLiteral("/")),
            separatorAfterFirstField(locale.timeFormat(QLocale::ShortFormat), QStringLiteral(":"))};
}

QString longTime(const QTime& time, const QLocale& locale) {
    // Qt's long form ends in the zone ("t"); the letters inside quotes are text.
    const QString qtFormat = locale.timeFormat(QLocale::LongFormat);
    QString withoutZone;
    bool quoted = false;
    for (const QChar c : qtFormat) {
        // A doubled quote flips the flag twice and leaves it unchanged. The quotes themselves stay
        // in, since toString needs them.
        if (c == QLatin1Char('\'')) quoted = !quoted;
        if (!quoted && c == QLatin1Char('t')) continue;
        withoutZone += c;
    }
    // Trimming removes the blank left by the zone: "h:mm:ss t" becomes "h:mm:ss".
    return locale.toString(time, withoutZone.trimmed());
}

QString format(const QDateTime& moment, const QString& pattern, const QLocale& locale,
               Empty empty) {
    return format(moment, pattern, locale, separatorsOf(locale), empty);
}

QString format(const QDateTime& moment, const QString& pattern, const QLocale& locale,
               const Separators& separators, Empty empty) {
    const QDate date = moment.date();
    const QTime time = moment.time();
    if (pattern.isEmpty()) {
        const QString shortDate = locale.toString(date, QLocale::ShortFormat);
        switch (empty) {
        case Empty::Date:
            return shortDate;
        case Empty::Time:
            return longTime(time, locale);
        case Empty::DateAndTime:
            return shortDate + QLatin1Char(' ') + longTime(time, locale);
        }
    }

    // Looked up before the pass because the marker usually stands after the hour it changes.
    const bool twelveHour =
        pattern.contains(QLatin1String("am/pm")) || pattern.contains(QLatin1String("AM/PM"));
    // Hours 0 and 12 both show as 12, and 15 shows as 3.
    const int hour = twelveHour ? (time.hour() % 12 == 0 ? 12 : time.hour() % 12) : time.hour();
    QString out;
    bool afterHour = false; // the last token was an hour, so "mm" is the minute
    // No step in the loop header: take moves i past a matched token, and the last branch moves it
    // by one.
    for (qsizetype i = 0; i < pattern.size();) {
        const auto take = [&](QLatin1StringView token,
                              Qt::CaseSensitivity cs = Qt::CaseInsensitive) {
            if (!startsWith(pattern, i, token, cs)) return false;
            i += token.size();
            return true;
        };
        // Tokens other than an hour or ":" leave this false, so in "h mm" the blank makes "mm" the
        // month.
        bool hourToken = false;
        // Matched whole, or the "/" inside would become the date separator.
        if (take(QLatin1StringView("am/pm"), Qt::CaseSensitive)) {
            out += time.hour() < 12 ? QLatin1String("am") : QLatin1String("pm");
        } else if (take(QLatin1StringView("AM/PM"), Qt::CaseSensitive)) {
            out += time.hour() < 12 ? QLatin1String("AM") : QLatin1String("PM");
        } else if (take(QLatin1StringView("dddddd"))) {
            out += locale.toString(date, QLocale::LongFormat);
        } else if (take(QLatin1StringView("ddddd"))) {
            out += locale.toString(date, QLocale::ShortFormat);
        } else if (take(QLatin1StringView("dddd"))) {
            out += locale.dayName(date.dayOfWeek(), QLocale::LongFormat);
        } else if (take(QLatin1StringView("dd"))) {
            // "ddd" is no token of its own: it gives the two-digit day and then a plain d.
            out += twoDigits(date.day());
        } else if (take(QLatin1StringView("mmmm"))) {
            out += locale.monthName(date.month(), QLocale::LongFormat);
        } else if (take(QLatin1StringView("mm"))) {
            // In "h:mm" the hour sets afterHour and ":" passes it on, so this is the minute; after
            // this token the flag is off again.
            out += twoDigits(afterHour ? time.minute() : date.month());
        } else if (take(QLatin1StringView("yyyy"))) {
            out += QStringLiteral("%1").arg(date.year(), 4, 10, QLatin1Char('0'));
        } else if (take(QLatin1StringView("yy"))) {
            // Adding 100 keeps the result positive for negative years: -5 leaves -5, then 95.
            out += twoDigits(((date.year() % 100) + 100) % 100);
        } else if (take(QLatin1StringView("hh"))) {
            out += twoDigits(hour);
            hourToken = true;
        } else if (take(QLatin1StringView("h"))) {
            out += QString::number(hour);
            hourToken = true;
        } else if (take(QLatin1StringView("ss"))) {
            out += twoDigits(time.second());
        } else if (take(QLatin1StringView("/"))) {
            out += separators.date;
        } else if (take(QLatin1StringView(":"))) {
            out += separators.time;
            // A ":" between an hour and "mm" keeps "mm" the minute.
            hourToken = afterHour;
        } else {
            out += pattern[i++];
        }
        afterHour = hourToken;
    }
    return out;
}

} // namespace DatePattern
