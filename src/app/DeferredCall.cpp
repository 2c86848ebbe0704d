// Work deferred until the program is no longer busy.
#include "app/DeferredCall.h"

#include <QTimer>

DeferredCall::DeferredCall(std::function<bool()> blocked, std::function<void()> work,
                           QObject* parent)
    : QObject(parent), m_blocked(std::move(blocked)), m_work(std::move(work)) {}

void DeferredCall::request() {
    if (!m_blocked()) {
        m_work();
        return;
    }
    if (m_pending) return;
    m_pending = true;
    retry(0);
}

// Bulk work lets events through now and then, and a dialog may wait for the user meanwhile;
// a later look costs nothing while it lasts.
void DeferredCall::retry(int delayMs) {
    QTimer::singleShot(delayMs, this, [this] {
        if (m_blocked()) {
            retry(50);
            return;
        }
        m_pending = false;
        m_work();
    });
}
