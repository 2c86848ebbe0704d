// The text builder over its tables: every option, the saved choice for an empty one, the
// ordinal suffix, the serial day number, and indexes outside the tables.
#include "datetime/DateFormats.h"

#include "app/SettingsSchema.h"
#include "datetime/DatePattern.h"

#include <QTimeZone>
#include <gtest/gtest.h>

namespace {

// A fixed locale and a fixed moment keep the expected texts independent of the machine's settings
// and clock.
const QLocale kUs(QLocale::English, QLocale::UnitedStates);
// Local time, as the clock gives it.
const QDateTime kMoment(QDate(2024, 3, 5), QTime(14, 7, 9));

// Makes a new table on each call, so a test can change its copy without touching another's. The
// keys are filled in first and then given their first-run values.
SettingsTable firstRun() {
    SettingsTable t;
    t.fillKeys();
    applyFirstRunValues(t, false);
    return t;
}

// Passes the first-run table as the saved choice. A choice whose numbers add up to zero, with an
// empty pattern, would be answered from that table, so cases about a choice of their own must keep
// the sum off zero or carry a pattern.
QString build(const DateChoice& choice, const QDateTime& at = kMoment) {
    return DateFormats::buildDateText(choice, firstRun(), at, kUs);
}

} // namespace

TEST(DateFormats, TheTablesAsTheListsShowThem) {
    // The position of a label is the index used in DateChoice and in the settings, so the order
    // matters as much as the wording: "American" is 4 and "International" is 6. The blank at the
    // end of "Default Medium " belongs to the expected text.
    EXPECT_EQ(DateFormats::dateLabels(),
              QStringList({"(None)", "Default", "Default Long", "Default Medium ", "American",
                           "British", "International", "Japanese", "Verbose"}));
    EXPECT_EQ(DateFormats::timeLabels(),
              QStringList({"(None)", "Default", "12-hour Short, Lowercase",
                           "12-hour Short, Uppercase", "12-hour Long, Lowercase",
                           "12-hour Long, Uppercase", "24-hour Short", "24-hour Long"}));
    EXPECT_EQ(DateFormats::technicalLabels(),
              QStringList({"HTML Date", "ISO 8601", "Unix Timestamp", "Windows Serial Time"}));
}

TEST(DateFormats, NormalJoinsItsTwoPartsWithOneSpace) {
    // In the first case date 4 gives "03/05/24" and time 6 gives "14:07", joined by one space.
    // Index 0 is "(None)": that part drops out and takes the joining space with it.
    const struct {
        int date, time;
        const char* text;
    } cases[] = {
        {4, 6, "03/05/24 14:07"},
        {5, 7, "05/03/24 14:07:09"},
        {6, 2, "2024-03-05 2:07pm"},
        {0, 6, "14:07"},
        {6, 0, "2024-03-05"},
        // Japanese dates are year, month, day.
        {7, 3, "24/03/05 2:07PM"},
        {8, 5, "Tuesday, March 05, 2024 2:07:09PM"},
        // An index a hand-edited file put outside its table writes nothing for that part.
        {99, 6, "14:07"},
        {-1, 99, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(build({DateFormats::Normal, c.date, c.time, 0, {}}).toStdString(), c.text)
            << c.date << " " << c.time;
    // Neither part, with a technical index that keeps the sum off zero.
    EXPECT_EQ(build({DateFormats::Normal, 0, 0, DateFormats::UnixTimestamp, {}}), "");
    // Index 1 is "Default" in both lists and follows the locale, so the expected text is put
    // together from the locale's own short date and the long time instead of being spelled out.
    EXPECT_EQ(build({DateFormats::Normal, 1, 1, 0, {}}),
              kUs.toString(kMoment.date(), QLocale::ShortFormat) + " " +
                  DatePattern::longTime(kMoment.time(), kUs));
}

TEST(DateFormats, HtmlDateKeepsTheLeadingZeroAndTakesTheOrdinal) {
    // The day is written with two digits while the suffix follows its value: 1 gives "01" with
    // "st". Days 11 to 13 take "th" although they end in 1, 2 and 3, and 22 goes back to "nd".
    const struct {
        int day;
        const char* text;
    } cases[] = {
        {1, "01<sup>st</sup> March 2024"},  {2, "02<sup>nd</sup> March 2024"},
        {3, "03<sup>rd</sup> March 2024"},  {11, "11<sup>th</sup> March 2024"},
        {12, "12<sup>th</sup> March 2024"}, {13, "13<sup>th</sup> March 2024"},
        {22, "22<sup>nd</sup> March 2024"}, {31, "31<sup>st</sup> March 2024"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(build({DateFormats::Technical, 0, 0, DateFormats::HtmlDate, {}},
                        QDateTime(QDate(2024, 3, c.day), QTime(9, 0)))
                      .toStdString(),
                  c.text);
}

TEST(DateFormats, OrdinalSuffixes) {
    // The last two digits decide before the last one does: 111 ends in 11 and takes "th", while
    // 101 ends in 01 and takes "st". Zero and -1 take "th".
    const struct {
        int n;
        const char* suffix;
    } cases[] = {{0, "th"},   {1, "st"},   {2, "nd"},   {3, "rd"},   {4, "th"},  {11, "th"},
                 {12, "th"},  {13, "th"},  {21, "st"},  {22, "nd"},  {23, "rd"}, {31, "st"},
                 {101, "st"}, {111, "th"}, {112, "th"}, {113, "th"}, {-1, "th"}};
    for (const auto& c : cases)
        EXPECT_EQ(DateFormats::ordinalSuffix(c.n).toStdString(), c.suffix) << c.n;
}

TEST(DateFormats, TechnicalTexts) {
    using DateFormats::Technical;
    EXPECT_EQ(build({Technical, 0, 0, DateFormats::Iso8601, {}}), "2024-03-05T14:07:09");
    // ISO 8601 is read by programs: a locale's own time separator does not reach it.
    EXPECT_EQ(DateFormats::buildDateText({Technical, 0, 0, DateFormats::Iso8601, {}}, firstRun(),
                                         kMoment, QLocale(QLocale::Finnish, QLocale::Finland)),
              "2024-03-05T14:07:09");
    // The whole part counts days and the fraction is the time of day: 14:07:09 is 50829 seconds,
    // and 50829 / 86400 is 0.5882986111. The text carries 15 significant digits.
    EXPECT_EQ(build({Technical, 0, 0, DateFormats::WindowsSerialTime, {}}), "45356.5882986111");
    // At midnight the fraction is zero, and the number is written without a decimal point.
    EXPECT_EQ(build({Technical, 0, 0, DateFormats::WindowsSerialTime, {}},
                    QDateTime(QDate(2024, 3, 5), QTime(0, 0))),
              "45356");
    // The technical list has four entries, 0 to 3, so 4 is the first index past its end and gives
    // an empty text.
    EXPECT_EQ(build({Technical, 0, 0, 4, {}}), "");
    EXPECT_EQ(build({5, 1, 1, 1, "yyyy"}), "") << "an option outside the three";
}

TEST(DateFormats, UnixTimestampIsTheRealUnixTimeInEveryZone) {
    // 2024-03-05T14:07:09Z, the same instant seen from three zones.
    const QDateTime utc(QDate(2024, 3, 5), QTime(14, 7, 9), QTimeZone::utc());
    for (const QByteArray zone : {"UTC", "Europe/Berlin", "America/Los_Angeles", "Asia/Kolkata"}) {
        // toTimeZone() changes the clock reading but not the instant, so the same count of seconds
        // is expected for each zone.
        const QDateTime there = utc.toTimeZone(QTimeZone(zone));
        EXPECT_EQ(build({DateFormats::Technical, 0, 0, DateFormats::UnixTimestamp, {}}, there),
                  "1709647629")
            << zone.constData();
    }
    // The 999 milliseconds are dropped, not rounded up to 1.
    EXPECT_EQ(build({DateFormats::Technical, 0, 0, DateFormats::UnixTimestamp, {}},
                    QDateTime(QDate(1970, 1, 1), QTime(0, 0, 0, 999), QTimeZone::utc())),
              "0")
        << "whole seconds";
}

TEST(DateFormats, SerialDayNumbers) {
    // 1 January 1970 is day 25569, counted from 30 December 1899 as day 0. The next check falls on
    // day 0 itself, where 18:00 is 18 / 24 = 0.75.
    EXPECT_DOUBLE_EQ(DateFormats::serialDayNumber(QDateTime(QDate(1970, 1, 1), QTime(0, 0))),
                     25569.0);
    EXPECT_DOUBLE_EQ(DateFormats::serialDayNumber(QDateTime(QDate(1899, 12, 30), QTime(18, 0))),
                     0.75);
    // This fraction has no exact binary form, so the comparison allows a small tolerance.
    EXPECT_NEAR(DateFormats::serialDayNumber(kMoment), 45356.58829861111, 1e-9);
}

TEST(DateFormats, CustomAndTheSavedChoice) {
    EXPECT_EQ(build({DateFormats::Custom, 0, 0, 0, "YYYY-MM-DD"}), "2024-03-05");
    // The brackets are no tokens and pass through, and "h" without an am/pm marker counts 24
    // hours.
    EXPECT_EQ(build({DateFormats::Custom, 0, 0, 0, "[h]"}), "[14]");

    // Numbers and pattern adding up to zero stand for the saved choice.
    SettingsTable saved = firstRun();
    DateFormats::storeChoice(saved, {DateFormats::Technical, 2, 3, DateFormats::Iso8601, "x"});
    EXPECT_EQ(saved[main_formatoption], "1");
    EXPECT_EQ(saved[main_bothformat], "1");
    EXPECT_EQ(DateFormats::buildDateText({}, saved, kMoment, kUs), "2024-03-05T14:07:09");
    // Normal and HtmlDate are both 0, so this choice adds up to zero as the empty one does and
    // gets the saved ISO 8601 text.
    EXPECT_EQ(DateFormats::buildDateText({DateFormats::Normal, 0, 0, DateFormats::HtmlDate, {}},
                                         saved, kMoment, kUs),
              "2024-03-05T14:07:09");
    // Saved texts that are no numbers read as 0.
    saved[main_formatoption] = "x";
    // With the option read as 0, which is Normal, date 6 gives "2024-03-05", and the empty time
    // text reads as "(None)".
    saved[main_dateformat] = "6";
    saved[main_timeformat] = "";
    EXPECT_EQ(DateFormats::buildDateText({}, saved, kMoment, kUs), "2024-03-05");
}
