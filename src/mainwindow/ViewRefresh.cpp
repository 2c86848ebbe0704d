// The views catch up once at the end of quiet work.
#include "mainwindow/ViewRefresh.h"

#include "app/BusyState.h"

#include <utility>

ViewRefresh::ViewRefresh(BusyState& busy, std::function<void(unsigned)> show, QObject* parent)
    : QObject(parent), m_busy(busy), m_show(std::move(show)) {
    connect(&busy, &BusyState::settled, this, [this] {
        if (m_pending) m_show(std::exchange(m_pending, 0));
    });
}

void ViewRefresh::need(unsigned parts) {
    if (m_busy.isQuiet()) {
        m_pending |= parts;
        return;
    }
    m_show(parts | std::exchange(m_pending, 0));
}
