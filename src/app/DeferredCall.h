// Work that a view skips while the program is busy, run once when the busy work has settled.
#pragma once

#include <QObject>
#include <functional>

class BusyState;

class DeferredCall : public QObject {
    Q_OBJECT
  public:
    DeferredCall(BusyState& busy, std::function<void()> work, QObject* parent);

    // Runs the work now, or once at the end of the busy work; requests while one is pending
    // add nothing.
    void request();

  private:
    BusyState& m_busy;
    std::function<void()> m_work;
    bool m_pending = false;
};
