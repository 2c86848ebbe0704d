// The program-wide state the subsystems share: the settings table, the find texts and the
// focus of the find panel, and the two flags that silence document events during program work.
#pragma once

#include "app/SettingsTable.h"

#include <QString>
#include <functional>

class TextBox;

class ProgramState {
  public:
    SettingsTable settings;

    // A find panel control has the focus (no document box took it since); findFocus is the
    // panel's box that last had it, null while a panel button has it.
    bool findPanelHasFocus = false;
    TextBox* findFocus = nullptr;
    // Gives the focus back to the panel control that last had it (after a match is selected).
    std::function<void()> returnFocusToFindPanel;
    QString findText;
    QString replaceText;

    QString dictionaryPath; // the expansion dictionary file

    // The character of the key just pressed must not be typed (Ctrl+H, the find panel's keys).
    bool swallowKeyPress = false;
    // Delete or Delete Line is removing text: the keyboard dispatcher stays out.
    bool deletePending = false;

    // A bulk operation runs: document windows ignore their events, drops are refused.
    bool isBusy() const { return m_busy; }
    // The program rewrites texts or fonts: document windows ignore activation and changes.
    bool isChangingText() const { return m_changingText; }

  private:
    friend class BusyGuard;
    friend class ChangingTextGuard;
    bool m_busy = false;
    bool m_changingText = false;
};

// Sets the busy flag for its lifetime (or clears it, with on false) and restores the previous
// value at its end, also when the work ends early.
class BusyGuard {
  public:
    explicit BusyGuard(ProgramState& state, bool on = true)
        : m_state(state), m_previous(state.m_busy) {
        m_state.m_busy = on;
    }
    ~BusyGuard() { m_state.m_busy = m_previous; }
    BusyGuard(const BusyGuard&) = delete;
    BusyGuard& operator=(const BusyGuard&) = delete;

  private:
    ProgramState& m_state;
    bool m_previous;
};

// The same for the changing-text flag.
class ChangingTextGuard {
  public:
    explicit ChangingTextGuard(ProgramState& state, bool on = true)
        : m_state(state), m_previous(state.m_changingText) {
        m_state.m_changingText = on;
    }
    ~ChangingTextGuard() { m_state.m_changingText = m_previous; }
    ChangingTextGuard(const ChangingTextGuard&) = delete;
    ChangingTextGuard& operator=(const ChangingTextGuard&) = delete;

  private:
    ProgramState& m_state;
    bool m_previous;
};
