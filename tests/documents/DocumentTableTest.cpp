// Slot allocation and the walkers over the document table.
#include "documents/DocumentTable.h"

#include <gtest/gtest.h>
#include <initializer_list>

namespace {

// A table of `size` slots with the given slots open.
ProgramState Table(int size, std::initializer_list<int> open) {
    ProgramState s;
    // Slots count from 0, so a table of `size` slots ends at size - 1: Table(4, ...) has slots 0
    // to 3.
    EnsureSlot(s, size - 1);
    for (int slot : open) OccupySlot(s, slot);
    return s;
}

} // namespace

TEST(DocumentTable, SlotsAreReusedLowestFirst) {
    ProgramState s = Table(4, {1, 2, 3});
    ReleaseSlot(s, 2);
    EXPECT_EQ(FindFreeSlot(s), 2);
    OccupySlot(s, FindFreeSlot(s));
    // With 1 to 3 open again the answer is the slot just past the end. Slot 0 is not open either,
    // yet it is not offered.
    EXPECT_EQ(FindFreeSlot(s), 4);
    // Finding a slot does not add it: 4 was the answer, but the table still ends at slot 3.
    EXPECT_EQ(s.udtDocuments.size(), 4u);
    EXPECT_EQ(FindFreeSlot(ProgramState{}), 1);
}

TEST(DocumentTable, Counts) {
    ProgramState s = Table(6, {1, 2, 5});
    s.udtDocuments[2].blnSaved = false;
    EXPECT_TRUE(AnyDocumentOpen(s));
    EXPECT_EQ(CountDocuments(s), 3);
    EXPECT_EQ(CountUnsavedDocuments(s), 1);
    // A position counts the open documents from 1, not the slots: with 1, 2 and 5 open, slot 5 is
    // the third.
    EXPECT_EQ(DocumentPosition(s, 5), 3);
    EXPECT_EQ(DocumentPosition(s, 2), 2);
    EXPECT_FALSE(AnyDocumentOpen(ProgramState{}));
    EXPECT_EQ(CountDocuments(ProgramState{}), 0);
}

TEST(DocumentTable, Walkers) {
    const ProgramState three = Table(6, {1, 2, 5});
    const ProgramState one = Table(3, {2});
    struct Case { const char* name; const ProgramState& s; int (*walk)(const ProgramState&, int); int arg; int expected; };
    // Asking for number 4 stays inside the six slots but passes the three open documents, which
    // gives -1. Asking for 9 passes the slots themselves and gives the last document.
    const Case cases[] = {
        {"third open document", three, NthDocument, 3, 5},
        {"fewer open than asked", three, NthDocument, 4, -1},
        {"beyond the table is the last", three, NthDocument, 9, 5},
        {"-1 is the last", three, NthDocument, -1, 5},
        {"next wraps to the first", three, NextDocument, 5, 1},
        {"next skips free slots", three, NextDocument, 2, 5},
        {"previous of the first wraps", three, PreviousDocument, 1, 5},
        {"previous goes down", three, PreviousDocument, 5, 2},
        {"one document: nth", one, NthDocument, 1, -1},
        {"one document: next", one, NextDocument, 2, -1},
        {"one document: previous", one, PreviousDocument, 2, -1},
    };
    for (const Case& c : cases) EXPECT_EQ(c.walk(c.s, c.arg), c.expected) << c.name;
}
