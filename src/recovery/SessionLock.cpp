// open, flock, and the process id written for whoever looks at the folder.
#include "recovery/SessionLock.h"

#include <QCoreApplication>
#include <QFile>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

SessionLock::SessionLock(const QString& path) : m_path(QFile::encodeName(path)) {}

SessionLock::~SessionLock() {
    unlock();
}

bool SessionLock::tryLock() {
    if (m_fd >= 0) return true;
    const int fd =
        ::open(m_path.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY, 0600);
    if (fd < 0) return false;
    int locked;
    do
        locked = ::flock(fd, LOCK_EX | LOCK_NB);
    while (locked != 0 && errno == EINTR);
    if (locked != 0) {
        ::close(fd);
        return false;
    }
    // The same lines as the toolkit's lock files, which earlier versions wrote.
    const QByteArray who = QByteArray::number(QCoreApplication::applicationPid()) + '\n' +
                           QFile::encodeName(QCoreApplication::applicationName()) + "\n\n";
    if (::ftruncate(fd, 0) == 0) (void)!::write(fd, who.constData(), size_t(who.size()));
    m_fd = fd;
    return true;
}

void SessionLock::unlock() {
    if (m_fd < 0) return;
    // Removed while still held, so that no one takes the name that is going.
    ::unlink(m_path.constData());
    ::close(m_fd);
    m_fd = -1;
}
