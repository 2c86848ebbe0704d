// The pattern language: tokens in any letter case, "mm" as month or minute, the am/pm markers,
// the locale's names, forms and separators, and every other character as it stands.
#include "datetime/DatePattern.h"

#include <gtest/gtest.h>

namespace {

const QDateTime kAfternoon(QDate(2024, 3, 5), QTime(14, 7, 9));
const QDateTime kPastMidnight(QDate(2024, 3, 5), QTime(0, 5, 3));

} // namespace

TEST(DatePattern, TokensOfTheLanguage) {
    const QLocale us(QLocale::English, QLocale::UnitedStates);
    const struct {
        const char* pattern;
        QDateTime moment;
        const char* text;
    } cases[] = {
        {"yyyy-mm-dd", kAfternoon, "2024-03-05"},
        {"YYYY-MM-DD", kAfternoon, "2024-03-05"},
        {"yy/mm/dd", kAfternoon, "24/03/05"},
        {"mm/dd/yy", kAfternoon, "03/05/24"},
        {"dddd, mmmm dd, yyyy", kAfternoon, "Tuesday, March 05, 2024"},
        {"HH:mm", kAfternoon, "14:07"},
        {"hh:mm:ss", kPastMidnight, "00:05:03"},
        {"HH:mm:ss", kAfternoon, "14:07:09"},
        {"h:mmam/pm", kAfternoon, "2:07pm"},
        {"h:mm:ssAM/PM", kAfternoon, "2:07:09PM"},
        {"h:mmam/pm", kPastMidnight, "12:05am"},
        {"hh:mm AM/PM", kPastMidnight, "12:05 AM"},
        {"h", kPastMidnight, "0"},
        // "mm" is the minute only right after an hour, a ":" between allowed.
        {"h mm", kAfternoon, "14 03"},
        {"hhmm", kAfternoon, "1407"},
        {"mm:h:mm", kAfternoon, "03:14:07"},
        // The markers are the only letters whose case counts.
        {"h Am/Pm", kAfternoon, "14 Am/Pm"},
        // Anything else is written as it stands.
        {"ddd [x] 'q' T%", kAfternoon, "05d [x] 'q' T%"},
        {"yyyy-mm-ddTHH:mm:ss", kAfternoon, "2024-03-05T14:07:09"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DatePattern::format(c.moment, QString::fromLatin1(c.pattern), us).toStdString(),
                  c.text)
            << c.pattern;
}

TEST(DatePattern, TheLocalesFormsNamesAndSeparators) {
    const QLocale us(QLocale::English, QLocale::UnitedStates);
    const QLocale german(QLocale::German, QLocale::Germany);
    const QLocale finnish(QLocale::Finnish, QLocale::Finland);
    EXPECT_EQ(DatePattern::format(kAfternoon, "dddddd", us),
              us.toString(kAfternoon.date(), QLocale::LongFormat));
    EXPECT_EQ(DatePattern::format(kAfternoon, "ddddd", us), "3/5/24");
    EXPECT_EQ(DatePattern::format(kAfternoon, "mm/dd/yy", german), "03.05.24");
    EXPECT_EQ(DatePattern::format(kAfternoon, "dddd mmmm", german), "Dienstag März");
    EXPECT_EQ(DatePattern::format(kAfternoon, "HH:mm", finnish), "14.07");
    // A locale whose short form has no separator keeps "/" and ":".
    EXPECT_EQ(DatePattern::format(kAfternoon, "dd/mm HH:mm", QLocale::c()), "05/03 14:07");
    EXPECT_EQ(DatePattern::format(kAfternoon, "HH:mm", us, {"-", "h"}), "14h07");
}

TEST(DatePattern, TheEmptyPatternIsTheShortDateTheLongTimeOrBoth) {
    const QLocale us(QLocale::English, QLocale::UnitedStates);
    using DatePattern::Empty;
    EXPECT_EQ(DatePattern::format(kAfternoon, "", us, Empty::Date), "3/5/24");
    // The long time without the zone a typed time never carries.
    const QString time = DatePattern::format(kAfternoon, "", us, Empty::Time);
    EXPECT_TRUE(time.startsWith("2:07:09") && time.endsWith("PM")) << time.toStdString();
    EXPECT_EQ(time.size(), 10) << "no zone after it";
    EXPECT_EQ(DatePattern::format(kAfternoon, "", QLocale::c(), Empty::DateAndTime),
              "5 Mar 2024 14:07:09");
}
