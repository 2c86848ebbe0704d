// Result and question texts of the document commands.
#include "app/StatusText.h"

#include <gtest/gtest.h>

// The two text arrays run parallel to counts, so index 2 pairs the count 2 with "Both files
// opened." and "Both files saved." The counts 0, 1 and 2 have wordings of their own; from 3 on the
// number itself is shown. A further case needs an entry in all three arrays and a higher loop
// bound.
TEST(StatusText, CountResults) {
    const char* opened[] = {"No files opened.", "File opened.", "Both files opened.",
                            "All 3 files opened.", "All 12 files opened."};
    const char* saved[] = {"No files saved.", "File saved.", "Both files saved.",
                           "All 3 files saved.", "All 12 files saved."};
    const int counts[] = {0, 1, 2, 3, 12};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(StatusText::opened(counts[i]), QString::fromLatin1(opened[i]));
        EXPECT_EQ(StatusText::saved(counts[i]), QString::fromLatin1(saved[i]));
    }
}

TEST(StatusText, CloseAllResults) {
    EXPECT_EQ(StatusText::closedAll(3, 0), "All files closed");
    EXPECT_EQ(StatusText::closedAll(0, 0), "All files closed");
    // The number closed is the first argument less the second, so 5 and 2 give "3 files closed". A
    // second argument of 0 reads as "All files closed" even for 0 and 0, where the difference is
    // also 0.
    EXPECT_EQ(StatusText::closedAll(3, 3), "No files closed");
    EXPECT_EQ(StatusText::closedAll(3, 2), "1 file closed");
    EXPECT_EQ(StatusText::closedAll(5, 2), "3 files closed");
}

TEST(StatusText, ProgressSelectionAndErrors) {
    EXPECT_EQ(StatusText::progress("Opening", 1, 3), "Opening file 1 of 3");
    EXPECT_EQ(StatusText::progress("Saving", 2, 2), "Saving file 2 of 2");
    EXPECT_EQ(StatusText::closingProgress(2, 3), "Closing file: 2 of 3");
    EXPECT_EQ(StatusText::selection(0), "0 bytes selected");
    EXPECT_EQ(StatusText::selection(1), "1 byte selected");
    EXPECT_EQ(StatusText::selection(17), "17 bytes selected");
    EXPECT_EQ(StatusText::saveStopped(0, 1, "/tmp/a b.txt", "Permission denied"),
              "0 of 1 files saved. Could not save '/tmp/a b.txt': Permission denied");
    // The path holds "%1", the place marker of QString::arg(). It has to come out unchanged, with
    // the reason only after the colon.
    EXPECT_EQ(StatusText::couldNotSave("/x/%1.txt", "No space left on device"),
              "Could not save '/x/%1.txt': No space left on device");
    EXPECT_EQ(StatusText::untitledName(3), "Untitled(3).txt");
    EXPECT_EQ(StatusText::saveChangesQuestion("notes.txt"), "Save changes to notes.txt?");
    EXPECT_EQ(StatusText::unsavedFilesQuestion(3),
              "There are 3 unsaved files. Would you like to save them?");
}
