// What a bulk open asks the system about each file, counted by strace on the real program:
// one look, one open and one status of the opened file, and nothing per file for the time
// zone or the current folder.
#include <QDir>
#include <QFile>
#include <QHash>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(BulkOpenCalls, EachFileIsLookedAtOpenedAndStatedOnceAndNothingElsePerFile) {
    const QString strace = QStandardPaths::findExecutable(QStringLiteral("strace"));
    if (strace.isEmpty()) GTEST_SKIP() << "strace is not installed";
    constexpr int kFiles = 100;
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (int k = 0; k < kFiles; ++k) {
        QFile f(dir.filePath(QStringLiteral("bulk-%1.html").arg(k, 3, 10, QLatin1Char('0'))));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("<p>a page of the bulk open</p>\r\n");
    }
    const QString log = dir.filePath(QStringLiteral("calls.log"));
    QProcess child;
    child.setWorkingDirectory(dir.path());
    // -y names the file behind each descriptor, so the status of an opened file counts too.
    child.start(strace, {QStringLiteral("-f"), QStringLiteral("-qq"), QStringLiteral("-y"),
                         QStringLiteral("-o"), log, QStringLiteral("-e"),
                         QStringLiteral("trace=%file,%stat,getcwd,readlink,readlinkat"),
                         QStringLiteral(INKWRIGHT_BULK_OPEN_CHILD), QString::number(kFiles)});
    ASSERT_TRUE(child.waitForFinished(50000));
    const QByteArray printed = child.readAllStandardOutput().trimmed();
    const QByteArray errors = child.readAllStandardError();
    if (child.exitCode() != 0 && errors.contains("ptrace"))
        GTEST_SKIP() << "strace may not trace here: " << errors.toStdString();
    ASSERT_EQ(child.exitCode(), 0) << errors.toStdString();
    ASSERT_EQ(printed, QByteArray::number(kFiles)) << "documents open";

    QFile calls(log);
    ASSERT_TRUE(calls.open(QIODevice::ReadOnly));
    QHash<QString, QStringList> perFile;
    int zone = 0;
    int folder = 0;
    const QRegularExpression name(QStringLiteral("bulk-\\d{3}\\.html"));
    for (const QByteArray& raw : calls.readAll().split('\n')) {
        const QString line = QString::fromUtf8(raw);
        // The program's own command line names every file once, before it runs.
        if (line.contains(QLatin1String("execve("))) continue;
        if (const QRegularExpressionMatch m = name.match(line); m.hasMatch())
            perFile[m.captured()] << line;
        if (line.contains(QLatin1String("/etc/localtime"))) ++zone;
        if (line.contains(QLatin1String("getcwd("))) ++folder;
    }
    ASSERT_EQ(perFile.size(), kFiles) << "every file is read";
    for (auto it = perFile.cbegin(); it != perFile.cend(); ++it)
        EXPECT_LE(it.value().size(), 3) << it.key().toStdString() << ":\n"
                                        << it.value().join('\n').toStdString();
    // A few for the start, none for each file.
    EXPECT_LT(zone, kFiles / 10) << "looks at the time zone";
    EXPECT_LT(folder, kFiles / 10) << "asks for the current folder";
}
