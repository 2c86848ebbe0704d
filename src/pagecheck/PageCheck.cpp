// Running both checks, and handing them to a worker thread.
#include "pagecheck/PageCheck.h"

#include "pagecheck/TidyCheck.h"

#include <QFutureWatcher>
#include <QPromise>
#include <QSet>
#include <QThreadPool>
#include <algorithm>
#include <future>
#include <memory>

void sortFindings(PageFindings& findings) {
    std::stable_sort(findings.begin(), findings.end(),
                     [](const PageFinding& a, const PageFinding& b) {
                         if (a.positioned != b.positioned) return !a.positioned;
                         return a.positioned && a.offset < b.offset;
                     });
}

PageFindings checkPage(const PageCheckInput& input) {
    // The links are looked for beside Tidy's work, which takes longer.
    auto links = std::async(std::launch::async,
                            [&input] { return linkFindings(input.utf8, input.folders); });
    PageFindings findings = tidyFindings(input.utf8);
    findings += links.get();
    sortFindings(findings);
    // A long page repeats its messages thousands of times: each text is kept once.
    QSet<QString> texts;
    for (PageFinding& f : findings)
        f.message = *texts.insert(f.message);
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
