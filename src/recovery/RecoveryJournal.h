// Keeps what every unsaved document holds in the recovery journal, so that a crash, a kill or
// a power cut loses at most the last two seconds of typing. It follows the documents' signals:
// a change starts the document's two-second timer unless it runs already; when it runs out the
// text is copied on the UI thread and written on the journal's own thread (a large text a piece
// per turn of the event loop, so that no turn is held up and no second copy is made). Saving,
// undoing back to the saved text or closing removes the entry. Each program instance writes
// under a session name of its own and holds that session's lock while it runs; the kernel
// closes a lock when its program ends in any way, and the folder's watch hears of that.
#pragma once

#include "recovery/EndedSessions.h"
#include "recovery/JournalStore.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <atomic>
#include <future>
#include <memory>
#include <optional>

class Document;
class DocumentManager;
class JournalWorker;
class QSocketNotifier;
class QTimer;

class RecoveryJournal : public QObject {
    Q_OBJECT
  public:
    static constexpr int kDelayMs = 2000;
    // Texts from this size on are copied in pieces of it, one a turn of the event loop.
    static constexpr qsizetype kPiece = 1024 * 1024;
    // A text written in pieces that is edited behind the copied part this often is tried
    // again after the delay.
    static constexpr int kRestarts = 3;

    RecoveryJournal(DocumentManager& documents, std::unique_ptr<JournalStore> store);
    ~RecoveryJournal() override;

    // Makes the folder, takes this session's lock and looks for what ended sessions left, on a
    // thread of its own while the window is made: a thousand entries take a while to read.
    void prepareAhead();
    // Makes the folder and takes this session's lock, or takes what prepareAhead did; the
    // reason the journal is off otherwise.
    Result<> start();
    bool isOn() const { return m_on; }
    const JournalStore& store() const { return *m_store; }
    // "<process id>-<start time>": the prefix of this session's files.
    QString session() const { return m_session; }

    // Journals the document now instead of after the delay.
    void journalNow(Document* document);
    // The document was put back from the entry file of an ended session, as that entry
    // describes it: the file becomes its entry without being written again.
    void adopt(Document* document, const QString& entryFile);
    // While one lives, what the journal is given wakes its thread once, at the end.
    class Batch {
      public:
        explicit Batch(RecoveryJournal& journal);
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

      private:
        JournalWorker* m_worker;
    };
    // Journals every unsaved document whose timer runs, then waits until the journal's thread
    // has written everything it was given; false when a write failed.
    bool flush();
    // Nothing is waiting to be written.
    bool isIdle() const;
    // The end of a clean exit: what is still unsaved stays in the journal; a session with
    // nothing left in it goes with its lock.
    void finish();

    // What ended sessions left: the first time what start() found, later a new look.
    EndedSessions takeEndedSessions();

    // A session whose entries were offered while this one runs is not offered again before
    // the next start.
    void putOff(const QString& session) { m_putOff.insert(session); }
    bool isPutOff(const QString& session) const { return m_putOff.contains(session); }

  Q_SIGNALS:
    // A write failed: the journal is off from now on, for the reason given.
    void failed(const QString& reason);
    // Another session's lock was let go: its program ended, maybe leaving entries. Once for
    // a burst of them.
    void otherSessionEnded();

  private:
    struct Prepared {
        Result<> ready;
        std::unique_ptr<SessionLock> lock;
        EndedSessions ended;
    };
    // The sessions whose entries are not to be offered: this one, and those put off.
    QSet<QString> notOffered() const;
    static Prepared prepare(const JournalStore& store, const QString& session,
                            const QSet<QString>& skip);

    struct Tracked {
        quint64 id = 0;
        QTimer* timer = nullptr;
        bool hasEntry = false;
    };
    // The large text being written in pieces.
    struct Slicing {
        int slot = 0;
        QString name;
        qint64 headerSize = 0;
        qsizetype head = 0; // bytes copied so far
        int restarts = 0;
    };

    Tracked& tracked(Document* document);
    QString entryName(const Tracked& t) const;
    void changed(Document* document);
    void savedChanged(Document* document);
    void removed(int slot);
    void snapshot(Document* document);
    static JournalEntry describe(const Document& document);
    void startSlicing(Document* document);
    void startNextSlicing();
    void postStep();
    void step();
    // The next piece of the text being written, or its end; waits for room for the piece.
    void advance(bool wait);
    void dropEntry(int slot, Tracked& t);
    void writeFailed(const QString& reason);
    void watchFolder();
    void readWatch();

    DocumentManager& m_documents;
    std::shared_ptr<JournalStore> m_store;
    std::unique_ptr<JournalWorker> m_worker;
    std::future<Prepared> m_ahead; // goes before the store it reads
    std::optional<EndedSessions> m_ended;
    std::unique_ptr<SessionLock> m_lock;
    QHash<int, Tracked> m_tracked; // by slot
    std::optional<Slicing> m_slicing;
    QList<int> m_waiting; // slots of large texts waiting for their turn
    std::atomic<bool> m_stepPosted = false;
    QSet<QString> m_putOff;
    int m_watch = -1; // the folder's inotify descriptor
    QSocketNotifier* m_watchNotifier = nullptr;
    bool m_endedPosted = false;
    bool m_adopted = false; // since the folder was last synced
    QString m_session;
    quint64 m_nextId = 1;
    bool m_on = false;
};
