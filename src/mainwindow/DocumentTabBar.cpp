// The document tabs: kept in step with the open documents, once per bulk operation.
#include "mainwindow/DocumentTabBar.h"

#include "app/DeferredCall.h"
#include "app/ProgramState.h"
#include "app/Shell.h"
#include "documents/Document.h"
#include "documents/DocumentManager.h"
#include "documents/DocumentWindow.h"

DocumentTabBar::DocumentTabBar(Shell& shell, QWidget* parent) : QTabBar(parent), m_shell(shell) {
    setObjectName(QStringLiteral("documentTabs"));
    setTabsClosable(true);
    setMovable(true);
    setExpanding(false);
    setUsesScrollButtons(true);
    setElideMode(Qt::ElideMiddle);
    setDocumentMode(true);
    setFocusPolicy(Qt::NoFocus);

    DocumentManager& documents = shell.documents();
    // Bulk work builds the tabs once, at its end; single documents come and go one by one.
    auto* deferred =
        new DeferredCall([this] { return m_shell.state().isBusy(); }, [this] { rebuild(); }, this);
    connect(&documents, &DocumentManager::added, this, [this, deferred](Document* document) {
        if (!m_shell.isTabbedMode()) return;
        if (m_shell.state().isBusy())
            deferred->request();
        else
            add(document);
    });
    connect(&documents, &DocumentManager::removed, this, [this, deferred] {
        if (!m_shell.isTabbedMode()) return;
        if (m_shell.state().isBusy()) {
            deferred->request();
            return;
        }
        for (int i = count() - 1; i >= 0; --i)
            if (!documentAt(i)) removeTab(i);
    });
    connect(&documents, &DocumentManager::renamed, this,
            [this](Document* document) { updateTab(document); });
    connect(&documents, &DocumentManager::savedChanged, this,
            [this](Document* document) { updateTab(document); });
    connect(&documents, &DocumentManager::activeChanged, this, [this] {
        if (m_shell.isTabbedMode()) followActive();
    });

    connect(this, &QTabBar::currentChanged, this, [this](int index) {
        if (m_following) return;
        if (Document* document = documentAt(index); document && !m_shell.state().isBusy())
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

int DocumentTabBar::tabOf(const Document* document) const {
    if (!document) return -1;
    for (int i = 0; i < count(); ++i)
        if (tabData(i).toInt() == document->slot()) return i;
    return -1;
}

void DocumentTabBar::add(Document* document) {
    const int index = addTab(caption(*document));
    setTabData(index, document->slot());
    setTabToolTip(index, document->name());
    followActive();
}

void DocumentTabBar::updateTab(Document* document) {
    const int index = tabOf(document);
    if (index < 0) return;
    setTabText(index, caption(*document));
    setTabToolTip(index, document->name());
}

void DocumentTabBar::rebuild() {
    if (!m_shell.isTabbedMode()) {
        while (count() > 0)
            removeTab(count() - 1);
        return;
    }
    m_following = true;
    setUpdatesEnabled(false);
    while (count() > 0)
        removeTab(count() - 1);
    for (Document* document : m_shell.documents().all()) {
        const int index = addTab(caption(*document));
        setTabData(index, document->slot());
        setTabToolTip(index, document->name());
    }
    setUpdatesEnabled(true);
    m_following = false;
    followActive();
}

void DocumentTabBar::followActive() {
    if (m_shell.state().isBusy()) return;
    const int index = tabOf(m_shell.documents().active());
    if (index < 0 || index == currentIndex()) return;
    m_following = true;
    setCurrentIndex(index);
    m_following = false;
}
