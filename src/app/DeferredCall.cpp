// Work deferred until the program is no longer busy.
#include "app/DeferredCall.h"

#include "app/BusyState.h"

// Turns requests made during busy work into one flag, which the settled signal trades for a single
// run.
DeferredCall::DeferredCall(BusyState& busy, std::function<void()> work, QObject* parent)
    : QObject(parent), m_busy(busy), m_work(std::move(work)) {
    connect(&busy, &BusyState::settled, this, [this] {
        if (!m_pending) return;
        // Cleared before the work runs, so a request the work itself makes while busy stays
        // pending.
        m_pending = false;
        m_work();
    });
}

void DeferredCall::request() {
    if (!m_busy.isBusy()) {
        m_work();
        return;
    }
    m_pending = true;
}
