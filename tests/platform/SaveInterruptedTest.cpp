// A save killed while it writes leaves the old file whole, or a backup of it when the file is
// written in place.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Size of the largest file in folder that the process holds open for writing: the save's
// temporary file, which may have no name in the folder to look at.
qint64 OpenFileSize(qint64 pid, const QString& folder) {
    qint64 largest = -1;
    const QDir fds(QStringLiteral("/proc/%1/fd").arg(pid));
    for (const QString& fd : fds.entryList(QDir::Files | QDir::System | QDir::NoDotAndDotDot)) {
        const QString link = fds.filePath(fd);
        if (!QFile::symLinkTarget(link).startsWith(folder)) continue;
        struct stat st {};
        if (::stat(QFile::encodeName(link).constData(), &st) == 0)
            largest = qMax<qint64>(largest, st.st_size);
    }
    return largest;
}

// Starts a child that saves a large text over path, and kills it once the new bytes have
// started to land, before they can be committed. False when the save was not caught midway.
void KillWhileSaving(const QString& path, const QString& cacheFolder) {
    constexpr qint64 kMegabytes = 384;
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), cacheFolder);
    child.setProcessEnvironment(environment);
    child.start(QStringLiteral(INKWRIGHT_SAVE_CHILD), {path, QString::number(kMegabytes)});
    ASSERT_TRUE(child.waitForStarted());
    ASSERT_TRUE(child.waitForReadyRead(60000)); // the text is built; the save begins
    const qint64 pid = child.processId();
    const QString folder = QFileInfo(path).absolutePath();
    qint64 written = -1;
    (void)QTest::qWaitFor(
        [&] {
            written = OpenFileSize(pid, folder);
            return written >= 1024 * 1024 || !QFile::exists(QStringLiteral("/proc/%1/fd").arg(pid));
        },
        60000);
    ::kill(static_cast<pid_t>(pid), SIGKILL);
    child.waitForFinished();
    ASSERT_GE(written, 1024 * 1024) << "the save was not caught while writing";
    EXPECT_EQ(child.exitStatus(), QProcess::CrashExit);
}

QByteArray BytesOf(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

const QByteArray kOld("<p>the old text\r\nmixed\nline ends\r</p>\x00\xff", 40);

} // namespace

TEST(SaveInterrupted, KilledMidwayLeavesTheOldFileWhole) {
    QTemporaryDir dir, cache;
    const QString path = dir.filePath(QStringLiteral("page.html"));
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(kOld);
    }
    KillWhileSaving(path, cache.path());
    EXPECT_EQ(BytesOf(path), kOld);
    // The new file had no name yet: nothing of it is left beside the old one.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System),
              QStringList{QStringLiteral("page.html")});
}

TEST(SaveInterrupted, KilledMidwayInPlaceLeavesABackupOfTheOldFile) {
    // A file with a second name is written in place, so that both names see the new text.
    QTemporaryDir dir, cache;
    const QString path = dir.filePath(QStringLiteral("page.html"));
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(kOld);
    }
    ASSERT_EQ(
        ::link(QFile::encodeName(path).constData(),
               QFile::encodeName(dir.filePath(QStringLiteral("second name.html"))).constData()),
        0);
    KillWhileSaving(path, cache.path());
    const QDir backups(cache.filePath(QStringLiteral("inkwright/backup")));
    const QStringList notes = backups.entryList({QStringLiteral("*.path")}, QDir::Files);
    ASSERT_EQ(notes.size(), 1) << backups.entryList().join(' ').toStdString();
    EXPECT_TRUE(BytesOf(backups.filePath(notes[0])).endsWith("\n" + path.toUtf8()));
    EXPECT_EQ(BytesOf(backups.filePath(notes[0].chopped(5))), kOld);
}
