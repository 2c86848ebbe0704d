// Running both checks, and handing them to a worker thread.
#include "pagecheck/PageCheck.h"

#include "pagecheck/TidyCheck.h"

#include <QFutureWatcher>
#include <QPromise>
#include <QThreadPool>
#include <algorithm>
#include <memory>

void sortFindings(PageFindings& findings) {
    std::stable_sort(findings.begin(), findings.end(),
                     [](const PageFinding& a, const PageFinding& b) {
                         if (a.positioned != b.positioned) return !a.positioned;
                         return a.positioned && a.offset < b.offset;
                     });
}

PageFindings checkPage(const PageCheckInput& input) {
    PageFindings findings = tidyFindings(input.utf8);
    findings += linkFindings(input.utf8, input.folders);
    sortFindings(findings);
    return findings;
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
        promise->addResult(checkPage(input));
        promise->finish();
    });
    return ticket;
}
