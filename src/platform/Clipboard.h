// The clipboard's plain text, with "does it hold text" kept up to date from its change signal
// so no keystroke ever has to ask the clipboard (on X11 a round trip to another program).
#pragma once

#include <QObject>
#include <QString>

class QClipboard;

class Clipboard : public QObject {
  public:
    // The application's clipboard unless another is given.
    explicit Clipboard(QClipboard* clipboard = nullptr, QObject* parent = nullptr);

    bool holdsText() const { return m_holdsText; }
    QString text() const;
    void setText(const QString& text);
    void clear();

  private:
    void refresh();

    QClipboard* m_clipboard;
    bool m_holdsText = false;
};
