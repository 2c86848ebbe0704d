// The changes-on-disk check: the same size-and-hash record the save conflict check compares.
#include "documents/DiskCheck.h"

#include "documents/Document.h"
#include "platform/FileSystem.h"

#include <QDir>

void checkDiskStatus(const FileSystem& fs, Document& document) {
    const FileIdentity& recorded = document.fileIdentity();
    const QString path = document.name();
    if (!recorded.isKnown() || !QDir::isAbsolutePath(path)) return;
    DiskStatus status = document.diskStatus();
    if (!fs.fileExists(path)) {
        // Gone, or a folder or something else that is no file under its name.
        status.state = DiskState::Deleted;
        status.seen = FileIdentity();
        document.setDiskStatus(status);
        return;
    }
    const FileIdentity now = fs.identity(path, status.seen.isKnown() ? status.seen : recorded);
    if (!now.isKnown()) return; // not readable now: nothing can be said
    status.seen = now;
    status.state = now.hasSameContents(recorded) ? DiskState::Unchanged : DiskState::Changed;
    document.setDiskStatus(status);
}
