// The clipboard's plain text, with "does it hold text" kept up to date from its change signal
// so no keystroke ever has to ask the clipboard (on X11 a round trip to another program).
#include "platform/Clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

Clipboard::Clipboard(QClipboard* clipboard, QObject* parent)
    : QObject(parent), m_clipboard(clipboard ? clipboard : QGuiApplication::clipboard()) {
    connect(m_clipboard, &QClipboard::dataChanged, this, [this] { refresh(); });
    refresh();
}

void Clipboard::refresh() {
    const QMimeData* data = m_clipboard->mimeData();
    m_holdsText = data && data->hasText();
}

QString Clipboard::text() const {
    return m_clipboard->text();
}

void Clipboard::setText(const QString& text) {
    m_clipboard->setText(text);
    m_holdsText = true;
}

void Clipboard::clear() {
    m_clipboard->clear();
    m_holdsText = false;
}
