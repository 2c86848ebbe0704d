// The disk bar: its message and buttons follow the document's disk status; the buttons run
// the File commands on that document.
#include "windows/DiskChangeBar.h"

#include "app/Shell.h"
#include "documents/Document.h"
#include "documents/DocumentManager.h"
#include "filecommands/FileCommands.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace {

QPushButton* makeButton(QWidget* parent, const QString& caption, const char* name) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    // The text keeps the keyboard focus; the bar is for the mouse.
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

} // namespace

DiskChangeBar::DiskChangeBar(Shell& shell, QWidget* parent) : QFrame(parent), m_shell(shell) {
    setObjectName(QStringLiteral("diskChangeBar"));
    hide();
}

// The message and the buttons, made when the bar is first shown: most documents never need
// them, and a thousand documents would carry six thousand widgets.
void DiskChangeBar::build() {
    setFrameShape(QFrame::StyledPanel);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, p.color(QPalette::ToolTipBase));
    p.setColor(QPalette::WindowText, p.color(QPalette::ToolTipText));
    setPalette(p);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(8, 3, 3, 3);
    m_message = new QLabel(this);
    m_message->setObjectName(QStringLiteral("diskChangeMessage"));
    row->addWidget(m_message, 1);
    m_reload = makeButton(this, tr("Reload"), "reloadButton");
    m_ignore = makeButton(this, tr("Ignore"), "ignoreButton");
    m_save = makeButton(this, tr("Save"), "saveButton");
    m_close = makeButton(this, tr("Close"), "closeButton");
    for (QPushButton* b : {m_reload, m_ignore, m_save, m_close})
        row->addWidget(b);
    // Queued: the commands may close the document, and this bar with it.
    connect(m_reload, &QPushButton::clicked, this, [this] { act(FileCommands::reload); });
    connect(m_save, &QPushButton::clicked, this, [this] { act(FileCommands::save); });
    connect(m_close, &QPushButton::clicked, this, [this] { act(FileCommands::close); });
    connect(m_ignore, &QPushButton::clicked, this, [this] { ignore(); });
}

void DiskChangeBar::setDocument(Document* document) {
    if (m_document) m_document->disconnect(this);
    m_document = document;
    if (document) connect(document, &Document::diskStatusChanged, this, [this] { showStatus(); });
    showStatus();
}

void DiskChangeBar::showStatus() {
    const bool wasShown = !isHidden();
    const bool show = m_document && m_document->diskStatus().needsTelling();
    if (show) {
        if (!m_message) build();
        const bool deleted = m_document->diskStatus().state == DiskState::Deleted;
        m_message->setText(deleted ? tr("The file has been deleted.")
                                   : tr("The file has changed on disk."));
        m_reload->setVisible(!deleted);
        m_ignore->setVisible(!deleted);
        m_save->setVisible(deleted);
        m_close->setVisible(deleted);
    }
    setVisible(show);
    if (wasShown != show && onShownChanged) onShownChanged();
}

// The File command for this bar's document, which it makes the active one first.
void DiskChangeBar::act(void (*command)(Shell&)) {
    QTimer::singleShot(0, this, [this, command] {
        if (!m_document) return;
        m_document->activate();
        if (m_shell.documents().active() == m_document) command(m_shell);
    });
}

void DiskChangeBar::ignore() {
    if (!m_document) return;
    DiskStatus status = m_document->diskStatus();
    status.ignoring = true;
    m_document->setDiskStatus(status);
}
