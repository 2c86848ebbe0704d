// Writes beside someone who may put links, pipes, devices and folders where the program
// writes: nothing outside the named file is written, chmod-ed or read.
#include "OrdinaryUser.h"
#include "platform/FileSystem.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "support/FileBytes.h"

#include <functional>
#include <iostream>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

// Readable failure messages.
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

namespace {

// The tests play a neighbour who puts links, pipes or folders of another owner in the way of a
// write, and then check what the write touched. A private victim file is the bait: its text and
// mode must come through unchanged. Subclasses of FileSystem override writeToDescriptor to step in
// at the moment bytes are written, either to swap a name or to fake a full disk. Tests of the
// backup folder give the file a second hard link, because such a file is written in place after a
// backup.
class HostileNeighbourTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        // The neighbour's private files, in a folder of their own.
        ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("private")));
        put(victim, "secret");
        ASSERT_TRUE(QFile::setPermissions(victim, QFile::ReadOwner | QFile::WriteOwner));
        ASSERT_TRUE(QFile::setPermissions(path(QStringLiteral("private")),
                                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    }
    void TearDown() override {
        QDir(QFileInfo(FileSystem::backupFolder()).path()).removeRecursively();
    }
    QString path(const QString& name) const { return dir.filePath(name); }
    // Uses lstat, so a link is reported as a link and not as its target. A missing file gives 0,
    // which is no file type and matches none of the modes expected here.
    static mode_t modeOf(const QString& file) {
        struct stat st {};
        return ::lstat(QFile::encodeName(file).constData(), &st) == 0 ? st.st_mode : 0;
    }
    static bool isLink(const QString& file) { return S_ISLNK(modeOf(file)); }
    // Checks the mode as well as the text, because a write that copies permissions could chmod the
    // target of a link without changing its bytes.
    void expectVictimUntouched() const {
        EXPECT_EQ(bytesOf(victim), "secret");
        EXPECT_EQ(modeOf(victim) & 07777, mode_t(0600));
    }

    QTemporaryDir dir;
    // Built from dir, so it must stay declared after it: members are initialised in the order of
    // their declaration.
    const QString victim = dir.filePath(QStringLiteral("private/victim"));
    FileSystem fs;
};

// Swaps the name for a link to another file at the first byte the service writes, between its
// checks and its write.
class SwappingFileSystem : public FileSystem {
  public:
    // Mutable because writeToDescriptor is const and has to clear it.
    mutable std::function<void()> swap;

  protected:
    qint64 writeToDescriptor(int fd, const char* data, qint64 size) const override {
        // The exchange empties swap before running it, so the swap happens once, and later chunks
        // of the same save are simply written.
        if (swap) std::exchange(swap, nullptr)();
        return FileSystem::writeToDescriptor(fd, data, size);
    }
};

void replaceByLink(const QString& name, const QString& target) {
    // The old name has to go first, as a symbolic link cannot be created over an existing name.
    ASSERT_TRUE(QFile::remove(name));
    ASSERT_TRUE(QFile::link(target, name));
}

TEST_F(HostileNeighbourTest, AWriteFollowsOnlyTheLinkTheFileWasReadThrough) {
    put(path("mine.txt"), "mine");
    const struct {
        const char* picture;
        QString linkTo; // what the name is when the write comes; empty: a plain file
        QString readThrough;
        QString error; // empty: written
        bool followed; // the write went to the link's target, the link stays
    } cases[] = {
        {"a plain file swapped for a link to a private file", victim, QString(), QString(), false},
        {"a link swapped for one to another target", victim, path("mine.txt"), QString(), false},
        {"the link it was read through", path("mine.txt"), path("mine.txt"), QString(), true},
        {"a link to the link it was read through", path("chain"), path("chain"),
         "Too many levels of symbolic links", false},
        {"a plain file, as it was", QString(), QString(), QString(), false},
    };
    // This link leads to the victim, so in the fourth case the name reaches it in two steps:
    // notes.txt, chain, victim. One step matches the link that was read through; the second must
    // be refused.
    ASSERT_TRUE(QFile::link(victim, path("chain")));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.picture);
        const QString name = path("notes.txt");
        // Removes the link left by the case before, not its target. Otherwise put would write
        // "old" through it.
        QFile::remove(name);
        put(name, "old");
        if (!c.linkTo.isEmpty()) replaceByLink(name, c.linkTo);
        // The third argument is the link target seen at reading time, empty for a plain file. A
        // link that does not match it is replaced by a new plain file and not followed.
        const Result<FileIdentity> written = fs.writeBytes(name, "new", c.readThrough);
        expectVictimUntouched();
        if (!c.error.isEmpty()) {
            EXPECT_EQ(written.error(), c.error);
            EXPECT_TRUE(isLink(name));
            continue;
        }
        ASSERT_TRUE(written) << written.error().toStdString();
        EXPECT_EQ(bytesOf(name), "new");
        EXPECT_EQ(isLink(name), c.followed);
        EXPECT_EQ(bytesOf(path("mine.txt")), c.followed ? "new" : "mine");
        // The case that follows the link leaves "new" in this file, so its text is put back for
        // the next one.
        put(path("mine.txt"), "mine");
    }
}

TEST_F(HostileNeighbourTest, ANameSwappedBetweenTheChecksAndTheWriteIsNotWrittenThrough) {
    const struct {
        const char* picture;
        bool hardLinked; // written in place after a backup, or replaced through a rename
    } cases[] = {
        {"replaced through a rename", false},
        {"written in place", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.picture);
        const QString name = path("notes.txt");
        const QString other = path("other name");
        QFile::remove(name);
        // Both names must go, or the link call would fail on an existing name and a file from the
        // earlier case could keep two names.
        QFile::remove(other);
        put(name, "old");
        if (c.hardLinked) {
            ASSERT_EQ(
                ::link(QFile::encodeName(name).constData(), QFile::encodeName(other).constData()),
                0);
        }
        SwappingFileSystem swapping;
        // Runs at the first byte written. For the rename that byte goes to the new file, and for
        // the in-place way to the backup, so in both cases the checks on the name have already
        // passed.
        swapping.swap = [&] { replaceByLink(name, victim); };
        const Result<FileIdentity> written = swapping.writeBytes(name, "new", QString());
        expectVictimUntouched();
        if (c.hardLinked) {
            // The file checked is gone from the name: nothing is written, the old one is whole.
            EXPECT_EQ(written.error(), "notes.txt was replaced by another file");
            // The second name still leads to the file that was checked, which is how its old text
            // can be seen after notes.txt has become a link.
            EXPECT_EQ(bytesOf(other), "old");
            EXPECT_TRUE(isLink(name));
            EXPECT_TRUE(QDir(FileSystem::backupFolder()).isEmpty());
        } else {
            // The rename puts the new file over the name, never through it.
            ASSERT_TRUE(written) << written.error().toStdString();
            EXPECT_EQ(bytesOf(name), "new");
            EXPECT_FALSE(isLink(name));
        }
    }
}

TEST_F(HostileNeighbourTest, OnlyRegularFilesAreReadOrWritten) {
    const QString pipe = path("pipe");
    // Nobody holds the other end of this pipe, so a plain blocking open would hang the test
    // instead of failing it.
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0666), 0);
    const QString linkToPipe = path("link to pipe");
    ASSERT_TRUE(QFile::link(pipe, linkToPipe));
    const struct {
        const char* picture;
        QString name;
        QString readError;
        QString writeError; // a link followed names its target
    } cases[] = {
        {"a pipe, which would block", pipe, "pipe is not a regular file",
         "pipe is not a regular file"},
        {"a device", QStringLiteral("/dev/null"), "null is not a regular file",
         "null is not a regular file"},
        {"a link to a pipe", linkToPipe, "link to pipe is not a regular file",
         "pipe is not a regular file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.picture);
        const Result<BytesRead> read = fs.readBytes(c.name);
        EXPECT_FALSE(read);
        EXPECT_EQ(read.error().toStdString(), c.readError.toStdString());
        // With std::nullopt nothing is said about how the file was read, so the link is followed.
        // That is why the write error names the pipe, while the read error names the link.
        const Result<FileIdentity> written = fs.writeBytes(c.name, "new", std::nullopt);
        EXPECT_FALSE(written);
        EXPECT_EQ(written.error().toStdString(), c.writeError.toStdString());
        EXPECT_FALSE(fs.identity(c.name).isKnown());
    }
    // The pipe must still be a pipe: a rename would have put a regular file in its place.
    EXPECT_TRUE(S_ISFIFO(modeOf(pipe)));
}

TEST_F(HostileNeighbourTest, ABackupFolderPlantedByAnotherIsNeitherWrittenNorChmoded) {
    const QString planted = path("planted");
    const QString cache = QFileInfo(FileSystem::backupFolder()).path(); // ".../inkwright"
    const struct {
        const char* picture;
        QString link;  // a link to the planted folder, at this name
        bool rootOnly; // the folder itself belongs to someone else
    } cases[] = {
        {"the backup folder is a link", cache + "/backup", false},
        {"the program's cache folder is a link", cache, false},
        {"the backup folder belongs to another user", QString(), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.picture);
        // Giving a folder to another user takes root, so this one case is left out otherwise while
        // the two link cases still run.
        if (c.rootOnly && ::geteuid() != 0) {
            std::cout << "skipped without root: " << c.picture << '\n';
            continue;
        }
        // Takes the cache folder away if the case before made it a link, and does nothing to a
        // real folder. It must come first, or the recursive removal would go through the link into
        // the planted folder.
        QFile::remove(cache);
        QDir(cache).removeRecursively();
        QDir(planted).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(planted));
        // Mode 0755 differs from the 0700 that the service gives its own backup folder, so a chmod
        // by the service would show.
        ASSERT_TRUE(QFile::setPermissions(planted, QFile::Permissions(0x7755)));
        // Makes the folder that will hold the link, but not the link's own name. Without a link,
        // the made-up "/x" yields the cache folder itself.
        ASSERT_TRUE(QDir().mkpath(QFileInfo(c.link.isEmpty() ? cache + "/x" : c.link).path()));
        if (c.link.isEmpty()) {
            ASSERT_TRUE(QDir().mkpath(cache + "/backup"));
            // A group of -1 leaves the group as it is; only the owner changes.
            ASSERT_EQ(::chown(QFile::encodeName(cache + "/backup").constData(),
                              OrdinaryUser::kNobody, gid_t(-1)),
                      0);
            ASSERT_TRUE(QFile::setPermissions(cache + "/backup", QFile::Permissions(0x7755)));
        } else {
            ASSERT_TRUE(QFile::link(planted, c.link));
        }
        // A file with two names is written in place, after a backup.
        const QString name = path("notes.txt");
        QFile::remove(name);
        QFile::remove(path("other name"));
        put(name, "old");
        ASSERT_EQ(::link(QFile::encodeName(name).constData(),
                         QFile::encodeName(path("other name")).constData()),
                  0);
        const Result<FileIdentity> written = fs.writeBytes(name, "new");
        EXPECT_EQ(written.error(), "the backup folder '" + FileSystem::backupFolder() +
                                       "' is not a private folder of this user");
        // Without a backup there is no in-place write, so the old text must still be there.
        EXPECT_EQ(bytesOf(name), "old");
        EXPECT_EQ(modeOf(planted) & 07777, mode_t(0755));
        EXPECT_TRUE(QDir(planted).isEmpty());
        if (c.link.isEmpty()) {
            EXPECT_EQ(modeOf(cache + "/backup") & 07777, mode_t(0755));
            EXPECT_TRUE(QDir(cache + "/backup").isEmpty());
        }
    }
}

// The cache folder's disk is full; the file's own has room.
class FullCacheFileSystem : public FileSystem {
  protected:
    qint64 writeToDescriptor(int fd, const char* data, qint64 size) const override {
        // Under /proc/self/fd each open descriptor is a link to its file, which tells a write to
        // the backup from a write to the file itself.
        const QString file = QFile::symLinkTarget("/proc/self/fd/" + QString::number(fd));
        if (file.startsWith(backupFolder())) {
            // Fails the way write(2) does, with -1 and the reason in errno, from which the error
            // text is made.
            errno = ENOSPC;
            return -1;
        }
        return FileSystem::writeToDescriptor(fd, data, size);
    }
};

TEST_F(HostileNeighbourTest, ABackupThatDoesNotFitNamesTheBackupFolder) {
    const QString name = path("notes.txt");
    put(name, "old");
    ASSERT_EQ(
        ::link(QFile::encodeName(name).constData(), QFile::encodeName(path("other")).constData()),
        0);
    const Result<FileIdentity> written = FullCacheFileSystem().writeBytes(name, "new");
    EXPECT_EQ(written.error(),
              "No space left on device in the backup folder '" + FileSystem::backupFolder() + "'");
    EXPECT_EQ(bytesOf(name), "old");
    // The backup that could not be completed is removed too.
    EXPECT_TRUE(QDir(FileSystem::backupFolder()).isEmpty());
}

TEST_F(HostileNeighbourTest, TheBackupFolderIsMadePrivate) {
    const QString name = path("notes.txt");
    put(name, "old");
    ASSERT_EQ(
        ::link(QFile::encodeName(name).constData(), QFile::encodeName(path("other")).constData()),
        0);
    ASSERT_TRUE(QDir().mkpath(FileSystem::backupFolder()));
    // The folder belongs to the user but others may read it. Unlike a folder of another owner,
    // which is refused, it is tightened to 0700 and used.
    ASSERT_TRUE(QFile::setPermissions(FileSystem::backupFolder(), QFile::Permissions(0x7755)));
    const Result<FileIdentity> written = fs.writeBytes(name, "new");
    ASSERT_TRUE(written) << written.error().toStdString();
    // The second name shows the new text only if the file was written in place, and so after a
    // backup.
    EXPECT_EQ(bytesOf(path("other")), "new");
    EXPECT_EQ(modeOf(FileSystem::backupFolder()) & 07777, mode_t(0700));
}

} // namespace

namespace {

// Whether the kernel refuses to follow links in sticky world-writable folders; the write
// must not depend on it.
QByteArray protectedSymlinks() {
    QFile setting(QStringLiteral("/proc/sys/fs/protected_symlinks"));
    return setting.open(QIODevice::ReadOnly) ? setting.readAll().trimmed() : QByteArray("?");
}

TEST_F(HostileNeighbourTest, AnotherUserSwappingAFileInASharedFolderForALinkSteersNothing) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root, to be the other user";
    // With the setting on, the kernel may itself refuse to follow the planted link, so a failure
    // message has to say which value was in force.
    SCOPED_TRACE("fs.protected_symlinks = " + protectedSymlinks().toStdString());
    const QString shared = path("shared");
    ASSERT_TRUE(QDir().mkdir(shared));
    // As in /tmp: everyone may create files, but the sticky bit lets just the owner of a file or
    // of the folder remove it. The file is therefore given to the other user below, who can then
    // swap it.
    ASSERT_EQ(::chmod(QFile::encodeName(shared).constData(), 01777), 0);
    // Lets the other user pass through the temporary folder, which is otherwise closed to all but
    // its owner.
    ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0755), 0);
    const QString name = shared + "/notes.txt";
    put(name, "theirs");
    ASSERT_EQ(::chown(QFile::encodeName(name).constData(), OrdinaryUser::kNobody, gid_t(-1)), 0);
    // Read before the swap, so the identity records a plain file with no link target. The write
    // below is checked against that.
    const Result<BytesRead> read = fs.readBytes(name);
    ASSERT_TRUE(read);
    {
        OrdinaryUser other;
        ASSERT_TRUE(QFile::remove(name));
        ASSERT_TRUE(QFile::link(victim, name));
    }
    // Runs as root again, who could write the victim. Following the link would replace its text
    // with "X", so the link itself has to be replaced.
    const Result<FileIdentity> written = fs.writeBytes(name, "X", read->identity.linkTarget);
    ASSERT_TRUE(written) << written.error().toStdString();
    expectVictimUntouched();
    EXPECT_FALSE(isLink(name));
    EXPECT_EQ(bytesOf(name), "X");
}

} // namespace

namespace {

TEST_F(HostileNeighbourTest, AFolderThatMayBeWrittenButNotListedTakesItsFile) {
    const QString folder = path("drop box");
    ASSERT_TRUE(QDir().mkdir(folder));
    put(folder + "/notes.txt", "old");
    // Root may list any folder: the folder and its file go to the user the test runs as.
    if (::geteuid() == 0) {
        // The temporary folder is included because its own mode would keep the new owner of the
        // inner folder from reaching it.
        for (const QString& owned : {dir.path(), folder, folder + "/notes.txt"})
            ASSERT_EQ(
                ::chown(QFile::encodeName(owned).constData(), OrdinaryUser::kNobody, gid_t(-1)), 0);
    }
    {
        OrdinaryUser user;
        // 0300 allows entering the folder and creating or renaming files in it, but not opening it
        // for reading, so a save that insisted on that would fail.
        ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0300), 0);
        const Result<FileIdentity> written = fs.writeBytes(folder + "/notes.txt", "new", QString());
        EXPECT_TRUE(written) << written.error().toStdString();
        // Made readable again so that the listing below can show that no temporary file stayed
        // beside the notes.
        ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0700), 0);
    }
    EXPECT_EQ(bytesOf(folder + "/notes.txt"), "new");
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{"notes.txt"});
}

} // namespace
