// The two flags that quiet the document views while the program itself works: busy (a bulk
// operation) and changing text (the program rewrites texts or fonts). Views that hear of a
// change while either is set catch up once, when the work has settled.
#pragma once

#include <QObject>

class BusyState : public QObject {
    Q_OBJECT
  public:
    // A bulk operation runs: document windows ignore their events, drops are refused.
    bool isBusy() const { return m_busy; }
    // The program rewrites texts or fonts: document windows ignore activation and changes.
    bool isChangingText() const { return m_changingText; }
    // Either of the two.
    bool isQuiet() const { return m_busy || m_changingText; }

  Q_SIGNALS:
    // Neither flag is set any more: the views catch up with what happened meanwhile.
    void settled();

  private:
    friend class BusyGuard;
    friend class ChangingTextGuard;
    void set(bool& flag, bool on) {
        const bool wasQuiet = isQuiet();
        flag = on;
        if (wasQuiet && !isQuiet()) Q_EMIT settled();
    }
    bool m_busy = false;
    bool m_changingText = false;
};

// Sets the busy flag for its lifetime (or clears it, with on false) and restores the previous
// value at its end, also when the work ends early.
class BusyGuard {
  public:
    explicit BusyGuard(BusyState& state, bool on = true)
        : m_state(state), m_previous(state.m_busy) {
        m_state.set(m_state.m_busy, on);
    }
    ~BusyGuard() { m_state.set(m_state.m_busy, m_previous); }
    BusyGuard(const BusyGuard&) = delete;
    BusyGuard& operator=(const BusyGuard&) = delete;

  private:
    BusyState& m_state;
    bool m_previous;
};

// The same for the changing-text flag.
class ChangingTextGuard {
  public:
    explicit ChangingTextGuard(BusyState& state, bool on = true)
        : m_state(state), m_previous(state.m_changingText) {
        m_state.set(m_state.m_changingText, on);
    }
    ~ChangingTextGuard() { m_state.set(m_state.m_changingText, m_previous); }
    ChangingTextGuard(const ChangingTextGuard&) = delete;
    ChangingTextGuard& operator=(const ChangingTextGuard&) = delete;

  private:
    BusyState& m_state;
    bool m_previous;
};
