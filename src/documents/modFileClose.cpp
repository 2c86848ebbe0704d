// Closing documents: the save question of a closing window, the empty workspace, Close and
// Close All.
#include "documents/modFile.h"

#include "app/state/ProgramState.h"
#include "app/state/Shell.h"
#include "app/state/StatusText.h"
#include "documents/DocumentTable.h"
#include "platform/WaitCursor.h"
#include "documents/frmFile.h"
#include "documents/modChild.h"
#include "platform/DocumentBox.h"
#include "platform/Prompts.h"

#include <QAction>

namespace {

QString NameOf(const QString& caption) {
    // Without a slash lastIndexOf gives -1 and mid starts at 0, so the whole caption is the name;
    // "/d/a.txt" gives "a.txt".
    return caption.mid(caption.lastIndexOf(QChar('/')) + 1);
}

// Asks whether to save the document of slot; false when the user cancelled, or when a save
// the user asked for did not happen, so that no change is lost on the way.
bool AskToSave(Shell& shell, int slot) {
    ProgramState& s = shell.state();
    const QString name = NameOf(s.frmDocuments[slot]->caption());
    Answer answer;
    {
        // The inner scope ends the arrow cursor with the answer, so a save below runs under the
        // caller's cursor again.
        WaitCursor arrow(Qt::ArrowCursor);
        answer = shell.prompts().question(StatusText::saveChangesQuestion(name));
    }
    switch (answer) {
    case Answer::Cancel:
        return false;
    case Answer::No:
        return true;
    default:
        break;
    }
    // Close All needs blnBusy to stay set through its whole loop, so the value is put back
    // whatever SaveDocuments leaves in it.
    const bool busy = s.blnBusy;
    modFile::SaveDocuments(shell, {slot});
    s.blnBusy = busy;
    // The record decides whether the save took place; a slot that was freed meanwhile counts as
    // not saved.
    return !s.udtDocuments[slot].blnFree && s.udtDocuments[slot].blnSaved;
}

} // namespace

bool modFile::QueryUnload(Shell& shell, frmFile& form) {
    ProgramState& s = shell.state();
    // Close All sets blnBusy and asks its own question before each close, so asking here would put
    // the same question twice.
    if (s.blnBusy) return true;
    const int slot = form.slot();
    bool close = true;
    // A window without a slot has no record to check and may close unasked.
    if (slot > 0 && !s.udtDocuments[slot].blnSaved) close = AskToSave(shell, slot);
    shell.setStatusText(QStringLiteral("Closing file..."));
    return close;
}

void modFile::Unload(Shell& shell) {
    ProgramState& s = shell.state();
    // A caller that holds blnBusy does the refresh itself when it has finished.
    if (s.blnBusy) return;
    shell.UpdateWindowList();
    if (AnyDocumentOpen(s)) {
        shell.setStatusText(QStringLiteral("Closed file"));
        return;
    }
    shell.UpdateEditCommands();
    EnterEmptyState(shell);
}

void modFile::EnterEmptyState(Shell& shell) {
    shell.SetDocumentCommandsEnabled(false);
    for (const char* name : {"mnuFileSave", "tbr:save", "mnuFileSaveAll", "tbr:save all"}) {
        if (QAction* a = shell.action(QLatin1String(name))) a->setEnabled(false);
    }
    shell.setStatusText(QStringLiteral("Closed file"));
    shell.UpdateSizePanel();
    shell.ApplyCaptionRule();
}

void modFile::mnuFileClose_Click(Shell& shell) {
    const int slot = shell.activeSlot();
    if (slot == 0) return;
    WaitCursor wait;
    shell.setStatusText(QStringLiteral("Closing file: ") +
                        shell.state().frmDocuments[slot]->caption());
    CloseDocument(shell, -1);
    shell.setStatusText(QStringLiteral("File closed"));
}

void modFile::mnuFileCloseAll_Click(Shell& shell) {
    ProgramState& s = shell.state();
    WaitCursor wait;
    // While this is set, closing a window neither asks nor refreshes; the loop asks, and the code
    // after it refreshes once for all of them.
    s.blnBusy = true;
    const int a = CountDocuments(s);
    int i = 0;
    for (int slot = 1; slot < int(s.udtDocuments.size()); ++slot) {
        if (s.udtDocuments[slot].blnFree) continue;
        // Free slots are skipped before the counter rises, so it matches the number of open
        // documents. With only slots 1 and 3 open, the calls get 1 of 2 and then 2 of 2.
        shell.setStatusText(StatusText::closingProgress(++i, a));
        // Every unsaved document is asked about in turn; Cancel keeps it and the rest open.
        if (!s.udtDocuments[slot].blnSaved && !AskToSave(shell, slot)) break;
        CloseDocument(shell, slot);
    }
    s.blnBusy = false;
    // Counting again shows how far the loop came. With five documents open and Cancel given at the
    // third, a is 5 and b is 3, so the workspace is refreshed instead of emptied.
    const int b = CountDocuments(s);
    shell.UpdateWindowList();
    if (b == 0) {
        shell.UpdateEditCommands();
        EnterEmptyState(shell);
    } else {
        shell.UpdateSaveCommands();
        shell.UpdateSizePanel();
        shell.UpdateEditCommands();
        shell.ApplyCaptionRule();
    }
    // This text comes last because EnterEmptyState sets a status text of its own.
    shell.setStatusText(StatusText::closedAll(a, b));
}
