// The document tabs: kept in step with the open documents, once per bulk operation.
#include "mainwindow/DocumentTabBar.h"

#include "app/BusyState.h"
#include "app/DeferredCall.h"
#include "app/ProgramState.h"
#include "app/Shell.h"
#include "documents/Document.h"
#include "documents/DocumentManager.h"
#include "filecommands/FileCommands.h"
#include "windows/DocumentWindow.h"

#include <QMouseEvent>
#include <QScopedValueRollback>
#include <QStyle>
#include <QToolButton>

// Ties tabs and documents together by slot: each tab stores its document's slot as tab data, and
// lookups both ways go through it, so they still hold after tabs are dragged. In tabbed mode an
// added or removed document changes the tabs at once, or requests one rebuild if the shell is
// busy. Selecting a tab activates its document through currentChanged; m_following shuts that path
// while the code itself removes, rebuilds or selects tabs. The single close button must be
// detached before its tab is removed and placed again afterwards.
DocumentTabBar::DocumentTabBar(Shell& shell, QWidget* parent) : QTabBar(parent), m_shell(shell) {
    setObjectName(QStringLiteral("documentTabs"));
    // One close button, on the current tab: a button on each of a thousand tabs costs seconds
    // to lay out. A middle click closes any tab.
    setTabsClosable(false);
    m_closeButton = new QToolButton(this);
    m_closeButton->setObjectName(QStringLiteral("closeTabButton"));
    m_closeButton->setAutoRaise(true);
    m_closeButton->setFocusPolicy(Qt::NoFocus);
    m_closeButton->setIcon(QIcon::fromTheme(QStringLiteral("window-close"),
                                            style()->standardIcon(QStyle::SP_TitleBarCloseButton)));
    m_closeButton->setToolTip(tr("Close"));
    m_closeButton->hide();
    connect(m_closeButton, &QToolButton::clicked, this,
            [this] { Q_EMIT tabCloseRequested(currentIndex()); });
    setMovable(true);
    setExpanding(false);
    setUsesScrollButtons(true);
    // Whole names; the scroll buttons reach the tabs that do not fit.
    setElideMode(Qt::ElideNone);
    setDocumentMode(true);
    setFocusPolicy(Qt::NoFocus);

    DocumentManager& documents = shell.documents();
    // Bulk work builds the tabs once, at its end; single documents come and go one by one.
    auto* deferred = new DeferredCall(
        m_shell.busy(), [this] { rebuild(); }, this);
    connect(&documents, &DocumentManager::added, this, [this, deferred](Document* document) {
        if (!m_shell.isTabbedMode()) return;
        if (m_shell.busy().isBusy())
            deferred->request();
        else
            add(document);
    });
    connect(&documents, &DocumentManager::removed, this, [this, deferred] {
        if (!m_shell.isTabbedMode()) return;
        if (m_shell.busy().isBusy()) {
            deferred->request();
            return;
        }
        {
            // Removing the current tab makes QTabBar select another and emit currentChanged;
            // without this flag that would activate a document nobody chose.
            const QScopedValueRollback following(m_following, true);
            detachCloseButton();
            // Runs from the end because removeTab shifts the later indexes down. A tab goes when
            // its slot no longer leads to a document.
            for (int i = count() - 1; i >= 0; --i)
                if (!documentAt(i)) removeTab(i);
        }
        placeCloseButton();
    });
    connect(&documents, &DocumentManager::renamed, this,
            [this](Document* document) { updateTab(document); });
    connect(&documents, &DocumentManager::savedChanged, this,
            [this](Document* document) { updateTab(document); });
    connect(&documents, &DocumentManager::activeChanged, this, [this] {
        if (m_shell.isTabbedMode()) followActive();
    });

    connect(this, &QTabBar::currentChanged, this, [this](int index) {
        // Tabs going or coming one after another: the work that runs them places the button.
        if (m_following) return;
        placeCloseButton();
        // Only a change made outside bulk work activates the document.
        if (Document* document = documentAt(index); document && !m_shell.busy().isBusy())
            document->activate();
    });
    connect(this, &QTabBar::tabCloseRequested, this, [this](int index) {
        if (Document* document = documentAt(index)) {
            document->activate();
            closeDocument(m_shell, document);
        }
    });
}

QString DocumentTabBar::caption(const Document& document) {
    return document.isSaved() ? document.fileName() : QLatin1Char('*') + document.fileName();
}

Document* DocumentTabBar::documentAt(int index) const {
    if (index < 0 || index >= count()) return nullptr;
    return m_shell.documents().bySlot(tabData(index).toInt());
}

// Searches by slot because dragging changes the order, so a tab's index says nothing about its
// document. A null document gives -1.
int DocumentTabBar::tabOf(const Document* document) const {
    if (!document) return -1;
    for (int i = 0; i < count(); ++i)
        if (tabData(i).toInt() == document->slot()) return i;
    return -1;
}

// The first tab becomes current inside addTab, so the currentChanged handler places the close
// button; followActive then does nothing if that tab is already the active document's.
void DocumentTabBar::add(Document* document) {
    const int index = addTab(caption(*document));
    setTabData(index, document->slot());
    setTabToolTip(index, document->name());
    followActive();
}

QTabBar::ButtonPosition DocumentTabBar::closeSide() const {
    return ButtonPosition(style()->styleHint(QStyle::SH_TabBar_CloseButtonPosition, nullptr, this));
}

// A tab that goes deletes its buttons; the close button leaves it first.
void DocumentTabBar::detachCloseButton() {
    const ButtonPosition side = closeSide();
    for (int i = 0; i < count(); ++i)
        if (tabButton(i, side) == m_closeButton) {
            setTabButton(i, side, nullptr);
            break;
        }
    m_closeButton->setParent(this);
    m_closeButton->hide();
}

// Detaching first makes repeated calls harmless. With no tabs the button stays hidden, as a child
// of the bar.
void DocumentTabBar::placeCloseButton() {
    detachCloseButton();
    if (currentIndex() < 0) return;
    setTabButton(currentIndex(), closeSide(), m_closeButton);
    m_closeButton->show();
}

// A middle release never reaches QTabBar, even between tabs, where tabAt gives -1. Other buttons
// must reach it, since it finishes a drag there.
void DocumentTabBar::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::MiddleButton) {
        if (const int index = tabAt(event->position().toPoint()); index >= 0)
            Q_EMIT tabCloseRequested(index);
        return;
    }
    QTabBar::mouseReleaseEvent(event);
}

// Renames and saved changes arrive in either mode; a document without a tab gives -1 and is passed
// over.
void DocumentTabBar::updateTab(Document* document) {
    const int index = tabOf(document);
    if (index < 0) return;
    setTabText(index, caption(*document));
    setTabToolTip(index, document->name());
}

void DocumentTabBar::rebuild() {
    if (!m_shell.isTabbedMode()) {
        const QScopedValueRollback following(m_following, true);
        detachCloseButton();
        while (count() > 0)
            removeTab(count() - 1);
        return;
    }
    {
        const QScopedValueRollback following(m_following, true);
        // A shown bar lays its tabs out again after every one added: hidden, it does so once.
        const bool shown = !isHidden();
        // isHidden tells whether the bar itself was hidden, not whether its window is on screen,
        // so the right state comes back even before the window shows.
        hide();
        detachCloseButton();
        while (count() > 0)
            removeTab(count() - 1);
        for (Document* document : m_shell.documents().all()) {
            const int index = addTab(caption(*document));
            setTabData(index, document->slot());
            setTabToolTip(index, document->name());
        }
        setVisible(shown);
    }
    followActive();
    // followActive returns early when the active document's tab is already current, as when it is
    // the first one added, and would leave the button hidden. If it did move the selection,
    // placing the button again changes nothing.
    placeCloseButton();
}

void DocumentTabBar::followActive() {
    if (m_shell.busy().isBusy()) return;
    const int index = tabOf(m_shell.documents().active());
    if (index < 0 || index == currentIndex()) return;
    {
        // The document is already active, so selecting its tab must not activate it again. The
        // flag also stops the handler from placing the button, hence the call after this block.
        const QScopedValueRollback following(m_following, true);
        setCurrentIndex(index);
    }
    placeCloseButton();
}
