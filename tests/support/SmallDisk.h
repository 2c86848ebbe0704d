// A small tmpfs mounted for one test, to fill up: a full disk without touching the real one.
// Mounting needs root; a test skips when it cannot mount.
#pragma once

#include <QDir>
#include <QFile>
#include <QString>

#include <sys/mount.h>

class SmallDisk {
  public:
    // Mounts a tmpfs of the given size on folder (made if missing).
    explicit SmallDisk(const QString& folder, int kilobytes = 64) : m_folder(folder) {
        QDir().mkpath(folder);
        const QByteArray options = "size=" + QByteArray::number(kilobytes) + "k,mode=0777";
        m_mounted = ::mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", 0,
                            options.constData()) == 0;
    }
    ~SmallDisk() {
        if (m_mounted) ::umount2(QFile::encodeName(m_folder).constData(), MNT_DETACH);
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool isMounted() const { return m_mounted; }
    QString path(const QString& name) const { return m_folder + QLatin1Char('/') + name; }

    // Fills the disk with a file of its own until no byte is left.
    void fill() const {
        QFile filler(path(QStringLiteral(".filler")));
        if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return;
        const QByteArray block(1024, 'f');
        while (filler.write(block) == block.size()) {
        }
        // Whatever part of a block still fits.
        while (filler.write("f", 1) == 1) {
        }
    }

  private:
    QString m_folder;
    bool m_mounted = false;
};
