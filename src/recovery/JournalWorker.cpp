// The journal's writing thread and its queue of tasks.
#include "recovery/JournalWorker.h"

#include <QFile>

// Carries out journal writes on one thread, so that a request returns without waiting for the
// disk. The public calls turn requests into tasks at the back of one queue; run takes them from
// the front, one by one, and carryOut hands each to the store. One mutex guards the queue and the
// spare buffers, and is let go while the store works. A write in pieces must come as begin,
// appends, then commit or abandon, since its state has a single place, m_piecewise.
JournalWorker::JournalWorker(std::shared_ptr<JournalStore> store, Failure onFailure, Room onRoom)
    : m_store(std::move(store)), m_onFailure(std::move(onFailure)), m_onRoom(std::move(onRoom)),
      m_thread([this] { run(); }) {}

// What is queued is still carried out, as run returns only with the queue empty. The piecewise
// write belongs to the worker, so one left open is abandoned only after the join.
JournalWorker::~JournalWorker() {
    {
        std::lock_guard lock(m_mutex);
        m_stop = true;
    }
    m_wake.notify_all();
    m_thread.join();
    if (m_piecewise) m_store->abandon(*m_piecewise);
}

// While held, with the worker asleep, tasks 1 to 31 wake no one and the 32nd does. A worker
// already awake goes on draining, as run does not look at m_held.
void JournalWorker::push(Task task) {
    bool held = false;
    {
        std::lock_guard lock(m_mutex);
        m_tasks.push_back(std::move(task));
        // Held, the worker still gets them by the few dozen, so that it keeps up.
        held = m_held > 0 && m_tasks.size() % kHeldTasks != 0;
    }
    if (!held) m_wake.notify_all();
}

void JournalWorker::hold() {
    std::lock_guard lock(m_mutex);
    ++m_held;
}

void JournalWorker::release() {
    {
        std::lock_guard lock(m_mutex);
        --m_held;
    }
    m_wake.notify_all();
}

// With A, B waiting, a new A takes the first one's place and B stays behind it. With A, then
// remove A waiting, the search stops at the remove and the new A goes to the back.
void JournalWorker::write(const QString& name, JournalEntry entry) {
    {
        std::lock_guard lock(m_mutex);
        // Only the entry's last task may take the newer text, or an older one would land
        // after it.
        for (auto it = m_tasks.rbegin(); it != m_tasks.rend(); ++it) {
            if (it->name != name) continue;
            if (it->kind == Kind::Write) {
                it->entry = std::move(entry);
                return;
            }
            break;
        }
    }
    push({Kind::Write, name, std::move(entry), {}, 0});
}

void JournalWorker::remove(const QString& name) {
    push({Kind::Remove, name, std::nullopt, {}, 0});
}

void JournalWorker::adopt(const QString& from, const QString& name) {
    push({Kind::Adopt, name, std::nullopt, QFile::encodeName(from), 0});
}

void JournalWorker::syncFolder() {
    push({Kind::SyncFolder, {}, std::nullopt, {}, 0});
}

void JournalWorker::begin(const QString& name, qint64 headerSize) {
    push({Kind::Begin, name, std::nullopt, {}, headerSize});
}

QByteArray JournalWorker::takeBuffer(qsizetype capacity) {
    QByteArray buffer;
    {
        std::lock_guard lock(m_mutex);
        if (!m_buffers.empty()) {
            buffer = std::move(m_buffers.back());
            m_buffers.pop_back();
        }
    }
    // A used buffer may have been cut to a short last piece, so the caller sets the size itself.
    if (buffer.capacity() < capacity) buffer = QByteArray(capacity, Qt::Uninitialized);
    return buffer;
}

void JournalWorker::append(QByteArray piece) {
    // Counted before the push, or the worker could finish the piece and count it off first.
    ++m_piecesWaiting;
    push({Kind::Append, {}, std::nullopt, std::move(piece), 0});
}

void JournalWorker::commit(QByteArray header) {
    push({Kind::Commit, {}, std::nullopt, std::move(header), 0});
}

void JournalWorker::abandon() {
    push({Kind::Abandon, {}, std::nullopt, {}, 0});
}

void JournalWorker::waitForRoom() {
    m_wake.notify_all(); // what was given while held
    std::unique_lock lock(m_mutex);
    m_room.wait(lock, [this] { return m_piecesWaiting < kPiecesWaiting; });
}

bool JournalWorker::waitUntilIdle() {
    m_wake.notify_all(); // what was given while held
    std::unique_lock lock(m_mutex);
    // A task being carried out has left the queue already; m_working stands for it.
    m_idle.wait(lock, [this] { return m_tasks.empty() && !m_working; });
    return !m_failed;
}

bool JournalWorker::isIdle() {
    std::lock_guard lock(m_mutex);
    return m_tasks.empty() && !m_working;
}

void JournalWorker::run() {
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [this] { return m_stop || !m_tasks.empty(); });
        if (m_tasks.empty()) return; // stopping with nothing left
        Task task = std::move(m_tasks.front());
        m_tasks.pop_front();
        m_working = true;
        lock.unlock();
        carryOut(task);
        const bool piece = task.kind == Kind::Append;
        if (piece) {
            lock.lock();
            // At most kPiecesWaiting buffers are kept; further ones are freed with the task.
            if (m_buffers.size() < size_t(kPiecesWaiting))
                m_buffers.push_back(std::move(task.bytes));
            --m_piecesWaiting;
            lock.unlock();
            m_room.notify_all();
            m_onRoom();
        }
        // Frees the task's text before the lock is taken again, so that no caller waits for that.
        task = {};
        lock.lock();
        m_working = false;
        m_idle.notify_all();
    }
}

void JournalWorker::carryOut(Task& task) {
    switch (task.kind) {
    case Kind::Write:
        if (const Result<> written = m_store->write(task.name, *task.entry); !written)
            fail(written.error());
        return;
    case Kind::Remove:
        m_store->remove(task.name);
        return;
    case Kind::Adopt:
        if (const Result<> adopted = m_store->adopt(QFile::decodeName(task.bytes), task.name);
            !adopted)
            fail(adopted.error());
        return;
    case Kind::SyncFolder:
        if (const Result<> synced = m_store->syncFolder(); !synced) fail(synced.error());
        return;
    case Kind::Begin: {
        // A begin without a commit or abandon before it gives up the write still open.
        if (m_piecewise) m_store->abandon(*m_piecewise);
        Result<JournalStore::Piecewise> begun = m_store->begin(task.name, task.headerSize);
        if (begun)
            m_piecewise = std::move(*begun);
        else
            fail(begun.error());
        return;
    }
    case Kind::Append:
        // The pieces of a write that failed are dropped.
        if (m_piecewise) {
            if (const Result<> appended = m_store->append(*m_piecewise, task.bytes); !appended) {
                m_piecewise.reset();
                fail(appended.error());
            }
        }
        return;
    case Kind::Commit:
        // Empty after a failed begin or append: the failure was reported then, and the commit does
        // nothing.
        if (m_piecewise) {
            const Result<> committed = m_store->commit(*m_piecewise, task.bytes);
            m_piecewise.reset();
            if (!committed) fail(committed.error());
        }
        return;
    case Kind::Abandon:
        if (m_piecewise) m_store->abandon(*m_piecewise);
        m_piecewise.reset();
        return;
    }
}

// Runs on the worker's thread. m_failed is not cleared again, so later calls of waitUntilIdle
// return false too.
void JournalWorker::fail(const QString& reason) {
    m_failed = true;
    m_onFailure(reason);
}
