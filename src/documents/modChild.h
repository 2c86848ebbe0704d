// Creating and closing document windows in the slots of the document table.
#pragma once

class Shell;
class frmFile;

// Creates and shows an empty document window in the lowest free slot; returns the slot. The
// caller fills the text and the caption. A bulk open passes maximised false and maximises
// the last window once (MaximiseActiveDocument): every maximise of a new frame restores the
// previous one, at a cost that grows with the number of windows.
int NewDocumentWindow(Shell& shell, bool maximised = true);
void MaximiseActiveDocument(Shell& shell);
// -1 closes the active document window, 0 does nothing; the window may refuse.
void CloseDocument(Shell& shell, int slot);
// The open document window of a slot, or null.
frmFile* DocumentWindow(Shell& shell, int slot);
