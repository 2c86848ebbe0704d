// Creating and closing document windows in the slots of the document table.
#include "documents/modChild.h"

#include "app/state/SettingsTable.h"
#include "app/state/Shell.h"
#include "documents/DocumentTable.h"
#include "documents/EditorFontSettings.h"
#include "documents/frmFile.h"
#include "platform/DocumentBox.h"

#include <QMdiArea>
#include <QMdiSubWindow>

int NewDocumentWindow(Shell& shell) {
    ProgramState& s = shell.state();
    const int slot = FindFreeSlot(s);
    EnsureSlot(s, slot);
    frmFile*& form = s.frmDocuments[slot];
    if (!form) {
        form = new frmFile(shell);
        QMdiSubWindow* frame = shell.mdiArea()->addSubWindow(form);
        frame->setAttribute(Qt::WA_DeleteOnClose, false);
        form->attach(frame);
    }
    form->Tag = QString::number(slot);
    OccupySlot(s, slot);

    // Text typed into the empty box takes the editor font.
    form->rtfBox->setEditorFont(EditorFontFromSettings(s.settings));
    form->rtfBox->setSelStart(0);

    form->subWindow()->showMaximized();
    shell.mdiArea()->setActiveSubWindow(form->subWindow());
    if (slot == 1) shell.SetDocumentCommandsEnabled(true);
    return slot;
}

void CloseDocument(Shell& shell, int slot) {
    if (slot == 0) return;
    if (slot == -1) slot = shell.activeSlot();
    if (frmFile* form = DocumentWindow(shell, slot)) form->subWindow()->close();
}

frmFile* DocumentWindow(Shell& shell, int slot) {
    const ProgramState& s = shell.state();
    if (slot < 1 || slot >= static_cast<int>(s.udtDocuments.size()) || s.udtDocuments[slot].blnFree)
        return nullptr;
    return s.frmDocuments[slot];
}
