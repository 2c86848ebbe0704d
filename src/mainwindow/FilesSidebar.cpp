// The files sidebar: list, width modes, selection and context menu.
#include "mainwindow/FilesSidebar.h"

#include "app/BusyState.h"
#include "app/CommandIds.h"
#include "app/CommandTable.h"
#include "app/DeferredCall.h"
#include "app/ProgramState.h"
#include "app/Shell.h"
#include "app/StripCommonFolder.h"
#include "documents/Document.h"
#include "documents/DocumentManager.h"
#include "platform/DocumentBox.h"
#include "platform/Twips.h"
#include "windows/DocumentWindow.h"
#include "windows/FileDropTarget.h"

#include <QAction>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QHeaderView>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPainter>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QSplitter>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <cmath>
#include <numeric>

namespace {

constexpr int kMinimumWidth = 105; // twips
constexpr int kListMargin = 90;    // twips between the list and the panel's right edge
constexpr int kLineTwips = 15;     // a border line: one pixel
constexpr int kScrollBarRoom = 255;

// The list of documents. Each scroll makes an item view ask the display server where the
// pointer is, a round trip on X at every document switch; only a pointer over the list can
// find itself over another row after a scroll, and the list has nothing to fetch.
class DocumentList : public QTreeWidget {
  public:
    using QTreeWidget::QTreeWidget;

  protected:
    void verticalScrollbarValueChanged(int value) override {
        if (viewport()->underMouse()) QTreeWidget::verticalScrollbarValueChanged(value);
    }
};

// The context menu's items: a command of the File or Window menu each; null id: a separator.
struct SidebarItem {
    const char* caption;
    CommandRef command;
};

const SidebarItem kSidebarItems[] = {
    {QT_TRANSLATE_NOOP("FilesSidebar", "&Close"), {CommandId::FileClose}},
    {QT_TRANSLATE_NOOP("FilesSidebar", "&Save"), {CommandId::FileSave}},
    {QT_TRANSLATE_NOOP("FilesSidebar", "Save &As..."), {CommandId::FileSaveAs}},
    {nullptr, {}},
    {QT_TRANSLATE_NOOP("FilesSidebar", "&Reload"), {CommandId::FileReload}},
    {QT_TRANSLATE_NOOP("FilesSidebar", "&Duplicate"), {CommandId::FileDuplicate}},
    {nullptr, {}},
    {QT_TRANSLATE_NOOP("FilesSidebar", "R&estore"), {CommandId::WindowState, 0}},
    {QT_TRANSLATE_NOOP("FilesSidebar", "Mi&nimise"), {CommandId::WindowState, 1}},
    {QT_TRANSLATE_NOOP("FilesSidebar", "Ma&ximise"), {CommandId::WindowState, 2}},
};

int twips(int pixels) {
    return int(std::lround(Twips::fromPixels(pixels)));
}

} // namespace

FilesSidebar::FilesSidebar(Shell& shell, QWidget* parent) : QWidget(parent), m_shell(shell) {
    setObjectName(QStringLiteral("filesSidebar"));
    m_contextMenu = new QMenu(tr("Sidebar Context Menu"), this);
    for (int i = 0; i < int(std::size(kSidebarItems)); ++i) {
        const SidebarItem& item = kSidebarItems[i];
        if (!item.command) {
            m_contextMenu->addSeparator();
            continue;
        }
        Command c;
        c.id = CommandId::item(CommandId::SidebarFile, i);
        c.caption = QCoreApplication::translate("FilesSidebar", item.caption);
        const QString command = item.command.id();
        c.run = [this, command] { m_shell.commands().action(command)->trigger(); };
        m_contextMenu->addAction(shell.commands().add(c));
    }
    // The list follows the documents; bulk work rebuilds it once, at its end.
    DocumentManager& documents = shell.documents();
    auto* rebuild = new DeferredCall(
        m_shell.busy(), [this] { refresh(); }, this);
    connect(&documents, &DocumentManager::added, rebuild, &DeferredCall::request);
    connect(&documents, &DocumentManager::renamed, rebuild, &DeferredCall::request);
    connect(&documents, &DocumentManager::removed, rebuild, &DeferredCall::request);
    connect(&documents, &DocumentManager::activeChanged, this, [this](Document* active) {
        if (active && !m_shell.busy().isBusy())
            selectItem(m_shell.documents().position(active->slot()));
    });
    hide();
}

// The list is made the first time the sidebar shows: an item view costs the start-up time
// that a hidden sidebar should not.
QTreeWidget* FilesSidebar::list() {
    if (m_list) return m_list;
    m_list = new DocumentList(this);
    m_list->setObjectName(QStringLiteral("filesList"));
    m_list->setColumnCount(1);
    m_list->setHeaderLabels({tr("Filename")});
    m_list->setRootIsDecorated(false);
    m_list->setUniformRowHeights(true);
    m_list->setContextMenuPolicy(Qt::CustomContextMenu);
    m_list->header()->setStretchLastSection(false);
    m_list->viewport()->installEventFilter(this);
    m_list->installEventFilter(this);
    m_layout = new QVBoxLayout(this);
    m_layout->addWidget(m_list);
    placeList();
    FileDropTarget::install(m_shell, m_list->viewport());
    connect(m_list, &QTreeWidget::itemClicked, this, [this] { bringForward(); });
    connect(m_list, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { showContextMenu(at); });

    return m_list;
}

bool FilesSidebar::isShownSetting() const {
    return SettingText::toBool(m_shell.state().settings[sidebar_visible], false);
}

bool FilesSidebar::isFitMode() const {
    return SettingText::toBool(m_shell.state().settings[sidebar_mode], false);
}

void FilesSidebar::toggleShown() {
    if (m_shell.busy().isBusy()) return;
    QAction* item = m_shell.commands().action(CommandId::ViewSidebarFiles);
    Settings& t = m_shell.state().settings;
    if (item->isChecked()) {
        show();
        applyWidth(int(SettingText::toNumber(t[sidebar_width], 3000)));
        t.set(sidebar_visible, QStringLiteral("1"));
        refresh();
    } else {
        hide();
        t.set(sidebar_visible, QStringLiteral("0"));
    }
}

void FilesSidebar::toggleFit() {
    const bool on = m_shell.commands().action(CommandId::ViewSidebarFit)->isChecked();
    m_shell.state().settings.set(sidebar_mode, SettingText::fromBool(on));
    if (!on) {
        setMinimumWidth(Twips::toPixels(kMinimumWidth));
        setMaximumWidth(QWIDGETSIZE_MAX);
        applyWidth(int(SettingText::toNumber(m_shell.state().settings[sidebar_width], 3000)));
    }
    fitWidth();
}

void FilesSidebar::refresh() {
    if (!isShownSetting()) return;
    list();
    m_list->setUpdatesEnabled(false);
    m_list->clear();
    QStringList names;
    QList<QTreeWidgetItem*> items;
    for (const Document* d : m_shell.documents().all()) {
        auto* item = new QTreeWidgetItem;
        item->setData(0, Qt::UserRole, d->slot());
        items.append(item);
        names.append(d->name());
    }
    stripCommonFolder(names);
    for (int k = 0; k < int(items.size()); ++k)
        items[k]->setText(0, names[k]);
    m_list->addTopLevelItems(items);
    m_list->setUpdatesEnabled(true);
    fitWidth();
    if (const Document* active = m_shell.documents().active())
        selectItem(m_shell.documents().position(active->slot()));
}

void FilesSidebar::selectItem(int n) {
    if (!m_list) return;
    const int count = m_list->topLevelItemCount();
    if (count == 0 || n < 1) return;
    QTreeWidgetItem* item = m_list->topLevelItem(std::min(n, count) - 1);
    m_list->setCurrentItem(item);
    m_list->scrollToItem(item);
}

void FilesSidebar::fitWidth() {
    list();
    int w = kMinimumWidth;
    const int count = m_list->topLevelItemCount();
    if (count > 0) {
        const QFontMetrics metrics(m_list->font());
        int widest = 0;
        for (int k = 0; k < count; ++k)
            widest = std::max(widest,
                              twips(metrics.horizontalAdvance(m_list->topLevelItem(k)->text(0))));
        w = widest + kListMargin;
    }
    if (isFitMode()) {
        setVisible(isShownSetting() && count > 0);
        m_list->setColumnWidth(0, Twips::toPixels(w));
        const bool scrollBar =
            count > 0 && m_list->viewport()->height() < m_list->sizeHintForRow(0) * count;
        if (scrollBar) w += kScrollBarRoom;
        const QScopedValueRollback fitting(m_fitting, true);
        setFixedWidth(Twips::toPixels(w + kListMargin));
        placeInSplitter(width());
        return;
    }
    m_namesWidth = Twips::toPixels(w);
    fillColumn();
}

// The column fills the list, or runs past it when a name is longer.
void FilesSidebar::fillColumn() {
    if (m_list && !isFitMode())
        m_list->setColumnWidth(0, std::max(m_namesWidth, m_list->viewport()->width()));
}

void FilesSidebar::applyWidth(int widthTwips) {
    const QScopedValueRollback fitting(m_fitting, true);
    setMinimumWidth(Twips::toPixels(kMinimumWidth));
    placeInSplitter(Twips::toPixels(std::max(widthTwips, kMinimumWidth)));
}

// The document area takes what the sidebar leaves. Before the window is first laid out the
// splitter has no sizes yet; it keeps the sidebar's width for that first layout.
void FilesSidebar::placeInSplitter(int pixels) {
    auto* splitter = qobject_cast<QSplitter*>(parentWidget());
    if (!splitter) {
        resize(pixels, height());
        return;
    }
    const QList<int> sizes = splitter->sizes();
    if (sizes.size() != 2) return;
    const int total = std::accumulate(sizes.begin(), sizes.end(), 0);
    if (!splitter->isVisible())
        splitter->setSizes({pixels, std::max(total - pixels, 1)});
    else if (total > pixels)
        splitter->setSizes({pixels, total - pixels});
}

// Outside fit mode the width the user drags the splitter to is stored.
bool FilesSidebar::hasBottomLine() const {
    return m_shell.isFindPanelShown() || m_shell.isStatusBarShown();
}

void FilesSidebar::placeList() {
    if (!m_layout) return;
    const int line = Twips::toPixels(kLineTwips);
    m_layout->setContentsMargins(0, line, Twips::toPixels(kListMargin), hasBottomLine() ? line : 0);
    update();
}

void FilesSidebar::paintEvent(QPaintEvent* event) {
    QWidget::paintEvent(event);
    QPainter painter(this);
    painter.setPen(QPen(palette().color(QPalette::Dark), 0));
    // Right of the list by one line's width; the strip beyond it belongs to the splitter.
    const int x = width() - Twips::toPixels(kListMargin) + Twips::toPixels(kLineTwips) - 1;
    const int y = height() - 1;
    painter.drawLine(0, 0, x, 0);
    painter.drawLine(x, 0, x, height());
    if (hasBottomLine()) painter.drawLine(0, y, x, y);
}

void FilesSidebar::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The bars below come and go with a resize of the sidebar.
    placeList();
    const bool dragging = QGuiApplication::mouseButtons() == Qt::LeftButton;
    if (m_fitting || !dragging || isFitMode() || !isVisible() || m_shell.busy().isBusy()) return;
    m_shell.state().settings.set(sidebar_width, SettingText::fromNumber(twips(width())));
    fitWidth();
}

// A click (the list taking the focus) brings the selected document forward.
bool FilesSidebar::eventFilter(QObject* watched, QEvent* event) {
    if (m_list && watched == m_list && event->type() == QEvent::FocusIn) bringForward();
    if (m_list && watched == m_list->viewport() && event->type() == QEvent::Resize) fillColumn();
    return QWidget::eventFilter(watched, event);
}

void FilesSidebar::bringForward() {
    if (!m_list) return;
    QTreeWidgetItem* item = m_list->currentItem();
    if (!item) return;
    Document* d = m_shell.documents().bySlot(item->data(0, Qt::UserRole).toInt());
    if (d) d->activate();
}

void FilesSidebar::showContextMenu(const QPoint& at) {
    if (m_shell.busy().isBusy() || !m_list || m_list->topLevelItemCount() == 0) return;
    if (QTreeWidgetItem* item = m_list->itemAt(at)) {
        m_list->setCurrentItem(item);
        bringForward();
    }
    QCoreApplication::processEvents();
    CommandTable& commands = m_shell.commands();
    const Document* active = m_shell.documents().active();
    const QMdiSubWindow* frame = windowOf(active) ? windowOf(active)->subWindow() : nullptr;
    for (int i = 0; i < int(std::size(kSidebarItems)); ++i) {
        const SidebarItem& item = kSidebarItems[i];
        if (!item.command) continue;
        bool on = commands.action(item.command.id())->isEnabled();
        if (i == 7) on = frame && (frame->isMaximized() || frame->isMinimized());
        if (i == 8) on = frame && !frame->isMinimized();
        if (i == 9) on = frame && !frame->isMaximized();
        commands.action(CommandId::item(CommandId::SidebarFile, i))->setEnabled(on);
    }
    m_contextMenu->popup(m_list->viewport()->mapToGlobal(at));
}
