// Scoped pointer shape: the hourglass for multi-step commands, the arrow around dialogs that
// such a command opens. Restored on every way out.
#pragma once

#include <QCursor>
#include <QGuiApplication>

class WaitCursor {
  public:
    explicit WaitCursor(Qt::CursorShape shape = Qt::WaitCursor) {
        QGuiApplication::setOverrideCursor(QCursor(shape));
    }
    ~WaitCursor() { QGuiApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};
