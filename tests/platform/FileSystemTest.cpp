// The file-system service on real files: byte-exact round trips, atomic writes and their failures.
#include "platform/FileSystem.h"
#include "OrdinaryUser.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "support/FileBytes.h"

#include <memory>

namespace {

// The tests run the service on real files in a temporary folder and compare the bytes on disk with
// what was read or written. The fixture opens the folder to all and then becomes an ordinary user,
// because root passes the permission checks that the failure tests rely on. Tests that lock a
// folder unlock it at their end, so that its contents can be removed with the temporary folder.
// The later tests cover path splitting, file facts and folder listings, which write nothing
// through the service.
class FileSystemTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        // Open for the ordinary user the checks of write failures run as.
        QFile::setPermissions(dir.path(), QFile::Permissions(0x7777));
        // Comes after the folder is opened; the other way round, the ordinary user could neither
        // enter the folder nor change its mode.
        user = std::make_unique<OrdinaryUser>();
    }
    void TearDown() override {
        QFile::setPermissions(dir.path(), QFile::Permissions(0x7777));
        user.reset();
    }
    QString path(const QString& name) const { return dir.filePath(name); }

    QTemporaryDir dir;
    // Held by pointer so that the change of user starts in SetUp and ends in TearDown, and not
    // when the fixture is built and destroyed.
    std::unique_ptr<OrdinaryUser> user;
    FileSystem fs;
};

TEST_F(FileSystemTest, OddFilesLoadAndSaveByteForByte) {
    QByteArray everyByte;
    for (int b = 0; b < 256; ++b) {
        everyByte += char(b);
    }
    // Mixed line ends, embedded nul bytes, bytes that are not valid UTF-8, a byte order mark and
    // all 256 byte values. The explicit length on the nul case is needed because QByteArray would
    // otherwise stop at the first nul and keep just "nul".
    const QByteArray files[] = {
        QByteArray("one\rtwo\nthree\r\nfour\n\r"),
        QByteArray("nul\0in\0the middle\0", 19),
        QByteArray("caf\xE9 and broken \xC3(", 18),
        QByteArray("\xEF\xBB\xBF<p>BOM</p>\r\n"),
        everyByte,
    };
    for (const QByteArray& bytes : files) {
        SCOPED_TRACE(bytes.toHex().left(40).toStdString());
        put(path("odd.txt"), bytes);
        const Result<DecodedText> contents = fs.readFile(path("odd.txt"));
        ASSERT_TRUE(contents) << contents.error().toStdString();
        // Text and encoding go back together, since the text alone does not say which bytes it
        // came from. The first round creates saved.txt and the later ones write over it.
        const Result<> written =
            fs.writeFile(path("saved.txt"), contents->text, contents->encoding);
        ASSERT_TRUE(written) << written.error().toStdString();
        EXPECT_EQ(bytesOf(path("saved.txt")), bytes);
    }
}

TEST_F(FileSystemTest, Windows1252FileGainingACharacterSavesAsUtf8) {
    // The byte EF followed by "v" is not valid UTF-8, so the file is read as Windows-1252, where
    // EF is U+00EF.
    put(path("latin.txt"), "na\xEFve");
    Result<DecodedText> contents = fs.readFile(path("latin.txt"));
    ASSERT_TRUE(contents);
    EXPECT_EQ(contents->encoding, TextEncoding::Windows1252);
    // Windows-1252 has no place for U+2192, so the whole text changes to UTF-8 on saving: the
    // single byte EF becomes C3 AF, and the arrow becomes E2 86 92.
    contents->text += QChar(0x2192);
    ASSERT_TRUE(fs.writeFile(path("latin.txt"), contents->text, contents->encoding));
    EXPECT_EQ(bytesOf(path("latin.txt")), QByteArray("na\xC3\xAFve\xE2\x86\x92"));
}

TEST_F(FileSystemTest, WritesKeepPermissionsAndLinks) {
    put(path("script.sh"), "old");
    const auto mode = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup;
    ASSERT_TRUE(QFile::setPermissions(path("script.sh"), mode));
    ASSERT_TRUE(QFile::link(path("script.sh"), path("link.sh")));
    // The write goes through the symbolic link: the target must get the text and the link must
    // still be a link afterwards.
    ASSERT_TRUE(fs.writeFile(path("link.sh"), QStringLiteral("new"), TextEncoding::Utf8));
    EXPECT_EQ(bytesOf(path("script.sh")), QByteArray("new"));
    // Leaves out the 0x0700 digit, in which Qt reports the rights of the current user beside those
    // of the owner. What is compared here is 0x7040: owner rwx, group r.
    const int ownerGroupOther = 0x7077;
    EXPECT_EQ(QFile::permissions(path("script.sh")) & ownerGroupOther, mode & ownerGroupOther);
    EXPECT_EQ(QFileInfo(path("link.sh")).symLinkTarget(), path("script.sh"));
}

TEST_F(FileSystemTest, WritesInPlaceWhereOnlyTheFileIsWritable) {
    QDir(dir.path()).mkdir(QStringLiteral("locked"));
    const QString file = path("locked/notes.txt");
    put(file, "old");
    // Without write permission on the folder no temporary file can be made beside the notes, so
    // the old file itself has to be written.
    ASSERT_TRUE(QFile::setPermissions(path("locked"), QFile::ReadOwner | QFile::ExeOwner));
    const Result<> written = fs.writeFile(file, QStringLiteral("new"), TextEncoding::Utf8);
    EXPECT_TRUE(written) << written.error().toStdString();
    EXPECT_EQ(bytesOf(file), QByteArray("new"));
    QFile::setPermissions(path("locked"), QFile::Permissions(0x7700));
}

TEST_F(FileSystemTest, FailedWritesReportAndLeaveTheOldFileWhole) {
    struct Case {
        const char* picture;
        QString target;
        QString error;
    };
    QDir(dir.path()).mkpath(QStringLiteral("folder/inner"));
    QDir(dir.path()).mkdir(QStringLiteral("readonly"));
    put(path("readonly.txt"), "old");
    // The folder around this file is writable, so a rename over the name would succeed. The
    // service has to respect the file's own mode for this case to fail.
    QFile::setPermissions(path("readonly.txt"), QFile::ReadOwner);
    QFile::setPermissions(path("readonly"), QFile::ReadOwner | QFile::ExeOwner);
    const Case cases[] = {
        {"read-only file", path("readonly.txt"), QStringLiteral("Permission denied")},
        {"new file in a read-only folder", path("readonly/new.txt"),
         QStringLiteral("Permission denied")},
        {"a folder where the file should be", path("folder"), QStringLiteral("Is a directory")},
        {"missing folder", path("missing/new.txt"), QStringLiteral("No such file or directory")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.picture);
        const Result<> written = fs.writeFile(c.target, QStringLiteral("new"), TextEncoding::Utf8);
        EXPECT_FALSE(written);
        EXPECT_TRUE(written.error().contains(c.error)) << written.error().toStdString();
    }
    // An error alone is not enough: the old bytes, the folder's contents and the absence of a new
    // file show that the failed writes changed nothing.
    EXPECT_EQ(bytesOf(path("readonly.txt")), QByteArray("old"));
    EXPECT_TRUE(QFileInfo(path("folder/inner")).isDir());
    EXPECT_FALSE(QFileInfo::exists(path("readonly/new.txt")));
    QFile::setPermissions(path("readonly"), QFile::Permissions(0x7700));
}

TEST_F(FileSystemTest, FailedReadsReport) {
    put(path("secret.txt"), "x");
    // The owner keeps write permission and loses read permission, so opening the file for reading
    // fails for an ordinary user.
    QFile::setPermissions(path("secret.txt"), QFile::WriteOwner);
    const std::pair<QString, QString> cases[] = {
        {path("missing.txt"), QStringLiteral("No such file or directory")},
        {dir.path(), QStringLiteral("Is a directory")},
        {path("secret.txt"), QStringLiteral("Permission denied")},
    };
    for (const auto& [file, expected] : cases) {
        const Result<DecodedText> contents = fs.readFile(file);
        EXPECT_FALSE(contents) << file.toStdString();
        EXPECT_TRUE(contents.error().contains(expected)) << contents.error().toStdString();
    }
}

TEST_F(FileSystemTest, PathParts) {
    struct Case {
        QString path, name, parent, extension;
    };
    // The extension starts after the last dot of the name, so "archive.tar.gz" gives "gz" and
    // ".profile" gives "profile", while a dot in a folder's name does not count. A file directly
    // under the root has an empty parent, not "/".
    const Case cases[] = {
        {"/home/ann/site/index.html", "index.html", "/home/ann/site", "html"},
        {"/home/ann/archive.tar.gz", "archive.tar.gz", "/home/ann", "gz"},
        {"/home/ann/Makefile", "Makefile", "/home/ann", ""},
        {"/home/ann/.profile", ".profile", "/home/ann", "profile"},
        {"/home/my.folder/readme", "readme", "/home/my.folder", ""},
        {"/top.txt", "top.txt", "", "txt"},
        {"plain.txt", "plain.txt", "", "txt"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(fs.fileName(c.path), c.name) << c.path.toStdString();
        EXPECT_EQ(fs.parentFolder(c.path), c.parent) << c.path.toStdString();
        EXPECT_EQ(fs.extension(c.path), c.extension) << c.path.toStdString();
    }
    // A relative path is resolved against the current folder and its ".." is folded away, without
    // a folder "a" having to exist.
    EXPECT_EQ(fs.absolutePath(QStringLiteral("a/../b.txt")), QDir::current().filePath("b.txt"));
}

TEST_F(FileSystemTest, ExistenceSizeAndTime) {
    put(path("five.txt"), "12345");
    QDir(dir.path()).mkdir(QStringLiteral("sub"));
    EXPECT_TRUE(fs.fileExists(path("five.txt")));
    EXPECT_FALSE(fs.fileExists(path("sub")));
    EXPECT_TRUE(fs.folderExists(path("sub")));
    EXPECT_FALSE(fs.folderExists(path("five.txt")));
    EXPECT_EQ(fs.fileSize(path("five.txt")), 5);
    // A missing file has size -1, which keeps it apart from an empty one.
    EXPECT_EQ(fs.fileSize(path("none.txt")), -1);
    EXPECT_EQ(fs.lastModified(path("five.txt")), QFileInfo(path("five.txt")).lastModified());
    EXPECT_EQ(fs.lastModified(path("five.txt")).timeSpec(), Qt::LocalTime);
    EXPECT_FALSE(fs.lastModified(path("none.txt")).isValid());
}

TEST_F(FileSystemTest, FolderListingsAndWildcards) {
    for (const char* name : {"a.htm", "B.HTML", "c.txt", "d.htm.bak", ".hidden.htm", "ab.css"}) {
        put(path(name), "x");
    }
    QDir(dir.path()).mkdir(QStringLiteral("pages.htm"));
    QDir(dir.path()).mkdir(QStringLiteral(".git"));
    // Cuts the paths down to names and sorts them, so the checks do not depend on the order of the
    // listing. The sort is case-sensitive, which puts "B.HTML" before "a.htm".
    auto names = [&](QStringList paths) {
        for (QString& p : paths) {
            p = fs.fileName(p);
        }
        paths.sort();
        return paths;
    };
    // Matching ignores case and covers the whole name. The hidden file and the folder pages.htm
    // fit the pattern too, but are left out.
    EXPECT_EQ(names(fs.filesMatching(dir.path(), "*.htm*")),
              QStringList({"B.HTML", "a.htm", "d.htm.bak"}));
    EXPECT_EQ(names(fs.filesMatching(dir.path(), "?.htm")), QStringList({"a.htm"}));
    EXPECT_EQ(names(fs.filesMatching(dir.path(), "a?.css")), QStringList({"ab.css"}));
    // Square brackets stand for themselves here. Read as a set of characters, the pattern would
    // have found a.htm.
    EXPECT_EQ(names(fs.filesMatching(dir.path(), "[a].htm")), QStringList());
    EXPECT_EQ(fs.subfolders(dir.path()), QStringList({path("pages.htm")}));
    EXPECT_TRUE(fs.filesMatching(path("missing"), "*").isEmpty());
}

} // namespace
