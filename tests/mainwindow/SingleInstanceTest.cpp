// Later starts hand their files to the running window over the user's private socket.
#include "mainwindow/SingleInstance.h"

#include "app/ProgramState.h"
#include "documents/Document.h"
#include "support/FileCommandsHelpers.h"
#include "support/TestWorkspace.h"

#include <QDir>
#include <QFile>
#include <QLocalSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>
#include <algorithm>
#include <chrono>
#include <future>
#include <gtest/gtest.h>
#include <iostream>
#include <pwd.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

using Start = SingleInstance::Start;

// A runtime folder of the test's own; the instances keep their socket in its "inkwright".
struct Runtime {
    QTemporaryDir dir;
    QString folder() const { return dir.filePath(QStringLiteral("inkwright")); }
};

// A second program starting: start() runs on a thread of its own, since it waits for the
// answer that this thread's event loop gives.
Start startSecond(const QString& folder, const QStringList& paths, bool newWindow = false) {
    auto second = std::async(std::launch::async, [=] {
        SingleInstance instance(folder);
        return instance.start(paths, newWindow);
    });
    while (second.wait_for(std::chrono::milliseconds(5)) != std::future_status::ready)
        QCoreApplication::processEvents();
    return second.get();
}

QStringList Names(TestWorkspace& ws) {
    QStringList names;
    for (const Document* d : ws.documents().all())
        names << d->name();
    return names;
}

// Sends raw bytes as a client that does not follow the protocol; true when the running
// instance hung up on it.
bool HungUpOn(const QString& socketPath, const QByteArray& bytes) {
    QLocalSocket client;
    client.connectToServer(socketPath);
    if (!client.waitForConnected(1000)) return false;
    client.write(bytes);
    client.flush();
    return QTest::qWaitFor([&] { return client.state() == QLocalSocket::UnconnectedState; }, 2000);
}

QByteArray Header(const char* magic, quint32 length) {
    char bytes[4];
    qToBigEndian(length, bytes);
    return QByteArray(magic, 4) + QByteArray(bytes, 4);
}

} // namespace

TEST(SingleInstance, LaterStartsOpenTheirFilesInTheRunningWindow) {
    Runtime runtime;
    TestWorkspace ws;
    const QString a = ws.writeFile("a b.html", "A");
    const QString odd = ws.writeFile("line\nbreak.txt", "B");
    // The parts of the odd name, which nobody named as files of their own.
    ws.writeFile("line", "no");
    ws.writeFile("break.txt", "no");
    const QString relative = ws.writeFile("relative.txt", "C");
    MainWindow& window = ws.start();

    SingleInstance first(runtime.folder());
    ASSERT_EQ(first.start({}, false), Start::Serving);
    first.setOpener(
        [&](const QStringList& paths) { return SingleInstance::openInWindow(window, paths); });
    struct stat folder {};
    ASSERT_EQ(::lstat(QFile::encodeName(runtime.folder()).constData(), &folder), 0);
    EXPECT_EQ(folder.st_mode & 0777, 0700u);

    // Relative names are the second start's, from its own current folder.
    const QString before = QDir::currentPath();
    QDir::setCurrent(ws.folder());
    const Start second = startSecond(runtime.folder(), {a, odd, "relative.txt", "missing.txt"});
    QDir::setCurrent(before);
    EXPECT_EQ(second, Start::HandedOver);
    ASSERT_TRUE(QTest::qWaitFor([&] { return ws.documents().count() == 3; }, 3000));
    EXPECT_EQ(Names(ws), (QStringList{a, odd, relative}));
    EXPECT_EQ(window.statusText(), "All 3 files opened.");

    // A start with no files only brings the window forward; --new-window starts apart.
    EXPECT_EQ(startSecond(runtime.folder(), {}), Start::HandedOver);
    EXPECT_EQ(startSecond(runtime.folder(), {a}, true), Start::Alone);
    // A fixed time: the test is that nothing more opens, so there is nothing to wait for.
    QTest::qWait(100);
    EXPECT_EQ(ws.documents().count(), 3);
}

TEST(SingleInstance, FilesWaitWhileTheWindowIsBusy) {
    Runtime runtime;
    TestWorkspace ws;
    const QString a = ws.writeFile("a.txt", "A");
    MainWindow& window = ws.start();
    SingleInstance first(runtime.folder());
    ASSERT_EQ(first.start({}, false), Start::Serving);
    // Requests that arrive before the window takes them wait too.
    EXPECT_EQ(startSecond(runtime.folder(), {a}), Start::HandedOver);
    first.setOpener(
        [&](const QStringList& paths) { return SingleInstance::openInWindow(window, paths); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return ws.documents().count() == 1; }, 3000));
    {
        BusyGuard busy(ws.busy());
        EXPECT_EQ(startSecond(runtime.folder(), {a}), Start::HandedOver);
        // A fixed time, long enough for the request's retries to come and be turned away: the
        // test is that nothing opens meanwhile.
        QTest::qWait(500);
        EXPECT_EQ(ws.documents().count(), 1) << "nothing opens in the middle of a command";
    }
    EXPECT_TRUE(QTest::qWaitFor([&] { return ws.documents().count() == 2; }, 3000));
}

TEST(SingleInstance, StaleSocketOfACrashedInstanceIsReplaced) {
    Runtime runtime;
    SingleInstance probe(runtime.folder());
    ASSERT_EQ(::mkdir(QFile::encodeName(runtime.folder()).constData(), 0700), 0);
    // A socket file that nobody listens on any more.
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray path = QFile::encodeName(probe.socketPath());
    ASSERT_LT(size_t(path.size()), sizeof address.sun_path);
    memcpy(address.sun_path, path.constData(), size_t(path.size()));
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ::close(fd);
    ASSERT_TRUE(QFile::exists(probe.socketPath()));

    std::vector<QStringList> received;
    SingleInstance first(runtime.folder());
    ASSERT_EQ(first.start({}, false), Start::Serving);
    first.setOpener([&](const QStringList& paths) {
        received.push_back(paths);
        return true;
    });
    EXPECT_EQ(startSecond(runtime.folder(), {"/x"}), Start::HandedOver);
    ASSERT_TRUE(QTest::qWaitFor([&] { return received.size() == 1; }, 3000));
    EXPECT_EQ(received[0], QStringList{"/x"});
}

TEST(SingleInstance, FoldersOthersMayEnterAreRefused) {
    Runtime runtime;
    const QByteArray folder = QFile::encodeName(runtime.folder());
    ASSERT_EQ(::mkdir(folder.constData(), 0700), 0);
    ASSERT_EQ(::chmod(folder.constData(), 0755), 0);
    SingleInstance open(runtime.folder());
    EXPECT_EQ(open.start({"/x"}, false), Start::Alone);
    EXPECT_FALSE(QFile::exists(open.socketPath()));

    // A link to a private folder is not the folder itself.
    const QString target = runtime.dir.filePath(QStringLiteral("elsewhere"));
    ASSERT_EQ(::mkdir(QFile::encodeName(target).constData(), 0700), 0);
    const QString link = runtime.dir.filePath(QStringLiteral("link"));
    ASSERT_TRUE(QFile::link(target, link));
    SingleInstance linked(link);
    EXPECT_EQ(linked.start({"/x"}, false), Start::Alone);
    EXPECT_FALSE(QFile::exists(QDir(target).filePath(QStringLiteral("socket"))));
}

TEST(SingleInstance, BrokenAndFloodingClientsLeaveItWorking) {
    Runtime runtime;
    std::vector<QStringList> received;
    SingleInstance first(runtime.folder());
    ASSERT_EQ(first.start({}, false), Start::Serving);
    first.setOpener([&](const QStringList& paths) {
        received.push_back(paths);
        return true;
    });
    const QString socket = first.socketPath();
    EXPECT_TRUE(HungUpOn(socket, "GET / HTTP/1.0\r\n\r\n"));
    EXPECT_TRUE(HungUpOn(socket, Header("IWO1", 0xFFFFFFFFu)));
    EXPECT_TRUE(HungUpOn(socket, Header("IWO1", SingleInstance::kMaxRequestBytes + 1)));
    // A path without its end is not taken; the whole one before it is.
    EXPECT_TRUE(HungUpOn(socket, Header("IWO1", 9) + QByteArray("/a\0/b/cut", 9)));
    QCoreApplication::processEvents();
    EXPECT_EQ(received, std::vector<QStringList>{QStringList{"/a"}});

    // Many clients at once, more than it serves together, none of them finishing.
    std::vector<std::unique_ptr<QLocalSocket>> flood;
    for (int i = 0; i < SingleInstance::kMaxConnections + 8; ++i) {
        flood.push_back(std::make_unique<QLocalSocket>());
        flood.back()->connectToServer(socket);
        ASSERT_TRUE(flood.back()->waitForConnected(1000));
        flood.back()->write("IWO1");
    }
    // The server has filled its places once it has hung up on the clients beyond them.
    const auto refused = [&] {
        return std::count_if(flood.begin(), flood.end(), [](const auto& client) {
            return client->state() == QLocalSocket::UnconnectedState;
        });
    };
    ASSERT_TRUE(QTest::qWaitFor([&] { return refused() >= 8; }, 10000));
    flood.clear();
    // Each connection it hangs up on gives its place back: the connections are the server's
    // children, and each leaves its place as it goes.
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return first.findChildren<QLocalSocket*>().isEmpty(); }, 10000));
    received.clear();
    for (int i = 0; i < 20; ++i)
        ASSERT_EQ(startSecond(runtime.folder(), {QStringLiteral("/f%1").arg(i)}),
                  Start::HandedOver);
    ASSERT_TRUE(QTest::qWaitFor([&] { return received.size() == 20; }, 3000));
    EXPECT_EQ(received.back(), QStringList{"/f19"});
}

namespace {

// Sets an environment variable for the time, or unsets it for no value.
// The name the runtime folder in the temporary folder is made for.
QString userName() {
    const passwd* entry = ::getpwuid(::geteuid());
    return entry ? QString::fromLocal8Bit(entry->pw_name) : QString();
}

class Environment {
  public:
    Environment(const char* name, const QByteArray& value)
        : m_name(name), m_had(qEnvironmentVariableIsSet(name)), m_old(qgetenv(name)) {
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value);
    }
    ~Environment() {
        if (m_had)
            qputenv(m_name, m_old);
        else
            qunsetenv(m_name);
    }

  private:
    const char* m_name;
    bool m_had;
    QByteArray m_old;
};

} // namespace

TEST(SingleInstance, WithoutAPrivateRuntimeFolderNothingIsServedOrMade) {
    QTemporaryDir work;
    const QString started = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(work.path()));
    // A relative folder would land wherever the program started.
    SingleInstance relative(QStringLiteral("inkwright"));
    EXPECT_EQ(relative.start({"/x"}, false), Start::Alone);
    SingleInstance none{QString()};
    EXPECT_EQ(none.start({"/x"}, false), Start::Alone);
    if (::geteuid() == 0) {
        // No runtime folder named, and the one in the temporary folder is another user's.
        const Environment runtime("XDG_RUNTIME_DIR", QByteArray());
        const Environment temporary("TMPDIR", QFile::encodeName(work.path()));
        const QString planted = work.filePath("runtime-" + userName());
        ASSERT_TRUE(QDir().mkdir(planted));
        ASSERT_EQ(::chown(QFile::encodeName(planted).constData(), 65534, gid_t(-1)), 0);
        ::chmod(QFile::encodeName(planted).constData(), 0700);
        EXPECT_EQ(SingleInstance::defaultFolder(), QString());
        SingleInstance fallback(SingleInstance::defaultFolder());
        EXPECT_EQ(fallback.start({"/x"}, false), Start::Alone);
        EXPECT_TRUE(QDir(planted).isEmpty());
    } else {
        std::cout << "skipped without root: a runtime folder of another user's\n";
    }
    EXPECT_EQ(QDir(work.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              ::geteuid() == 0 ? QStringList{"runtime-" + userName()} : QStringList());
    QDir::setCurrent(started);
}

TEST(SingleInstance, EachDisplayHasASocketOfItsOwn) {
    Runtime runtime;
    const Environment wayland("WAYLAND_DISPLAY", QByteArray());
    const Environment seven("DISPLAY", ":7");
    SingleInstance first(runtime.folder());
    ASSERT_EQ(first.start({}, false), Start::Serving);
    EXPECT_EQ(QFileInfo(first.socketPath()).fileName(), "socket-:7");
    first.setOpener([](const QStringList&) { return true; });
    EXPECT_EQ(startSecond(runtime.folder(), {"/x"}), Start::HandedOver);
    {
        const Environment eight("DISPLAY", ":8");
        SingleInstance other(runtime.folder());
        EXPECT_EQ(other.start({"/y"}, false), Start::Serving);
    }
    const Environment onWayland("WAYLAND_DISPLAY", "wayland-1");
    EXPECT_EQ(QFileInfo(SingleInstance(runtime.folder()).socketPath()).fileName(),
              "socket-wayland-1");
}
