// One line per document: slot, anchor, caret, first visible line and path, tab-separated.
#include "recovery/LastSession.h"

#include "recovery/JournalStore.h"

#include "app/BusyState.h"
#include "app/Shell.h"
#include "documents/Document.h"
#include "documents/DocumentManager.h"
#include "filecommands/FileCommands.h"
#include "platform/DocumentText.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSet>
#include <algorithm>

namespace {

// Saves which files are open and where the user was in them, and brings them back at a later
// start. record writes this line and then one line of five fields per document; reopen takes the
// file only when its first line is the same, and skips lines with another number of fields. A
// change to the fields therefore has to be made in both functions.
const QByteArray kFirstLine("inkwright session 1\n");

} // namespace

QString LastSession::filePath() {
    return QFileInfo(JournalStore::defaultFolder()).path() + QStringLiteral("/session");
}

bool LastSession::record(const DocumentManager& documents) {
    // The folder is made and checked as the journal's is.
    if (!JournalStore().prepare()) return false;
    QByteArray lines = kFirstLine;
    for (const Document* document : documents.all()) {
        if (!document->hasFolder()) continue;
        const DocumentText* text = document->text();
        const int caret = text->selStart() + text->selLength();
        // Percent-encoding turns a tab, a line break or a percent sign in the path into plain
        // characters, so splitting at tabs and line ends finds the fields again.
        lines += QByteArray::number(document->slot()) + '\t' +
                 QByteArray::number(text->selStart()) + '\t' + QByteArray::number(caret) + '\t' +
                 QByteArray::number(qint64(text->firstVisibleLine())) + '\t' +
                 document->name().toUtf8().toPercentEncoding("/ ") + '\n';
    }
    // An exit without files keeps the session before it.
    if (lines == kFirstLine) return true;
    // The lines go to a temporary file that commit puts in place of the old one; after a failed
    // write, commit returns false and the old session stays.
    QSaveFile file(filePath());
    if (!file.open(QIODevice::WriteOnly)) return false;
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    file.write(lines);
    return file.commit();
}

int LastSession::reopen(Shell& shell) {
    QFile file(filePath());
    if (!file.open(QIODevice::ReadOnly)) return 0;
    const QList<QByteArray> lines = file.readAll().split('\n');
    if (lines.isEmpty() || lines.front() + '\n' != kFirstLine) return 0;
    struct Entry {
        int slot;
        int anchor, caret;
        long firstLine;
        QString path;
    };
    std::vector<Entry> entries;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QList<QByteArray> f = lines[i].split('\t');
        // This also passes over the empty piece after the last line break.
        if (f.size() != 5) continue;
        entries.push_back({f[0].toInt(), f[1].toInt(), f[2].toInt(), long(f[3].toLongLong()),
                           QString::fromUtf8(QByteArray::fromPercentEncoding(f[4]))});
    }
    std::stable_sort(entries.begin(), entries.end(),
                     [](const Entry& a, const Entry& b) { return a.slot < b.slot; });
    // A file that is open already (a recovered document holds it, or the session came back
    // before) is not opened a second time.
    QSet<QString> open;
    for (const Document* document : shell.documents().all())
        if (document->hasFolder()) open.insert(document->name());
    int opened = 0;
    {
        BusyGuard busy(shell.busy());
        for (const Entry& e : entries) {
            if (open.contains(e.path)) continue;
            Document* document = FileCommands::loadFile(shell, e.path);
            if (!document) continue;
            DocumentText* text = document->text();
            // The file may have become shorter since. Anchor 12 and caret 17 in a text now 15 long
            // give 12 and 15, a selection of 3.
            const int length = text->length();
            const int anchor = std::clamp(e.anchor, 0, length);
            const int caret = std::clamp(e.caret, 0, length);
            text->setSelStart(anchor);
            text->setSelLength(caret - anchor);
            text->setFirstVisibleLine(std::max(0L, e.firstLine));
            FileCommands::addToRecentFiles(shell, e.path);
            ++opened;
        }
    }
    // Comes after the busy guard has ended, and also when no file was opened.
    shell.documents().showActive();
    return opened;
}
