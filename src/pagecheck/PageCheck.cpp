// Running both checks, and handing them to a worker thread.
#include "pagecheck/PageCheck.h"

#include "pagecheck/TidyCheck.h"

#include <QFutureWatcher>
#include <QPromise>
#include <QSet>
#include <QThreadPool>
#include <algorithm>
#include <future>
#include <iterator>
#include <memory>
#include <optional>

namespace {

bool findingBefore(const PageFinding& a, const PageFinding& b) {
    if (a.positioned != b.positioned) return !a.positioned;
    return a.positioned && a.offset < b.offset;
}

} // namespace

void sortFindings(PageFindings& findings) {
    std::stable_sort(findings.begin(), findings.end(), findingBefore);
}

namespace {

// A long page repeats its messages thousands of times: each text is kept once.
void shareMessages(PageFindings& findings) {
    QSet<QString> texts;
    for (PageFinding& f : findings)
        f.message = *texts.insert(f.message);
}

// Sorted and shared, each list on its own thread; then merged, Tidy's first at one offset.
PageFindings checkKeeping(const PageCheckInput& input, std::optional<TidyRun>& tidy) {
    auto links = std::async(std::launch::async, [&input] {
        PageFindings found = linkFindings(input.utf8, input.folders);
        sortFindings(found);
        shareMessages(found);
        return found;
    });
    tidy.emplace(input.utf8);
    PageFindings& first = tidy->findings;
    sortFindings(first);
    shareMessages(first);
    const PageFindings second = links.get();
    PageFindings findings;
    findings.reserve(first.size() + second.size());
    std::merge(std::make_move_iterator(first.begin()), std::make_move_iterator(first.end()),
               second.begin(), second.end(), std::back_inserter(findings), findingBefore);
    return findings;
}

} // namespace

PageFindings checkPage(const PageCheckInput& input) {
    std::optional<TidyRun> tidy;
    return checkKeeping(input, tidy);
}

quint64 PageCheckRunner::start(PageCheckInput input) {
    const quint64 ticket = ++m_lastTicket;
    auto promise = std::make_shared<QPromise<PageFindings>>();
    auto* watcher = new QFutureWatcher<PageFindings>(this);
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher, ticket] {
        const PageFindings findings =
            watcher->future().resultCount() > 0 ? watcher->result() : PageFindings{};
        watcher->deleteLater();
        --m_running;
        Q_EMIT finished(ticket, findings);
    });
    watcher->setFuture(promise->future());
    ++m_running;
    promise->start();
    QThreadPool::globalInstance()->start([promise, input = std::move(input)] {
        std::optional<TidyRun> tidy; // freed once the findings are on their way
        promise->addResult(checkKeeping(input, tidy));
        promise->finish();
    });
    return ticket;
}
