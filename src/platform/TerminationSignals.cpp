// The self-pipe: the only async-signal-safe way into the event loop.
#include "platform/TerminationSignals.h"

#include <QSocketNotifier>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

namespace {

// The constructor and the destructor both walk this list, so a signal added here is caught and
// also given back its default action.
constexpr int kSignals[] = {SIGTERM, SIGHUP, SIGINT};
int g_pipe[2] = {-1, -1};
volatile std::sig_atomic_t g_caught = 0;

void caught(int signal) {
    if (g_caught) {
        // Still busy with the first one: this one is meant.
        std::signal(signal, SIG_DFL);
        // The signal is blocked while its own handler runs, so the raise ends the process once
        // this returns.
        std::raise(signal);
        return;
    }
    g_caught = 1;
    const unsigned char number = static_cast<unsigned char>(signal);
    // The write may change errno, and the handler can interrupt code that has yet to read it.
    const int saved = errno;
    (void)!::write(g_pipe[1], &number, 1);
    errno = saved;
}

} // namespace

TerminationSignals::TerminationSignals(std::function<void(int)> onSignal, QObject* parent)
    : QObject(parent), m_onSignal(std::move(onSignal)) {
    // The destructor leaves the pipe open, and a later object uses it again. When no pipe can be
    // made, no handler is installed. O_NONBLOCK keeps the handler from waiting on a full pipe.
    if (g_pipe[0] < 0 && ::pipe2(g_pipe, O_CLOEXEC | O_NONBLOCK) != 0) return;
    m_notifier = new QSocketNotifier(g_pipe[0], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &TerminationSignals::readPipe);
    struct sigaction action {};
    action.sa_handler = caught;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : kSignals)
        ::sigaction(signal, &action, nullptr);
}

TerminationSignals::~TerminationSignals() {
    for (const int signal : kSignals)
        std::signal(signal, SIG_DFL);
}

void TerminationSignals::readPipe() {
    unsigned char number = 0;
    if (::read(g_pipe[0], &number, 1) != 1) return;
    if (m_onSignal) m_onSignal(number);
}

// Shells report such a death as 128 + signal too: 143 for SIGTERM.
void TerminationSignals::endAs(int signal) {
    std::signal(signal, SIG_DFL);
    std::raise(signal);
    std::_Exit(128 + signal); // a signal that was blocked
}
