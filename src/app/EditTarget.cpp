// The Edit target follows QApplication's focus changes.
#include "app/EditTarget.h"

#include "platform/DocumentBox.h"
#include "platform/PlainTextBox.h"

#include <QApplication>

// Reduces focus changes and explicit panel calls to one pair, whether the panel is the target and
// which of its boxes, and both routes end in set. That method drops repeats, moves the signal
// connections to the new box and then announces the change.
EditTarget::EditTarget() {
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget*, QWidget* now) { focusMoved(now); });
}

void EditTarget::setFindPanel(QWidget* panel, std::function<TextBox*(QWidget*)> boxOf) {
    m_panel = panel;
    m_boxOf = std::move(boxOf);
    if (!panel) set(false, nullptr);
}

void EditTarget::enterFindPanel(TextBox* box) {
    set(true, box);
}

void EditTarget::leaveFindPanel() {
    set(false, nullptr);
}

void EditTarget::focusMoved(QWidget* now) {
    // No widget has the focus, for instance when another program is activated, so the target
    // stays.
    if (!now) return;
    if (m_panel && (now == m_panel || m_panel->isAncestorOf(now))) {
        set(true, m_boxOf ? m_boxOf(now) : nullptr);
        return;
    }
    // The focus may sit on a child of a document box, so the parents are searched too.
    for (QWidget* w = now; w; w = w->parentWidget()) {
        if (qobject_cast<DocumentBox*>(w)) {
            set(false, nullptr);
            return;
        }
    }
}

void EditTarget::set(bool inPanel, TextBox* box) {
    if (!inPanel) box = nullptr;
    if (inPanel == m_inPanel && box == m_panelBox) return;
    m_inPanel = inPanel;
    m_panelBox = box;
    // A panel box's own text, selection and undo state are the target's too.
    for (const QMetaObject::Connection& c : m_boxConnections)
        disconnect(c);
    // Without dropping the old connections, a box left earlier would still announce changes.
    m_boxConnections.clear();
    if (auto* plain = dynamic_cast<PlainTextBox*>(box)) {
        const auto tell = [this] { Q_EMIT changed(); };
        m_boxConnections = {
            connect(plain, &QPlainTextEdit::textChanged, this, tell),
            connect(plain, &QPlainTextEdit::selectionChanged, this, tell),
            connect(plain, &QPlainTextEdit::undoAvailable, this, tell),
            connect(plain, &QPlainTextEdit::redoAvailable, this, tell),
            connect(plain, &QObject::destroyed, this, [this] { set(false, nullptr); })};
    }
    Q_EMIT changed();
}
