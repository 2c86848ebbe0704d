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
    // The same in parts, for a text too large to copy at once: its pieces in order, then the
    // header, which holds the text's final size and goes into the room kept for it at the
    // start. Abandoning leaves the entry under the name as it was.
    struct Piecewise {
        int fd = -1;
        QByteArray temporary;
        QByteArray target;
        qint64 headerSize = 0;
        quint64 digest = kDigestStart;
    };
    Result<Piecewise> begin(const QString& fileName, qint64 headerSize) const;
    Result<> append(Piecewise& piecewise, QByteArrayView piece) const;
    // The header must have the size the room was kept for.
    Result<> commit(Piecewise& piecewise, const QByteArray& header) const;
    void abandon(Piecewise& piecewise) const;
    // Puts an entry that is whole on the disk under another name, as the entry of another
    // session; syncFolder makes such names last.
    Result<> adopt(const QString& fileName, const QString& newName) const;
    Result<> syncFolder() const;
    void remove(const QString& fileName) const;
    // Temporary files that writes of a session which was killed left behind.
    void removeLeftovers(const QString& session) const;
    // The entry file's bytes, parsed.
    EntryRead read(const QString& fileName) const;
    // The entry files in the folder.
    QStringList entries() const;
    // The sessions' lock files, "<pid>-<start>.lock".
    QStringList locks() const;

  protected:
    // Each step asks first; a test answers false to make that step fail with EIO.
    virtual bool allowStep(Step) const { return true; }

  private:
    QString path(const QString& fileName) const;
    bool step(Step s) const;
    Result<> failed(Piecewise& piecewise) const;

    QString m_folder;
};
