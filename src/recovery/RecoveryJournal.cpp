// The journal's timers and the copies of the texts it gives its writing thread.
#include "recovery/RecoveryJournal.h"

#include "documents/Document.h"
#include "documents/DocumentManager.h"
#include "platform/DocumentText.h"

#include "recovery/JournalWorker.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QPointer>
#include <QSocketNotifier>
#include <QTimer>
#include <cstring>
#include <sys/inotify.h>
#include <thread>
#include <unistd.h>

RecoveryJournal::RecoveryJournal(DocumentManager& documents, std::unique_ptr<JournalStore> store)
    : m_documents(documents), m_store(std::move(store)),
      m_session(QStringLiteral("%1-%2")
                    .arg(QCoreApplication::applicationPid())
                    .arg(QDateTime::currentMSecsSinceEpoch(), 0, 36)) {}

RecoveryJournal::~RecoveryJournal() {
    m_worker.reset(); // what it was given is written first
    if (m_watch >= 0) {
        delete m_watchNotifier;
        // Closing an inotify descriptor waits for the kernel to retire its watch, often
        // 5 to 20 ms; the window's closing need not wait for it.
        std::thread([watch = m_watch] { ::close(watch); }).detach();
    }
}

Result<> RecoveryJournal::start() {
    Prepared prepared =
        m_ahead.valid() ? m_ahead.get() : prepare(*m_store, m_session, notOffered());
    if (!prepared.ready) return prepared.ready;
    m_lock = std::move(prepared.lock);
    m_ended = std::move(prepared.ended);
    QPointer<RecoveryJournal> self(this);
    m_worker = std::make_unique<JournalWorker>(
        m_store,
        [self](const QString& reason) {
            QMetaObject::invokeMethod(
                QCoreApplication::instance(),
                [self, reason] {
                    if (self) self->writeFailed(reason);
                },
                Qt::QueuedConnection);
        },
        // The worker goes before the journal does, so the journal is there for its calls.
        [this] { postStep(); });
    m_on = true;
    connect(&m_documents, &DocumentManager::textChanged, this, &RecoveryJournal::changed);
    connect(&m_documents, &DocumentManager::renamed, this, &RecoveryJournal::changed);
    connect(&m_documents, &DocumentManager::encodingChanged, this, &RecoveryJournal::changed);
    connect(&m_documents, &DocumentManager::savedChanged, this, &RecoveryJournal::savedChanged);
    connect(&m_documents, &DocumentManager::removed, this, &RecoveryJournal::removed);
    watchFolder();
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
    if (it != m_tracked.end()) dropEntry(document->slot(), *it);
}

void RecoveryJournal::removed(int slot) {
    const auto it = m_tracked.find(slot);
    if (it == m_tracked.end()) return;
    dropEntry(slot, *it);
    delete it->timer;
    m_tracked.erase(it);
}

void RecoveryJournal::dropEntry(int slot, Tracked& t) {
    if (t.timer) t.timer->stop();
    m_waiting.removeAll(slot);
    if (m_slicing && m_slicing->slot == slot) {
        m_worker->abandon();
        m_slicing.reset();
        startNextSlicing();
    }
    if (t.hasEntry && m_worker) m_worker->remove(entryName(t));
    t.hasEntry = false;
}

void RecoveryJournal::journalNow(Document* document) {
    if (m_on && !document->isSaved()) snapshot(document);
}

void RecoveryJournal::adopt(Document* document, const QString& entryFile) {
    if (!m_on || document->isSaved()) return;
    Tracked& t = tracked(document);
    // Its own changes since it was put back are already in the entry.
    t.timer->stop();
    m_waiting.removeAll(document->slot());
    m_worker->adopt(entryFile, entryName(t));
    t.hasEntry = true;
    m_adopted = true;
}

RecoveryJournal::Prepared RecoveryJournal::prepare(const JournalStore& store,
                                                   const QString& session,
                                                   const QSet<QString>& skip) {
    Prepared prepared;
    prepared.ready = store.prepare();
    if (!prepared.ready) return prepared;
    auto lock = std::make_unique<SessionLock>(store.folder() + QLatin1Char('/') + session +
                                              QStringLiteral(".lock"));
    if (!lock->tryLock()) {
        prepared.ready = ResultError(
            tr("The recovery journal's lock in '%1' cannot be taken.").arg(store.folder()));
        return prepared;
    }
    prepared.lock = std::move(lock);
    prepared.ended = findEndedSessions(store, skip);
    return prepared;
}

QSet<QString> RecoveryJournal::notOffered() const {
    QSet<QString> sessions = m_putOff;
    sessions.insert(m_session);
    return sessions;
}

void RecoveryJournal::prepareAhead() {
    if (m_ahead.valid() || m_lock) return;
    m_ahead =
        std::async(std::launch::async, [store = m_store, session = m_session, skip = notOffered()] {
            return prepare(*store, session, skip);
        });
}

EndedSessions RecoveryJournal::takeEndedSessions() {
    if (m_ended) return *std::exchange(m_ended, std::nullopt);
    return findEndedSessions(*m_store, notOffered());
}

RecoveryJournal::Batch::Batch(RecoveryJournal& journal) : m_worker(journal.m_worker.get()) {
    if (m_worker) m_worker->hold();
}

RecoveryJournal::Batch::~Batch() {
    if (m_worker) m_worker->release();
}

JournalEntry RecoveryJournal::describe(const Document& document) {
    JournalEntry entry;
    entry.name = document.name();
    entry.boundToFile = document.hasFolder() && document.fileIdentity().isKnown();
    entry.encoding = document.encoding();
    entry.lineBreak = document.lineBreak();
    entry.identity = document.fileIdentity();
    // In UTC, which reads back without a time zone's rules.
    entry.changed = QDateTime::currentDateTimeUtc();
    entry.lastAction = document.lastAction().toUTC();
    return entry;
}

void RecoveryJournal::snapshot(Document* document) {
    Tracked& t = tracked(document);
    t.timer->stop();
    if (!m_on || document->isSaved()) return;
    const int slot = document->slot();
    // A text being written in pieces takes its latest edits as it goes.
    if (m_slicing && m_slicing->slot == slot) return;
    DocumentText& text = *document->text();
    // The box's own bytes, read where they lie so that the box moves none of them.
    const auto [first, second] = text.utf8Parts();
    const qsizetype size = first.size() + second.size();
    if (size >= kPiece) {
        if (!m_slicing)
            startSlicing(document);
        else if (!m_waiting.contains(slot))
            m_waiting.append(slot);
        return;
    }
    m_waiting.removeAll(slot);
    JournalEntry entry = describe(*document);
    t.hasEntry = true;
    // One copy of a small text, straight into the entry.
    entry.text = QByteArray(size, Qt::Uninitialized);
    // An empty part may have no address at all.
    if (!first.isEmpty()) std::memcpy(entry.text.data(), first.data(), size_t(first.size()));
    if (!second.isEmpty())
        std::memcpy(entry.text.data() + first.size(), second.data(), size_t(second.size()));
    m_worker->write(entryName(t), std::move(entry));
}

// A large text is copied a piece at a time, one piece a turn of the event loop, while the
// worker writes the pieces before it. An edit behind the copied part starts the entry again;
// one ahead of it is simply copied when its turn comes, so the entry is the text as it stands
// when the last piece is taken.
void RecoveryJournal::startSlicing(Document* document) {
    Tracked& t = tracked(document);
    Slicing slicing;
    slicing.slot = document->slot();
    slicing.name = entryName(t);
    slicing.headerSize = entryHeader(describe(*document), 0).size();
    m_slicing = slicing;
    (void)document->text()->takeFirstEdited();
    m_worker->begin(slicing.name, slicing.headerSize);
    postStep();
}

void RecoveryJournal::startNextSlicing() {
    while (!m_slicing && !m_waiting.isEmpty()) {
        Document* document = m_documents.bySlot(m_waiting.takeFirst());
        if (document && !document->isSaved()) snapshot(document);
    }
}

void RecoveryJournal::postStep() {
    if (m_stepPosted.exchange(true)) return;
    QMetaObject::invokeMethod(this, &RecoveryJournal::step, Qt::QueuedConnection);
}

void RecoveryJournal::step() {
    m_stepPosted = false;
    if (!m_on || !m_slicing) return;
    // Typing behind the copied part again and again would never let the entry end, and
    // writing the rest at once would hold the typing up: the entry waits for a pause in it,
    // tried again two seconds on, and the one before stays meanwhile.
    if (m_slicing->restarts >= kRestarts) {
        const int slot = m_slicing->slot;
        m_worker->abandon();
        m_slicing.reset();
        if (Document* document = m_documents.bySlot(slot)) tracked(document).timer->start();
        startNextSlicing();
    } else if (m_worker->piecesWaiting() < JournalWorker::kPiecesWaiting) {
        advance(false);
    }
    // Otherwise the worker asks again once it wrote a piece.
    if (m_slicing && m_worker->piecesWaiting() < JournalWorker::kPiecesWaiting) postStep();
}

void RecoveryJournal::advance(bool wait) {
    Slicing& s = *m_slicing;
    Document* document = m_documents.bySlot(s.slot);
    if (!document || document->isSaved()) {
        m_worker->abandon();
        m_slicing.reset();
        startNextSlicing();
        return;
    }
    DocumentText& text = *document->text();
    const qsizetype edited = text.takeFirstEdited();
    const auto restart = [&] {
        m_worker->abandon();
        s.headerSize = entryHeader(describe(*document), 0).size();
        s.head = 0;
        ++s.restarts;
        m_worker->begin(s.name, s.headerSize);
    };
    if (edited >= 0 && edited < s.head) {
        restart();
        return;
    }
    const auto [first, second] = text.utf8Parts();
    const qsizetype size = first.size() + second.size();
    if (s.head >= size) {
        QByteArray header = entryHeader(describe(*document), size);
        // A new name of another length does not fit the room kept for the header.
        if (header.size() != s.headerSize) {
            restart();
            return;
        }
        m_worker->commit(std::move(header));
        Tracked& t = tracked(document);
        t.hasEntry = true;
        // Every edit so far is in the entry.
        t.timer->stop();
        m_slicing.reset();
        startNextSlicing();
        return;
    }
    if (wait) m_worker->waitForRoom();
    const qsizetype count = std::min(kPiece, size - s.head);
    QByteArray piece = m_worker->takeBuffer(kPiece);
    piece.resize(count);
    // The piece may lie on either side of the gap, or across it.
    qsizetype at = s.head, done = 0;
    if (at < first.size()) {
        const qsizetype n = std::min(count, first.size() - at);
        std::memcpy(piece.data(), first.data() + at, size_t(n));
        done = n;
        at += n;
    }
    if (done < count)
        std::memcpy(piece.data() + done, second.data() + (at - first.size()), size_t(count - done));
    s.head += count;
    m_worker->append(std::move(piece));
}

bool RecoveryJournal::isIdle() const {
    return !m_on || (!m_slicing && m_waiting.isEmpty() && m_worker->isIdle());
}

bool RecoveryJournal::flush() {
    if (!m_on) return false;
    for (Document* document : m_documents.all()) {
        const auto it = m_tracked.constFind(document->slot());
        if (it != m_tracked.constEnd() && it->timer && it->timer->isActive()) snapshot(document);
    }
    while (m_on && m_slicing)
        advance(true);
    if (std::exchange(m_adopted, false)) m_worker->syncFolder();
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
    m_slicing.reset();
    m_waiting.clear();
    Q_EMIT failed(reason);
}

// A lock is a file its program holds open: when the program ends, cleanly or not, the kernel
// closes it, and the folder's watch hears of it without waking the program otherwise. Each
// entry written closes a file too; those are let pass.
void RecoveryJournal::watchFolder() {
    m_watch = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (m_watch < 0) return; // the program works on; only a later start offers such entries
    if (::inotify_add_watch(m_watch, QFile::encodeName(m_store->folder()).constData(),
                            IN_CLOSE_WRITE | IN_ONLYDIR | IN_DONT_FOLLOW) < 0) {
        ::close(std::exchange(m_watch, -1));
        return;
    }
    m_watchNotifier = new QSocketNotifier(m_watch, QSocketNotifier::Read, this);
    connect(m_watchNotifier, &QSocketNotifier::activated, this, &RecoveryJournal::readWatch);
}

void RecoveryJournal::readWatch() {
    alignas(inotify_event) char buffer[4096];
    const QByteArray own = QFile::encodeName(m_session) + ".lock";
    bool ended = false;
    for (;;) {
        const ssize_t n = ::read(m_watch, buffer, sizeof buffer);
        if (n <= 0) break;
        for (ssize_t at = 0; at < n;) {
            const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
            at += ssize_t(sizeof(inotify_event) + event->len);
            // Events were lost: any of them may have been a lock's.
            if (event->mask & IN_Q_OVERFLOW) ended = true;
            if (event->len == 0) continue;
            const QByteArray name(event->name);
            // A session offered already, whose lock this one took and let go, is not news.
            if (name.endsWith(".lock") && name != own &&
                !m_putOff.contains(QFile::decodeName(name.chopped(5))))
                ended = true;
        }
    }
    if (!ended || m_endedPosted) return;
    m_endedPosted = true;
    QTimer::singleShot(0, this, [this] {
        m_endedPosted = false;
        Q_EMIT otherSessionEnded();
    });
}
