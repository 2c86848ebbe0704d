// Work that a view skips while the program is busy, run once as soon as it no longer is.
#pragma once

#include <QObject>
#include <functional>

class DeferredCall : public QObject {
    Q_OBJECT
  public:
    // blocked says whether the work must wait; work is what runs.
    DeferredCall(std::function<bool()> blocked, std::function<void()> work, QObject* parent);

    // Runs the work now, or once later when it is blocked now; requests while one is pending
    // add nothing.
    void request();

  private:
    void retry(int delayMs);

    std::function<bool()> m_blocked;
    std::function<void()> m_work;
    bool m_pending = false;
};
