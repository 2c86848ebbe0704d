// Finding the entries of ended sessions and putting them back into documents.
#include "recovery/JournalRecovery.h"

#include "recovery/RecoveryDialog.h"
#include "recovery/RecoveryJournal.h"

#include "app/BusyState.h"
#include "app/Shell.h"
#include "app/StatusText.h"
#include "documents/Document.h"
#include "documents/DocumentLanguage.h"
#include "documents/DocumentManager.h"
#include "filecommands/FileCommands.h"
#include "platform/DocumentText.h"
#include "platform/FileSystem.h"
#include "platform/Prompts.h"

#include <QApplication>
#include <QCoreApplication>
#include <QWindow>

namespace {

QString onDisk(const FileSystem& fs, const JournalEntry& entry) {
    if (!entry.boundToFile) return {};
    const FileIdentity now = fs.identity(entry.name, entry.identity);
    if (!now.isKnown()) return QCoreApplication::translate("JournalRecovery", "missing");
    return now.isSameFile(entry.identity) && now.hasSameContents(entry.identity)
               ? QCoreApplication::translate("JournalRecovery", "unchanged")
               : QCoreApplication::translate("JournalRecovery", "changed");
}

Document* putBack(Shell& shell, const JournalEntry& entry, bool asNew) {
    Document* document = FileCommands::addDocument(shell, false);
    if (!document->text()->loadUtf8(entry.text)) {
        shell.documents().close(document);
        return nullptr;
    }
    document->setEncoding(entry.encoding);
    document->setLineBreak(entry.lineBreak);
    if (asNew || entry.name.isEmpty()) {
        document->setName(StatusText::untitledName(shell.documents().takeUntitledNumber()));
    } else {
        document->setName(entry.name);
        // Bound to the file it came from: Save checks that file for changes as ever.
        if (entry.boundToFile) {
            document->setFileIdentity(entry.identity);
            document->setLastAction(entry.lastAction);
        }
    }
    chooseDocumentLanguage(*document);
    document->markUnsaved();
    return document;
}

} // namespace

int JournalRecovery::offer(Shell& shell, RecoveryJournal& journal) {
    if (!journal.isOn()) return 0;
    const JournalStore& store = journal.store();
    EndedSessions ended = journal.takeEndedSessions();
    for (const QString& session : std::as_const(ended.sessions)) {
        // Whatever the choice, what is left of it waits for the next start.
        journal.putOff(session);
        store.removeLeftovers(session);
    }
    const std::vector<EndedEntry>& found = ended.entries;
    if (found.empty()) return 0;

    std::vector<RecoveryDialog::Row> rows;
    for (const EndedEntry& f : found) {
        RecoveryDialog::Row row;
        row.name = f.read.name;
        row.size = f.read.size;
        row.changed = f.read.changed;
        row.damaged = !f.read.entry;
        if (f.read.entry) row.onDisk = onDisk(shell.fileSystem(), *f.read.entry);
        rows.push_back(row);
    }
    RecoveryDialog dialog(std::move(rows), shell.mainWidget());
    dialog.setModal(true);
    const int choice = shell.prompts().runModal(dialog);

    if (choice == RecoveryDialog::Discard) {
        const Answer sure = shell.prompts().question(QCoreApplication::translate(
            "JournalRecovery",
            "Discard the unsaved changes of %n document(s)? They cannot be recovered afterwards.",
            nullptr, int(found.size())));
        if (sure != Answer::Yes) return 0;
        for (const EndedEntry& f : found)
            store.remove(f.file);
        return 0;
    }
    if (choice != RecoveryDialog::Recover && choice != RecoveryDialog::OpenAsNew) return 0;

    int opened = 0;
    std::vector<QString> applied;
    {
        BusyGuard busy(shell.busy());
        const RecoveryJournal::Batch batch(journal);
        for (const EndedEntry& f : found) {
            if (!f.read.entry) continue; // damaged: left for a later Discard
            Document* document = putBack(shell, *f.read.entry, choice == RecoveryDialog::OpenAsNew);
            if (!document) continue;
            ++opened;
            // Recovered as the entry describes it, the entry is its own already; a new name
            // is written anew.
            if (choice == RecoveryDialog::Recover) {
                journal.adopt(document, f.file);
                continue;
            }
            journal.journalNow(document);
            applied.push_back(f.file);
        }
    }
    // The old entries go only once this session's own copies are on the disk.
    if (!journal.flush()) return opened;
    for (const QString& file : applied)
        store.remove(file);
    shell.documents().showActive();
    return opened;
}

void JournalRecovery::offerWhenOthersEnd(Shell& shell, RecoveryJournal& journal) {
    QObject::connect(&journal, &RecoveryJournal::otherSessionEnded, &journal, [&shell, &journal] {
        // Not over another dialog or in the middle of work: once the focus moves again.
        if (QApplication::activeModalWidget() || shell.busy().isBusy()) {
            QObject::connect(
                qApp, &QGuiApplication::focusWindowChanged, &journal,
                [&journal] { Q_EMIT journal.otherSessionEnded(); }, Qt::SingleShotConnection);
            return;
        }
        offer(shell, journal);
    });
}
