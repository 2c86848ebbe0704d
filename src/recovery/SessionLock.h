// A session's lock: a file in the journal's folder that its program holds open under flock(2).
// The kernel lets go of it however the program ends, so a lock that can be taken is that of a
// program that ended. Nothing of it is synced to the disk: no lock outlives a restart.
#pragma once

#include <QByteArray>
#include <QString>

class SessionLock {
  public:
    explicit SessionLock(const QString& path);
    ~SessionLock();
    SessionLock(const SessionLock&) = delete;
    SessionLock& operator=(const SessionLock&) = delete;

    // Takes the lock, making its file when there is none; false while another program, or
    // another lock in this one, holds it.
    bool tryLock();
    bool isLocked() const { return m_fd >= 0; }
    // Lets go and removes the file.
    void unlock();

  private:
    QByteArray m_path;
    int m_fd = -1;
};
