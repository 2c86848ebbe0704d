// File drops: FileDragOver and FileDragDrop for every drop target.
#include "windows/FileDropTarget.h"

#include "app/BusyState.h"
#include "app/ProgramState.h"
#include "app/Shell.h"
#include "filecommands/FileCommands.h"

#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QSysInfo>
#include <QUrl>
#include <QWidget>

// Turns file drags and drops on a widget into opened documents. install puts a filter on the
// target, eventFilter then sees the target's events before the target does, and droppedFiles reads
// the drag's URLs to decide whether there is anything to open. The file list and the busy state
// are checked while the drag moves and again at the drop, since either answer may have changed by
// then.
FileDropTarget::FileDropTarget(Shell& shell, QObject* parent, bool keepOtherDrops)
    : QObject(parent), shell(shell), keepOtherDrops(keepOtherDrops) {}

void FileDropTarget::install(Shell& shell, QWidget* target, bool keepOtherDrops) {
    target->setAcceptDrops(true);
    target->installEventFilter(new FileDropTarget(shell, target, keepOtherDrops));
}

QStringList FileDropTarget::droppedFiles(const QMimeData* data) {
    QStringList files;
    if (!data || !data->hasUrls()) return files;
    for (const QUrl& url : data->urls()) {
        if (!url.isLocalFile()) continue;
        // File managers may name this machine in the URL; Qt would turn that host into a
        // folder of the path. A file on another machine is not one we can open.
        const QString host = url.host();
        if (!host.isEmpty() && host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) != 0 &&
            host.compare(QSysInfo::machineHostName(), Qt::CaseInsensitive) != 0)
            continue;
        QUrl local = url;
        local.setHost(QString());
        files.append(local.toLocalFile());
    }
    return files;
}

bool FileDropTarget::eventFilter(QObject*, QEvent* event) {
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        auto* drag = static_cast<QDragMoveEvent*>(event);
        const bool files = !droppedFiles(drag->mimeData()).isEmpty();
        // Returning false hands the event on to the target, so a text box can treat dragged text
        // itself; returning true ends it here.
        if (!files && keepOtherDrops) return false;
        // A source that offers no copy, only a move for example, is refused during the drag.
        if (files && !shell.busy().isBusy() && (drag->possibleActions() & Qt::CopyAction)) {
            drag->setDropAction(Qt::CopyAction);
            drag->accept();
        } else {
            drag->ignore();
        }
        return true;
    }
    case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        const QStringList files = droppedFiles(drop->mimeData());
        if (files.isEmpty() && keepOtherDrops) return false;
        if (files.isEmpty() || shell.busy().isBusy()) {
            drop->ignore();
            return true;
        }
        drop->setDropAction(Qt::CopyAction);
        drop->accept();
        FileCommands::openFiles(shell, files);
        return true;
    }
    default:
        return false;
    }
}
