// Saving documents: the save-list saver, Save As, Save All and the conflict check.
#include "documents/modFile.h"

#include "app/state/ProgramState.h"
#include "app/state/Shell.h"
#include "app/state/StatusText.h"
#include "documents/ConflictCheck.h"
#include "platform/WaitCursor.h"
#include "documents/frmFile.h"
#include "platform/DocumentBox.h"
#include "platform/FileSystem.h"
#include "platform/Prompts.h"

#include <QCoreApplication>
#include <QDir>
#include <QListWidget>
#include <optional>

namespace {

// Slot 0 never counts as open. The range test comes before the array access, so a slot number from
// a list item or a caller is checked here before it is used as an index.
bool IsOpen(const ProgramState& s, int slot) {
    return slot > 0 && slot < int(s.udtDocuments.size()) && !s.udtDocuments[slot].blnFree;
}

// Writes the document's text over path in the encoding it was read with.
bool WriteDocument(Shell& shell, int slot, const QString& path, QString& error) {
    // The slot must be open: callers test it with IsOpen first. Nothing but the file changes here,
    // so after a failed write the document's record still says what it said before.
    frmFile* form = shell.state().frmDocuments[slot];
    // A UTF-8 document's bytes are the box's own: no round trip through a QString.
    if (form->encoding == TextEncoding::Utf8)
        return shell.fileSystem().writeBytes(path, form->rtfBox->utf8(), error);
    return shell.fileSystem().writeFile(path, form->rtfBox->text(), form->encoding, error);
}

// Call this only after a successful write. The time stamp is what CheckForConflicts later compares
// with the file's modification time, and blnSaved takes the document out of the next Save All.
void MarkWritten(Shell& shell, int slot, const QString& path) {
    DocumentRecord& r = shell.state().udtDocuments[slot];
    r.dtmLastAction = QDateTime::currentDateTime();
    modFile::AddToRecentFiles(shell, path);
    r.blnSaved = true;
}

void FocusActiveBox(Shell& shell) {
    if (TextBox* box = shell.activeTextBox()) box->setFocus();
}

// Why a Save As wrote nothing: the path it tried and the system's error text; both empty when
// the dialog was cancelled or the conflict question declined.
struct SaveAsFailure {
    QString path;
    QString error;
};

bool SaveAs(Shell& shell, int slot, SaveAsFailure& failure);

} // namespace

// Saves the slots in order. An existing file is overwritten, while a document without one goes
// through SaveAs. Answering No to the conflict question skips that document; cancelling it, or a
// write error, ends the loop. Documents already written stay written, and the closing steps below
// run in every case.
void modFile::SaveDocuments(Shell& shell, const std::vector<int>& slots) {
    if (slots.empty() || slots.front() == 0) return;
    WaitCursor wait;
    ProgramState& s = shell.state();
    s.blnBusy = true;
    const int total = int(slots.size());
    int saved = 0;
    QString failure;
    for (const int slot : slots) {
        if (!IsOpen(s, slot)) continue;
        // The number shown is the count of files written plus one, not the place in the list: with
        // three slots and the second one skipped, the third again shows 2 of 3.
        shell.setStatusText(StatusText::progress("Saving", saved + 1, total));
        const QString path = s.frmDocuments[slot]->caption();
        const int r = CheckForConflicts(shell, path, slot);
        if (r == 2) break;
        if (r == 1) continue;
        // False for a document that never had a file and also for one whose file has since
        // disappeared, so both ask for a name instead of writing to the caption.
        if (DocumentFileExists(shell, path)) {
            QString error;
            if (!WriteDocument(shell, slot, path, error)) {
                failure = StatusText::saveStopped(saved, total, path, error);
                break;
            }
            MarkWritten(shell, slot, path);
            ++saved;
        } else {
            // Shows which document the Save As dialog is about.
            s.blnBusy = false;
            s.frmDocuments[slot]->rtfBox->setFocus();
            QCoreApplication::processEvents();
            s.blnBusy = true;
            SaveAsFailure asFailure;
            const bool written = SaveAs(shell, slot, asFailure);
            // SaveAs clears the flag when its dialog is cancelled or the write fails, so it is
            // raised again for the rest of the list.
            s.blnBusy = true;
            // When SaveAs returns false with an empty error, the user cancelled or declined, and
            // the loop simply goes on to the next document.
            if (written) {
                ++saved;
            } else if (!asFailure.error.isEmpty()) {
                // A write error stops the list here, as it does for a document with a file.
                failure = StatusText::saveStopped(saved, total, asFailure.path, asFailure.error);
                break;
            }
        }
    }
    if (saved > 0) shell.ApplyCaptionRule();
    shell.UpdateSaveCommands();
    // This replaces the message SaveAs left for its own document, so the user ends with the result
    // for the whole list.
    shell.setStatusText(failure.isEmpty() ? StatusText::saved(saved) : failure);
    s.blnBusy = false;
}

// The failure details are dropped here because SaveAs has already put a write error into the
// status text.
bool modFile::SaveDocumentAs(Shell& shell, int slot) {
    SaveAsFailure failure;
    return SaveAs(shell, slot, failure);
}

namespace {

// Asks for a name, checks that path for a conflict, writes, and only then changes the caption and
// record. Every early return therefore leaves the document under its old name and with its old
// saved state. The failure argument is filled only when the write itself fails.
bool SaveAs(Shell& shell, int slot, SaveAsFailure& failure) {
    using modFile::CheckForConflicts;
    using modFile::FileDialogFilters;
    ProgramState& s = shell.state();
    if (!IsOpen(s, slot)) return false;
    frmFile* form = s.frmDocuments[slot];
    const QString caption = form->caption();
    FileDialogRequest request;
    request.title = QStringLiteral("Save File As");
    request.filters = FileDialogFilters();
    request.filterIndex = 4;
    request.defaultSuffix = shell.fileSystem().extension(caption);
    // A caption without a slash has no folder to propose, so the request's folder stays empty.
    request.folder =
        caption.contains(QChar('/')) ? shell.fileSystem().parentFolder(caption) : QString();
    request.fileName = caption;
    std::optional<QString> chosen;
    {
        // SaveDocuments holds a wait cursor while it runs; the arrow covers it for as long as the
        // dialog is up.
        WaitCursor arrow(Qt::ArrowCursor);
        chosen = shell.prompts().saveFile(request);
    }
    if (!chosen || chosen->isEmpty()) {
        s.blnBusy = false;
        return false;
    }
    const QString path = shell.fileSystem().absolutePath(*chosen);
    WaitCursor wait;
    // No and Cancel mean the same here, since there is only one document to give up.
    if (CheckForConflicts(shell, path, slot) != 0) return false;
    QString error;
    if (!WriteDocument(shell, slot, path, error)) {
        shell.setStatusText(StatusText::couldNotSave(path, error));
        failure = {path, error};
        s.blnBusy = false;
        return false;
    }
    s.udtDocuments[slot].dtmLastAction = QDateTime::currentDateTime();
    // The caption doubles as the document's path, so it must follow the new name for the next
    // plain save to find this file. Saving under the same name skips the window updates.
    if (caption != path) {
        form->setCaption(path);
        shell.ApplyCaptionRule();
        shell.UpdateWindowList();
    }
    MarkWritten(shell, slot, path);
    shell.UpdateSaveCommands();
    shell.setStatusText(StatusText::saved(1));
    return true;
}

} // namespace

void modFile::SaveAllDocuments(Shell& shell) {
    const ProgramState& s = shell.state();
    std::vector<int> slots;
    // Counting starts at 1 because slot 0 is never a document.
    for (int slot = 1; slot < int(s.udtDocuments.size()); ++slot) {
        if (!s.udtDocuments[slot].blnFree && !s.udtDocuments[slot].blnSaved) slots.push_back(slot);
    }
    if (!slots.empty()) SaveDocuments(shell, slots);
}

void modFile::SaveListSelection(Shell& shell, const QListWidget& list) {
    const ProgramState& s = shell.state();
    const int selected = int(list.selectedItems().size());
    if (selected == 0) return;
    std::vector<int> slots;
    // The loop can stop early once every selected row has been collected. Selected rows that are
    // closed or already saved are not collected, and then it runs to the end of the list.
    for (int i = 0; i < list.count() && int(slots.size()) < selected; ++i) {
        const QListWidgetItem* item = list.item(i);
        const int slot = item->data(Qt::UserRole).toInt();
        if (item->isSelected() && IsOpen(s, slot) && !s.udtDocuments[slot].blnSaved)
            slots.push_back(slot);
    }
    if (!slots.empty()) SaveDocuments(shell, slots);
}

// A caption that is not an absolute path is a document without a file. Without the first test it
// could match a file of that name in the current folder.
bool modFile::DocumentFileExists(Shell& shell, const QString& caption) {
    return QDir::isAbsolutePath(caption) && shell.fileSystem().fileExists(caption);
}

// Returns 0 to go ahead, 1 to skip this document and 2 to stop. A path with no file, or a record
// with no valid time, gives 0 without asking.
int modFile::CheckForConflicts(Shell& shell, const QString& path, int slot) {
    const FileSystem& fs = shell.fileSystem();
    if (!DocumentFileExists(shell, path)) return 0;
    const QDateTime last = shell.state().udtDocuments[slot].dtmLastAction;
    if (!last.isValid()) return 0;
    const QDateTime modified = fs.lastModified(path);
    int result = 0;
    if (IsConflicted(modified, last)) {
        // Brings the document in question forward and lets it repaint before the question covers
        // it; FocusActiveBox afterwards gives the focus to the active document.
        shell.state().frmDocuments[slot]->rtfBox->setFocus();
        QCoreApplication::processEvents();
        WaitCursor arrow(Qt::ArrowCursor);
        const Answer a = shell.prompts().question(
            ConflictQuestionText(fs.fileName(path), last, modified, QDateTime::currentDateTime()));
        result = a == Answer::Yes ? 0 : a == Answer::No ? 1 : 2;
    }
    FocusActiveBox(shell);
    return result;
}

void modFile::mnuFileSave_Click(Shell& shell) {
    if (const int slot = shell.activeSlot()) {
        SaveDocuments(shell, {slot});
        shell.MarkActiveWindow();
    }
}

void modFile::mnuFileSaveAs_Click(Shell& shell) {
    if (const int slot = shell.activeSlot(); slot && SaveDocumentAs(shell, slot))
        shell.UpdateSaveCommands();
}

void modFile::mnuFileSaveAll_Click(Shell& shell) {
    SaveAllDocuments(shell);
}
