// Opening files: the path-list opener, loading one file, the Open dialog and list selections.
#include "filecommands/FileCommands.h"

#include "app/BusyState.h"
#include "app/ProgramState.h"
#include "app/SettingsTable.h"
#include "app/Shell.h"
#include "app/StatusText.h"
#include "app/UniqueItems.h"
#include "documents/Document.h"
#include "documents/DocumentLanguage.h"
#include "documents/DocumentManager.h"
#include "filecommands/EncodingCommands.h"
#include "filecommands/PathList.h"
#include "platform/DocumentBox.h"
#include "platform/FileSystem.h"
#include "platform/Prompts.h"
#include "platform/TextLoad.h"
#include "platform/WaitCursor.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QListWidget>
#include <new>
#include <utility>

namespace {

constexpr qint64 kRepaintMs = 100;

// The entries of a list to open, sorted out with one look at each.
struct Entries {
    QStringList paths;   // the existing files, absolute, in order
    QList<qint64> sizes; // their sizes when looked at
    // The entries that name no file the system can reach, with the reason (a name not valid
    // in the locale, a path over the system's limit, a folder, a pipe or a device).
    QList<QPair<QString, QString>> unusable;
};

Document* loadSizedFile(Shell& shell, const QString& path, Document* into, QString& failure,
                        qint64 size);

int openParsed(Shell& shell, const Entries& entries) {
    WaitCursor wait;
    const QStringList& paths = entries.paths;
    const QList<QPair<QString, QString>>& unusable = entries.unusable;
    const int n = int(paths.size());
    int opened = 0;
    QString failure; // why the first file that did not open did not
    if (!unusable.isEmpty())
        failure = StatusText::couldNotOpen(unusable.front().first, unusable.front().second);

    if (n > 0) {
        BusyGuard busy(shell.busy());
        // The window repaints the progress a few times a second; doing it after every file
        // would cost time that grows with the number of windows already open.
        QStringList recent;
        QElapsedTimer sinceRepaint;
        sinceRepaint.start();
        for (int k = 1; k <= n; ++k) {
            shell.setStatusText(StatusText::progress("Opening", k, n));
            QString why;
            if (loadSizedFile(shell, paths[k - 1], nullptr, why, entries.sizes[k - 1])) {
                // Put in front once at the end: one at a time would copy the list each time.
                recent << paths[k - 1];
                ++opened;
            } else if (failure.isEmpty()) {
                failure = why;
            }
            if (sinceRepaint.elapsed() >= kRepaintMs) {
                QCoreApplication::processEvents();
                sinceRepaint.restart();
            }
        }
        FileCommands::addToRecentFiles(shell, recent);
        if (opened > 0) shell.documents().showActive();
    }
    shell.setStatusText(failure.isEmpty() ? StatusText::opened(opened)
                                          : StatusText::openedWithFailure(
                                                opened, n + int(unusable.size()), failure));
    return opened;
}

// The folder part of a name with a trailing "/", or empty for a name without one.
QString folderOf(const QString& path) {
    const qsizetype cut = path.lastIndexOf(QLatin1Char('/'));
    return cut < 0 ? QString() : path.left(cut + 1);
}

} // namespace

QStringList FileCommands::fileDialogFilters() {
    // Qt separates the patterns of one filter with blanks.
    return {QCoreApplication::translate("FileCommands", "Hypertext Documents (*.htm*)"),
            QCoreApplication::translate("FileCommands", "Initialisation Files (*.ini *.inf)"),
            QCoreApplication::translate("FileCommands", "Program Scripts (*.asp *.bat *.js *.php)"),
            QCoreApplication::translate("FileCommands", "Text Files (*.txt)"),
            QCoreApplication::translate("FileCommands", "All Files (*)")};
}

void FileCommands::addToRecentFiles(Shell& shell, const QString& path) {
    addToRecentFiles(shell, QStringList{path});
}

void FileCommands::addToRecentFiles(Shell& shell, const QStringList& paths) {
    // The list is one line of the settings file, its entries ended by ";": a path holding a
    // line break or a ";" would break the file or the list, so it is not remembered.
    QString front;
    for (auto it = paths.crbegin(); it != paths.crend(); ++it) {
        if (it->contains(QLatin1Char('\r')) || it->contains(QLatin1Char('\n')) ||
            it->contains(QLatin1Char(';')))
            continue;
        front += *it + QLatin1Char(';');
    }
    Settings& settings = shell.state().settings;
    settings.set(recent_filelist, front + settings[recent_filelist]);
}

// The free memory to weigh a file against. Asking the system costs a read of a file of its
// own, so a bulk open of small files asks again only now and then, and whenever a file comes
// anywhere near the limit.
qint64 freeMemoryFor(const FileSystem& fs, qint64 size) {
    static const FileSystem* asked = nullptr;
    static qint64 known = -1;
    static int uses = 0;
    if (asked != &fs || known < 0 || size > known / 16 || ++uses % 64 == 0) {
        asked = &fs;
        known = fs.availableMemory();
    }
    return known;
}

namespace {

// Each entry made absolute and looked at once: a missing file is left out without a word.
Entries sortOut(Shell& shell, const QStringList& list) {
    const FileSystem& fs = shell.fileSystem();
    Entries entries;
    QString here; // the current folder, asked for once for every relative entry
    for (const QString& token : list) {
        if (token.isEmpty()) continue;
        QString path = token;
        if (!QDir::isAbsolutePath(token)) {
            if (here.isEmpty()) here = fs.absolutePath(QStringLiteral("."));
            path = here + QLatin1Char('/') + token;
        }
        path = fs.absolutePath(path);
        if (const qint64 size = fs.fileSize(path); size >= 0) {
            entries.paths.append(path);
            entries.sizes.append(size);
        } else if (const QString why = fs.pathProblem(path); !why.isEmpty()) {
            entries.unusable.append({path, why});
        } else if (fs.folderExists(path) || fs.lastModified(path).isValid()) {
            // There, but a folder, a pipe or a device: the read says which.
            const Result<BytesRead> read = fs.readBytes(path);
            if (!read) entries.unusable.append({path, read.error()});
        }
    }
    return entries;
}

} // namespace

int FileCommands::openFiles(Shell& shell, const QString& pathList) {
    return openParsed(shell, sortOut(shell, PathList::split(pathList)));
}

int FileCommands::openFiles(Shell& shell, const QStringList& list) {
    return openParsed(shell, sortOut(shell, list));
}

Document* FileCommands::loadFile(Shell& shell, const QString& path, Document* into) {
    QString failure;
    return loadFile(shell, path, into, failure);
}

Document* FileCommands::loadFile(Shell& shell, const QString& path, Document* into,
                                 QString& failure) {
    return loadSizedFile(shell, path, into, failure, shell.fileSystem().fileSize(path));
}

namespace {

// loadFile of a file whose size was just looked at, so a bulk open looks at each file once.
Document* loadSizedFile(Shell& shell, const QString& path, Document* into, QString& failure,
                        qint64 size) {
    const BusyState& s = shell.busy();
    const FileSystem& fs = shell.fileSystem();
    // A file that may not fit is opened only when the user says so: running out of memory
    // midway would cost every other open document.
    const qint64 available = freeMemoryFor(fs, size);
    if (size > 0 && available >= 0 && size > available / 4) {
        WaitCursor arrow(Qt::ArrowCursor);
        if (shell.prompts().question(StatusText::largeFileQuestion(path, size)) != Answer::Yes)
            return nullptr;
    }
    Document* made = nullptr;
    try {
        // The window is made once the file is open, so a file that cannot be read leaves
        // nothing behind; whatever its encoding, the text goes in whole or not at all.
        Document* document = into;
        TextEncoding encoding = TextEncoding::Utf8;
        LineBreak lineBreak = LineBreak::Lf;
        const Result<FileIdentity> read = [&]() -> Result<FileIdentity> {
            TextLoad load([&]() -> DocumentText& {
                if (!document) document = made = FileCommands::addDocument(shell, !s.isBusy());
                return *document->text();
            });
            Result<FileIdentity> result = fs.readInto(path, load);
            if (result && load.finish()) {
                encoding = load.encoding();
                lineBreak = load.lineBreak();
            }
            return result;
        }();
        if (!read) {
            if (made) shell.documents().close(made);
            failure = StatusText::couldNotOpen(path, read.error());
            return nullptr;
        }
        document->setEncoding(encoding);
        document->setLineBreak(lineBreak);
        document->setName(path);
        chooseDocumentLanguage(*document);
        document->markSaved();
        // In UTC: the local time would look up the time zone on every file.
        document->setLastAction(QDateTime::currentDateTimeUtc());
        document->setFileIdentity(*read);
        // A bulk open processes events at its own pace.
        if (!s.isBusy()) QCoreApplication::processEvents();
        return document;
    } catch (const std::bad_alloc&) {
        // The other documents stay; a window made for this file goes again.
        if (made) shell.documents().close(made);
        failure = StatusText::notEnoughMemoryToOpen(path);
        return nullptr;
    }
}

} // namespace

void FileCommands::openListSelection(Shell& shell, const QListWidget& list) {
    QStringList paths;
    for (int i = 0; i < list.count(); ++i) {
        if (list.item(i)->isSelected()) paths.append(list.item(i)->text());
    }
    if (paths.isEmpty()) return;
    openFiles(shell, paths);
}

void FileCommands::open(Shell& shell) {
    shell.setStatusText(QCoreApplication::translate("FileCommands", "Select a file..."));
    FileDialogRequest request;
    request.title = QCoreApplication::translate("FileCommands", "Open File");
    request.filters = fileDialogFilters();
    request.filterIndex = 4;
    if (const Document* active = shell.documents().active()) {
        request.folder = folderOf(active->name());
    } else {
        // The newest entry of the recent list, as the Recent Files menu shows it first.
        const QStringList recent =
            uniqueItems(shell.state().settings[recent_filelist].split(QLatin1Char(';')));
        if (recent.size() > 1) {
            request.folder = folderOf(recent[1]);
            request.fileName = recent[1];
        }
    }
    QStringList chosen;
    {
        BusyGuard busy(shell.busy());
        chosen = shell.prompts().openFiles(request);
    }
    if (chosen.isEmpty()) {
        shell.setStatusText(QCoreApplication::translate("FileCommands", "Ready"));
        return;
    }
    openFiles(shell, chosen);
}
