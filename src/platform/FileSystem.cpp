// The file-system service over QFile, QDir and the system calls that say whether every byte
// reached the disk.
#include "platform/FileSystem.h"

#include "platform/PathNames.h"
#include "platform/Wildcard.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QtEndian>

#include <atomic>
#include <memory>
#include <thread>
#include <utility>
#include <vector>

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
    void reset(int fd) {
        if (m_fd >= 0) ::close(m_fd);
        m_fd = fd;
    }
    // Hands the descriptor over to the caller, who closes it.
    int release() {
        const int fd = m_fd;
        m_fd = -1;
        return fd;
    }
    // Closes now; false with errno set when the system reports an error.
    bool close() {
        const int fd = m_fd;
        m_fd = -1;
        return ::close(fd) == 0;
    }

  private:
    int m_fd;
};

QString notRegularFile(const QString& fileName) {
    return QCoreApplication::translate("FileSystem", "%1 is not a regular file").arg(fileName);
}

QString replacedFile(const QString& fileName) {
    return QCoreApplication::translate("FileSystem", "%1 was replaced by another file")
        .arg(fileName);
}

// A link's text made absolute against the folder that holds it.
QString absoluteLinkTarget(const QByteArray& text, const QString& folder) {
    const QString target = QFile::decodeName(text);
    return QDir::cleanPath(
        target.startsWith(QLatin1Char('/')) ? target : folder + QLatin1Char('/') + target);
}

// What the link name in the folder says, or an empty text when it is no link.
QByteArray readLinkAt(int folder, const char* name) {
    QByteArray text(PATH_MAX, '\0');
    const ssize_t n = ::readlinkat(folder, name, text.data(), size_t(text.size()));
    return n > 0 ? text.left(n) : QByteArray();
}

// The link's target as it stands in the link, made absolute, or empty for a path that is not
// a link.
QString linkTargetOf(const QString& path) {
    const QFileInfo info(path);
    const QByteArray text = readLinkAt(AT_FDCWD, nativeName(path).constData());
    return text.isEmpty() ? QString() : absoluteLinkTarget(text, info.absolutePath());
}

// Reads to the end: the size the file had, then whatever it grew by since.
bool readWhole(int fd, qint64 size, QByteArray& bytes) {
    bytes.resize(qMax<qint64>(size, 0));
    qint64 got = 0;
    while (got < bytes.size()) {
        const ssize_t n = ::read(fd, bytes.data() + got, size_t(bytes.size() - got));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) break;
        got += n;
    }
    bytes.resize(got);
    char more[65536];
    for (;;) {
        const ssize_t n = ::read(fd, more, sizeof more);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) return true;
        bytes.append(more, n);
    }
}

// Bytes already made, written as they are.
class WholeBytes : public ByteSource {
  public:
    explicit WholeBytes(const QByteArray& bytes) : m_bytes(bytes) {}
    qint64 size() const override { return m_bytes.size(); }
    bool write(const std::function<bool(QByteArrayView)>& put) const override {
        return m_bytes.isEmpty() || put(m_bytes);
    }

  private:
    const QByteArray& m_bytes;
};

// A name not yet used in the folder, made from base and a random tail.
QByteArray randomName(const QByteArray& base) {
    return base + QByteArray::number(QRandomGenerator::global()->generate64(), 36).right(6);
}

// Creates a new file under a fresh name in the folder, never following a link; the name is
// left in name.
int createUniqueAt(int folder, const QByteArray& base, QByteArray& name) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = randomName(base);
        const int fd = ::openat(folder, name.constData(),
                                O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    errno = EEXIST;
    return -1;
}

bool isSameObject(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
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

// Copies the extended attributes, which hold the ACL, where the system lets us set them. The
// source is a descriptor of the very file checked, never a name a link could be put at.
void copyExtendedAttributes(int from, int to) {
    const QByteArray source = "/proc/self/fd/" + QByteArray::number(from);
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
bool roomFor(int folder, qint64 more) {
    struct statvfs fs {};
    if (more <= 0 || ::fstatvfs(folder, &fs) != 0) return true;
    return qint64(fs.f_bavail) * qint64(fs.f_frsize) >= more;
}

// Opens the backup folder, making what is missing of it below the cache folder. Each part is
// made with mkdir and opened without following a link, and must be a real folder of the
// effective user's, so a link or a folder planted there by someone else is never written to
// or chmod-ed; -1 with the reason in error when it is not so.
int openBackupFolder(QString& error) {
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    const QString folder = FileSystem::backupFolder();
    const auto failed = [&](int code) {
        error = QCoreApplication::translate("FileSystem", "%1 in the backup folder '%2'")
                    .arg(systemError(code), folder);
        return -1;
    };
    const auto notPrivate = [&] {
        error = QCoreApplication::translate(
                    "FileSystem", "the backup folder '%1' is not a private folder of this user")
                    .arg(folder);
        return -1;
    };
    QDir().mkpath(cache);
    Descriptor at(::open(nativeName(cache).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!at.isOpen()) return failed(errno);
    struct stat st {};
    for (const char* part : {"inkwright", "backup"}) {
        if (::mkdirat(at.fd(), part, 0700) != 0 && errno != EEXIST) return failed(errno);
        const int next = ::openat(at.fd(), part, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (next < 0) return errno == ELOOP || errno == ENOTDIR ? notPrivate() : failed(errno);
        at.reset(next);
        if (::fstat(at.fd(), &st) != 0) return failed(errno);
        if (st.st_uid != ::geteuid()) return notPrivate();
    }
    // The folder is the user's own, reached by no link: only they may read the copies.
    if ((st.st_mode & 07777) != 0700 && ::fchmod(at.fd(), 0700) != 0) return failed(errno);
    return at.release();
}

} // namespace

bool FileSystem::fileExists(const QString& path) const {
    return QFileInfo(path).isFile();
}

bool FileSystem::folderExists(const QString& path) const {
    return QFileInfo(path).isDir();
}

QString FileSystem::absolutePath(const QString& path) const {
    // Asking for the current folder is a system call: a bulk open of absolute paths needs none.
    if (QDir::isAbsolutePath(path)) return QDir::cleanPath(path);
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

// xxHash64's mixing, in little-endian order on every machine.
namespace {
constexpr quint64 kPrime1 = 0x9E3779B185EBCA87ULL;
constexpr quint64 kPrime2 = 0xC2B2AE3D27D4EB4FULL;
constexpr quint64 kPrime3 = 0x165667B19E3779F9ULL;
constexpr quint64 kPrime4 = 0x85EBCA77C2B2AE63ULL;
constexpr quint64 kPrime5 = 0x27D4EB2F165667C5ULL;
constexpr quint64 kSeed = 0x5eed;

constexpr quint64 rotl(quint64 x, int r) {
    return x << r | x >> (64 - r);
}
constexpr quint64 mixIn(quint64 lane, quint64 input) {
    return rotl(lane + input * kPrime2, 31) * kPrime1;
}
constexpr quint64 merge(quint64 hash, quint64 lane) {
    return (hash ^ mixIn(0, lane)) * kPrime1 + kPrime4;
}
} // namespace

ContentsHash::ContentsHash()
    : m_lanes{kSeed + kPrime1 + kPrime2, kSeed + kPrime2, kSeed, kSeed - kPrime1} {}

void ContentsHash::stripe(const uchar* bytes) {
    for (int i = 0; i < 4; ++i)
        m_lanes[i] = mixIn(m_lanes[i], qFromLittleEndian<quint64>(bytes + 8 * i));
}

void ContentsHash::add(QByteArrayView bytes) {
    const auto* p = reinterpret_cast<const uchar*>(bytes.data());
    qsizetype left = bytes.size();
    m_total += quint64(left);
    if (m_tailSize > 0) {
        const qsizetype n = qMin<qsizetype>(left, 32 - m_tailSize);
        std::memcpy(m_tail + m_tailSize, p, size_t(n));
        m_tailSize += n;
        p += n;
        left -= n;
        if (m_tailSize < 32) return;
        stripe(m_tail);
        m_tailSize = 0;
    }
    for (; left >= 32; p += 32, left -= 32)
        stripe(p);
    if (left > 0) std::memcpy(m_tail, p, size_t(left));
    m_tailSize = left;
}

quint64 ContentsHash::value() const {
    quint64 h = m_total >= 32 ? rotl(m_lanes[0], 1) + rotl(m_lanes[1], 7) + rotl(m_lanes[2], 12) +
                                    rotl(m_lanes[3], 18)
                              : kSeed + kPrime5;
    if (m_total >= 32)
        for (const quint64 lane : m_lanes)
            h = merge(h, lane);
    h += m_total;
    const uchar* p = m_tail;
    qsizetype left = m_tailSize;
    for (; left >= 8; p += 8, left -= 8)
        h = rotl(h ^ mixIn(0, qFromLittleEndian<quint64>(p)), 27) * kPrime1 + kPrime4;
    if (left >= 4) {
        h = rotl(h ^ quint64(qFromLittleEndian<quint32>(p)) * kPrime1, 23) * kPrime2 + kPrime3;
        p += 4;
        left -= 4;
    }
    for (; left > 0; ++p, --left)
        h = rotl(h ^ *p * kPrime5, 11) * kPrime1;
    h = (h ^ h >> 33) * kPrime2;
    h = (h ^ h >> 29) * kPrime3;
    return h ^ h >> 32;
}

quint64 contentsHash(const QByteArray& bytes) {
    ContentsHash hash;
    hash.add(bytes);
    return hash.value();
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

namespace {
// Opens the regular file at path for reading, with its status and where it was reached through
// a link; why not when it cannot.
std::optional<ResultError> openToRead(const FileSystem& fs, const QString& path, Descriptor& file,
                                      struct stat& st, QString& linkTarget) {
    // Never blocks on a pipe with no writer: only a regular file is read. A name that is no
    // link opens without following one, which says it is none without asking again; only a
    // link's name is read for its target.
    const QByteArray native = nativeName(path);
    constexpr int kFlags = O_RDONLY | O_NONBLOCK | O_CLOEXEC;
    file.reset(::open(native.constData(), kFlags | O_NOFOLLOW));
    if (!file.isOpen() && errno == ELOOP) {
        linkTarget = linkTargetOf(path);
        file.reset(::open(native.constData(), kFlags));
    }
    if (!file.isOpen()) return ResultError(systemError(errno));
    if (::fstat(file.fd(), &st) != 0) return ResultError(systemError(errno));
    if (S_ISDIR(st.st_mode)) return ResultError(systemError(EISDIR));
    if (!S_ISREG(st.st_mode)) return ResultError(notRegularFile(fs.fileName(path)));
    return std::nullopt;
}
} // namespace

Result<BytesRead> FileSystem::readBytes(const QString& path) const {
    Descriptor file;
    struct stat st {};
    QString linkTarget;
    if (std::optional<ResultError> error = openToRead(*this, path, file, st, linkTarget))
        return *error;
    BytesRead read;
    if (!readWhole(file.fd(), qint64(st.st_size), read.bytes))
        return ResultError(systemError(errno));
    // The file that was read, not whatever the name points at by now.
    FileIdentity& identity = read.identity;
    recordStat(identity, st);
    identity.size = read.bytes.size();
    identity.hash = contentsHash(read.bytes);
    identity.linkTarget = linkTarget;
    return read;
}

Result<FileIdentity> FileSystem::readInto(const QString& path, ByteSink& sink,
                                          qsizetype blockSize) const {
    Descriptor file;
    struct stat st {};
    QString linkTarget;
    if (std::optional<ResultError> error = openToRead(*this, path, file, st, linkTarget))
        return *error;
    const qint64 expected = qint64(st.st_size);
    sink.expect(expected);
    // To the end, as readBytes reads: the size the file had, then whatever it grew by since.
    // No more room asked for than the file has, so that a small file takes little memory;
    // a byte more says whether it ends there.
    ContentsHash hash;
    qint64 total = 0;
    for (;;) {
        const qsizetype want = total < expected
                                   ? qsizetype(qMin<qint64>(blockSize, expected - total))
                                   : (total == expected ? 1 : blockSize);
        char* room = sink.room(want);
        const ssize_t n = ::read(file.fd(), room, size_t(want));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return ResultError(systemError(errno));
        hash.add(QByteArrayView(room, n));
        total += n;
        if (sink.take(n) == ByteSink::Next::FromStart) {
            if (::lseek(file.fd(), 0, SEEK_SET) != 0) return ResultError(systemError(errno));
            hash = ContentsHash();
            total = 0;
        } else if (n == 0) {
            break;
        }
    }
    // The file that was read, not whatever the name points at by now.
    FileIdentity identity;
    recordStat(identity, st);
    identity.size = total;
    identity.hash = hash.value();
    identity.linkTarget = linkTarget;
    return identity;
}

FileIdentity FileSystem::identity(const QString& path, const FileIdentity& recorded) const {
    const QByteArray native = nativeName(path);
    struct stat st {};
    if (!recorded.isKnown() || ::lstat(native.constData(), &st) != 0) return identity(path);
    // The status of a name that is no link is that of its file; only a link is looked at again
    // through.
    QString link;
    if (S_ISLNK(st.st_mode)) {
        // A link put at the name since the recording names another file, which is not read.
        link = linkTargetOf(path);
        if (link != recorded.linkTarget) {
            FileIdentity planted;
            recordStat(planted, st);
            planted.size = 0;
            planted.linkTarget = link;
            return planted;
        }
        if (::stat(native.constData(), &st) != 0) return identity(path);
    }
    // Every write moves the status-change time on, and no one can set it back. Once it is well
    // before the recording, so that no write can have shared its clock tick, an unchanged
    // time says the bytes are those recorded, without reading them again.
    constexpr qint64 kClockTickNs = 1000000000;
    if (quint64(st.st_dev) == recorded.device && quint64(st.st_ino) == recorded.inode &&
        qint64(st.st_size) == recorded.size && nanoseconds(st.st_ctim) == recorded.statusChangeNs &&
        recorded.recordedNs - recorded.statusChangeNs > kClockTickNs) {
        FileIdentity same = recorded;
        same.linkTarget = link;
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

// A name in a folder held open: every check and every write on the name acts on that folder,
// whatever is renamed or linked along the path meanwhile.
struct FileSystem::Place {
    explicit Place(const QString& path) {
        const QFileInfo info(path);
        folderPath = info.absolutePath();
        name = nativeName(info.fileName());
        fileName = info.fileName();
        folder = ::open(nativeName(folderPath).constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    }
    ~Place() {
        if (folder >= 0) ::close(folder);
    }
    Place(const Place&) = delete;
    Place& operator=(const Place&) = delete;
    QString path() const { return folderPath + QLatin1Char('/') + fileName; }

    int folder = -1;
    QString folderPath;
    QByteArray name;
    QString fileName;
};

// Where a write goes and how, as the checks before anything changes found it.
struct FileSystem::Target {
    std::shared_ptr<const Place> place;
    struct stat old {};
    bool exists = false;
    bool inPlace = false; // over the old bytes, which keeps the file itself
    bool keepsOld = true; // a replacement keeps the old file's owner, mode and attributes
};

FileSystem::PendingWrite::~PendingWrite() {
    if (!temporary.isEmpty()) ::unlinkat(place->folder, temporary.constData(), 0);
    if (file >= 0) ::close(file);
}

Result<FileSystem::Target>
FileSystem::findTarget(const QString& path, const std::optional<QString>& followedLink) const {
    QString target = absolutePath(path);
    // A link stays a link: the file it names is the one replaced, when it may be followed.
    // The kernel's own limit on links in a row.
    constexpr int kMostLinks = 40;
    for (int links = 0;; ++links) {
        Target found;
        found.place = std::make_shared<const Place>(target);
        const Place& place = *found.place;
        if (place.folder < 0) return ResultError(systemError(errno));
        struct stat& old = found.old;
        const bool exists =
            ::fstatat(place.folder, place.name.constData(), &old, AT_SYMLINK_NOFOLLOW) == 0;
        if (!exists && errno != ENOENT) return ResultError(systemError(errno));
        found.exists = exists;
        found.keepsOld = exists;
        if (exists && S_ISLNK(old.st_mode)) {
            const QByteArray text = readLinkAt(place.folder, place.name.constData());
            const QString link = absoluteLinkTarget(text, place.folderPath);
            // One link was recorded; a chain behind it is not followed blindly.
            const bool follow =
                !text.isEmpty() && (!followedLink || (links == 0 && *followedLink == link));
            if (follow && links < kMostLinks) {
                target = link;
                continue;
            }
            if (follow || (followedLink && links > 0)) return ResultError(systemError(ELOOP));
            // Not the link the document was read through: the name itself is replaced.
            found.keepsOld = false;
            return found;
        }
        if (exists && S_ISDIR(old.st_mode)) return ResultError(systemError(EISDIR));
        if (exists && !S_ISREG(old.st_mode)) return ResultError(notRegularFile(place.fileName));
        // Replacing the file through a rename would get round its read-only mode.
        if (exists && ::faccessat(place.folder, place.name.constData(), W_OK, 0) != 0)
            return ResultError(systemError(errno));
        const bool folderWritable = ::faccessat(place.folder, ".", W_OK | X_OK, 0) == 0;
        // Every name of a hard-linked file sees the new text only if the file itself changes.
        found.inPlace = exists && (!folderWritable || old.st_nlink > 1);
        return found;
    }
}

Result<FileIdentity> FileSystem::writeBytes(const QString& path, const QByteArray& bytes,
                                            const std::optional<QString>& followedLink) const {
    return writeBytes(path, WholeBytes(bytes), followedLink);
}

Result<FileIdentity> FileSystem::writeBytes(const QString& path, const ByteSource& bytes,
                                            const std::optional<QString>& followedLink) const {
    Result<FileIdentity> written = [&]() -> Result<FileIdentity> {
        const Result<Target> target = findTarget(path, followedLink);
        if (!target) return ResultError(target.error());
        const struct stat* old = target->keepsOld ? &target->old : nullptr;
        if (target->inPlace) return writeInPlace(*target->place, bytes, target->old);
        std::optional<Result<std::unique_ptr<PendingWrite>>> staged =
            stageReplacement(target->place, bytes, old);
        // A file whose owner or group we may not give a new file keeps them in place.
        if (!staged) return writeInPlace(*target->place, bytes, target->old);
        if (!*staged) return ResultError(staged->error());
        return finishReplacement(***staged);
    }();
    if (written) written->linkTarget = linkTargetOf(path);
    return written;
}

Result<std::unique_ptr<FileSystem::PendingWrite>>
FileSystem::beginWrite(const QString& path, const ByteSource& bytes,
                       const std::optional<QString>& followedLink) const {
    const Result<Target> target = findTarget(path, followedLink);
    if (!target) return ResultError(target.error());
    if (target->inPlace) return std::unique_ptr<PendingWrite>();
    std::optional<Result<std::unique_ptr<PendingWrite>>> staged =
        stageReplacement(target->place, bytes, target->keepsOld ? &target->old : nullptr);
    if (!staged) return std::unique_ptr<PendingWrite>();
    if (*staged) {
        (**staged)->path = path;
        // The disk starts on these bytes now, while the next file is written.
        ::sync_file_range((**staged)->file, 0, 0, SYNC_FILE_RANGE_WRITE);
    }
    return std::move(*staged);
}

void FileSystem::syncWrites(const std::vector<PendingWrite*>& writes) {
    // A few syncs at a time: the file system commits them together.
    constexpr int kMostAtOnce = 4;
    std::atomic<size_t> next{0};
    const auto work = [&] {
        for (size_t k; (k = next++) < writes.size();) {
            PendingWrite& w = *writes[k];
            if (w.synced < 0) w.synced = ::fdatasync(w.file) == 0 ? 0 : errno;
        }
    };
    std::vector<std::thread> helpers;
    for (int n = 1; n < kMostAtOnce && size_t(n) < writes.size(); ++n)
        helpers.emplace_back(work);
    work();
    for (std::thread& helper : helpers)
        helper.join();
}

Result<FileIdentity> FileSystem::finishWrite(PendingWrite& write) const {
    Result<FileIdentity> written = finishReplacement(write);
    if (written) written->linkTarget = linkTargetOf(write.path);
    return written;
}

qint64 FileSystem::writeToDescriptor(int fd, const char* data, qint64 size) const {
    return qint64(::write(fd, data, size_t(size)));
}

bool FileSystem::writeWhole(int fd, QByteArrayView bytes) const {
    const char* data = bytes.data();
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

bool FileSystem::writeWhole(int fd, const ByteSource& bytes, qint64& size, quint64& hash) const {
    ContentsHash contents;
    size = 0;
    // A source that stops of itself says nothing of why.
    int code = EIO;
    const bool written = bytes.write([&](QByteArrayView piece) {
        if (!writeWhole(fd, piece)) {
            code = errno;
            return false;
        }
        contents.add(piece);
        size += piece.size();
        return true;
    });
    hash = contents.value();
    if (!written) errno = code;
    return written;
}

std::optional<Result<std::unique_ptr<FileSystem::PendingWrite>>>
FileSystem::stageReplacement(const std::shared_ptr<const Place>& at, const ByteSource& bytes,
                             const struct stat* old) const {
    const Place& place = *at;
    std::unique_ptr<PendingWrite> pending(new PendingWrite);
    pending->place = at;
    // Hidden beside the file; cut so that a name near the system's limit still leaves room.
    pending->base = '.' + place.name.left(200) + '.';
    // Unnamed while it is written, where the file system allows, so that a crash leaves
    // nothing behind; it gets a name just before the rename.
    pending->file = ::openat(place.folder, ".", O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
    pending->unnamed = pending->file >= 0;
    if (!pending->unnamed)
        pending->file = createUniqueAt(place.folder, pending->base, pending->temporary);
    if (pending->file < 0) {
        const int code = errno;
        pending->temporary.clear();
        return ResultError(systemError(code));
    }
    const int fd = pending->file;
    // Dropping the pending write removes what was made of it.
    const auto fail = [&](int code) { return ResultError(systemError(code)); };
    if (old) {
        if (::fchown(fd, old->st_uid, old->st_gid) != 0) return std::nullopt;
    }
    const mode_t mode = old ? keptMode(old->st_mode) : mode_t(0666 & ~currentUmask());
    if (::fchmod(fd, mode) != 0) return fail(errno);
    if (old) {
        // The attributes of the file that was checked, not of whatever the name holds now.
        Descriptor source(
            ::openat(place.folder, place.name.constData(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
        struct stat now {};
        if (source.isOpen() && ::fstat(source.fd(), &now) == 0 && isSameObject(now, *old))
            copyExtendedAttributes(source.fd(), fd);
    }
    if (!writeWhole(fd, bytes, pending->size, pending->hash)) return fail(errno);
    return pending;
}

Result<FileIdentity> FileSystem::finishReplacement(PendingWrite& pending) const {
    const Place& place = *pending.place;
    QByteArray& temporary = pending.temporary;
    const auto fail = [&](int code) {
        if (!temporary.isEmpty()) ::unlinkat(place.folder, temporary.constData(), 0);
        temporary.clear();
        return ResultError(systemError(code));
    };
    // The bytes and the size are on the disk before the name moves over the old file. The
    // folder is not synced: a rename lost to a power cut leaves the old file, whole.
    if (pending.synced < 0) pending.synced = ::fdatasync(pending.file) == 0 ? 0 : errno;
    if (pending.synced != 0) return fail(pending.synced);
    struct stat st {};
    if (::fstat(pending.file, &st) != 0) return fail(errno);
    if (qint64(st.st_size) != pending.size) return fail(EIO);
    if (pending.unnamed) {
        const QByteArray self = "/proc/self/fd/" + QByteArray::number(pending.file);
        int code = EEXIST;
        for (int attempt = 0; attempt < 100 && code == EEXIST; ++attempt) {
            temporary = randomName(pending.base);
            code = ::linkat(AT_FDCWD, self.constData(), place.folder, temporary.constData(),
                            AT_SYMLINK_FOLLOW) == 0
                       ? 0
                       : errno;
        }
        if (code != 0) {
            temporary.clear();
            return ResultError(systemError(code));
        }
    }
    const int fd = std::exchange(pending.file, -1);
    if (::close(fd) != 0) return fail(errno);
    if (::renameat(place.folder, temporary.constData(), place.folder, place.name.constData()) != 0)
        return fail(errno);
    temporary.clear();
    FileIdentity written;
    recordStat(written, st);
    written.size = pending.size;
    written.hash = pending.hash;
    return written;
}

Result<FileIdentity> FileSystem::writeInPlace(const Place& place, const ByteSource& bytes,
                                              const struct stat& old) const {
    if (!roomFor(place.folder, bytes.size() - qint64(old.st_size)))
        return ResultError(systemError(ENOSPC));
    // Opened without following a link, and only if it is still the file that was checked.
    const auto openChecked = [&](int flags, Descriptor& file) -> std::optional<ResultError> {
        file.reset(::openat(place.folder, place.name.constData(),
                            flags | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
        struct stat now {};
        if (!file.isOpen() && errno != ELOOP) return ResultError(systemError(errno));
        if (!file.isOpen() || ::fstat(file.fd(), &now) != 0 || !isSameObject(now, old))
            return ResultError(replacedFile(place.fileName));
        return std::nullopt;
    };
    // The old bytes, to put back if the new ones do not fit, and a copy of them on the disk
    // in case the program dies before the new ones are all there.
    QByteArray oldBytes;
    {
        Descriptor reader;
        if (std::optional<ResultError> error = openChecked(O_RDONLY, reader)) return *error;
        if (!readWhole(reader.fd(), qint64(old.st_size), oldBytes))
            return ResultError(systemError(errno));
    }
    const Result<QString> made = makeBackup(place.path(), oldBytes);
    if (!made) return ResultError(made.error());
    const QString backup = *made;
    const auto dropBackup = [&] {
        QFile::remove(backup + QStringLiteral(".path"));
        QFile::remove(backup);
    };
    Descriptor file;
    if (std::optional<ResultError> error = openChecked(O_WRONLY, file)) {
        dropBackup();
        return *error;
    }
    // Overwriting the old bytes needs no new room, so they go back even on a full disk; when
    // they cannot, the backup stays and the error says where it is.
    const auto fail = [&](int code) {
        QString error = systemError(code);
        const bool restored =
            ::lseek(file.fd(), 0, SEEK_SET) == 0 && writeWhole(file.fd(), oldBytes) &&
            ::ftruncate(file.fd(), oldBytes.size()) == 0 && ::fsync(file.fd()) == 0;
        if (restored)
            dropBackup();
        else
            error += QStringLiteral("; the old text is kept in '%1'").arg(backup);
        return ResultError(error);
    };
    qint64 size = 0;
    quint64 hash = 0;
    if (!writeWhole(file.fd(), bytes, size, hash)) return fail(errno);
    if (::ftruncate(file.fd(), size) != 0) return fail(errno);
    if (old.st_mode & (S_ISUID | S_ISGID)) ::fchmod(file.fd(), keptMode(old.st_mode));
    if (::fsync(file.fd()) != 0) return fail(errno);
    struct stat st {};
    if (::fstat(file.fd(), &st) != 0) return fail(errno);
    if (qint64(st.st_size) != size) return fail(EIO);
    if (!file.close()) return ResultError(systemError(errno));
    dropBackup();
    FileIdentity written;
    recordStat(written, st);
    written.size = size;
    written.hash = hash;
    return written;
}

Result<QString> FileSystem::makeBackup(const QString& target, const QByteArray& bytes) const {
    QString error;
    Descriptor folder(openBackupFolder(error));
    if (!folder.isOpen()) return ResultError(error);
    const QString folderPath = backupFolder();
    QByteArray name;
    const auto fail = [&](int code) {
        ::unlinkat(folder.fd(), name.constData(), 0);
        ::unlinkat(folder.fd(), (name + ".path").constData(), 0);
        return ResultError(QCoreApplication::translate("FileSystem", "%1 in the backup folder '%2'")
                               .arg(systemError(code), folderPath));
    };
    {
        Descriptor copy(createUniqueAt(
            folder.fd(), nativeName(QFileInfo(target).fileName()).left(200) + '.', name));
        if (!copy.isOpen()) {
            const int code = errno;
            name.clear();
            return fail(code);
        }
        if (!writeWhole(copy.fd(), bytes) || ::fsync(copy.fd()) != 0 || !copy.close())
            return fail(errno);
    }
    // Which file the copy belongs to, for the next start to tell after a crash.
    Descriptor where(::openat(folder.fd(), (name + ".path").constData(),
                              O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
    if (!where.isOpen()) return fail(errno);
    // The writer's process id first: a save still running in another instance left nothing.
    const QByteArray note = QByteArray::number(qint64(::getpid())) + '\n' +
                            QFileInfo(target).absoluteFilePath().toUtf8();
    if (!writeWhole(where.fd(), note) || ::fsync(where.fd()) != 0 || !where.close())
        return fail(errno);
    return folderPath + QLatin1Char('/') + QFile::decodeName(name);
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

void FileSystem::removeBackup(const QString& backup) {
    QFile::remove(backup);
    dismissBackup(backup);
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
