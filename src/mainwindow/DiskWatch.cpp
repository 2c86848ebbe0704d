// The disk watch: scheduled looks, one check per document per burst, none during bulk work.
#include "mainwindow/DiskWatch.h"

#include "app/BusyState.h"

#include "app/ProgramState.h"
#include "app/Shell.h"
#include "documents/DiskCheck.h"
#include "documents/Document.h"
#include "documents/DocumentManager.h"

#include <QEvent>
#include <QHash>
#include <QWidget>

#include <algorithm>
#include <ctime>

DiskWatch::DiskWatch(Shell& shell, QObject* parent) : QObject(parent), m_shell(shell) {
    m_timer.setSingleShot(true);
    m_timer.setInterval(kSettleMs);
    connect(&m_timer, &QTimer::timeout, this, [this] { check(); });
    // Bulk work passes through its documents; only the user's activations are looked at.
    connect(&shell.documents(), &DocumentManager::activeChanged, this, [this](Document* d) {
        if (d && !m_shell.busy().isBusy()) schedule(d);
    });
    shell.mainWidget()->installEventFilter(this);
}

bool DiskWatch::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::WindowActivate && watched == m_shell.mainWidget())
        schedule(nullptr);
    return QObject::eventFilter(watched, event);
}

namespace {

// The clock FileIdentity records its times with.
qint64 nowNs() {
    struct timespec now {};
    ::clock_gettime(CLOCK_REALTIME, &now);
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}

// A file read, written or looked at after the look was asked for is known as it was then: a
// bulk open while the window got the focus reads its files again only when something asks.
bool needsLook(const Document& document, qint64 askedNs) {
    const qint64 recorded =
        qMax(document.fileIdentity().recordedNs, document.diskStatus().seen.recordedNs);
    return recorded < askedNs;
}

} // namespace

void DiskWatch::schedule(Document* document) {
    const qint64 now = nowNs();
    if (!document) {
        m_all = true;
        m_allAskedNs = now;
    } else {
        auto it = std::find_if(m_pending.begin(), m_pending.end(),
                               [document](const Pending& p) { return p.document == document; });
        if (it == m_pending.end())
            m_pending.append({document, now});
        else
            it->askedNs = now;
    }
    m_timer.start();
}

void DiskWatch::check() {
    // Bulk work and the program's own rewriting come first; the look waits for their end.
    if (m_shell.busy().isQuiet()) {
        m_timer.start();
        return;
    }
    QHash<Document*, qint64> asked;
    for (const Pending& p : m_pending)
        if (p.document) asked.insert(p.document, p.askedNs);
    QList<Document*> documents;
    if (m_all) {
        for (Document* d : m_shell.documents().all())
            if (needsLook(*d, qMax(m_allAskedNs, asked.value(d)))) documents.append(d);
    } else {
        for (const Pending& p : m_pending)
            if (p.document && needsLook(*p.document, p.askedNs)) documents.append(p.document);
    }
    m_all = false;
    m_pending.clear();
    for (Document* d : documents)
        checkDiskStatus(m_shell.fileSystem(), *d);
}
