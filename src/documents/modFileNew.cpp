// New, Reload and Duplicate: documents made or refilled without the Open dialog.
#include "documents/modFile.h"

#include "app/state/ProgramState.h"
#include "app/state/Shell.h"
#include "app/state/StatusText.h"
#include "documents/CopyName.h"
#include "platform/WaitCursor.h"
#include "documents/frmFile.h"
#include "documents/modChild.h"
#include "platform/DocumentBox.h"
#include "platform/FileSystem.h"
#include "platform/Prompts.h"

#include <QCoreApplication>

namespace {

QString NameOf(const QString& caption) {
    // A caption without a folder, such as "Untitled(1).txt", comes back whole, since the missing
    // slash gives -1 and mid starts at 0.
    return caption.mid(caption.lastIndexOf(QChar('/')) + 1);
}

} // namespace

void modFile::mnuFileNew_Click(Shell& shell) {
    ProgramState& s = shell.state();
    WaitCursor wait;
    // The window is shown and activated before it has its caption and record; blnBusy makes
    // Activate and the box's handlers leave the shell alone until then.
    s.blnBusy = true;
    const int slot = NewDocumentWindow(shell);
    frmFile* form = s.frmDocuments[slot];
    ++s.intUntitledCount;
    form->setCaption(StatusText::untitledName(s.intUntitledCount));
    DocumentRecord& r = s.udtDocuments[slot];
    // An untouched new document counts as saved, so closing it asks nothing.
    r.blnSaved = true;
    // A reused slot's time belongs to its previous document; a new one was never read.
    r.dtmLastAction = QDateTime();
    s.blnBusy = false;
    shell.UpdateEditCommands();
    shell.UpdateWindowList();
    shell.setStatusText(QStringLiteral("New file created"));
}

void modFile::ReloadDocument(Shell& shell, QString& path, int slot) {
    ProgramState& s = shell.state();
    // The slot is used as an index without a check, so the caller must pass that of an open
    // document. The outcome goes back through blnReloadCancelled and path, which
    // mnuFileReload_Click reads afterwards.
    frmFile* form = s.frmDocuments[slot];
    if (!s.udtDocuments[slot].blnSaved) {
        Answer a;
        {
            WaitCursor arrow(Qt::ArrowCursor);
            a = shell.prompts().question(StatusText::saveChangesQuestion(NameOf(form->caption())));
        }
        if (a == Answer::Cancel) {
            s.blnReloadCancelled = true;
            form->rtfBox->setFocus();
            return;
        }
        // The answer No skips this block and goes on to the load, which replaces the unsaved text.
        if (a == Answer::Yes) {
            SaveDocuments(shell, {slot});
            QCoreApplication::processEvents();
            // Changes the user wanted kept are not thrown away by a save that did not happen.
            if (!s.udtDocuments[slot].blnSaved) {
                s.blnReloadCancelled = true;
                form->rtfBox->setFocus();
                return;
            }
            // A save may have renamed the document. If "Untitled(2).txt" was saved as "/d/a.txt",
            // the latter is now reloaded and later added to the recent files.
            path = form->caption();
            shell.setStatusText(QStringLiteral("Reloading file: ") + path);
        }
    }
    // LoadFile takes the slot by reference and makes a window only when it is out of range; a
    // valid slot has its own window refilled.
    int target = slot;
    if (DocumentFileExists(shell, path) && !path.startsWith(QStringLiteral("Untitled")) &&
        LoadFile(shell, path, target)) {
        s.blnReloadCancelled = false;
        s.udtDocuments[slot].blnSaved = true;
        form->setCaption(path);
    } else {
        // A missing, untitled or unreadable file ends here with the old text still in the box,
        // because LoadFile reads the bytes before it touches the window.
        s.blnReloadCancelled = true;
    }
    form->rtfBox->setFocus();
}

void modFile::mnuFileReload_Click(Shell& shell) {
    ProgramState& s = shell.state();
    const int slot = shell.activeSlot();
    if (slot == 0) return;
    WaitCursor wait;
    QString path = s.frmDocuments[slot]->caption();
    shell.setStatusText(QStringLiteral("Reloading file: ") + path);
    // This keeps rtfBox_Change from marking the freshly loaded text unsaved. It also silences the
    // selection handler, so the commands are updated by hand below.
    s.blnChangingText = true;
    QCoreApplication::processEvents();
    ReloadDocument(shell, path, slot);
    if (s.blnReloadCancelled) {
        shell.setStatusText(QStringLiteral("Cancelled reloading of file"));
    } else {
        AddToRecentFiles(shell, path);
        shell.UpdateSizePanel();
        // The old text's selection went with it.
        shell.UpdateEditCommands();
        shell.setStatusText(QStringLiteral("File reloaded"));
        shell.UpdateSaveCommands();
    }
    s.blnChangingText = false;
    QCoreApplication::processEvents();
}

void modFile::mnuFileDuplicate_Click(Shell& shell) {
    ProgramState& s = shell.state();
    const int source = shell.activeSlot();
    if (source == 0) return;
    WaitCursor wait;
    s.blnBusy = true;
    // The source window is fetched before NewDocumentWindow makes the copy the active one; from
    // then on activeSlot would no longer lead to it.
    frmFile* original = s.frmDocuments[source];
    const QString caption = original->caption();
    shell.setStatusText(QStringLiteral("Duplicating file: ") + caption);
    const int slot = NewDocumentWindow(shell);
    frmFile* copy = s.frmDocuments[slot];
    // An empty source needs no load, as NewDocumentWindow already hands over an empty box.
    if (!original->rtfBox->isEmpty()) copy->rtfBox->loadText(original->rtfBox->text());
    // NewDocumentWindow set UTF-8; the copy must be saved in the encoding of its source instead.
    copy->encoding = original->encoding;

    QStringList openCaptions;
    for (int i = 1; i < int(s.udtDocuments.size()); ++i) {
        // The copy's own slot is left out because it has no name yet, and a reused window still
        // carries its previous document's caption.
        if (i != slot && !s.udtDocuments[i].blnFree)
            openCaptions.append(s.frmDocuments[i]->caption());
    }
    const QString name = NameOf(caption);
    QStringList folderFiles;
    // A caption longer than its name has a folder: "/d/a.txt" has 8 characters against 5. An
    // untitled document has none, so only the open captions are passed on.
    if (caption.size() > name.size()) {
        const FileSystem& fs = shell.fileSystem();
        for (const QString& file : fs.filesMatching(fs.parentFolder(caption), QStringLiteral("*")))
            folderFiles.append(fs.fileName(file));
    }
    copy->setCaption(CopyName(caption, openCaptions, folderFiles));
    DocumentRecord& r = s.udtDocuments[slot];
    // The copy has no file of its own yet, so closing it must ask about saving.
    r.blnSaved = false;
    r.dtmLastAction = QDateTime::currentDateTime();
    shell.ApplyCaptionRule();
    // The flag drops only after the caption and record are complete, so the events processed next
    // meet a finished document.
    s.blnBusy = false;
    QCoreApplication::processEvents();
    // The copy is the active document and unsaved: Save, the size panel and the Edit commands
    // follow it, not the source's selection.
    shell.UpdateSaveCommands();
    shell.UpdateSizePanel();
    shell.UpdateEditCommands();
    shell.UpdateWindowList();
    shell.setStatusText(QStringLiteral("File duplicated"));
}
