// The journal's folder rules and its atomic writes, on POSIX calls so that no link is followed.
#include "recovery/JournalStore.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

const QString kSuffix = QStringLiteral(".entry");

QString systemError(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

// Makes one folder with mode 0700 unless it is there, then takes it only when it is a real
// folder of the effective user; a folder that others may enter is closed to them through its
// own descriptor, never through a name that may be a link.
Result<> makeOwnFolder(const QString& path, bool onlyOurs) {
    const QByteArray native = QFile::encodeName(path);
    if (::mkdir(native.constData(), 0700) != 0 && errno != EEXIST)
        return ResultError(QCoreApplication::translate("JournalStore", "'%1' cannot be made: %2")
                               .arg(path, systemError(errno)));
    struct stat st {};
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
    if ((st.st_mode & 077) == 0) return {};
    const int fd = ::open(native.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return ResultError(QCoreApplication::translate("JournalStore", "'%1' cannot be opened: %2")
                               .arg(path, systemError(errno)));
    struct stat opened {};
    const bool same = ::fstat(fd, &opened) == 0 && opened.st_dev == st.st_dev &&
                      opened.st_ino == st.st_ino && opened.st_uid == ::geteuid();
    const bool closed = same && ::fchmod(fd, 0700) == 0;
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

// Only system calls, so a forked writer may use it too.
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

bool writeAll(int fd, const QByteArray& bytes) {
    return writeAll(fd, bytes.constData(), bytes.size());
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

Result<> JournalStore::write(const QString& fileName, const JournalEntry& entry) const {
    const QByteArray target = QFile::encodeName(path(fileName));
    const QByteArray temporary = target + ".new";
    auto fail = [&](int fd) -> Result<> {
        const int error = errno ? errno : EIO;
        if (fd >= 0) ::close(fd);
        ::unlink(temporary.constData());
        return ResultError(QCoreApplication::translate("JournalStore", "'%1' cannot be written: %2")
                               .arg(path(fileName), systemError(error)));
    };
    auto step = [this](Step s) {
        if (allowStep(s)) return true;
        errno = EIO;
        return false;
    };
    errno = 0;
    ::unlink(temporary.constData()); // left by a write that was cut
    const int fd = step(Step::Open)
                       ? ::open(temporary.constData(),
                                O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600)
                       : -1;
    if (fd < 0) return fail(-1);
    if (!step(Step::Write) || !writeAll(fd, entryHeader(entry)) || !writeAll(fd, entry.text) ||
        !writeAll(fd, entryTrailer(entry)))
        return fail(fd);
    if (!step(Step::Sync) || ::fsync(fd) != 0) return fail(fd);
    if (!step(Step::Close) || ::close(fd) != 0) return fail(-1);
    return commit(temporary, target, fileName);
}

Result<> JournalStore::commit(const QByteArray& temporary, const QByteArray& target,
                              const QString& fileName) const {
    if (!allowStep(Step::Rename) || ::rename(temporary.constData(), target.constData()) != 0) {
        const int error = errno ? errno : EIO;
        ::unlink(temporary.constData());
        return ResultError(QCoreApplication::translate("JournalStore", "'%1' cannot be written: %2")
                               .arg(path(fileName), systemError(error)));
    }
    const auto step = [this](Step s) {
        if (allowStep(s)) return true;
        errno = EIO;
        return false;
    };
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

Result<JournalStore::Forked> JournalStore::forkWrite(const QString& fileName,
                                                     const QByteArray& header, QByteArrayView first,
                                                     QByteArrayView second) const {
    Forked forked;
    forked.target = QFile::encodeName(path(fileName));
    forked.temporary = forked.target + ".new-" + QByteArray::number(++m_forks);
    const pid_t pid = ::fork();
    if (pid < 0)
        return ResultError(QCoreApplication::translate(
                               "JournalStore", "No process can write the recovery journal: %1")
                               .arg(systemError(errno)));
    if (pid == 0) {
        // The copy: system calls only, on what the program had prepared.
        const auto quit = [](int error) { ::_exit(error > 0 && error < 256 ? error : EIO); };
        const char* temporary = forked.temporary.constData();
        const int fd = allowStep(Step::Open)
                           ? ::open(temporary, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW, 0600)
                           : (errno = EIO, -1);
        if (fd < 0) quit(errno);
        char trailer[kEntryTrailerSize];
        fillEntryTrailer(textDigest(second, textDigest(first)), trailer);
        const auto all = [fd](const char* at, qint64 left) { return writeAll(fd, at, left); };
        if (!allowStep(Step::Write)) errno = EIO;
        if (!allowStep(Step::Write) || !all(header.constData(), header.size()) ||
            !all(first.data(), first.size()) || !all(second.data(), second.size()) ||
            !all(trailer, kEntryTrailerSize))
            quit(errno);
        if (!allowStep(Step::Sync) || ::fsync(fd) != 0) quit(errno ? errno : EIO);
        if (!allowStep(Step::Close) || ::close(fd) != 0) quit(errno ? errno : EIO);
        ::_exit(0);
    }
    forked.pid = pid;
    return forked;
}

Result<> JournalStore::finishForked(const Forked& forked) const {
    int status = 0;
    pid_t waited = -1;
    do {
        waited = ::waitpid(forked.pid, &status, 0);
    } while (waited < 0 && errno == EINTR);
    const bool whole = waited == forked.pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    const QString fileName = QFile::decodeName(forked.target).section(QLatin1Char('/'), -1);
    if (!whole) {
        ::unlink(forked.temporary.constData());
        const int error = waited == forked.pid && WIFEXITED(status) ? WEXITSTATUS(status) : EIO;
        return ResultError(QCoreApplication::translate("JournalStore", "'%1' cannot be written: %2")
                               .arg(path(fileName), systemError(error)));
    }
    return commit(forked.temporary, forked.target, fileName);
}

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
    const int fd = ::open(native.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return damaged;
    struct stat st {};
    QByteArray bytes;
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
        whole = got == bytes.size();
    }
    ::close(fd);
    if (!whole) return damaged;
    EntryRead read = parseEntry(bytes);
    if (read.name.isEmpty()) read.name = fileName;
    return read;
}

QStringList JournalStore::entries() const {
    return QDir(m_folder).entryList({QStringLiteral("*") + kSuffix}, QDir::Files | QDir::System,
                                    QDir::Name);
}
