// The document window: its text box's events and the border lines around it.
#include "documents/DocumentWindow.h"

#include "app/CommandTable.h"
#include "app/EditorFontSettings.h"
#include "app/ProgramState.h"
#include "app/Shell.h"
#include "app/StatusText.h"
#include "documents/DiskChangeBar.h"
#include "documents/Document.h"
#include "documents/DocumentManager.h"
#include "documents/FileCommands.h"
#include "documents/FileDropTarget.h"
#include "platform/DocumentBox.h"
#include "platform/Twips.h"

#include <QAction>
#include <QCloseEvent>
#include <QFrame>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QStyle>

namespace {

// A one-pixel line in the button-shadow colour.
QFrame* makeBorder(QWidget* parent, const char* name) {
    auto* line = new QFrame(parent);
    line->setObjectName(QLatin1String(name));
    line->setFrameShape(QFrame::NoFrame);
    line->setAutoFillBackground(true);
    QPalette p = line->palette();
    p.setColor(QPalette::Window, p.color(QPalette::Dark));
    line->setPalette(p);
    line->hide();
    return line;
}

// The size a window takes when it is restored: most of the document area, never a sliver.
QSize normalSize(const QMdiArea* area) {
    const QSize room = area->viewport()->size();
    return QSize(std::max(room.width() * 3 / 4, 480), std::max(room.height() * 3 / 4, 320));
}

} // namespace

DocumentWindow::DocumentWindow(Shell& shell) : m_shell(shell) {
    m_box = new DocumentBox(this);
    m_borders = {makeBorder(this, "topBorder"), makeBorder(this, "leftBorder"),
                 makeBorder(this, "bottomBorder")};
    m_diskBar = new DiskChangeBar(shell, this);
    m_diskBar->onShownChanged = [this] { layoutBox(); };
    m_box->onChange = [this] { textChanged(); };
    m_box->onSelChange = [this] { selectionChanged(); };
    m_box->onGotFocus = [this] { gotFocus(); };
    // The right button shows the main window's Edit menu as the text's context menu.
    m_box->onContextMenu = [this](const QPoint& at) {
        CommandTable& commands = m_shell.commands();
        if (!commands.contains(QStringLiteral("mnuEdit"))) return false;
        QMenu* edit = commands.action(QStringLiteral("mnuEdit"))->menu();
        if (!edit || edit->isEmpty()) return false;
        edit->popup(at);
        return true;
    };
    FileDropTarget::install(shell, this);
    FileDropTarget::install(shell, m_box->viewport(), true);
}

Document* DocumentWindow::open(Shell& shell, bool maximised) {
    QMdiArea* area = shell.documentArea();
    auto* window = new DocumentWindow(shell);
    QMdiSubWindow* frame = area->addSubWindow(window);
    frame->setAttribute(Qt::WA_DeleteOnClose);
    // The frame's own menu would claim Ctrl+W, which is File > Close.
    if (QMenu* menu = frame->systemMenu())
        for (QAction* a : menu->actions())
            a->setShortcut(QKeySequence());
    window->m_frame = frame;
    connect(frame, &QMdiSubWindow::windowStateChanged, window,
            [window] { window->syncFrameTitle(); });
    // A bulk open shows its windows at their small default size, which is cheap to paint, and
    // gives them their usable size when they are first restored.
    // Restoring one window shows the others in their normal state too.
    connect(frame, &QMdiSubWindow::windowStateChanged, window,
            [&shell](Qt::WindowStates before, Qt::WindowStates now) {
                const auto full = Qt::WindowMaximized | Qt::WindowMinimized;
                if (!(before & full) || (now & full)) return;
                for (Document* d : shell.documents().all())
                    if (d->window()) d->window()->giveNormalSize();
            });

    Document* document = shell.documents().add(window);
    window->m_document = document;
    window->m_diskBar->setDocument(document);
    if (maximised) window->giveNormalSize();
    // Text typed into the empty box takes the editor font.
    window->m_box->setEditorFont(editorFontFromSettings(shell.state().settings));
    window->m_box->setSelStart(0);

    if (maximised)
        frame->showMaximized();
    else
        frame->show();
    area->setActiveSubWindow(frame);
    return document;
}

void DocumentWindow::giveNormalSize() {
    QMdiArea* area = m_shell.documentArea();
    if (!m_frame || !area || m_sized) return;
    m_sized = true;
    const QSize size = normalSize(area);
    // Restored windows cascade from the top left instead of landing beside each other.
    const int step = m_frame->style()->pixelMetric(QStyle::PM_TitleBarHeight);
    const int n = int(m_document ? (m_document->slot() - 1) % 8 : 0);
    m_frame->setGeometry(QRect(QPoint(n * step, n * step), size));
}

void maximiseActiveDocument(Shell& shell) {
    if (QMdiSubWindow* frame = shell.documentArea()->currentSubWindow();
        frame && !frame->isMaximized())
        frame->showMaximized();
}

bool closeDocument(Shell& shell, Document* document) {
    if (!document || !document->window()) return true;
    const int slot = document->slot();
    QMdiSubWindow* frame = document->window()->subWindow();
    frame->close();
    return shell.documents().bySlot(slot) != document;
}

void DocumentWindow::showName(const QString& name) {
    m_name = name;
    syncFrameTitle();
}

// A maximised frame would decorate the main window's caption with its own title, which has its
// own rule; the title is shown only while the frame has a title bar.
void DocumentWindow::syncFrameTitle() {
    if (!m_frame) return;
    m_frame->setWindowTitle(m_frame->isMaximized() ? QString() : m_name);
    if (!m_shell.state().isBusy()) m_shell.applyCaptionRule();
}

bool DocumentWindow::ignoresEvents() const {
    const ProgramState& s = m_shell.state();
    return !m_document || s.isBusy() || s.isChangingText();
}

void DocumentWindow::bringForward() {
    if (m_frame) m_shell.documentArea()->setActiveSubWindow(m_frame);
    m_box->setFocus();
}

void DocumentWindow::activate() {
    if (ignoresEvents()) return;
    if (!(m_frame && m_frame->isMinimized())) m_box->setFocus();
    selectionChanged();
    m_shell.updateSaveCommands();
    m_shell.updateSizePanel();
    m_shell.applyCaptionRule();
}

void DocumentWindow::textChanged() {
    if (ignoresEvents()) return;
    m_shell.updateSizePanel();
}

void DocumentWindow::selectionChanged() {
    if (ignoresEvents()) return;
    m_shell.setStatusText(StatusText::selection(m_box->selLength()));
    m_shell.updateEditCommands();
}

void DocumentWindow::gotFocus() {
    ProgramState& s = m_shell.state();
    s.findPanelHasFocus = false;
    if (!s.isBusy()) selectionChanged();
}

void DocumentWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    layoutBox();
}

void DocumentWindow::layoutBox() {
    const bool minimised = m_frame && m_frame->isMinimized();
    if (width() < Twips::toPixels(1020) || height() < Twips::toPixels(510) || minimised) return;
    const int w = width();
    int h = height();
    const int px = Twips::toPixels(15);
    int left = 0;
    int top = 0;
    const bool maximised = !m_frame || m_frame->isMaximized();
    for (auto* line : m_borders)
        line->hide();
    if (maximised) {
        m_borders[0]->setGeometry(0, 0, w, px);
        m_borders[0]->show();
        if (m_shell.isSidebarShown()) {
            m_borders[1]->setGeometry(0, 0, px, h);
            m_borders[1]->show();
            left = px;
        }
        if (m_shell.isFindPanelShown() || m_shell.isStatusBarShown()) {
            m_borders[2]->setGeometry(0, h - px, w, px);
            m_borders[2]->show();
            h -= px;
        }
        h -= px;
        top = px;
    }
    if (!m_diskBar->isHidden()) {
        const int barHeight = m_diskBar->sizeHint().height();
        m_diskBar->setGeometry(left, top, w - left, barHeight);
        top += barHeight;
        h -= barHeight;
    }
    m_box->setGeometry(left, top, w, h);
}

void DocumentWindow::closeEvent(QCloseEvent* event) {
    if (!m_document) {
        event->accept();
        return;
    }
    if (!FileCommands::queryUnload(m_shell, *m_document)) {
        event->ignore();
        return;
    }
    event->accept();
    const bool maximised = m_frame && m_frame->isMaximized();
    m_shell.documents().remove(m_document);
    activateLastUsedDocument(maximised);
    FileCommands::unload(m_shell);
}

// The document used before the closed one takes over, in the state the closed one had, as the
// user expects after closing a window.
void DocumentWindow::activateLastUsedDocument(bool maximised) {
    QMdiArea* area = m_shell.documentArea();
    if (!area || m_shell.state().isBusy()) return;
    const QList<QMdiSubWindow*> history = area->subWindowList(QMdiArea::ActivationHistoryOrder);
    for (auto it = history.crbegin(); it != history.crend(); ++it) {
        auto* window = qobject_cast<DocumentWindow*>((*it)->widget());
        if (*it == m_frame || !window || !window->document()) continue;
        if (maximised) (*it)->showMaximized();
        area->setActiveSubWindow(*it);
        return;
    }
}
