// The conflict test's tolerance and the question it asks.
#include "filecommands/SaveConflict.h"

#include <gtest/gtest.h>

#include <ctime>

// Checks the test that tells a changed file by its time, and the text of the question that
// follows. Five seconds later is still no conflict and 5001 ms is one; an earlier time or a
// missing one is none. The last test moves the process to another time zone to show that UTC times
// are put as local ones.
TEST(isConflicted, FiveSecondTolerance) {
    const QDateTime last(QDate(2026, 3, 1), QTime(12, 0, 0));
    const struct {
        const char* picture;
        qint64 offsetMs;
        bool conflicted;
    } cases[] = {
        {"same time", 0, false},
        {"3 s later", 3000, false},
        {"exactly 5 s later", 5000, false},
        {"5.001 s later", 5001, true},
        {"10 s later", 10000, true},
        {"earlier", -60000, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(isConflicted(last.addMSecs(c.offsetMs), last), c.conflicted) << c.picture;
    }
    EXPECT_FALSE(isConflicted(last.addSecs(3600), QDateTime())) << "never read";
    EXPECT_FALSE(isConflicted(QDateTime(), last)) << "no file";
}

TEST(conflictQuestionText, NamesTheFileAndTheThreeTimes) {
    const QDateTime last(QDate(2026, 3, 1), QTime(12, 0, 0));
    const QDateTime modified = last.addSecs(10);
    const QDateTime now = last.addSecs(60);
    const QString text = conflictQuestionText("a.txt", last, modified, now);
    EXPECT_EQ(text, "Overwrite the conflicted file, a.txt?\r\n\r\nPrevious action: " +
                        generalDateTime(last) + "\r\nFile modified: " + generalDateTime(modified) +
                        "\r\nCurrent action: " + generalDateTime(now));
    // Ten seconds apart, the two times must differ as text, so the format has to show seconds;
    // otherwise the check above would also pass with them swapped.
    EXPECT_NE(generalDateTime(last), generalDateTime(modified));
}

TEST(conflictQuestionText, ShowsATimeRecordedInUtcAsLocalTime) {
    // Three hours east of UTC, without any zone file.
    const QByteArray zone = qgetenv("TZ");
    const bool hadZone = qEnvironmentVariableIsSet("TZ");
    // POSIX counts the offset west of UTC, so -3 lies three hours east: 12:00 UTC is 15:00 there.
    qputenv("TZ", "XST-3");
    ::tzset();
    const QDateTime utc(QDate(2026, 3, 1), QTime(12, 0, 0), Qt::UTC);
    const QDateTime local(QDate(2026, 3, 1), QTime(15, 0, 0), Qt::LocalTime);
    const QString shown = generalDateTime(utc);
    const QString expected = generalDateTime(local);
    // A zone that was unset is unset again, since an empty TZ is a value of its own.
    if (hadZone)
        qputenv("TZ", zone);
    else
        qunsetenv("TZ");
    ::tzset();
    EXPECT_EQ(shown, expected);
    EXPECT_NE(shown, generalDateTime(QDateTime(QDate(2026, 3, 1), QTime(12, 0, 0))));
}
