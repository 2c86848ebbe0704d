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
    void remove(const QString& fileName) const;
    // The entry file's bytes, parsed.
    EntryRead read(const QString& fileName) const;
    // The entry files in the folder.
    QStringList entries() const;

  protected:
    // Each step asks first; a test answers false to make that step fail with EIO.
    virtual bool allowStep(Step) const { return true; }

  private:
    QString path(const QString& fileName) const;

    QString m_folder;
};
