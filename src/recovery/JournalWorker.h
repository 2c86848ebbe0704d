// The journal's own thread: writes and removes entries in the order it is given them. A large
// text comes in pieces, at most a few of them waiting at a time, so that the UI thread copies
// one small piece per turn of its event loop and no second copy of the whole text is made.
#pragma once

#include "recovery/JournalStore.h"

#include <QByteArray>
#include <QString>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

class JournalWorker {
  public:
    using Failure = std::function<void(const QString&)>;
    // Called on the worker's thread once a piece is written and there is room for another.
    using Room = std::function<void()>;

    static constexpr int kPiecesWaiting = 4;

    JournalWorker(std::shared_ptr<JournalStore> store, Failure onFailure, Room onRoom);
    ~JournalWorker();

    // A write still waiting for its turn is replaced by a newer one of the same entry.
    void write(const QString& name, JournalEntry entry);
    void remove(const QString& name);
    // Takes an entry on the disk as the named one; the folder is synced at the next flush.
    void adopt(const QString& from, const QString& name);
    void syncFolder();

    // One entry written in pieces; only one at a time. Its header comes last.
    void begin(const QString& name, qint64 headerSize);
    // A buffer for the next piece, of at least the given capacity.
    QByteArray takeBuffer(qsizetype capacity);
    void append(QByteArray piece);
    void commit(QByteArray header);
    void abandon();
    // Pieces given and not yet written.
    int piecesWaiting() const { return m_piecesWaiting; }
    // Blocks until fewer than kPiecesWaiting pieces wait.
    void waitForRoom();

    // While held, what is given wakes the worker once for every kHeldTasks tasks, when someone
    // waits for it, and at the release: a thousand tasks in a row cost a few dozen wakes.
    static constexpr size_t kHeldTasks = 32;
    void hold();
    void release();

    // False when any write so far failed.
    bool waitUntilIdle();
    bool isIdle();

  private:
    enum class Kind { Write, Remove, Adopt, SyncFolder, Begin, Append, Commit, Abandon };
    struct Task {
        Kind kind = Kind::Write;
        QString name;
        std::optional<JournalEntry> entry;
        QByteArray bytes; // a piece, or the header
        qint64 headerSize = 0;
    };

    void push(Task task);
    void run();
    void carryOut(Task& task);
    void fail(const QString& reason);

    std::shared_ptr<JournalStore> m_store;
    Failure m_onFailure;
    Room m_onRoom;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_idle;
    std::condition_variable m_room;
    std::deque<Task> m_tasks;
    std::vector<QByteArray> m_buffers;                  // pieces written, for reuse
    std::optional<JournalStore::Piecewise> m_piecewise; // the worker thread's own
    std::atomic<int> m_piecesWaiting = 0;
    bool m_working = false;
    int m_held = 0;
    bool m_stop = false;
    std::atomic<bool> m_failed = false;
    std::thread m_thread; // last: it starts once the rest is there
};
