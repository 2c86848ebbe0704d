// Saving documents: the save-list saver, Save As, Save All and the conflict check.
#include "filecommands/FileCommands.h"

#include "app/BusyState.h"
#include "app/ProgramState.h"
#include "app/Shell.h"
#include "app/StatusText.h"
#include "documents/Document.h"
#include "documents/DocumentLanguage.h"
#include "documents/DocumentManager.h"
#include "filecommands/EncodingCommands.h"
#include "filecommands/SaveConflict.h"
#include "platform/DocumentBox.h"
#include "platform/FileSystem.h"
#include "platform/Prompts.h"
#include "platform/WaitCursor.h"

#include <QCoreApplication>
#include <QDir>
#include <QListWidget>
#include <cerrno>
#include <cstring>
#include <new>
#include <optional>

namespace {

bool isOpen(Shell& shell, const Document* document) {
    return document && shell.documents().bySlot(document->slot()) == document;
}

// Writes the document's text over path in the encoding it was read with; note tells of a
// document that had to be written as UTF-8.
bool writeDocument(Shell& shell, Document& document, const QString& path, QString& error,
                   QString& note, FileIdentity& written) {
    return EncodingCommands::writeDocumentFile(shell, document, path, error, note, written);
}

void markWritten(Shell& shell, Document& document, const QString& path,
                 const FileIdentity& written) {
    document.setLastAction(QDateTime::currentDateTimeUtc());
    document.setFileIdentity(written);
    FileCommands::addToRecentFiles(shell, path);
    document.markSaved();
}

void focusActiveBox(Shell& shell) {
    if (TextBox* box = shell.activeTextBox()) box->setFocus();
}

// Why a Save As wrote nothing: the path it tried and the system's error text; both empty when
// the dialog was cancelled or the conflict question declined.
struct SaveAsFailure {
    QString path;
    QString error;
};

bool saveAs(Shell& shell, Document& document, SaveAsFailure& failure);

} // namespace

int FileCommands::saveDocuments(Shell& shell, const std::vector<Document*>& documents) {
    if (documents.empty() || !documents.front()) return 0;
    WaitCursor wait;
    BusyState& s = shell.busy();
    BusyGuard busy(s);
    const int total = int(documents.size());
    int saved = 0;
    QString failure;
    QString note;
    for (Document* document : documents) {
        if (!isOpen(shell, document)) continue;
        shell.setStatusText(StatusText::progress("Saving", saved + 1, total));
        const QString path = document->name();
        const Conflict conflict = checkForConflicts(shell, path, *document);
        if (conflict == Conflict::Stop) break;
        if (conflict == Conflict::Skip) continue;
        if (documentFileExists(shell, path)) {
            QString error;
            FileIdentity written;
            if (!writeDocument(shell, *document, path, error, note, written)) {
                failure = StatusText::saveStopped(saved, total, path, error);
                break;
            }
            markWritten(shell, *document, path, written);
            ++saved;
        } else {
            {
                // Shows which document the Save As dialog is about.
                BusyGuard notBusy(s, false);
                document->activate();
                QCoreApplication::processEvents();
            }
            SaveAsFailure asFailure;
            if (saveAs(shell, *document, asFailure)) {
                ++saved;
            } else if (!asFailure.error.isEmpty()) {
                // A write error stops the list here, as it does for a document with a file.
                failure = StatusText::saveStopped(saved, total, asFailure.path, asFailure.error);
                break;
            }
        }
    }
    shell.setStatusText(failure.isEmpty() ? StatusText::saved(saved) : failure);
    if (failure.isEmpty() && !note.isEmpty()) shell.setStatusText(note);
    return saved;
}

bool FileCommands::saveDocumentAs(Shell& shell, Document& document) {
    SaveAsFailure failure;
    return saveAs(shell, document, failure);
}

namespace {

bool saveAs(Shell& shell, Document& document, SaveAsFailure& failure) {
    using namespace FileCommands;
    if (!isOpen(shell, &document)) return false;
    const QString name = document.name();
    FileDialogRequest request;
    request.title = QCoreApplication::translate("FileCommands", "Save File As");
    request.filters = fileDialogFilters();
    request.filterIndex = 4;
    request.defaultSuffix = shell.fileSystem().extension(name);
    request.folder = document.hasFolder() ? shell.fileSystem().parentFolder(name) : QString();
    request.fileName = name;
    std::optional<QString> chosen;
    {
        WaitCursor arrow(Qt::ArrowCursor);
        chosen = shell.prompts().saveFile(request);
    }
    if (!chosen || chosen->isEmpty()) return false;
    const QString path = shell.fileSystem().absolutePath(*chosen);
    WaitCursor wait;
    if (checkForConflicts(shell, path, document) != Conflict::None) return false;
    QString error;
    QString note;
    FileIdentity written;
    if (!writeDocument(shell, document, path, error, note, written)) {
        shell.setStatusText(StatusText::couldNotSave(path, error));
        failure = {path, error};
        return false;
    }
    if (path != name) {
        document.setName(path);
        chooseDocumentLanguage(document);
    }
    markWritten(shell, document, path, written);
    shell.setStatusText(note.isEmpty() ? StatusText::saved(1) : note);
    return true;
}

} // namespace

void FileCommands::saveAllDocuments(Shell& shell) {
    std::vector<Document*> unsaved;
    for (Document* document : shell.documents().all())
        if (!document->isSaved()) unsaved.push_back(document);
    if (!unsaved.empty()) saveDocuments(shell, unsaved);
}

void FileCommands::saveListSelection(Shell& shell, const QListWidget& list) {
    const int selected = int(list.selectedItems().size());
    if (selected == 0) return;
    std::vector<Document*> unsaved;
    for (int i = 0; i < list.count() && int(unsaved.size()) < selected; ++i) {
        const QListWidgetItem* item = list.item(i);
        Document* document = shell.documents().bySlot(item->data(Qt::UserRole).toInt());
        if (item->isSelected() && document && !document->isSaved()) unsaved.push_back(document);
    }
    if (!unsaved.empty()) saveDocuments(shell, unsaved);
}

bool FileCommands::documentFileExists(Shell& shell, const QString& name) {
    return QDir::isAbsolutePath(name) && shell.fileSystem().fileExists(name);
}

FileCommands::Conflict FileCommands::checkForConflicts(Shell& shell, const QString& path,
                                                       Document& document) {
    const FileSystem& fs = shell.fileSystem();
    if (!documentFileExists(shell, path)) return Conflict::None;
    const QDateTime last = document.lastAction();
    if (!last.isValid()) return Conflict::None;
    const QDateTime modified = fs.lastModified(path);
    // Another file under the document's own name (a rename or a link put there since), or
    // other contents whatever the time says (a copy that kept an older time, a change within
    // the tolerance), is as much a conflict as a newer time. A file we cannot read tells
    // nothing.
    bool replaced = false;
    bool changed = false;
    if (const FileIdentity& recorded = document.fileIdentity();
        recorded.isKnown() && path == document.name()) {
        const FileIdentity now = fs.identity(path, recorded);
        replaced = now.isKnown() && !now.isSameFile(recorded);
        changed = now.isKnown() && !now.hasSameContents(recorded);
    }
    Conflict result = Conflict::None;
    if (replaced || changed || isConflicted(modified, last)) {
        document.activate();
        QCoreApplication::processEvents();
        WaitCursor arrow(Qt::ArrowCursor);
        const Answer a = shell.prompts().question(conflictQuestionText(
            fs.fileName(path), last, modified, QDateTime::currentDateTime(), replaced));
        result = a == Answer::Yes  ? Conflict::None
                 : a == Answer::No ? Conflict::Skip
                                   : Conflict::Stop;
    }
    focusActiveBox(shell);
    return result;
}

void FileCommands::save(Shell& shell) {
    if (Document* active = shell.documents().active()) saveDocuments(shell, {active});
}

void FileCommands::saveAs(Shell& shell) {
    if (Document* active = shell.documents().active()) saveDocumentAs(shell, *active);
}

void FileCommands::saveAll(Shell& shell) {
    saveAllDocuments(shell);
}
