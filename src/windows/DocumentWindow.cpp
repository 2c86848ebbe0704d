// The document window: its text box's events and the border lines around it.
#include "windows/DocumentWindow.h"

#include "app/BusyState.h"
#include "app/CommandIds.h"
#include "app/CommandTable.h"
#include "app/EditorFontSettings.h"
#include "app/ProgramState.h"
#include "app/Shell.h"
#include "app/StatusText.h"
#include "documents/Document.h"
#include "documents/DocumentManager.h"
#include "filecommands/FileCommands.h"
#include "platform/DocumentBox.h"
#include "platform/DocumentText.h"
#include "platform/Twips.h"
#include "windows/DiskChangeBar.h"
#include "windows/FileDropTarget.h"

#include <QAction>
#include <QCloseEvent>
#include <QFrame>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QStyle>

#include <algorithm>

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
    m_box->onSelChange = [this] { selectionChanged(); };
    m_box->onGotFocus = [this] { gotFocus(); };
    // The right button shows the main window's Edit menu as the text's context menu.
    m_box->onContextMenu = [this](const QPoint& at) {
        CommandTable& commands = m_shell.commands();
        if (!commands.contains(CommandId::Edit)) return false;
        QMenu* edit = commands.action(CommandId::Edit)->menu();
        if (!edit || edit->isEmpty()) return false;
        edit->popup(at);
        return true;
    };
    m_box->setEditorFont(editorFontFromSettings(shell.state().settings));
    FileDropTarget::install(shell, this);
    FileDropTarget::install(shell, m_box->viewport(), true);
    shell.installKeyFilter(m_box, m_box);
}

DocumentWindow* DocumentWindow::create(Shell& shell, Document* document, bool maximised) {
    QMdiArea* area = shell.documentArea();
    const QList<QMdiSubWindow*> history = area->subWindowList(QMdiArea::ActivationHistoryOrder);
    if (history.size() >= kMostWindows) {
        // The least recently used window gives way; its document stays open.
        for (QMdiSubWindow* old : history) {
            auto* window = qobject_cast<DocumentWindow*>(old->widget());
            if (!window || old == area->currentSubWindow()) continue;
            window->showDocument(nullptr);
            old->close();
            break;
        }
    }
    auto* window = new DocumentWindow(shell);
    QMdiSubWindow* frame = area->addSubWindow(window);
    frame->setAttribute(Qt::WA_DeleteOnClose);
    // The frame's own menu would claim Ctrl+W, which is File > Close.
    if (QMenu* menu = frame->systemMenu())
        for (QAction* a : menu->actions())
            a->setShortcut(QKeySequence());
    window->m_frame = frame;
    if (shell.isTabbedMode()) {
        frame->setWindowFlag(Qt::FramelessWindowHint);
        maximised = true;
    }
    connect(frame, &QMdiSubWindow::windowStateChanged, window,
            [window] { window->syncFrameTitle(); });
    // The tabs show over one maximised window, which stays so.
    connect(frame, &QMdiSubWindow::windowStateChanged, window, [&shell, frame] {
        if (shell.isTabbedMode() && !frame->isMaximized() && !frame->isHidden())
            frame->showMaximized();
    });
    // A window made maximised gets its usable size when it is first restored, once the
    // document area has its own size; restoring one shows the others normal too.
    connect(frame, &QMdiSubWindow::windowStateChanged, window,
            [area](Qt::WindowStates before, Qt::WindowStates now) {
                const auto full = Qt::WindowMaximized | Qt::WindowMinimized;
                if (!(before & full) || (now & full)) return;
                for (QMdiSubWindow* f : area->subWindowList())
                    if (auto* w = qobject_cast<DocumentWindow*>(f->widget())) w->giveNormalSize();
            });
    window->showDocument(document);
    if (maximised) {
        frame->showMaximized();
    } else {
        window->giveNormalSize();
        frame->show();
    }
    area->setActiveSubWindow(frame);
    return window;
}

void DocumentWindow::showDocument(Document* document) {
    if (document == m_document) return;
    if (DocumentWindow* other = windowOf(document)) other->showDocument(nullptr);
    if (m_document) {
        m_document->disconnect(this);
        m_document->setView(nullptr, nullptr);
    }
    m_document = document;
    m_box->attach(document ? document->text() : nullptr);
    m_diskBar->setDocument(document);
    if (document) {
        connect(document, &Document::renamed, this, [this](Document* d) { showName(d->name()); });
        connect(document, &Document::aboutToGo, this, [this] { detach(); });
        document->setView(this, m_box);
    }
    showName(document ? document->name() : QString());
}

DocumentWindow* windowOf(const Document* document) {
    return document ? qobject_cast<DocumentWindow*>(document->view()) : nullptr;
}

void DocumentWindow::detach() {
    m_document = nullptr;
    m_box->attach(nullptr);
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

namespace {

// The window of the active document; a closed window waiting to be deleted is none.
DocumentWindow* currentWindow(Shell& shell) {
    QMdiSubWindow* current = shell.documentArea()->currentSubWindow();
    if (!current || current->isHidden()) return nullptr;
    auto* window = qobject_cast<DocumentWindow*>(current->widget());
    return window && window->document() ? window : nullptr;
}

// The document leaves its window, if it had one: the document used before it goes on in the
// same window when it has none of its own, as after closing a window the user expects the
// previous one back. True when the window is left empty and must close.
bool retireDocument(Shell& shell, Document* document) {
    DocumentManager& documents = shell.documents();
    Document* next = documents.lastUsed(document);
    DocumentWindow* window = windowOf(document);
    if (!window) {
        documents.remove(document);
        return false;
    }
    const QMdiSubWindow* frame = window->subWindow();
    const bool maximised = frame && frame->isMaximized();
    if (next && !windowOf(next)) {
        window->showDocument(next);
        documents.setActive(next);
        documents.remove(document);
        window->activate();
        return false;
    }
    window->showDocument(nullptr);
    documents.remove(document);
    if (next) showDocument(shell, next, maximised);
    return true;
}

} // namespace

void showDocument(Shell& shell, Document* document, bool maximised) {
    if (!document) return;
    QMdiArea* area = shell.documentArea();
    DocumentManager& documents = shell.documents();
    if (DocumentWindow* own = windowOf(document)) {
        QMdiSubWindow* frame = own->subWindow();
        if (frame->isMinimized())
            frame->showNormal();
        else if (maximised && !frame->isMaximized())
            frame->showMaximized();
        if (area->currentSubWindow() != frame) area->setActiveSubWindow(frame);
        if (documents.active() != document) {
            documents.setActive(document);
            own->activate();
        }
        own->box()->setFocus();
        return;
    }
    DocumentWindow* current = currentWindow(shell);
    if (current && current->subWindow()->isMaximized()) {
        current->showDocument(document);
        documents.setActive(document);
        current->activate();
        return;
    }
    DocumentWindow::create(shell, document, maximised || !current);
}

void giveDocumentsWindows(Shell& shell) {
    QMdiArea* area = shell.documentArea();
    DocumentManager& documents = shell.documents();
    Document* active = documents.active();
    std::vector<Document*> chosen = documents.byLastUse();
    if (chosen.size() > size_t(DocumentWindow::kMostWindows))
        chosen.resize(size_t(DocumentWindow::kMostWindows));
    for (QMdiSubWindow* frame : area->subWindowList()) {
        if (frame->isMaximized()) frame->showNormal();
        auto* window = qobject_cast<DocumentWindow*>(frame->widget());
        if (window && window->document() &&
            std::find(chosen.begin(), chosen.end(), window->document()) == chosen.end()) {
            window->showDocument(nullptr);
            frame->close();
        }
    }
    // The least recently used first, so that the active one ends on top.
    for (auto it = chosen.rbegin(); it != chosen.rend(); ++it)
        if (!windowOf(*it)) showDocument(shell, *it);
    if (active) showDocument(shell, active);
}

void WindowPresenter::show(Document* document, bool maximised) {
    showDocument(m_shell, document, maximised);
}

void WindowPresenter::retire(Document* document) {
    QPointer<QMdiSubWindow> frame = windowOf(document) ? windowOf(document)->subWindow() : nullptr;
    if (retireDocument(m_shell, document) && frame) frame->close();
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
}

bool DocumentWindow::ignoresEvents() const {
    return !m_document || m_shell.busy().isQuiet();
}

void DocumentWindow::activate() {
    if (ignoresEvents()) return;
    if (!(m_frame && m_frame->isMinimized())) m_box->setFocus();
    selectionChanged();
}

void DocumentWindow::selectionChanged() {
    if (ignoresEvents()) return;
    m_shell.setStatusText(StatusText::selection(m_box->selLength()));
}

void DocumentWindow::gotFocus() {
    if (!m_shell.busy().isBusy()) selectionChanged();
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
    Document* document = m_document;
    event->ignore();
    if (!document) {
        event->accept();
        return;
    }
    const int slot = document->slot();
    if (!FileCommands::queryUnload(m_shell, *document)) return;
    if (m_shell.documents().bySlot(slot) != document) return;
    const bool mine = windowOf(document) == this;
    if (retireDocument(m_shell, document) && mine) event->accept();
    FileCommands::unload(m_shell);
}
