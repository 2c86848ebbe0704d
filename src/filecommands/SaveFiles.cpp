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
#include <QPointer>
#include <cerrno>
#include <cstring>
#include <memory>
#include <new>
#include <optional>
#include <vector>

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

namespace {

// Writes whose bytes are on their way to the disk, put in place together: the disk takes many
// files' bytes at once instead of one file after the other. In the order the list saves them,
// up to the first that fails, as if each had been written on its own.
class PendingSaves {
  public:
    // No more files held open at once than this.
    static constexpr size_t kMost = 32;

    PendingSaves(Shell& shell, int& saved, QString& note)
        : m_shell(shell), m_saved(saved), m_note(note) {}
    size_t size() const { return m_writes.size(); }
    void add(Document& document, const QString& path, TextEncoding encoding,
             std::unique_ptr<FileSystem::PendingWrite> write) {
        m_writes.push_back({&document, path, encoding, std::move(write)});
    }
    // Whether another document's write to the same file waits: it goes first, as it would have.
    bool holds(const Document& document, const QString& path) const {
        const FileIdentity& file = document.fileIdentity();
        for (const Entry& e : m_writes) {
            if (e.path == path) return true;
            const FileIdentity& other = e.document ? e.document->fileIdentity() : FileIdentity();
            if (file.isKnown() && other.isKnown() && file.device == other.device &&
                file.inode == other.inode)
                return true;
        }
        return false;
    }
    // Puts every waiting write in place; false with failure set at the first that fails, the
    // writes after it thrown away with their old files whole.
    bool finish(QString& failure, int total) {
        std::vector<FileSystem::PendingWrite*> writes;
        for (const Entry& e : m_writes)
            writes.push_back(e.write.get());
        FileSystem::syncWrites(writes);
        bool ok = true;
        for (Entry& e : m_writes) {
            const Result<FileIdentity> written = m_shell.fileSystem().finishWrite(*e.write);
            if (!written) {
                failure = StatusText::saveStopped(m_saved, total, e.path, written.error());
                ok = false;
                break;
            }
            // A document closed meanwhile still had its file written, as it asked.
            if (e.document) {
                EncodingCommands::noteSavedEncoding(m_shell, *e.document, e.path, e.encoding,
                                                    m_note);
                markWritten(m_shell, *e.document, e.path, *written);
            }
            ++m_saved;
        }
        m_writes.clear();
        return ok;
    }

  private:
    struct Entry {
        QPointer<Document> document;
        QString path;
        TextEncoding encoding;
        std::unique_ptr<FileSystem::PendingWrite> write;
    };
    Shell& m_shell;
    int& m_saved;
    QString& m_note;
    std::vector<Entry> m_writes;
};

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
    PendingSaves pending(shell, saved, note);
    // One document has nothing to share the disk's time with.
    const bool together = documents.size() > 1;
    // Whatever waits goes in place before anything else happens to the disk or the user.
    const auto finishPending = [&] {
        return pending.size() == 0 || pending.finish(failure, total);
    };
    for (Document* document : documents) {
        if (!isOpen(shell, document)) continue;
        shell.setStatusText(StatusText::progress("Saving", saved + int(pending.size()) + 1, total));
        const QString path = document->name();
        if (pending.holds(*document, path) && !finishPending()) break;
        const Conflict conflict = checkForConflicts(shell, path, *document);
        if (conflict == Conflict::Stop) break;
        if (conflict == Conflict::Skip) continue;
        if (documentFileExists(shell, path)) {
            if (together) {
                Result<std::unique_ptr<FileSystem::PendingWrite>> begun =
                    ResultError(QString::fromLocal8Bit(std::strerror(ENOMEM)));
                TextEncoding encoding = document->encoding();
                try {
                    const EncodingCommands::BytesToSave save =
                        EncodingCommands::bytesToSave(*document, path);
                    encoding = save.encoding;
                    begun = shell.fileSystem().beginWrite(path, save.bytes, save.followedLink);
                } catch (const std::bad_alloc&) {
                    // Memory ran out on the way: this save fails, the program and its
                    // documents go on.
                }
                if (begun && *begun) {
                    pending.add(*document, path, encoding, std::move(*begun));
                    if (pending.size() >= PendingSaves::kMost && !finishPending()) break;
                    continue;
                }
                if (!finishPending()) break;
                if (!begun) {
                    failure = StatusText::saveStopped(saved, total, path, begun.error());
                    break;
                }
            }
            // Alone, or written over its old bytes or with its owner kept: whole, on its own.
            QString error;
            FileIdentity written;
            if (!writeDocument(shell, *document, path, error, note, written)) {
                failure = StatusText::saveStopped(saved, total, path, error);
                break;
            }
            markWritten(shell, *document, path, written);
            ++saved;
        } else {
            if (!finishPending()) break;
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
    if (failure.isEmpty()) finishPending();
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
