// Finding the entries of ended sessions: one listing of the folder, a lock tried for each
// session, and the entries read on a few threads.
#include "recovery/EndedSessions.h"

#include "recovery/JournalStore.h"

#include <algorithm>
#include <atomic>
#include <map>
#include <thread>
#include <utility>

namespace {

// "<pid>-<start>" of "<pid>-<start>-<id>.entry".
QString sessionOf(const QString& file) {
    const int cut = file.lastIndexOf(QLatin1Char('-'));
    return cut > 0 ? file.left(cut) : QString();
}

// The number of "<pid>-<start>-<id>.entry": documents got their ids in the order the session
// first journalled them.
quint64 idOf(const QString& file) {
    const qsizetype cut = file.lastIndexOf(QLatin1Char('-'));
    const qsizetype end = file.lastIndexOf(QLatin1Char('.'));
    return cut >= 0 && end > cut ? QStringView(file).sliced(cut + 1, end - cut - 1).toULongLong()
                                 : 0;
}

// A thousand entries are read and checked in a fraction of the time on two threads; the
// store's reading is system calls and parsing only. More threads were slower: each grows a
// heap of its own, and they queue on the process's address space for it.
void readAll(const JournalStore& store, std::vector<EndedEntry>& entries) {
    const size_t threads =
        std::clamp<size_t>(std::thread::hardware_concurrency(), 1, 2) * (entries.size() >= 64);
    std::atomic<size_t> next = 0;
    const auto work = [&] {
        for (size_t i = next++; i < entries.size(); i = next++)
            entries[i].read = store.read(entries[i].file);
    };
    std::vector<std::thread> helpers;
    for (size_t t = 1; t < threads; ++t)
        helpers.emplace_back(work);
    work();
    for (std::thread& helper : helpers)
        helper.join();
}

} // namespace

EndedSessions findEndedSessions(const JournalStore& store, const QSet<QString>& skip) {
    EndedSessions ended;
    // Each session's files by id: in the session's order, not the names' (2 before 10).
    std::map<QString, std::vector<std::pair<quint64, QString>>> bySession;
    for (const QString& file : store.entries()) {
        const QString session = sessionOf(file);
        if (!session.isEmpty() && !skip.contains(session))
            bySession[session].emplace_back(idOf(file), file);
    }
    for (auto& [session, files] : bySession) {
        std::sort(files.begin(), files.end());
        auto lock = std::make_unique<SessionLock>(store.folder() + QLatin1Char('/') + session +
                                                  QStringLiteral(".lock"));
        if (!lock->tryLock()) continue; // its program still runs
        ended.locks.push_back(std::move(lock));
        ended.sessions << session;
        for (const auto& [id, file] : files)
            ended.entries.push_back({file, {}});
    }
    // A session that ended with nothing unsaved left only its lock; it goes.
    for (const QString& file : store.locks()) {
        const QString session = file.chopped(int(QStringLiteral(".lock").size()));
        if (skip.contains(session) || bySession.count(session)) continue;
        SessionLock lock(store.folder() + QLatin1Char('/') + file);
        if (lock.tryLock()) lock.unlock();
    }
    readAll(store, ended.entries);
    return ended;
}
