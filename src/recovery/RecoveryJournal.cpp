// The journal's timers, snapshots and its writing thread.
#include "recovery/RecoveryJournal.h"

#include "documents/Document.h"
#include "documents/DocumentManager.h"
#include "platform/DocumentText.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QPointer>
#include <QTimer>
#include <atomic>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>

// Writes and removes entries in the order it is given them, on a thread of its own. A write
// still waiting for its turn is replaced by a newer one of the same entry.
class JournalWorker {
  public:
    using Failure = std::function<void(const QString&)>;

    JournalWorker(std::shared_ptr<JournalStore> store, Failure onFailure)
        : m_store(std::move(store)), m_onFailure(std::move(onFailure)),
          m_thread([this] { run(); }) {}

    ~JournalWorker() {
        {
            std::lock_guard lock(m_mutex);
            m_stop = true;
        }
        m_wake.notify_all();
        m_thread.join();
    }

    void write(const QString& name, JournalEntry entry) {
        {
            std::lock_guard lock(m_mutex);
            // Only the entry's last task may take the newer text, or an older one would land
            // after it.
            for (auto it = m_tasks.rbegin(); it != m_tasks.rend(); ++it) {
                if (it->name != name) continue;
                if (it->entry) {
                    it->entry = std::move(entry);
                    return;
                }
                break;
            }
            m_tasks.push_back({name, std::move(entry), {}});
        }
        m_wake.notify_all();
    }

    // A forked writer's entry, put under its name in its turn.
    void forked(const QString& name, const JournalStore::Forked& forked) {
        {
            std::lock_guard lock(m_mutex);
            m_tasks.push_back({name, std::nullopt, forked});
        }
        m_wake.notify_all();
    }

    void remove(const QString& name) {
        {
            std::lock_guard lock(m_mutex);
            m_tasks.push_back({name, std::nullopt, {}});
        }
        m_wake.notify_all();
    }

    // False when any write so far failed.
    bool waitUntilIdle() {
        std::unique_lock lock(m_mutex);
        m_idle.wait(lock, [this] { return m_tasks.empty() && !m_working; });
        return !m_failed;
    }

  private:
    struct Task {
        QString name;
        std::optional<JournalEntry> entry; // none: remove, or a forked writer's
        std::optional<JournalStore::Forked> forked;
    };

    void run() {
        std::unique_lock lock(m_mutex);
        for (;;) {
            m_wake.wait(lock, [this] { return m_stop || !m_tasks.empty(); });
            if (m_tasks.empty()) return; // stopping with nothing left
            Task task = std::move(m_tasks.front());
            m_tasks.pop_front();
            m_working = true;
            lock.unlock();
            if (task.entry || task.forked) {
                const Result<> written = task.forked ? m_store->finishForked(*task.forked)
                                                     : m_store->write(task.name, *task.entry);
                if (!written) {
                    m_failed = true;
                    m_onFailure(written.error());
                }
            } else {
                m_store->remove(task.name);
            }
            task = {};
            lock.lock();
            m_working = false;
            m_idle.notify_all();
        }
    }

    std::shared_ptr<JournalStore> m_store;
    Failure m_onFailure;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_idle;
    std::deque<Task> m_tasks;
    bool m_working = false;
    bool m_stop = false;
    std::atomic<bool> m_failed = false;
    std::thread m_thread; // last: it starts once the rest is there
};

RecoveryJournal::RecoveryJournal(DocumentManager& documents, std::unique_ptr<JournalStore> store)
    : m_documents(documents), m_store(std::move(store)),
      m_session(QStringLiteral("%1-%2")
                    .arg(QCoreApplication::applicationPid())
                    .arg(QDateTime::currentMSecsSinceEpoch(), 0, 36)) {}

RecoveryJournal::~RecoveryJournal() {
    m_worker.reset(); // what it was given is written first
}

Result<> RecoveryJournal::start() {
    if (Result<> ready = m_store->prepare(); !ready) return ready;
    m_lock = std::make_unique<QLockFile>(m_store->folder() + QLatin1Char('/') + m_session +
                                         QStringLiteral(".lock"));
    m_lock->setStaleLockTime(0);
    if (!m_lock->tryLock(0))
        return ResultError(
            tr("The recovery journal's lock in '%1' cannot be taken.").arg(m_store->folder()));
    QPointer<RecoveryJournal> self(this);
    m_worker = std::make_unique<JournalWorker>(m_store, [self](const QString& reason) {
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [self, reason] {
                if (self) self->writeFailed(reason);
            },
            Qt::QueuedConnection);
    });
    m_on = true;
    connect(&m_documents, &DocumentManager::textChanged, this, &RecoveryJournal::changed);
    connect(&m_documents, &DocumentManager::renamed, this, &RecoveryJournal::changed);
    connect(&m_documents, &DocumentManager::encodingChanged, this, &RecoveryJournal::changed);
    connect(&m_documents, &DocumentManager::savedChanged, this, &RecoveryJournal::savedChanged);
    connect(&m_documents, &DocumentManager::removed, this, &RecoveryJournal::removed);
    // Documents that were there before the journal started are journalled as they stand.
    for (Document* document : m_documents.all())
        if (!document->isSaved()) changed(document);
    return {};
}

RecoveryJournal::Tracked& RecoveryJournal::tracked(Document* document) {
    Tracked& t = m_tracked[document->slot()];
    if (!t.id) t.id = m_nextId++;
    if (!t.timer) {
        t.timer = new QTimer(this);
        t.timer->setSingleShot(true);
        t.timer->setTimerType(Qt::PreciseTimer);
        t.timer->setInterval(kDelayMs);
        const int slot = document->slot();
        connect(t.timer, &QTimer::timeout, this, [this, slot] {
            if (Document* d = m_documents.bySlot(slot)) snapshot(d);
        });
    }
    return t;
}

QString RecoveryJournal::entryName(const Tracked& t) const {
    return QStringLiteral("%1-%2.entry").arg(m_session).arg(t.id);
}

void RecoveryJournal::changed(Document* document) {
    if (!m_on || document->isSaved()) return;
    // Counted from the first change not yet journalled, so that steady typing is journalled
    // every two seconds too.
    QTimer* timer = tracked(document).timer;
    if (!timer->isActive()) timer->start();
}

void RecoveryJournal::savedChanged(Document* document) {
    if (!m_on) return;
    if (!document->isSaved()) {
        changed(document);
        return;
    }
    const auto it = m_tracked.find(document->slot());
    if (it != m_tracked.end()) dropEntry(*it);
}

void RecoveryJournal::removed(int slot) {
    const auto it = m_tracked.find(slot);
    if (it == m_tracked.end()) return;
    dropEntry(*it);
    delete it->timer;
    m_tracked.erase(it);
}

void RecoveryJournal::dropEntry(Tracked& t) {
    if (t.timer) t.timer->stop();
    if (t.hasEntry && m_worker) m_worker->remove(entryName(t));
    t.hasEntry = false;
    t.revision = 0;
}

void RecoveryJournal::journalNow(Document* document) {
    if (m_on && !document->isSaved()) snapshot(document);
}

void RecoveryJournal::snapshot(Document* document) {
    Tracked& t = tracked(document);
    t.timer->stop();
    if (!m_on || document->isSaved()) return;
    DocumentText& text = *document->text();
    JournalEntry entry;
    entry.name = document->name();
    entry.boundToFile = document->hasFolder() && document->fileIdentity().isKnown();
    entry.encoding = document->encoding();
    entry.lineBreak = document->lineBreak();
    entry.identity = document->fileIdentity();
    entry.changed = QDateTime::currentDateTime();
    entry.lastAction = document->lastAction();
    // The box's own bytes, read where they lie so that the box moves none of them.
    const auto [first, second] = text.utf8Parts();
    t.revision = text.revision();
    t.hasEntry = true;
    const qsizetype size = first.size() + second.size();
    if (size >= kForkedFrom) {
        // A large text is written by a forked copy of the program, which shares its pages.
        const Result<JournalStore::Forked> forked =
            m_store->forkWrite(entryName(t), entryHeader(entry, size), first, second);
        if (forked) {
            m_worker->forked(entryName(t), *forked);
            return;
        }
    }
    // One copy of a small text, straight into the entry.
    entry.text = QByteArray(first.size() + second.size(), Qt::Uninitialized);
    // An empty part may have no address at all.
    if (!first.isEmpty()) std::memcpy(entry.text.data(), first.data(), size_t(first.size()));
    if (!second.isEmpty())
        std::memcpy(entry.text.data() + first.size(), second.data(), size_t(second.size()));
    m_worker->write(entryName(t), std::move(entry));
}

bool RecoveryJournal::flush() {
    if (!m_on) return false;
    for (Document* document : m_documents.all()) {
        const auto it = m_tracked.constFind(document->slot());
        if (it != m_tracked.constEnd() && it->timer && it->timer->isActive()) snapshot(document);
    }
    return m_worker->waitUntilIdle();
}

void RecoveryJournal::finish() {
    if (!m_on) return;
    (void)flush();
    const bool empty = m_documents.countUnsaved() == 0;
    m_worker.reset();
    m_on = false;
    if (!empty) return; // the lock goes with the process; the entries wait for the next start
    for (const QString& name : m_store->entries())
        if (name.startsWith(m_session + QLatin1Char('-'))) m_store->remove(name);
    m_lock->unlock();
}

void RecoveryJournal::writeFailed(const QString& reason) {
    if (!m_on) return;
    m_on = false;
    for (Tracked& t : m_tracked)
        if (t.timer) t.timer->stop();
    Q_EMIT failed(reason);
}
