// What a save keeps of a file besides its bytes: owner, group, mode, ACL, extended attributes
// and every hard-linked name; setuid and setgid go.
#include "OrdinaryUser.h"
#include "platform/FileSystem.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "support/FileBytes.h"

#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace {

// The tests put an old file in a temporary folder, shape it with direct system calls, save over it
// with FileSystem::writeBytes and then ask the kernel what is left. The inode number tells the two
// ways of writing apart: it changes when a new file is renamed over the name and stays when the
// old file is written in place. A second hard link, or an owner that cannot be given to a new
// file, leads to the in-place way. Tests that need root or a file system with ACLs skip themselves
// where these are missing.
struct stat statOf(const QString& file) {
    struct stat st {};
    ::stat(QFile::encodeName(file).constData(), &st);
    return st;
}

// Returns an empty array when the attribute is missing, and also when its value is longer than the
// 256-byte buffer, since getxattr then fails with ERANGE. An attribute that exists but is empty
// looks the same.
QByteArray attribute(const QString& file, const char* name) {
    QByteArray value(256, '\0');
    const ssize_t n =
        ::getxattr(QFile::encodeName(file).constData(), name, value.data(), size_t(value.size()));
    return n < 0 ? QByteArray() : value.left(n);
}

bool setAttribute(const QString& file, const char* name, const QByteArray& value) {
    return ::setxattr(QFile::encodeName(file).constData(), name, value.constData(),
                      size_t(value.size()), 0) == 0;
}

// A POSIX access ACL as the kernel stores it: owner rw, user nobody r, group r, mask r.
QByteArray aclGivingNobodyRead() {
    QByteArray acl;
    // Appends one 8-byte entry: tag, permission bits, id. With the 4-byte version in front, the
    // five entries make 44 bytes.
    const auto add = [&acl](quint16 tag, quint16 perm, quint32 id) {
        acl.append(reinterpret_cast<const char*>(&tag), 2);
        acl.append(reinterpret_cast<const char*>(&perm), 2);
        acl.append(reinterpret_cast<const char*>(&id), 4);
    };
    const quint32 version = 2;
    acl.append(reinterpret_cast<const char*>(&version), 4);
    // An id of -1 marks an entry that names no particular user or group. The entries stand in
    // ascending tag order, which the kernel demands when it checks an ACL.
    add(0x01, 6, quint32(-1));           // owner
    add(0x02, 4, OrdinaryUser::kNobody); // a named user
    add(0x04, 4, quint32(-1));           // owning group
    add(0x10, 4, quint32(-1));           // mask
    add(0x20, 0, quint32(-1));           // others
    return acl;
}

class FileMetadataTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        // QTemporaryDir makes its folder for its owner alone. It is opened to all so that a test
        // running as OrdinaryUser can still create files in it.
        QFile::setPermissions(dir.path(), QFile::Permissions(0x7777));
    }
    QString path(const QString& name) const { return dir.filePath(name); }
    bool write(const QString& file, const QByteArray& bytes) {
        const Result<FileIdentity> written = fs.writeBytes(file, bytes);
        EXPECT_TRUE(written) << written.error().toStdString();
        return written.ok();
    }

    QTemporaryDir dir;
    FileSystem fs;
};

} // namespace

TEST_F(FileMetadataTest, RootEditingAnotherUsersFileLeavesItTheirs) {
    if (::geteuid() != 0) GTEST_SKIP() << "giving a file to another user needs root";
    const QString file = path("theirs.txt");
    put(file, "old");
    ASSERT_EQ(
        ::chown(QFile::encodeName(file).constData(), OrdinaryUser::kNobody, OrdinaryUser::kNobody),
        0);
    ASSERT_EQ(::chmod(QFile::encodeName(file).constData(), 0600), 0);
    ASSERT_TRUE(write(file, "new"));
    const struct stat st = statOf(file);
    EXPECT_EQ(st.st_uid, OrdinaryUser::kNobody);
    EXPECT_EQ(st.st_gid, OrdinaryUser::kNobody);
    EXPECT_EQ(st.st_mode & 07777, 0600u);
    EXPECT_EQ(bytesOf(file), "new");
}

TEST_F(FileMetadataTest, AFileWhoseOwnerWeCannotSetIsWrittenInPlace) {
    // Another user's file that we may write, in a folder we may write: a new file would be ours.
    const QString file = path("shared.txt");
    put(file, "old");
    ASSERT_EQ(::chmod(QFile::encodeName(file).constData(), 0666), 0);
    const struct stat before = statOf(file);
    {
        // Root could give a new file the old owner, so the write has to run as someone who cannot.
        // The block ends that before the file is examined again.
        OrdinaryUser user;
        if (::geteuid() == 0) GTEST_SKIP() << "cannot run as an ordinary user";
        ASSERT_TRUE(write(file, "new"));
    }
    const struct stat after = statOf(file);
    EXPECT_EQ(after.st_uid, before.st_uid);
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(bytesOf(file), "new");
}

TEST_F(FileMetadataTest, AclAndExtendedAttributesStay) {
    const QString file = path("page.html");
    put(file, "old");
    if (!setAttribute(file, "user.origin", "from the web") ||
        !setAttribute(file, "system.posix_acl_access", aclGivingNobodyRead()))
        GTEST_SKIP() << "this file system keeps no extended attributes or ACLs";
    // The ACL is read back before the save, so the comparison is with what the kernel reports and
    // not with the bytes built by hand.
    const QByteArray acl = attribute(file, "system.posix_acl_access");
    const ino_t inode = statOf(file).st_ino;
    ASSERT_TRUE(write(file, "new"));
    // Without a new inode the attributes would have stayed by themselves, and the checks below
    // would not show that the save copies them.
    ASSERT_NE(statOf(file).st_ino, inode) << "replaced through a new file";
    EXPECT_EQ(attribute(file, "user.origin"), "from the web");
    EXPECT_EQ(attribute(file, "system.posix_acl_access"), acl);
    EXPECT_EQ(bytesOf(file), "new");
}

TEST_F(FileMetadataTest, SetuidAndSetgidAreDroppedOnBothWaysOfWriting) {
    const QString replaced = path("tool");
    const QString linked = path("linked tool");
    put(replaced, "old");
    put(linked, "old");
    // The second name sends this file the in-place way, while "tool" has one name and can be
    // replaced.
    ASSERT_EQ(::link(QFile::encodeName(linked).constData(),
                     QFile::encodeName(path("second name")).constData()),
              0);
    for (const QString& file : {replaced, linked}) {
        SCOPED_TRACE(file.toStdString());
        // 06755 is setuid (04000) and setgid (02000) on top of 0755, so exactly 0755 must remain
        // after the save.
        ASSERT_EQ(::chmod(QFile::encodeName(file).constData(), 06755), 0);
        ASSERT_TRUE(write(file, "new"));
        EXPECT_EQ(statOf(file).st_mode & 07777, 0755u);
    }
}

TEST_F(FileMetadataTest, EveryNameOfAHardLinkedFileSeesTheNewText) {
    const QString file = path("page.html");
    const QString other = path("copy/page.html");
    QDir(dir.path()).mkdir("copy");
    // The old text is longer so that a missing truncation shows: writing three bytes over it would
    // leave "new text, longer than the new".
    put(file, "old text, longer than the new");
    ASSERT_EQ(::link(QFile::encodeName(file).constData(), QFile::encodeName(other).constData()), 0);
    const ino_t inode = statOf(file).st_ino;
    ASSERT_TRUE(write(file, "new"));
    EXPECT_EQ(bytesOf(file), "new");
    EXPECT_EQ(bytesOf(other), "new");
    EXPECT_EQ(statOf(file).st_ino, inode);
    EXPECT_EQ(statOf(file).st_nlink, 2u);
    EXPECT_TRUE(QDir(FileSystem::backupFolder()).isEmpty()) << "the backup goes once done";
}

TEST_F(FileMetadataTest, ANameAtTheSystemsLimitIsSavedBothWays) {
    // 255 bytes is the longest file name common Linux file systems take, so a temporary or backup
    // name made by adding to this one would be refused. The linked name is as long: 254 letters
    // and the digit.
    const QString file = path(QString(255, 'n'));
    const QString linked = path(QString(254, 'l') + "2");
    put(file, "old");
    put(linked, "old");
    ASSERT_EQ(
        ::link(QFile::encodeName(linked).constData(), QFile::encodeName(path("short")).constData()),
        0);
    for (const QString& name : {file, linked}) {
        ASSERT_TRUE(write(name, "new"));
        EXPECT_EQ(bytesOf(name), "new");
    }
}
