// Writes on a disk that fills up: every write fails with the system's reason and the old file
// stays whole, whether it is replaced through a temporary file or written in place.
#include "OrdinaryUser.h"
#include "platform/FileSystem.h"
#include "platform/ProfileFile.h"
#include "support/FillingDisk.h"
#include "support/SmallDisk.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "support/FileBytes.h"

#include <unistd.h>

namespace {

class FullDiskTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        QFile::setPermissions(dir.path(), QFile::Permissions(0x7777));
        // In-place writes keep their backups here rather than in the user's own cache.
        qputenv("XDG_CACHE_HOME", QFile::encodeName(dir.filePath(QStringLiteral("cache"))));
    }
    void TearDown() override { qunsetenv("XDG_CACHE_HOME"); }
    QString path(const QString& name) const { return dir.filePath(name); }

    QTemporaryDir dir;
    const QByteArray old = QByteArray("<p>the old text</p>\r\n").repeated(40);
    // Below the 16 KiB that a buffered writer keeps back until it closes the file.
    const QString text = QString(QStringLiteral("<p>the new text</p>\r\n")).repeated(400);
};

} // namespace

TEST_F(FullDiskTest, AFullTmpfsFailsEveryWriteAndKeepsTheOldFiles) {
    SmallDisk disk(path(QStringLiteral("disk")));
    if (!disk.isMounted()) GTEST_SKIP() << "mounting a tmpfs needs root";
    QDir(disk.path(QString())).mkdir(QStringLiteral("locked"));
    const QString replaced = disk.path(QStringLiteral("page.html"));
    const QString inPlace = disk.path(QStringLiteral("locked/notes.txt"));
    const QString dictionary = disk.path(QStringLiteral("dictionary.ini"));
    const QByteArray entries("[Expansions]\r\nWWW=World Wide Web\r\n");
    put(replaced, old);
    put(inPlace, old);
    put(dictionary, entries);
    // The user's own file, replaced through a temporary file.
    ASSERT_EQ(::chown(QFile::encodeName(replaced).constData(), OrdinaryUser::kNobody, -1), 0);
    QFile::setPermissions(inPlace, QFile::Permissions(0x6666));
    QFile::setPermissions(disk.path(QStringLiteral("locked")), QFile::Permissions(0x5555));
    disk.fill();

    FileSystem fs;
    for (const QString& file : {replaced, inPlace}) {
        SCOPED_TRACE(file.toStdString());
        OrdinaryUser user; // a folder it may not write: the file is written in place
        const Result<> written = fs.writeFile(file, text, TextEncoding::Utf8);
        EXPECT_FALSE(written);
        EXPECT_EQ(written.error().toStdString(), "No space left on device");
        EXPECT_EQ(bytesOf(file), old);
    }
    EXPECT_FALSE(ProfileFile::writeString(QStringLiteral("Expansions"), QStringLiteral("CSS"),
                                          QString(4000, QLatin1Char('c')), dictionary));
    EXPECT_EQ(bytesOf(dictionary), entries);
    EXPECT_EQ(QDir(disk.path(QString())).entryList(QDir::Files | QDir::Hidden).size(), 3)
        << "no temporary file is left behind";
}

TEST_F(FullDiskTest, AWriteThatRunsOutOfRoomFailsWherePossible) {
    // Runs without root: the disk fills up inside the service, on both ways of writing.
    QDir(dir.path()).mkdir(QStringLiteral("locked"));
    const QString replaced = path(QStringLiteral("page.html"));
    const QString inPlace = path(QStringLiteral("locked/notes.txt"));
    put(replaced, old);
    put(inPlace, old);
    QFile::setPermissions(replaced, QFile::Permissions(0x6666));
    QFile::setPermissions(inPlace, QFile::Permissions(0x6666));
    QFile::setPermissions(path(QStringLiteral("locked")), QFile::Permissions(0x5555));
    for (const QString& file : {replaced, inPlace}) {
        SCOPED_TRACE(file.toStdString());
        OrdinaryUser user;
        FillingDisk fs;
        const Result<> written = fs.writeFile(file, text, TextEncoding::Utf8);
        EXPECT_FALSE(written);
        // Both need a backup first (the ordinary user cannot give a new file root's owner),
        // and the cache folder has no room either.
        EXPECT_EQ(written.error().toStdString(), "No space left on device in the backup folder '" +
                                                     FileSystem::backupFolder().toStdString() +
                                                     "'");
        EXPECT_EQ(bytesOf(file), old);
        // The old file may not have been whole on disk if the backup of an in-place write
        // were the victim; it is removed again once the old bytes are back.
        EXPECT_TRUE(QDir(path(QStringLiteral("cache/inkwright/backup"))).isEmpty());
    }
    QFile::setPermissions(path(QStringLiteral("locked")), QFile::Permissions(0x7777));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("page.html")});
}

TEST_F(FullDiskTest, WritingToADeviceThatIsAlwaysFullFails) {
    OrdinaryUser user; // never a rename over a device, even where its folder is writable
    if (::geteuid() == 0) GTEST_SKIP() << "cannot run as an ordinary user";
    const Result<FileIdentity> written =
        FileSystem().writeBytes(QStringLiteral("/dev/full"), "a few bytes");
    EXPECT_FALSE(written);
    // Only regular files are written: a device is refused before a byte goes to it.
    EXPECT_EQ(written.error().toStdString(), "full is not a regular file");
}
