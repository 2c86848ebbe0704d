// Closing documents: the save question of a closing window, the empty workspace, Close and
// Close All.
#include "filecommands/FileCommands.h"

#include "app/BusyState.h"
#include "app/CommandTable.h"
#include "app/EditorFontSettings.h"
#include "app/ProgramState.h"
#include "app/Shell.h"
#include "app/StatusText.h"
#include "documents/Document.h"
#include "documents/DocumentManager.h"
#include "platform/DocumentText.h"
#include "platform/Prompts.h"
#include "platform/WaitCursor.h"

#include <QCoreApplication>

namespace {

QString tr(const char* text) {
    return QCoreApplication::translate("FileCommands", text);
}

// Asks whether to save the document; false when the user cancelled, or when a save the user
// asked for did not happen (saveFailed then says so), so that no change is lost on the way.
bool askToSave(Shell& shell, Document& document, bool* saveFailed = nullptr) {
    Answer answer;
    {
        WaitCursor arrow(Qt::ArrowCursor);
        answer = shell.prompts().question(StatusText::saveChangesQuestion(document.fileName()));
    }
    switch (answer) {
    case Answer::Cancel:
        return false;
    case Answer::No:
        return true;
    default:
        break;
    }
    const int slot = document.slot();
    FileCommands::saveDocuments(shell, {&document});
    const bool saved = shell.documents().bySlot(slot) == &document && document.isSaved();
    if (saveFailed) *saveFailed = !saved;
    return saved;
}

} // namespace

bool FileCommands::queryUnload(Shell& shell, Document& document) {
    if (shell.busy().isBusy()) return true;
    bool close = true;
    bool saveFailed = false;
    if (!document.isSaved()) close = askToSave(shell, document, &saveFailed);
    // The reason a save failed stays on show while the document stays open.
    if (!saveFailed) shell.setStatusText(tr("Closing file..."));
    return close;
}

void FileCommands::unload(Shell& shell) {
    if (shell.busy().isBusy()) return;
    shell.setStatusText(tr("Closed file"));
}

Document* FileCommands::addDocument(Shell& shell, bool shown) {
    DocumentManager& documents = shell.documents();
    Document* document = documents.add();
    // Text typed into the empty document takes the editor font.
    document->text()->setEditorFont(editorFontFromSettings(shell.state().settings));
    if (shown)
        documents.show(document, true);
    else
        documents.setActive(document);
    return document;
}

bool closeDocument(Shell& shell, Document* document) {
    if (!document) return true;
    const int slot = document->slot();
    if (!FileCommands::queryUnload(shell, *document)) return false;
    if (shell.documents().bySlot(slot) != document) return true;
    shell.documents().close(document);
    FileCommands::unload(shell);
    return true;
}

void FileCommands::close(Shell& shell) {
    Document* active = shell.documents().active();
    if (!active) return;
    WaitCursor wait;
    shell.setStatusText(tr("Closing file: %1").arg(active->name()));
    // A Cancel in the save question closed nothing, and the message says so.
    shell.setStatusText(closeDocument(shell, active) ? tr("File closed")
                                                     : StatusText::closedAll(1, 1));
}

void FileCommands::closeAll(Shell& shell) {
    DocumentManager& documents = shell.documents();
    WaitCursor wait;
    const int before = documents.count();
    {
        BusyGuard busy(shell.busy());
        int i = 0;
        for (Document* document : documents.all()) {
            shell.setStatusText(StatusText::closingProgress(++i, before));
            // Every unsaved document is asked about in turn; Cancel keeps it and the rest open.
            if (!document->isSaved() && !askToSave(shell, *document)) break;
            closeDocument(shell, document);
        }
    }
    const int after = documents.count();
    if (after > 0 && !documents.active()) documents.show(documents.lastUsed());
    shell.setStatusText(StatusText::closedAll(before, after));
}
