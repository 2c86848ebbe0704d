// Opening files: the path-list opener, loading one file, the Open dialog and list selections.
#include "documents/FileCommands.h"

#include "app/ProgramState.h"
#include "app/SettingsTable.h"
#include "app/Shell.h"
#include "app/StatusText.h"
#include "documents/Document.h"
#include "documents/DocumentManager.h"
#include "documents/DocumentWindow.h"
#include "documents/PathList.h"
#include "platform/DocumentBox.h"
#include "platform/FileSystem.h"
#include "platform/Prompts.h"
#include "platform/WaitCursor.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QListWidget>

namespace {

constexpr qint64 kRepaintMs = 100;

int openParsed(Shell& shell, const QStringList& paths) {
    WaitCursor wait;
    const int n = int(paths.size());
    int opened = 0;
    if (n > 0) {
        BusyGuard busy(shell.state());
        // The window repaints the progress a few times a second; doing it after every file
        // would cost time that grows with the number of windows already open.
        QElapsedTimer sinceRepaint;
        sinceRepaint.start();
        for (int k = 1; k <= n; ++k) {
            shell.setStatusText(StatusText::progress("Opening", k, n));
            if (FileCommands::loadFile(shell, paths[k - 1])) {
                FileCommands::addToRecentFiles(shell, paths[k - 1]);
                ++opened;
            }
            if (sinceRepaint.elapsed() >= kRepaintMs) {
                QCoreApplication::processEvents();
                sinceRepaint.restart();
            }
        }
        if (opened > 0) maximiseActiveDocument(shell);
    }
    shell.updateEditCommands();
    shell.updateSaveCommands();
    shell.updateSizePanel();
    shell.setStatusText(StatusText::opened(opened));
    if (opened > 0) shell.applyCaptionRule();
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
    QString& recent = shell.state().settings[recent_filelist];
    recent = path + QLatin1Char(';') + recent;
}

int FileCommands::openFiles(Shell& shell, const QString& pathList) {
    QStringList paths;
    parsePathList(pathList, paths, shell.fileSystem());
    return openParsed(shell, paths);
}

int FileCommands::openFiles(Shell& shell, const QStringList& list) {
    QStringList paths;
    parsePathList(list, paths, shell.fileSystem());
    return openParsed(shell, paths);
}

Document* FileCommands::loadFile(Shell& shell, const QString& path, Document* into) {
    const ProgramState& s = shell.state();
    // Read before any window is made, so a file that cannot be read leaves nothing behind.
    QByteArray bytes;
    QString error;
    FileIdentity identity;
    if (!shell.fileSystem().readBytes(path, bytes, error, identity)) return nullptr;
    Document* document = into ? into : DocumentWindow::open(shell, !s.isBusy());
    DocumentBox* box = document->box();
    // UTF-8 goes into the box as it is; anything else through its one-to-one decoding.
    if (isExactUtf8(bytes)) {
        document->setEncoding(TextEncoding::Utf8);
        box->loadUtf8(bytes);
    } else {
        TextEncoding encoding = TextEncoding::Utf8;
        box->loadText(decodeBytes(bytes, encoding));
        document->setEncoding(encoding);
    }
    document->setName(path);
    document->markSaved();
    document->setLastAction(QDateTime::currentDateTime());
    document->setFileIdentity(identity);
    // A bulk open processes events at its own pace.
    if (!s.isBusy()) QCoreApplication::processEvents();
    return document;
}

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
    if (const Document* active = shell.documents().active())
        request.folder = folderOf(active->name());
    QStringList chosen;
    {
        BusyGuard busy(shell.state());
        chosen = shell.prompts().openFiles(request);
    }
    if (chosen.isEmpty()) {
        shell.setStatusText(QCoreApplication::translate("FileCommands", "Ready"));
        return;
    }
    openFiles(shell, chosen);
}
