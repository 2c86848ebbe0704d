// Creating and closing document windows in the slots of the document table.
#include "documents/modChild.h"

#include "app/state/SettingsTable.h"
#include "app/state/Shell.h"
#include "documents/DocumentTable.h"
#include "documents/EditorFontSettings.h"
#include "documents/frmFile.h"
#include "platform/DocumentBox.h"

#include <QAction>
#include <QMdiArea>
#include <QMenu>
#include <QMdiSubWindow>

// Hands out document windows by slot and finds them again. NewDocumentWindow builds a window and
// its frame only when the slot has none; otherwise it empties and shows the one left by the slot's
// previous document. That works because closing merely hides the frame. DocumentWindow answers
// null for a free or out-of-range slot, so CloseDocument can pass it such a slot and do nothing.
int NewDocumentWindow(Shell& shell, bool maximised) {
    ProgramState& s = shell.state();
    const int slot = FindFreeSlot(s);
    EnsureSlot(s, slot);
    frmFile*& form = s.frmDocuments[slot];
    if (!form) {
        form = new frmFile(shell);
        QMdiSubWindow* frame = shell.mdiArea()->addSubWindow(form);
        // The table keeps its pointer after a close, so the frame must not delete itself and the
        // window with it.
        frame->setAttribute(Qt::WA_DeleteOnClose, false);
        // The frame's own menu would claim Ctrl+W, which is File > Close.
        if (QMenu* menu = frame->systemMenu()) {
            for (QAction* a : menu->actions()) a->setShortcut(QKeySequence());
        }
        form->attach(frame);
    }
    form->Tag = QString::number(slot);
    if (!form->rtfBox->isEmpty()) {
        // A reused window still holds its previous document's text.
        const bool changing = s.blnChangingText;
        // The flag keeps rtfBox_Change from marking the slot unsaved while the old text goes. The
        // earlier value is restored because a caller may have set it already.
        s.blnChangingText = true;
        form->rtfBox->loadText(QString());
        s.blnChangingText = changing;
    }
    form->encoding = TextEncoding::Utf8;
    OccupySlot(s, slot);

    // Text typed into the empty box takes the editor font.
    form->rtfBox->setEditorFont(EditorFontFromSettings(s.settings));
    form->rtfBox->setSelStart(0);

    if (maximised) form->subWindow()->showMaximized();
    else form->subWindow()->show();
    shell.mdiArea()->setActiveSubWindow(form->subWindow());
    if (slot == 1) shell.SetDocumentCommandsEnabled(true);
    return slot;
}

void MaximiseActiveDocument(Shell& shell) {
    if (QMdiSubWindow* frame = shell.mdiArea()->currentSubWindow(); frame && !frame->isMaximized())
        frame->showMaximized();
}

void CloseDocument(Shell& shell, int slot) {
    if (slot == 0) return;
    // With no active document this gives 0, for which DocumentWindow returns null, so nothing is
    // closed.
    if (slot == -1) slot = shell.activeSlot();
    if (frmFile* form = DocumentWindow(shell, slot)) form->subWindow()->close();
}

frmFile* DocumentWindow(Shell& shell, int slot) {
    const ProgramState& s = shell.state();
    if (slot < 1 || slot >= static_cast<int>(s.udtDocuments.size()) || s.udtDocuments[slot].blnFree)
        return nullptr;
    return s.frmDocuments[slot];
}
