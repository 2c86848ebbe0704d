// Where the settings file goes, on real folders with real permissions.
#include "app/DataFileLocation.h"

#include "platform/OrdinaryUser.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <optional>

namespace {

// Checks which folder is chosen for the settings file, beside the program or in the user's
// configuration folder. The fixture points HOME at a temporary tree and puts the environment back
// afterwards. Each case prepares the folder and file first and only then takes on an ordinary
// user, because a privileged user can write regardless of permission bits and would make the
// read-only cases meaningless.
constexpr auto kOpen = QFile::Permissions(0x7777);
// The execute bits stay on because a folder without them cannot be entered; only creating and
// removing entries is ruled out.
constexpr auto kReadOnly = QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup |
                           QFile::ReadOther | QFile::ExeOther;

// A program folder and a home folder of their own; the configuration folder is the real
// per-user one (test mode off) under that home.
class DataFileLocationTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(root.isValid());
        // The ordinary user the checks run as must reach both folders.
        QFile::setPermissions(root.path(), kOpen);
        ASSERT_TRUE(QDir(root.path()).mkpath("program"));
        ASSERT_TRUE(QDir(root.path()).mkpath("home"));
        QFile::setPermissions(home(), kOpen);
        QFile::setPermissions(program(), kOpen);
        oldHome = qgetenv("HOME");
        oldConfigHome = qgetenv("XDG_CONFIG_HOME");
        oldName = QCoreApplication::applicationName();
        qputenv("HOME", home().toLocal8Bit());
        // With this variable unset, Qt falls back to .config under HOME, which is the path
        // inConfig expects.
        qunsetenv("XDG_CONFIG_HOME");
        QCoreApplication::setApplicationName("inkwright");
        // In test mode Qt would answer with a separate test folder instead of the one under HOME.
        QStandardPaths::setTestModeEnabled(false);
    }
    void TearDown() override {
        user.reset();
        QStandardPaths::setTestModeEnabled(true);
        QCoreApplication::setApplicationName(oldName);
        qputenv("HOME", oldHome);
        // A null value means the variable was not set, which differs from set but empty, so it is
        // removed again rather than set to nothing.
        if (oldConfigHome.isNull())
            qunsetenv("XDG_CONFIG_HOME");
        else
            qputenv("XDG_CONFIG_HOME", oldConfigHome);
        // Deleting the entries of a folder needs write permission on it, so the temporary tree
        // could not be cleaned up if the last case left it read-only.
        QFile::setPermissions(program(), kOpen);
    }

    QString program() const { return root.filePath("program"); }
    QString home() const { return root.filePath("home"); }
    QString beside() const { return QDir(program()).filePath("inkwright.ini"); }
    QString inConfig() const { return home() + "/.config/inkwright/inkwright.ini"; }

    QTemporaryDir root;
    std::optional<OrdinaryUser> user;

  private:
    QByteArray oldHome, oldConfigHome;
    QString oldName;
};

} // namespace

TEST_F(DataFileLocationTest, BesideTheProgramWhenItCanBeWrittenThere) {
    enum class Existing { None, WritableFile, ReadOnlyFile, Folder };
    const struct Case {
        const char* name;
        bool folderWritable;
        Existing existing;
        bool besideExpected;
    } cases[] = {
        {"writable folder, no file yet", true, Existing::None, true},
        {"read-only folder, no file yet", false, Existing::None, false},
        {"read-only folder, a writable file already there", false, Existing::WritableFile, true},
        {"writable folder, a read-only file there", true, Existing::ReadOnlyFile, false},
        {"a folder in the file's place", true, Existing::Folder, false},
    };
    // A trial run before the cases: if the folder still counts as writable after the change of
    // user, permissions cannot be tested here.
    QFile::setPermissions(program(), kReadOnly);
    user.emplace(OrdinaryUser::Home::Kept);
    if (QFileInfo(program()).isWritable())
        GTEST_SKIP() << "this user writes read-only folders and cannot act as another";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        user.reset();
        QFile::setPermissions(program(), kOpen);
        // The case before may have left a folder or a file under this name. removeRecursively
        // deals with the first and remove with the second.
        QDir(beside()).removeRecursively();
        QFile::remove(beside());
        // Cleared as well, so that the check for the folder's existence below speaks of this case
        // alone.
        QDir(home() + "/.config").removeRecursively();
        if (c.existing == Existing::Folder) {
            ASSERT_TRUE(QDir(program()).mkdir("inkwright.ini"));
        } else if (c.existing != Existing::None) {
            QFile file(beside());
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write("main_top=1\r\n");
            file.close();
            QFile::setPermissions(beside(), c.existing == Existing::WritableFile
                                                ? QFile::Permissions(0x6666)
                                                : QFile::Permissions(0x4444));
        }
        // Comes after the file is made, since nothing can be created in the folder once it is
        // read-only.
        if (!c.folderWritable) QFile::setPermissions(program(), kReadOnly);

        user.emplace(OrdinaryUser::Home::Kept);
        const QString path = dataFilePath(program(), "inkwright.ini");
        // Overwriting an existing file needs permission on the file, not on its folder. So a
        // writable file in a read-only folder is still used, while a read-only file in a writable
        // folder sends the settings to the configuration folder.
        EXPECT_EQ(path, c.besideExpected ? beside() : inConfig());
        // The configuration folder is made when it is chosen, so that the first save succeeds.
        EXPECT_EQ(QFileInfo(inConfig()).dir().exists(), !c.besideExpected);
        if (!c.besideExpected) {
            EXPECT_TRUE(QFileInfo(QFileInfo(inConfig()).path()).isWritable());
        }
    }
}
