// The conflict test's tolerance and the question it asks.
#include "documents/ConflictCheck.h"

#include <gtest/gtest.h>

// Checks when a file counts as changed behind the program's back, and the question then asked.
// Only a file time more than five seconds after the last action is a conflict: 5000 ms is not,
// 5001 ms is.
TEST(IsConflicted, FiveSecondTolerance) {
    const QDateTime last(QDate(2026, 3, 1), QTime(12, 0, 0));
    const struct {
        const char* picture;
        qint64 offsetMs;
        bool conflicted;
    } cases[] = {
        {"same time", 0, false},           {"3 s later", 3000, false},
        {"exactly 5 s later", 5000, false}, {"5.001 s later", 5001, true},
        {"10 s later", 10000, true},        {"earlier", -60000, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IsConflicted(last.addMSecs(c.offsetMs), last), c.conflicted) << c.picture;
    }
    // An invalid time on either side means there is nothing to compare, so there is no conflict.
    EXPECT_FALSE(IsConflicted(last.addSecs(3600), QDateTime())) << "never read";
    EXPECT_FALSE(IsConflicted(QDateTime(), last)) << "no file";
}

TEST(ConflictQuestionText, NamesTheFileAndTheThreeTimes) {
    const QDateTime last(QDate(2026, 3, 1), QTime(12, 0, 0));
    const QDateTime modified = last.addSecs(10);
    const QDateTime now = last.addSecs(60);
    const QString text = ConflictQuestionText("a.txt", last, modified, now);
    EXPECT_EQ(text, "Overwrite the conflicted file, a.txt?\r\n\r\nPrevious action: " +
                        GeneralDateTime(last) + "\r\nFile modified: " +
                        GeneralDateTime(modified) + "\r\nCurrent action: " +
                        GeneralDateTime(now));
    // The two times must look different as text, or a question that swapped them would still match
    // above.
    EXPECT_NE(GeneralDateTime(last), GeneralDateTime(modified));
}
