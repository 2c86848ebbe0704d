// Counting, finding and walking the open documents of the document table by slot number.
#include "documents/DocumentTable.h"

namespace {

// Answers questions about the document table by scanning it on each call, so no separate counter
// has to be kept in step. A slot counts as open when it lies between 1 and the last index and its
// record is not marked free. The walkers return slot numbers, and -1 while fewer than two
// documents are open. Growing, occupying and releasing slots are the operations that change the
// table.
int HighestSlot(const ProgramState& s) { return static_cast<int>(s.udtDocuments.size()) - 1; }

bool IsOpen(const ProgramState& s, int slot) {
    return slot >= 1 && slot <= HighestSlot(s) && !s.udtDocuments[slot].blnFree;
}

} // namespace

int FindFreeSlot(const ProgramState& s) {
    for (int i = 1; i <= HighestSlot(s); ++i)
        if (s.udtDocuments[i].blnFree) return i;
    return HighestSlot(s) + 1;
}

bool AnyDocumentOpen(const ProgramState& s) { return CountDocuments(s) > 0; }

int CountDocuments(const ProgramState& s) {
    int n = 0;
    for (int i = 1; i <= HighestSlot(s); ++i) n += IsOpen(s, i);
    return n;
}

int CountUnsavedDocuments(const ProgramState& s) {
    int n = 0;
    for (int i = 1; i <= HighestSlot(s); ++i) n += IsOpen(s, i) && !s.udtDocuments[i].blnSaved;
    return n;
}

int DocumentPosition(const ProgramState& s, int slot) {
    int n = 0;
    for (int i = 1; i <= slot && i <= HighestSlot(s); ++i) n += IsOpen(s, i);
    return n;
}

int NthDocument(const ProgramState& s, int n) {
    if (CountDocuments(s) < 2) return -1;
    if (n == -1 || n > HighestSlot(s)) {
        for (int i = HighestSlot(s); i >= 1; --i)
            if (IsOpen(s, i)) return i;
        return -1;
    }
    int seen = 0;
    for (int i = 1; i <= HighestSlot(s); ++i)
        if (IsOpen(s, i) && ++seen == n) return i;
    return -1;
}

int NextDocument(const ProgramState& s, int slot) {
    if (CountDocuments(s) < 2) return -1;
    for (int i = slot + 1; i <= HighestSlot(s); ++i)
        if (IsOpen(s, i)) return i;
    for (int i = 1; i < slot; ++i)
        if (IsOpen(s, i)) return i;
    return -1;
}

int PreviousDocument(const ProgramState& s, int slot) {
    if (CountDocuments(s) < 2) return -1;
    for (int i = slot - 1; i >= 1; --i)
        if (IsOpen(s, i)) return i;
    // Nothing is open below, so it wraps to the highest open slot: with 2 and 5 open, the one
    // before 2 is 5.
    return NthDocument(s, -1);
}

void EnsureSlot(ProgramState& s, int slot) {
    if (slot > HighestSlot(s)) {
        s.udtDocuments.resize(slot + 1);
        // Both arrays are indexed by the same slot number and must grow together; new entries here
        // start null.
        s.frmDocuments.resize(slot + 1, nullptr);
    }
}

void OccupySlot(ProgramState& s, int slot) {
    // Must come before the reference is taken, since growing the array can move its records.
    EnsureSlot(s, slot);
    auto& r = s.udtDocuments[slot];
    r.blnApplyTo = false;
    r.blnSaved = true;
    r.blnFree = false;
}

// The record stays in the table, so other slot numbers keep their meaning and FindFreeSlot can
// hand this one out again. The slot must already exist.
void ReleaseSlot(ProgramState& s, int slot) {
    auto& r = s.udtDocuments[slot];
    r.blnApplyTo = false;
    r.blnSaved = true;
    r.blnFree = true;
}
