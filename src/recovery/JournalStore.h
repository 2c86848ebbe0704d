// The journal's folder and files. The folder is the user's own ("inkwright/recovery" under
// $XDG_STATE_HOME, or ~/.local/state): made with mode 0700, taken only when it is a real folder
// of the effective user that no one else can enter; entries are files of mode 0600 written
// through a temporary file, fsync and a rename, so a kill or a power cut at any step leaves the
// previous entry whole. Each step can be made to fail, for the tests.
#pragma once

#include "platform/Result.h"
#include "recovery/JournalEntry.h"

#include <QString>
#include <QStringList>
#include <atomic>

class JournalStore {
  public:
    enum class Step { Open, Write, Sync, Close, Rename, SyncFolder };

    explicit JournalStore(QString folder = defaultFolder());
    virtual ~JournalStore() = default;

    // "$XDG_STATE_HOME/inkwright/recovery", "~/.local/state/inkwright/recovery" without it.
    static QString defaultFolder();

    QString folder() const { return m_folder; }
    // Makes the folder and its parents as needed; the reason it cannot be used otherwise.
    Result<> prepare() const;

    // Writes the entry as the file name in the folder, replacing the one there only once the
    // new bytes are on the disk.
    Result<> write(const QString& fileName, const JournalEntry& entry) const;
    // The same from a forked copy of the program, which shares the text's pages with it until
    // the program changes them: the calling thread spends only the fork on a text of any size,
    // and no second copy of it is made. Only system calls run in the copy. finishForked waits
    // for it and puts the entry under its name.
    struct Forked {
        int pid = -1;
        QByteArray temporary;
        QByteArray target;
    };
    Result<Forked> forkWrite(const QString& fileName, const QByteArray& header,
                             QByteArrayView first, QByteArrayView second) const;
    Result<> finishForked(const Forked& forked) const;
    void remove(const QString& fileName) const;
    // Temporary files that writes of a session which was killed left behind.
    void removeLeftovers(const QString& session) const;
    // The entry file's bytes, parsed.
    EntryRead read(const QString& fileName) const;
    // The entry files in the folder.
    QStringList entries() const;

  protected:
    // Each step asks first; a test answers false to make that step fail with EIO.
    virtual bool allowStep(Step) const { return true; }

  private:
    QString path(const QString& fileName) const;
    Result<> commit(const QByteArray& temporary, const QByteArray& target,
                    const QString& fileName) const;

    QString m_folder;
    mutable std::atomic<int> m_forks = 0;
};
