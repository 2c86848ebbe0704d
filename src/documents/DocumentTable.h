// Counting, finding and walking the open documents of the document table by slot number.
#pragma once

#include "app/state/ProgramState.h"

// Lowest free slot from 1 up, or one past the highest slot when none is free.
int FindFreeSlot(const ProgramState& s);
bool AnyDocumentOpen(const ProgramState& s);
int CountDocuments(const ProgramState& s);
int CountUnsavedDocuments(const ProgramState& s);
// 1-based position of the slot among the open slots in ascending order.
int DocumentPosition(const ProgramState& s, int slot);
// -1: highest open slot; beyond the table: the same; else the n-th open slot, or -1.
int NthDocument(const ProgramState& s, int n);
int NextDocument(const ProgramState& s, int slot);
int PreviousDocument(const ProgramState& s, int slot);
// Grows both arrays so that the slot exists.
void EnsureSlot(ProgramState& s, int slot);
// Marks the slot open with a fresh record (dtmLastAction kept, as slot reuse does).
void OccupySlot(ProgramState& s, int slot);
// Marks the slot free again: not in the find set, saved.
void ReleaseSlot(ProgramState& s, int slot);
