// Which file a path named when the program last read or wrote it, and what it held: a path
// that now names another file, or the same file with other contents, has been changed by
// someone else whatever its time says.
#pragma once

#include <QByteArray>
#include <QString>

struct FileIdentity {
    quint64 device = 0;
    quint64 inode = 0;
    qint64 size = -1;          // -1: nothing recorded
    quint64 hash = 0;          // of the contents
    QString linkTarget;        // where the path pointed when it was a symbolic link
    qint64 statusChangeNs = 0; // the file's status-change time, which no one can set back
    qint64 recordedNs = 0;     // when this was recorded

    bool isKnown() const { return size >= 0; }
    bool isSameFile(const FileIdentity& other) const {
        return device == other.device && inode == other.inode && linkTarget == other.linkTarget;
    }
    bool hasSameContents(const FileIdentity& other) const {
        return size == other.size && hash == other.hash;
    }
};

// The hash FileIdentity records; the same bytes give the same value in every run.
quint64 contentsHash(const QByteArray& bytes);

// The same hash over bytes that come in pieces: however they are cut, the value is that of
// contentsHash over all of them.
class ContentsHash {
  public:
    ContentsHash();
    void add(QByteArrayView bytes);
    quint64 value() const;

  private:
    void stripe(const uchar* bytes);

    quint64 m_lanes[4];
    uchar m_tail[32];
    qsizetype m_tailSize = 0;
    quint64 m_total = 0;
};
