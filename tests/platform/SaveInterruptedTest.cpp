// A save killed while it writes leaves the old file whole.
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>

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

} // namespace

TEST(SaveInterrupted, KilledMidwayLeavesTheOldFileWhole) {
    constexpr qint64 kMegabytes = 384;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("page.html"));
    const QByteArray old("<p>the old text\r\nmixed\nline ends\r</p>\x00\xff", 40);
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(old);
    }

    QProcess child;
    child.start(QStringLiteral(INKWRIGHT_SAVE_CHILD), {path, QString::number(kMegabytes)});
    ASSERT_TRUE(child.waitForStarted());
    ASSERT_TRUE(child.waitForReadyRead(60000)); // the text is built; the save begins
    const qint64 pid = child.processId();

    // Kill it once the new bytes have started to land, before they can be committed.
    QElapsedTimer waited;
    waited.start();
    qint64 written = -1;
    while ((written = OpenFileSize(pid, dir.path())) < 1024 * 1024 && waited.elapsed() < 60000 &&
           QFile::exists(QStringLiteral("/proc/%1/fd").arg(pid)))
        QThread::usleep(20);
    ::kill(static_cast<pid_t>(pid), SIGKILL);
    child.waitForFinished();
    ASSERT_GE(written, 1024 * 1024) << "the save was not caught while writing";
    EXPECT_EQ(child.exitStatus(), QProcess::CrashExit);

    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), old);
}
