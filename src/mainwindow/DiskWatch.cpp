// The disk watch: scheduled looks, one check per document per burst, none during bulk work.
#include "mainwindow/DiskWatch.h"

#include "app/BusyState.h"

#include "app/ProgramState.h"
#include "app/Shell.h"
#include "documents/DiskCheck.h"
#include "documents/Document.h"
#include "documents/DocumentManager.h"

#include <QEvent>
#include <QWidget>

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

void DiskWatch::schedule(Document* document) {
    if (!document)
        m_all = true;
    else if (!m_pending.contains(document))
        m_pending.append(document);
    m_timer.start();
}

void DiskWatch::check() {
    // Bulk work and the program's own rewriting come first; the look waits for their end.
    if (m_shell.busy().isQuiet()) {
        m_timer.start();
        return;
    }
    QList<Document*> documents;
    if (m_all) {
        for (Document* d : m_shell.documents().all())
            documents.append(d);
    } else {
        for (const QPointer<Document>& d : m_pending)
            if (d) documents.append(d);
    }
    m_all = false;
    m_pending.clear();
    for (Document* d : documents)
        checkDiskStatus(m_shell.fileSystem(), *d);
}
