// Opening files: the path-list opener, loading one file, the Open dialog and list selections.
#include "documents/modFile.h"

#include "app/state/ProgramState.h"
#include "app/state/Shell.h"
#include "app/state/StatusText.h"
#include "documents/PathList.h"
#include "platform/WaitCursor.h"
#include "documents/frmFile.h"
#include "documents/modChild.h"
#include "platform/DocumentBox.h"
#include "platform/FileSystem.h"
#include "platform/Prompts.h"

#include <QAction>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QListWidget>

namespace {

constexpr qint64 kRepaintMs = 100;

int OpenParsed(Shell& shell, const QStringList& paths) {
    WaitCursor wait;
    ProgramState& s = shell.state();
    const int n = int(paths.size());
    int opened = 0;
    if (n > 0) {
        s.blnBusy = true;
        // The window repaints the progress a few times a second; doing it after every file
        // would cost time that grows with the number of windows already open.
        QElapsedTimer sinceRepaint;
        sinceRepaint.start();
        for (int k = 1; k <= n; ++k) {
            shell.setStatusText(StatusText::progress("Opening", k, n));
            int slot = 0;
            if (modFile::LoadFile(shell, paths[k - 1], slot)) {
                modFile::AddToRecentFiles(shell, paths[k - 1]);
                ++opened;
            }
            if (sinceRepaint.elapsed() >= kRepaintMs) {
                QCoreApplication::processEvents();
                sinceRepaint.restart();
            }
        }
        if (opened > 0) MaximiseActiveDocument(shell);
        s.blnBusy = false;
    }
    shell.UpdateEditCommands();
    shell.UpdateSaveCommands();
    shell.UpdateSizePanel();
    shell.UpdateWindowList();
    shell.setStatusText(StatusText::opened(opened));
    if (opened > 0) shell.ApplyCaptionRule();
    return opened;
}

// The folder part of a caption with a trailing "/", or empty for a name without one.
QString FolderOf(const QString& path) {
    const qsizetype cut = path.lastIndexOf(QChar('/'));
    return cut < 0 ? QString() : path.left(cut + 1);
}

} // namespace

QStringList modFile::FileDialogFilters() {
    // Qt separates the patterns of one filter with blanks.
    return {QStringLiteral("Hypertext Documents (*.htm*)"),
            QStringLiteral("Initialisation Files (*.ini *.inf)"),
            QStringLiteral("Program Scripts (*.asp *.bat *.js *.php)"),
            QStringLiteral("Text Files (*.txt)"), QStringLiteral("All Files (*)")};
}

void modFile::AddToRecentFiles(Shell& shell, const QString& path) {
    QString& recent = shell.state().settings[recent_filelist];
    recent = path + QChar(';') + recent;
}

int modFile::OpenFiles(Shell& shell, const QString& pathList) {
    QStringList paths;
    ParsePathList(pathList, paths, shell.fileSystem());
    return OpenParsed(shell, paths);
}

int modFile::OpenFiles(Shell& shell, const QStringList& list) {
    QStringList paths;
    ParsePathList(list, paths, shell.fileSystem());
    return OpenParsed(shell, paths);
}

bool modFile::LoadFile(Shell& shell, const QString& path, int& slot) {
    ProgramState& s = shell.state();
    // Read before any window is made, so a file that cannot be read leaves nothing behind.
    QByteArray bytes;
    QString error;
    if (!shell.fileSystem().readBytes(path, bytes, error)) return false;
    if (slot < 1 || slot >= int(s.udtDocuments.size())) slot = NewDocumentWindow(shell, !s.blnBusy);
    frmFile* form = s.frmDocuments[slot];
    // UTF-8 goes into the box as it is; anything else through its one-to-one decoding.
    if (IsExactUtf8(bytes)) {
        form->encoding = TextEncoding::Utf8;
        form->rtfBox->loadUtf8(bytes);
    } else {
        form->rtfBox->loadText(decodeBytes(bytes, form->encoding));
    }
    form->setCaption(path);
    DocumentRecord& r = s.udtDocuments[slot];
    r.blnSaved = true;
    r.dtmLastAction = QDateTime::currentDateTime();
    // A bulk open processes events at its own pace.
    if (!s.blnBusy) QCoreApplication::processEvents();
    return true;
}

void modFile::OpenListSelection(Shell& shell, const QListWidget& list) {
    QStringList paths;
    for (int i = 0; i < list.count(); ++i) {
        if (list.item(i)->isSelected()) paths.append(list.item(i)->text());
    }
    if (paths.isEmpty()) return;
    OpenFiles(shell, paths);
}

void modFile::mnuFileOpen_Click(Shell& shell) {
    ProgramState& s = shell.state();
    shell.setStatusText(QStringLiteral("Select a file..."));
    FileDialogRequest request;
    request.title = QStringLiteral("Open File");
    request.filters = FileDialogFilters();
    request.filterIndex = 4;
    if (const int active = shell.activeSlot()) {
        request.folder = FolderOf(s.frmDocuments[active]->caption());
    } else if (QAction* recent = shell.action(QStringLiteral("mnuFileRecentItem(1)"));
               recent && recent->isVisible()) {
        // The caption is "&1 " and the path.
        const QString path = recent->text().mid(3);
        request.folder = FolderOf(path);
        request.fileName = path;
    }
    s.blnBusy = true;
    const QStringList chosen = shell.prompts().openFiles(request);
    s.blnBusy = false;
    if (chosen.isEmpty()) {
        shell.setStatusText(QStringLiteral("Ready"));
        return;
    }
    OpenFiles(shell, chosen);
}
