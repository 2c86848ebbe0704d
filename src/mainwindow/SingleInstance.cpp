// One main window per user: a later start hands its files to the running one over a local
// socket in a folder only the user may enter.
#include "mainwindow/SingleInstance.h"

#include "app/BusyState.h"
#include "app/ProgramState.h"
#include "app/Shell.h"
#include "filecommands/FileCommands.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QScopedValueRollback>
#include <QStandardPaths>
#include <QWidget>
#include <QtEndian>

#include <cerrno>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A request: the magic, the length of what follows (big-endian), then each path in the file
// system's encoding followed by a NUL, which no path can hold. The answer is one byte.
constexpr char kMagic[4] = {'I', 'W', 'O', '1'};
constexpr int kHeaderBytes = 8;
constexpr char kTaken = 'K';
constexpr int kConnectMs = 1000;

// Whether the process at the other end of a connected local socket runs as this user.
bool peerIsUser(const QLocalSocket& socket) {
    ucred peer{};
    socklen_t size = sizeof peer;
    const int fd = int(socket.socketDescriptor());
    return fd >= 0 && ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 &&
           size == sizeof peer && peer.uid == ::geteuid();
}

QByteArray encodeRequest(const QStringList& paths) {
    QByteArray body;
    for (const QString& path : paths) {
        body += QFile::encodeName(path);
        body += '\0';
    }
    QByteArray request(kMagic, sizeof kMagic);
    char length[4];
    qToBigEndian<quint32>(quint32(body.size()), length);
    request.append(length, sizeof length);
    return request + body;
}

QStringList decodeBody(const QByteArray& body) {
    QStringList paths;
    qsizetype from = 0;
    while (from < body.size()) {
        const qsizetype end = body.indexOf('\0', from);
        if (end < 0) break; // an unterminated tail is not a path anyone sent
        if (end > from) paths.append(QFile::decodeName(body.mid(from, end - from)));
        from = end + 1;
    }
    return paths;
}

// "socket", with the display it belongs to when there is one, in characters a file name takes.
QString socketName() {
    QByteArray display = qgetenv("WAYLAND_DISPLAY");
    if (display.isEmpty()) display = qgetenv("DISPLAY");
    if (display.isEmpty()) return QStringLiteral("socket");
    for (char& c : display)
        if (!(QChar::isLetterOrNumber(uchar(c)) && uchar(c) < 0x80) && c != ':' && c != '.' &&
            c != '-')
            c = '_';
    return QStringLiteral("socket-") + QString::fromLatin1(display);
}

} // namespace

SingleInstance::SingleInstance(const QString& folder, QObject* parent)
    : QObject(parent), m_folder(folder), m_socketName(socketName()) {
    m_retry.setSingleShot(true);
    m_retry.setInterval(200);
    connect(&m_retry, &QTimer::timeout, this, &SingleInstance::deliver);
}

// The connections go first, while the count they keep still exists.
SingleInstance::~SingleInstance() {
    delete m_server;
}

QString SingleInstance::defaultFolder() {
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    struct stat info {};
    if (runtime.isEmpty() || !QDir::isAbsolutePath(runtime) ||
        ::stat(QFile::encodeName(runtime).constData(), &info) != 0 || !S_ISDIR(info.st_mode) ||
        info.st_uid != ::geteuid() || (info.st_mode & 077) != 0)
        return QString();
    return QDir(runtime).filePath(QStringLiteral("inkwright"));
}

QString SingleInstance::socketPath() const {
    return QDir(m_folder).filePath(m_socketName);
}

bool SingleInstance::folderIsSafe() {
    // A relative folder would be made wherever the program was started.
    if (!QDir::isAbsolutePath(m_folder)) return false;
    const QByteArray path = QFile::encodeName(m_folder);
    if (::mkdir(path.constData(), 0700) != 0 && errno != EEXIST) return false;
    struct stat info {};
    if (::lstat(path.constData(), &info) != 0) return false;
    return S_ISDIR(info.st_mode) && info.st_uid == ::geteuid() && (info.st_mode & 077) == 0;
}

SingleInstance::Start SingleInstance::start(const QStringList& paths, bool newWindow) {
    if (m_folder.isEmpty()) {
        qWarning("inkwright: no private runtime folder; files will not be handed over");
        return Start::Alone;
    }
    if (!folderIsSafe()) {
        qWarning("inkwright: %s is not a private folder; files will not be handed over",
                 qPrintable(m_folder));
        return Start::Alone;
    }
    // Two starts at once must not both find no instance and both listen.
    QLockFile lock(QDir(m_folder).filePath(QStringLiteral("lock")));
    lock.tryLock(2 * kRequestTimeoutMs);

    QLocalSocket socket;
    socket.connectToServer(socketPath());
    if (socket.waitForConnected(kConnectMs)) {
        if (newWindow) return Start::Alone;
        // An instance that answered but did not take the files may still open them later,
        // so this one neither listens nor tries again.
        return handOver(socket, paths) ? Start::HandedOver : Start::Alone;
    }
    return listen() ? Start::Serving : Start::Alone;
}

bool SingleInstance::handOver(QLocalSocket& socket, const QStringList& paths) {
    if (!peerIsUser(socket)) return false;
    QStringList absolute;
    for (const QString& path : paths) {
        if (!path.isEmpty()) absolute.append(QDir::current().absoluteFilePath(path));
    }
    const QByteArray request = encodeRequest(absolute);
    if (request.size() - kHeaderBytes > kMaxRequestBytes) return false;
    socket.write(request);
    while (socket.bytesToWrite() > 0) {
        if (!socket.waitForBytesWritten(kRequestTimeoutMs)) return false;
    }
    if (!socket.waitForReadyRead(kRequestTimeoutMs)) return false;
    char answer = 0;
    return socket.getChar(&answer) && answer == kTaken;
}

bool SingleInstance::listen() {
    auto* server = new QLocalServer(this);
    // No instance answered, so a socket file left here is one that crashed.
    QLocalServer::removeServer(socketPath());
    if (!server->listen(socketPath())) {
        delete server;
        return false;
    }
    m_server = server;
    connect(server, &QLocalServer::newConnection, this, &SingleInstance::acceptConnections);
    return true;
}

void SingleInstance::acceptConnections() {
    while (QLocalSocket* socket = m_server->nextPendingConnection()) {
        if (m_connections >= kMaxConnections || !peerIsUser(*socket)) {
            socket->abort();
            socket->deleteLater();
            continue;
        }
        ++m_connections;
        connect(socket, &QObject::destroyed, this, [this] { --m_connections; });
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { readRequest(socket); });
        QTimer::singleShot(kRequestTimeoutMs, socket, [socket] {
            socket->abort();
            socket->deleteLater();
        });
        readRequest(socket);
    }
}

void SingleInstance::readRequest(QLocalSocket* socket) {
    if (socket->bytesAvailable() < kHeaderBytes) return;
    const QByteArray header = socket->peek(kHeaderBytes);
    const quint32 length = qFromBigEndian<quint32>(header.constData() + sizeof kMagic);
    if (!header.startsWith(QByteArray(kMagic, sizeof kMagic)) || length > kMaxRequestBytes) {
        socket->abort();
        socket->deleteLater();
        return;
    }
    if (socket->bytesAvailable() < kHeaderBytes + qint64(length)) return;
    socket->skip(kHeaderBytes);
    const QStringList paths = decodeBody(socket->read(length));
    socket->putChar(kTaken);
    socket->disconnectFromServer();
    if (m_waiting.size() >= kMaxWaiting) return;
    m_waiting.enqueue(paths);
    deliver();
}

void SingleInstance::setOpener(std::function<bool(const QStringList&)> opener) {
    m_opener = std::move(opener);
    deliver();
}

void SingleInstance::deliver() {
    // Opening processes events, so a request that arrives meanwhile only joins the queue.
    if (m_delivering) return;
    const QScopedValueRollback delivering(m_delivering, true);
    while (!m_waiting.isEmpty()) {
        if (!m_opener || !m_opener(m_waiting.head())) {
            m_retry.start();
            break;
        }
        m_waiting.dequeue();
    }
}

bool SingleInstance::openInWindow(Shell& shell, const QStringList& paths) {
    QWidget* window = shell.mainWidget();
    if (shell.busy().isBusy() || QApplication::activeModalWidget() ||
        QApplication::activePopupWidget() || !window->isVisible())
        return false;
    if (!paths.isEmpty()) FileCommands::openFiles(shell, paths);
    window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->raise();
    window->activateWindow();
    return true;
}
