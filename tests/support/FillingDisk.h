// A file system whose disk has a few bytes free, for tests that need a full disk without
// root: every write of the service runs out of room as on a real full disk.
#pragma once

#include "platform/FileSystem.h"

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

// A disk with a few bytes free, wherever it is: files may grow only that much in all.
class FillingDisk : public FileSystem {
  public:
    explicit FillingDisk(qint64 free = 10) : m_free(free) {}

  protected:
    qint64 writeToDescriptor(int fd, const char* data, qint64 size) const override {
        struct stat st {};
        const qint64 at = ::lseek(fd, 0, SEEK_CUR);
        if (::fstat(fd, &st) != 0 || at < 0) return -1;
        const qint64 fits = qint64(st.st_size) + m_free - at;
        if (fits <= 0) {
            errno = ENOSPC;
            return -1;
        }
        const qint64 n = FileSystem::writeToDescriptor(fd, data, qMin(size, fits));
        if (n > 0) m_free -= qMax<qint64>(0, at + n - qint64(st.st_size));
        return n;
    }

  private:
    mutable qint64 m_free;
};
