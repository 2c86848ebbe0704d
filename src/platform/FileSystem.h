// File-system service: every file operation of the program goes through one of these, so a test
// can make a read or a write fail.
#pragma once

#include "platform/FileIdentity.h"
#include "platform/Result.h"
#include "platform/TextEncoding.h"

#include <QByteArrayView>
#include <QDateTime>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

// A file's bytes and the identity of the file they were read from.
struct BytesRead {
    QByteArray bytes;
    FileIdentity identity;
};

// Where a read puts a file's bytes as they come, a block at a time.
class ByteSink {
  public:
    enum class Next { More, FromStart };
    virtual ~ByteSink() = default;
    // The file's size, before any of its bytes.
    virtual void expect(qint64 size) = 0;
    // Where the next block of at most size bytes goes.
    virtual char* room(qsizetype size) = 0;
    // The next size bytes are at room(); 0 at the end of the file. FromStart: the bytes are
    // wanted once more from the first.
    virtual Next take(qsizetype size) = 0;
};

// Where a write takes a file's bytes from, a piece at a time as they are made, so that no whole
// copy of them need exist.
class ByteSource {
  public:
    virtual ~ByteSource() = default;
    // How many bytes write gives, to know before the first whether they fit.
    virtual qint64 size() const = 0;
    // Hands every piece of the bytes to put, in order; false as soon as put gives false.
    virtual bool write(const std::function<bool(QByteArrayView)>& put) const = 0;
};

class FileSystem {
  public:
    // How much a read takes at once: small enough for the block to stay in the cache while
    // it is decoded.
    static constexpr qsizetype kReadBlock = 256 * 1024;

    virtual ~FileSystem() = default;

    virtual bool fileExists(const QString& path) const;
    virtual bool folderExists(const QString& path) const;
    virtual QString absolutePath(const QString& path) const; // against the current directory
    virtual QString fileName(const QString& path) const;     // last component
    // Without a trailing "/": "" for "/name" and for a bare name.
    virtual QString parentFolder(const QString& path) const;
    virtual QString extension(const QString& path) const;      // after the last "." of the name
    virtual qint64 fileSize(const QString& path) const;        // -1 when no file is there
    virtual QDateTime lastModified(const QString& path) const; // invalid when missing
    // Why the system cannot take the path at all, in its own words (a name not valid in the
    // locale's encoding, a path or name over the system's limits); empty when it can.
    virtual QString pathProblem(const QString& path) const;

    // Reads the whole file; every byte sequence decodes and encodes back to the same bytes.
    virtual Result<DecodedText> readFile(const QString& path) const;
    // The whole file's bytes, undecoded, with the identity of the file that was read.
    virtual Result<BytesRead> readBytes(const QString& path) const;
    // The same bytes handed to sink in blocks as they are read, without a copy of the whole.
    virtual Result<FileIdentity> readInto(const QString& path, ByteSink& sink,
                                          qsizetype blockSize = kReadBlock) const;
    // Which file path names now and what it holds; unknown when there is none.
    virtual FileIdentity identity(const QString& path) const;
    // The same, reading the file only when its status says it may have changed since recorded.
    virtual FileIdentity identity(const QString& path, const FileIdentity& recorded) const;

    // Replaces the file through a temporary file and a rename, keeping its permissions, owner,
    // group, ACL and extended attributes (setuid and setgid are dropped). Every byte is known
    // to be on the disk before the rename; on failure the old file is whole and the error is
    // the system's text. A read-only file, a folder, a pipe or a device is refused; a link's
    // target is replaced. Where the folder is not writable, the owner cannot be kept or the
    // file has several names, it is written in place after its old bytes are copied to a
    // backup in the user's cache folder.
    virtual Result<> writeFile(const QString& path, const QString& text,
                               TextEncoding encoding) const;
    // The same for bytes already encoded, giving the identity of the file written. With
    // followedLink, a link at the name is followed only when it points there (the absolute
    // target FileIdentity records; empty for none): any other link is replaced itself, so a
    // link planted since the file was read never steers the write elsewhere.
    Result<FileIdentity>
    writeBytes(const QString& path, const QByteArray& bytes,
               const std::optional<QString>& followedLink = std::nullopt) const;
    // The same with the bytes written as the source makes them.
    virtual Result<FileIdentity>
    writeBytes(const QString& path, const ByteSource& bytes,
               const std::optional<QString>& followedLink = std::nullopt) const;

    // A replacement whose new bytes stand beside the old file, not yet known to be on the disk
    // nor in its place; when it goes unfinished, so do they, and the old file stays whole.
    class PendingWrite;
    // writeBytes in steps, so that the bytes of several files reach the disk together: the new
    // bytes are written beside the file and sent on their way to the disk. Null when the file
    // is not replaced that way (it is written in place, or its owner could not be kept), which
    // writeBytes then does; an error changed nothing.
    virtual Result<std::unique_ptr<PendingWrite>>
    beginWrite(const QString& path, const ByteSource& bytes,
               const std::optional<QString>& followedLink = std::nullopt) const;
    // Waits until the bytes of all the writes are on the disk, several at a time.
    static void syncWrites(const std::vector<PendingWrite*>& writes);
    // Puts the new file in the old one's place once its bytes are on the disk, as writeBytes
    // does; the identity of the file written.
    Result<FileIdentity> finishWrite(PendingWrite& write) const;

    // Paths of the non-hidden subfolders, in directory order.
    virtual QStringList subfolders(const QString& folder) const;
    // Paths of the ordinary, non-hidden files whose names match a "*"/"?" pattern in any
    // case, in directory order.
    virtual QStringList filesMatching(const QString& folder, const QString& pattern) const;

    // Bytes of memory the system can still give the program; -1 when it cannot tell.
    virtual qint64 availableMemory() const;

    // Where in-place writes keep the old bytes until the new ones are on the disk: an
    // "inkwright/backup" folder in the user's cache folder.
    static QString backupFolder();
    // Backups that a write which never finished left behind: each backup's path and the path
    // of the file it was taken from.
    static QList<QPair<QString, QString>> leftBackups();
    // Forgets where a left backup came from, once the user has been told; the copy stays.
    static void dismissBackup(const QString& backup);
    // Deletes a left backup and its note.
    static void removeBackup(const QString& backup);

  protected:
    // Every byte of a user's file goes through here: ::write, so a test can fill the disk.
    virtual qint64 writeToDescriptor(int fd, const char* data, qint64 size) const;

  private:
    struct Place;
    struct Target;
    // The checks before a write: where it goes, and whether it replaces the file or writes over
    // its bytes.
    Result<Target> findTarget(const QString& path,
                              const std::optional<QString>& followedLink) const;
    // Writes all of bytes from the descriptor's offset; false with errno set when it cannot.
    bool writeWhole(int fd, QByteArrayView bytes) const;
    // The same for every piece of the source, counting and hashing what was written.
    bool writeWhole(int fd, const ByteSource& bytes, qint64& size, quint64& hash) const;
    // The new file with the bytes, beside the old one; nothing when it cannot be given the old
    // one's owner and group.
    std::optional<Result<std::unique_ptr<PendingWrite>>>
    stageReplacement(const std::shared_ptr<const Place>& place, const ByteSource& bytes,
                     const struct stat* old) const;
    Result<FileIdentity> finishReplacement(PendingWrite& pending) const;
    Result<FileIdentity> writeInPlace(const Place& place, const ByteSource& bytes,
                                      const struct stat& old) const;
    // Copies bytes to a new file in backupFolder() with a note of target's path beside it;
    // the copy's path.
    Result<QString> makeBackup(const QString& target, const QByteArray& bytes) const;
};

class FileSystem::PendingWrite {
  public:
    ~PendingWrite();
    PendingWrite(const PendingWrite&) = delete;
    PendingWrite& operator=(const PendingWrite&) = delete;

  private:
    friend class FileSystem;
    PendingWrite() = default;
    std::shared_ptr<const Place> place;
    int file = -1;
    bool unnamed = false; // the new file has no name until it is put in place
    QByteArray temporary; // its name, when it has one
    QByteArray base;      // what a name for it starts with
    qint64 size = 0;      // of the bytes written
    quint64 hash = 0;
    QString path;    // as the caller gave it
    int synced = -1; // -1: not yet; else 0 or the sync's error
};
