// The journal's folder rules and its atomic writes, on POSIX calls so that no link is followed.
#include "recovery/JournalStore.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

// Keeps journal entries as files in one private folder. An entry is written in three stages:
// begin() opens a temporary file and leaves room for the header, append() adds text and carries
// the digest along, and commit() adds trailer and header, syncs, and renames the file over its
// final name. The stages share a Piecewise and must run in that order; a failure in one of them
// closes and removes the temporary file. Reading goes the other way, from a folder listing to
// read(), which reports whatever it cannot take as a damaged entry.
const QString kSuffix = QStringLiteral(".entry");

QString systemError(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

// Makes one folder with mode 0700 unless it is there, then takes it only when it is a real
// folder of the effective user; a folder that others may enter is closed to them through its
// own descriptor, never through a name that may be a link.
Result<> makeOwnFolder(const QString& path, bool onlyOurs) {
    const QByteArray native = QFile::encodeName(path);
    // EEXIST says only that something has this name, be it a file, a link or a folder; the checks
    // below find out which.
    if (::mkdir(native.constData(), 0700) != 0 && errno != EEXIST)
        return ResultError(QCoreApplication::translate("JournalStore", "'%1' cannot be made: %2")
                               .arg(path, systemError(errno)));
    struct stat st {};
    // lstat and not stat: a link has to show up as a link here, not as the folder it points to.
    if (::lstat(native.constData(), &st) != 0)
        return ResultError(QCoreApplication::translate("JournalStore", "'%1' cannot be read: %2")
                               .arg(path, systemError(errno)));
    if (S_ISLNK(st.st_mode))
        return ResultError(
            QCoreApplication::translate("JournalStore", "'%1' is a link, not a folder.").arg(path));
    if (!S_ISDIR(st.st_mode))
        return ResultError(
            QCoreApplication::translate("JournalStore", "'%1' is not a folder.").arg(path));
    if (!onlyOurs) return {};
    if (st.st_uid != ::geteuid())
        return ResultError(
            QCoreApplication::translate("JournalStore", "'%1' belongs to another user.").arg(path));
    // Any right for group or others counts: 0700 & 077 is 0 and passes, 0755 & 077 is 055 and goes
    // on to be closed.
    if ((st.st_mode & 077) == 0) return {};
    const int fd = ::open(native.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return ResultError(QCoreApplication::translate("JournalStore", "'%1' cannot be opened: %2")
                               .arg(path, systemError(errno)));
    struct stat opened {};
    // The name may have come to mean another folder between lstat and open, so device and inode
    // must match before the mode is changed.
    const bool same = ::fstat(fd, &opened) == 0 && opened.st_dev == st.st_dev &&
                      opened.st_ino == st.st_ino && opened.st_uid == ::geteuid();
    const bool closed = same && ::fchmod(fd, 0700) == 0;
    // Saved before the close, which may overwrite errno.
    const int error = errno;
    ::close(fd);
    if (!same)
        return ResultError(
            QCoreApplication::translate("JournalStore", "'%1' changed while it was checked.")
                .arg(path));
    if (!closed)
        return ResultError(
            QCoreApplication::translate("JournalStore", "'%1' cannot be closed to others: %2")
                .arg(path, systemError(error)));
    return {};
}

// Loops because write may take less than it was given. One call gets at most 1 << 24 bytes:
// 40,000,000 bytes go as 16,777,216 twice and then 6,445,568 if each call takes its full share. An
// interrupted call is repeated; false means that part of the data may already be in the file.
bool writeAll(int fd, const char* at, qint64 left) {
    while (left > 0) {
        const ssize_t n = ::write(fd, at, size_t(qMin<qint64>(left, 1 << 24)));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        at += n;
        left -= n;
    }
    return true;
}

} // namespace

JournalStore::JournalStore(QString folder) : m_folder(std::move(folder)) {}

QString JournalStore::defaultFolder() {
    QString base = QFile::decodeName(qgetenv("XDG_STATE_HOME"));
    // A relative value is not valid and is ignored.
    if (!base.startsWith(QLatin1Char('/')))
        base = QDir::homePath() + QStringLiteral("/.local/state");
    return base + QStringLiteral("/inkwright/recovery");
}

Result<> JournalStore::prepare() const {
    // The parents up to the state folder are made as any program makes them; the program's
    // own two folders must be the user's alone.
    const QString program = QFileInfo(m_folder).path();
    // For S/inkwright/recovery, program is S/inkwright and state is S. The program's folder has to
    // come before the journal's, since makeOwnFolder() makes one level only.
    const QString state = QFileInfo(program).path();
    if (!QDir().mkpath(state))
        return ResultError(
            QCoreApplication::translate("JournalStore", "'%1' cannot be made.").arg(state));
    if (Result<> made = makeOwnFolder(program, true); !made) return made;
    return makeOwnFolder(m_folder, true);
}

QString JournalStore::path(const QString& fileName) const {
    return m_folder + QLatin1Char('/') + fileName;
}

// The whole entry in one go, through the same stages as a piecewise write. No cleanup is needed on
// an error, as the stage that failed has done it.
Result<> JournalStore::write(const QString& fileName, const JournalEntry& entry) const {
    const QByteArray header = entryHeader(entry);
    Result<Piecewise> piecewise = begin(fileName, header.size());
    if (!piecewise) return ResultError(piecewise.error());
    if (Result<> appended = append(*piecewise, entry.text); !appended) return appended;
    return commit(*piecewise, header);
}

// Asked before a system call; a refusal sets EIO, so the caller reports it just like a call that
// failed.
bool JournalStore::step(Step s) const {
    if (allowStep(s)) return true;
    errno = EIO;
    return false;
}

Result<> JournalStore::failed(Piecewise& piecewise) const {
    // Taken before abandon(), whose close and unlink may change it. A short write can fail without
    // setting errno, and then EIO stands in.
    const int error = errno ? errno : EIO;
    abandon(piecewise);
    return ResultError(QCoreApplication::translate("JournalStore", "'%1' cannot be written: %2")
                           .arg(QFile::decodeName(piecewise.target), systemError(error)));
}

Result<JournalStore::Piecewise> JournalStore::begin(const QString& fileName,
                                                    qint64 headerSize) const {
    Piecewise piecewise;
    piecewise.target = QFile::encodeName(path(fileName));
    // In the same folder as the target, so the rename in commit() stays within one file system and
    // replaces the old entry in one step.
    piecewise.temporary = piecewise.target + ".new";
    piecewise.headerSize = headerSize;
    errno = 0;
    ::unlink(piecewise.temporary.constData()); // left by a write that was cut
    // O_EXCL insists on a new file, so an existing file or link of that name is never written
    // through; 0600 keeps the text to its owner.
    piecewise.fd = step(Step::Open)
                       ? ::open(piecewise.temporary.constData(),
                                O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600)
                       : -1;
    // The header's room stays a hole until the header is known.
    if (piecewise.fd < 0 || ::lseek(piecewise.fd, headerSize, SEEK_SET) != headerSize)
        return ResultError(failed(piecewise).error());
    return piecewise;
}

Result<> JournalStore::append(Piecewise& piecewise, QByteArrayView piece) const {
    errno = 0;
    if (!step(Step::Write) || !writeAll(piecewise.fd, piece.data(), piece.size()))
        return failed(piecewise);
    // Only after the piece is written, and in the order of the pieces: the trailer's digest has to
    // match the text as it lies in the file.
    piecewise.digest = textDigest(piece, piecewise.digest);
    return {};
}

// Until the rename, an older entry of this name stays whole; after it, the name leads to the new
// one. An error from the last step, the folder's sync, comes when the new entry is already in
// place.
Result<> JournalStore::commit(Piecewise& piecewise, const QByteArray& header) const {
    errno = 0;
    char trailer[kEntryTrailerSize];
    fillEntryTrailer(piecewise.digest, trailer);
    // A longer header would run over the start of the text and a shorter one would leave a gap
    // before it, so the size must be the one given to begin().
    if (header.size() != piecewise.headerSize) errno = EINVAL;
    // The trailer goes where the last piece ended. pwrite then fills the room at the front by
    // offset: with a header of 200 bytes, bytes 0 to 199.
    if (errno || !step(Step::Write) || !writeAll(piecewise.fd, trailer, kEntryTrailerSize) ||
        ::pwrite(piecewise.fd, header.constData(), size_t(header.size()), 0) != header.size())
        return failed(piecewise);
    // Before the rename, or a crash could leave the final name on a file whose bytes never reached
    // the disk.
    if (!step(Step::Sync) || ::fsync(piecewise.fd) != 0) return failed(piecewise);
    // Given up before the close, so that failed() does not close the same number a second time.
    const int fd = std::exchange(piecewise.fd, -1);
    if (!step(Step::Close) || ::close(fd) != 0) return failed(piecewise);
    if (!step(Step::Rename) ||
        ::rename(piecewise.temporary.constData(), piecewise.target.constData()) != 0)
        return failed(piecewise);
    return syncFolder();
}

// Gives an entry a new name without touching its bytes, and replaces an entry that already has
// that name. The folder is not synced here, so the rename is sure to outlast a crash only after
// syncFolder().
Result<> JournalStore::adopt(const QString& fileName, const QString& newName) const {
    if (!step(Step::Rename) || ::rename(QFile::encodeName(path(fileName)).constData(),
                                        QFile::encodeName(path(newName)).constData()) != 0)
        return ResultError(QCoreApplication::translate("JournalStore", "'%1' cannot be written: %2")
                               .arg(path(newName), systemError(errno)));
    return {};
}

// A rename is a change to the folder, and syncing the file does not cover it; the folder needs an
// fsync of its own.
Result<> JournalStore::syncFolder() const {
    const QByteArray folder = QFile::encodeName(m_folder);
    const int dir = step(Step::SyncFolder)
                        ? ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)
                        : -1;
    // The entry is whole under its name either way; only its durability is in doubt.
    if (dir < 0)
        return ResultError(QCoreApplication::translate("JournalStore", "'%1' cannot be synced: %2")
                               .arg(m_folder, systemError(errno)));
    const bool synced = ::fsync(dir) == 0;
    const int error = errno;
    ::close(dir);
    if (!synced)
        return ResultError(QCoreApplication::translate("JournalStore", "'%1' cannot be synced: %2")
                               .arg(m_folder, systemError(error)));
    return {};
}

void JournalStore::abandon(Piecewise& piecewise) const {
    if (piecewise.fd >= 0) ::close(std::exchange(piecewise.fd, -1));
    if (!piecewise.temporary.isEmpty()) ::unlink(piecewise.temporary.constData());
}

// Matches the temporary files of begin(), not finished entries, whose names end in ".entry". A
// running session's temporaries would match too, so the session must have ended.
void JournalStore::removeLeftovers(const QString& session) const {
    for (const QString& name :
         QDir(m_folder).entryList({session + QStringLiteral("-*.entry.new*")}, QDir::Files))
        remove(name);
}

void JournalStore::remove(const QString& fileName) const {
    ::unlink(QFile::encodeName(path(fileName)).constData());
}

EntryRead JournalStore::read(const QString& fileName) const {
    const QByteArray native = QFile::encodeName(path(fileName));
    EntryRead damaged;
    damaged.problem = EntryProblem::Damaged;
    damaged.name = fileName;
    // Reading an entry need not write its access time: after a crash that would be a journal
    // transaction for each of a thousand files. Only the owner may ask, as entries require.
    const int fd = ::open(native.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NOATIME);
    if (fd < 0) return damaged;
    struct stat st {};
    QByteArray bytes;
    // Checked on the open descriptor, so the answer holds for the very file that is read: a
    // regular one of the effective user.
    bool whole = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid();
    if (whole) {
        bytes.resize(qsizetype(st.st_size));
        qsizetype got = 0;
        while (got < bytes.size()) {
            const ssize_t n = ::read(fd, bytes.data() + got, size_t(bytes.size() - got));
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) break;
            got += n;
        }
        // A file that shrank after fstat ends the loop early and counts as damaged.
        whole = got == bytes.size();
    }
    ::close(fd);
    if (!whole) return damaged;
    EntryRead read = parseEntry(std::move(bytes));
    // Without a readable header there is no document name, so the list shows the file's name
    // instead.
    if (read.name.isEmpty()) read.name = fileName;
    return read;
}

namespace {

// The names in a folder that end so and are no folder, sorted. One pass of readdir: the
// toolkit's listing matched a pattern and compared names in the locale, 6 ms for a thousand.
QStringList namesEnding(const QString& folder, const QByteArray& suffix) {
    QStringList names;
    DIR* dir = ::opendir(QFile::encodeName(folder).constData());
    // A folder that cannot be opened gives an empty list, the same as one with nothing in it.
    if (!dir) return names;
    std::vector<QByteArray> found;
    while (const dirent* e = ::readdir(dir)) {
        const QByteArrayView name(e->d_name);
        // For ".entry", "7-9-3.entry" is kept and "7-9-3.entry.new" is not; the leading dot rules
        // out "." and ".." as well.
        if (name.startsWith('.') || !name.endsWith(suffix) || name.size() == suffix.size())
            continue;
        bool folderEntry = e->d_type == DT_DIR;
        // Some file systems do not tell the type in the listing, and then it takes a stat of the
        // name itself, without following a link.
        if (e->d_type == DT_UNKNOWN) {
            struct stat st {};
            folderEntry = ::fstatat(::dirfd(dir), e->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 &&
                          S_ISDIR(st.st_mode);
        }
        if (!folderEntry) found.emplace_back(name.toByteArray());
    }
    ::closedir(dir);
    // By bytes, so "7-9-10.entry" comes before "7-9-2.entry"; findEndedSessions() sorts by number
    // itself.
    std::sort(found.begin(), found.end());
    names.reserve(qsizetype(found.size()));
    for (const QByteArray& name : found)
        names.append(QFile::decodeName(name));
    return names;
}

} // namespace

QStringList JournalStore::entries() const {
    return namesEnding(m_folder, QFile::encodeName(kSuffix));
}

// Lock files lie beside the entries, and their names without ".lock" are the session names that
// entry names begin with.
QStringList JournalStore::locks() const {
    return namesEnding(m_folder, QByteArrayLiteral(".lock"));
}
