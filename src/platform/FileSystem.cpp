// The file-system service over QFile, QDir and the system calls that say whether every byte
// reached the disk.
#include "platform/FileSystem.h"

#include "platform/PathNames.h"
#include "platform/Wildcard.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QStandardPaths>

#include <cerrno>
#include <climits>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace {
QString systemError(int code) {
    return QString::fromLocal8Bit(std::strerror(code));
}

QByteArray nativeName(const QString& path) {
    return QFile::encodeName(path);
}

// Closes a descriptor on every way out; close() itself may report the write's failure.
class Descriptor {
  public:
    explicit Descriptor(int fd = -1) : m_fd(fd) {}
    ~Descriptor() {
        if (m_fd >= 0) ::close(m_fd);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int fd() const { return m_fd; }
    bool isOpen() const { return m_fd >= 0; }
    // Closes now; false with errno set when the system reports an error.
    bool close() {
        const int fd = m_fd;
        m_fd = -1;
        return ::close(fd) == 0;
    }

  private:
    int m_fd;
};

// The link's target as it stands in the link, or empty for a path that is not a link.
QString linkTargetOf(const QString& path) {
    struct stat st {};
    if (::lstat(nativeName(path).constData(), &st) != 0 || !S_ISLNK(st.st_mode)) return {};
    return QFile::symLinkTarget(path);
}

qint64 nanoseconds(const struct timespec& t) {
    return qint64(t.tv_sec) * 1000000000 + t.tv_nsec;
}

void recordStat(FileIdentity& identity, const struct stat& st) {
    identity.device = quint64(st.st_dev);
    identity.inode = quint64(st.st_ino);
    identity.statusChangeNs = nanoseconds(st.st_ctim);
    struct timespec now {};
    ::clock_gettime(CLOCK_REALTIME, &now);
    identity.recordedNs = nanoseconds(now);
}

// Copies the extended attributes, which hold the ACL, where the system lets us set them.
void copyExtendedAttributes(const QString& from, int to) {
    const QByteArray source = nativeName(from);
    const ssize_t length = ::listxattr(source.constData(), nullptr, 0);
    if (length <= 0) return;
    QByteArray names(length, '\0');
    const ssize_t got = ::listxattr(source.constData(), names.data(), size_t(names.size()));
    if (got <= 0) return;
    for (const QByteArray& name : names.left(got).split('\0')) {
        if (name.isEmpty()) continue;
        const ssize_t size = ::getxattr(source.constData(), name.constData(), nullptr, 0);
        if (size < 0) continue;
        QByteArray value(size, '\0');
        if (::getxattr(source.constData(), name.constData(), value.data(), size_t(size)) != size)
            continue;
        [[maybe_unused]] const int ignored =
            ::fsetxattr(to, name.constData(), value.constData(), size_t(size), 0);
    }
}

mode_t currentUmask() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return mask;
}

// Setuid and setgid go, as the kernel drops them when someone else writes the file.
mode_t keptMode(mode_t mode) {
    return mode & 07777 & ~mode_t(S_ISUID | S_ISGID);
}

// No more bytes than the file system has free; false when it says so.
bool roomFor(const QString& path, qint64 more) {
    struct statvfs fs {};
    if (more <= 0 || ::statvfs(nativeName(path).constData(), &fs) != 0) return true;
    return qint64(fs.f_bavail) * qint64(fs.f_frsize) >= more;
}

} // namespace

bool FileSystem::fileExists(const QString& path) const {
    return QFileInfo(path).isFile();
}

bool FileSystem::folderExists(const QString& path) const {
    return QFileInfo(path).isDir();
}

QString FileSystem::absolutePath(const QString& path) const {
    return QDir::cleanPath(QDir::current().absoluteFilePath(path));
}

QString FileSystem::fileName(const QString& path) const {
    return fileNameOf(path);
}

QString FileSystem::parentFolder(const QString& path) const {
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    if (slash < 0) {
        return QString();
    }
    QString parent = path.left(slash);
    while (parent.endsWith(QLatin1Char('/'))) {
        parent.chop(1);
    }
    return parent;
}

QString FileSystem::extension(const QString& path) const {
    const QString name = fileName(path);
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? QString() : name.mid(dot + 1);
}

qint64 FileSystem::fileSize(const QString& path) const {
    const QFileInfo info(path);
    return info.isFile() ? info.size() : -1;
}

QDateTime FileSystem::lastModified(const QString& path) const {
    const QFileInfo info(path);
    return info.exists() ? info.lastModified() : QDateTime();
}

quint64 contentsHash(const QByteArray& bytes) {
    return quint64(qHash(QByteArrayView(bytes), size_t(0x5eed)));
}

QString FileSystem::pathProblem(const QString& path) const {
    // A name the locale could not decode came in with replacement characters, which name
    // another file, or none, once encoded again.
    const QByteArray native = nativeName(path);
    if (path.contains(QChar::ReplacementCharacter) || QFile::decodeName(native) != path)
        return systemError(EILSEQ);
    if (native.size() >= PATH_MAX) return systemError(ENAMETOOLONG);
    for (const QByteArray& name : native.split('/'))
        if (name.size() > NAME_MAX) return systemError(ENAMETOOLONG);
    return {};
}

Result<DecodedText> FileSystem::readFile(const QString& path) const {
    const Result<BytesRead> read = readBytes(path);
    if (!read) return ResultError(read.error());
    return decodeBytes(read->bytes);
}

Result<BytesRead> FileSystem::readBytes(const QString& path) const {
    if (QFileInfo(path).isDir()) return ResultError(systemError(EISDIR));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return ResultError(file.errorString());
    BytesRead read;
    read.bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) return ResultError(file.errorString());
    // The file that was read, not whatever the name points at by now.
    struct stat st {};
    FileIdentity& identity = read.identity;
    if (::fstat(file.handle(), &st) == 0) recordStat(identity, st);
    identity.size = read.bytes.size();
    identity.hash = contentsHash(read.bytes);
    identity.linkTarget = linkTargetOf(path);
    return read;
}

FileIdentity FileSystem::identity(const QString& path, const FileIdentity& recorded) const {
    // Every write moves the status-change time on, and no one can set it back. Once it is well
    // before the recording, so that no write can have shared its clock tick, an unchanged
    // time says the bytes are those recorded, without reading them again.
    constexpr qint64 kClockTickNs = 1000000000;
    struct stat st {};
    if (recorded.isKnown() && ::stat(nativeName(path).constData(), &st) == 0 &&
        quint64(st.st_dev) == recorded.device && quint64(st.st_ino) == recorded.inode &&
        qint64(st.st_size) == recorded.size && nanoseconds(st.st_ctim) == recorded.statusChangeNs &&
        recorded.recordedNs - recorded.statusChangeNs > kClockTickNs) {
        FileIdentity same = recorded;
        same.linkTarget = linkTargetOf(path);
        return same;
    }
    return identity(path);
}

FileIdentity FileSystem::identity(const QString& path) const {
    const Result<BytesRead> read = readBytes(path);
    return read ? read->identity : FileIdentity();
}

Result<> FileSystem::writeFile(const QString& path, const QString& text,
                               TextEncoding encoding) const {
    const Result<FileIdentity> written = writeBytes(path, encodeText(text, encoding).bytes);
    if (!written) return ResultError(written.error());
    return {};
}

Result<FileIdentity> FileSystem::writeBytes(const QString& path, const QByteArray& bytes) const {
    // A link stays a link: the file it names is the one replaced.
    QString target = path;
    if (const QString link = linkTargetOf(path); !link.isEmpty()) {
        const QString resolved = QFileInfo(path).canonicalFilePath();
        target = resolved.isEmpty() ? QFileInfo(path).symLinkTarget() : resolved;
    }
    struct stat old {};
    const bool exists = ::stat(nativeName(target).constData(), &old) == 0;
    if (!exists && errno != ENOENT) return ResultError(systemError(errno));
    if (exists && S_ISDIR(old.st_mode)) return ResultError(systemError(EISDIR));
    // Replacing the file through a rename would get round its read-only mode.
    if (exists && ::access(nativeName(target).constData(), W_OK) != 0)
        return ResultError(systemError(errno));
    Result<FileIdentity> written = [&]() -> Result<FileIdentity> {
        // A device or a pipe takes the bytes itself; there is nothing to rename over it.
        if (exists && !S_ISREG(old.st_mode)) return writeInPlace(target, bytes, old, false);
        const QString folder = QFileInfo(target).absolutePath();
        const bool folderWritable = ::access(nativeName(folder).constData(), W_OK | X_OK) == 0;
        // Every name of a hard-linked file sees the new text only if the file itself changes.
        const bool inPlace = exists && (!folderWritable || old.st_nlink > 1);
        if (inPlace) return writeInPlace(target, bytes, old, true);
        if (std::optional<Result<FileIdentity>> replaced =
                replaceFile(target, bytes, exists ? &old : nullptr))
            return std::move(*replaced);
        // A file whose owner or group we may not give a new file keeps them in place.
        return writeInPlace(target, bytes, old, true);
    }();
    if (written) written->linkTarget = linkTargetOf(path);
    return written;
}

qint64 FileSystem::writeToDescriptor(int fd, const char* data, qint64 size) const {
    return qint64(::write(fd, data, size_t(size)));
}

bool FileSystem::writeWhole(int fd, const QByteArray& bytes) const {
    const char* data = bytes.constData();
    qint64 left = bytes.size();
    while (left > 0) {
        const qint64 n = writeToDescriptor(fd, data, qMin<qint64>(left, 1 << 30));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) {
            errno = EIO;
            return false;
        }
        data += n;
        left -= n;
    }
    return true;
}

std::optional<Result<FileIdentity>> FileSystem::replaceFile(const QString& target,
                                                            const QByteArray& bytes,
                                                            const struct stat* old) const {
    const QFileInfo info(target);
    // Hidden beside the file; cut so that a name near the system's limit still leaves room.
    QByteArray temporary =
        nativeName(info.absolutePath()) + "/." + nativeName(info.fileName()).left(200) + ".XXXXXX";
    Descriptor file(::mkostemp(temporary.data(), O_CLOEXEC));
    if (!file.isOpen()) return ResultError(systemError(errno));
    const auto fail = [&](int code) {
        ::unlink(temporary.constData());
        return ResultError(systemError(code));
    };
    if (old) {
        if (::fchown(file.fd(), old->st_uid, old->st_gid) != 0) {
            ::unlink(temporary.constData());
            return std::nullopt;
        }
    }
    const mode_t mode = old ? keptMode(old->st_mode) : mode_t(0666 & ~currentUmask());
    if (::fchmod(file.fd(), mode) != 0) return fail(errno);
    if (old) copyExtendedAttributes(target, file.fd());
    if (!writeWhole(file.fd(), bytes)) return fail(errno);
    // The bytes and the size are on the disk before the name moves over the old file. The
    // folder is not synced: a rename lost to a power cut leaves the old file, whole.
    if (::fdatasync(file.fd()) != 0) return fail(errno);
    struct stat st {};
    if (::fstat(file.fd(), &st) != 0) return fail(errno);
    if (qint64(st.st_size) != bytes.size()) return fail(EIO);
    if (!file.close()) return fail(errno);
    if (::rename(temporary.constData(), nativeName(target).constData()) != 0) return fail(errno);
    FileIdentity written;
    recordStat(written, st);
    written.size = bytes.size();
    written.hash = contentsHash(bytes);
    return written;
}

Result<FileIdentity> FileSystem::writeInPlace(const QString& target, const QByteArray& bytes,
                                              const struct stat& old, bool withBackup) const {
    const bool regular = S_ISREG(old.st_mode);
    if (regular && !roomFor(target, bytes.size() - qint64(old.st_size)))
        return ResultError(systemError(ENOSPC));
    // The old bytes, to put back if the new ones do not fit, and a copy of them on the disk
    // in case the program dies before the new ones are all there.
    QByteArray oldBytes;
    if (regular) {
        Result<BytesRead> read = readBytes(target);
        if (!read) return ResultError(read.error());
        oldBytes = std::move(read->bytes);
    }
    QString backup;
    if (regular && withBackup) {
        const Result<QString> made = makeBackup(target, oldBytes);
        if (!made) return ResultError(made.error());
        backup = *made;
    }
    const auto dropBackup = [&] {
        if (backup.isEmpty()) return;
        QFile::remove(backup + QStringLiteral(".path"));
        QFile::remove(backup);
    };
    Descriptor file(::open(nativeName(target).constData(), O_WRONLY | O_CLOEXEC));
    if (!file.isOpen()) {
        const QString error = systemError(errno);
        dropBackup();
        return ResultError(error);
    }
    // Overwriting the old bytes needs no new room, so they go back even on a full disk; when
    // they cannot, the backup stays and the error says where it is.
    const auto fail = [&](int code) {
        QString error = systemError(code);
        if (!regular) return ResultError(error);
        const bool restored =
            ::lseek(file.fd(), 0, SEEK_SET) == 0 && writeWhole(file.fd(), oldBytes) &&
            ::ftruncate(file.fd(), oldBytes.size()) == 0 && ::fsync(file.fd()) == 0;
        if (restored)
            dropBackup();
        else if (!backup.isEmpty())
            error += QStringLiteral("; the old text is kept in '%1'").arg(backup);
        return ResultError(error);
    };
    if (!writeWhole(file.fd(), bytes)) return fail(errno);
    if (regular) {
        if (::ftruncate(file.fd(), bytes.size()) != 0) return fail(errno);
        if (old.st_mode & (S_ISUID | S_ISGID)) ::fchmod(file.fd(), keptMode(old.st_mode));
        if (::fsync(file.fd()) != 0) return fail(errno);
    }
    struct stat st {};
    if (::fstat(file.fd(), &st) != 0) return fail(errno);
    if (regular && qint64(st.st_size) != bytes.size()) return fail(EIO);
    if (!file.close()) return ResultError(systemError(errno));
    dropBackup();
    FileIdentity written;
    recordStat(written, st);
    written.size = bytes.size();
    written.hash = contentsHash(bytes);
    return written;
}

Result<QString> FileSystem::makeBackup(const QString& target, const QByteArray& bytes) const {
    const QString folder = backupFolder();
    if (!QDir().mkpath(folder)) return ResultError(systemError(errno ? errno : EACCES));
    ::chmod(nativeName(folder).constData(), 0700);
    QByteArray name =
        nativeName(folder) + '/' + nativeName(QFileInfo(target).fileName()).left(200) + ".XXXXXX";
    const auto fail = [&](int code) {
        ResultError error(systemError(code));
        ::unlink(name.constData());
        ::unlink((name + ".path").constData());
        return error;
    };
    {
        Descriptor copy(::mkostemp(name.data(), O_CLOEXEC));
        if (!copy.isOpen()) return ResultError(systemError(errno));
        if (!writeWhole(copy.fd(), bytes) || ::fsync(copy.fd()) != 0 || !copy.close())
            return fail(errno);
    }
    // Which file the copy belongs to, for the next start to tell after a crash.
    Descriptor where(
        ::open((name + ".path").constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600));
    if (!where.isOpen()) return fail(errno);
    // The writer's process id first: a save still running in another instance left nothing.
    const QByteArray note = QByteArray::number(qint64(::getpid())) + '\n' +
                            QFileInfo(target).absoluteFilePath().toUtf8();
    if (!writeWhole(where.fd(), note) || ::fsync(where.fd()) != 0 || !where.close())
        return fail(errno);
    return QFile::decodeName(name);
}

qint64 FileSystem::availableMemory() const {
    QFile info(QStringLiteral("/proc/meminfo"));
    if (!info.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : info.readAll().split('\n')) {
        if (!line.startsWith("MemAvailable:")) continue;
        bool ok = false;
        const qint64 kilobytes = line.mid(13).trimmed().split(' ').value(0).toLongLong(&ok);
        return ok ? kilobytes * 1024 : -1;
    }
    return -1;
}

QString FileSystem::backupFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) +
           QStringLiteral("/inkwright/backup");
}

QList<QPair<QString, QString>> FileSystem::leftBackups() {
    QList<QPair<QString, QString>> left;
    const QDir folder(backupFolder());
    for (const QString& name : folder.entryList({QStringLiteral("*.path")}, QDir::Files)) {
        const QString backup = folder.filePath(name.chopped(5));
        QFile where(folder.filePath(name));
        if (!QFileInfo::exists(backup) || !where.open(QIODevice::ReadOnly)) continue;
        const QByteArray note = where.readAll();
        const qsizetype cut = note.indexOf('\n');
        const pid_t writer = pid_t(note.left(qMax<qsizetype>(cut, 0)).toLongLong());
        if (cut < 0 || (writer > 0 && writer != ::getpid() && ::kill(writer, 0) == 0)) continue;
        left.append({backup, QString::fromUtf8(note.mid(cut + 1))});
    }
    return left;
}

void FileSystem::dismissBackup(const QString& backup) {
    QFile::remove(backup + QStringLiteral(".path"));
}

QStringList FileSystem::subfolders(const QString& folder) const {
    QStringList paths;
    const QDir dir(folder);
    for (const QString& name : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Unsorted)) {
        paths += dir.filePath(name);
    }
    return paths;
}

QStringList FileSystem::filesMatching(const QString& folder, const QString& pattern) const {
    const Wildcard matcher(pattern);
    QStringList paths;
    const QDir dir(folder);
    for (const QString& name : dir.entryList(QDir::Files, QDir::Unsorted)) {
        if (matcher.matches(name)) {
            paths += dir.filePath(name);
        }
    }
    return paths;
}
