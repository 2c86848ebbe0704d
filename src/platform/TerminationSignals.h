// SIGTERM, SIGHUP and SIGINT (a logout, a closed terminal, Ctrl+C) reach the UI thread as a
// call, through a pipe: the handler itself only writes the signal's number. A second signal
// while the first is being handled ends the process at once.
#pragma once

#include <QObject>
#include <functional>

class QSocketNotifier;

class TerminationSignals : public QObject {
    Q_OBJECT
  public:
    explicit TerminationSignals(std::function<void(int signal)> onSignal,
                                QObject* parent = nullptr);
    ~TerminationSignals() override;
    TerminationSignals(const TerminationSignals&) = delete;
    TerminationSignals& operator=(const TerminationSignals&) = delete;

    // Ends the process as the signal would have, had nothing caught it.
    [[noreturn]] static void endAs(int signal);

  private:
    void readPipe();

    std::function<void(int)> m_onSignal;
    QSocketNotifier* m_notifier = nullptr;
};
