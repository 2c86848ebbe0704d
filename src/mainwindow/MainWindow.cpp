// The main window's frame, menus, toolbar and status bar, and the views that follow the
// documents: caption, command state and size panel.
#include "mainwindow/MainWindow.h"

#include "app/ByteSize.h"
#include "app/ProductInfo.h"
#include "app/StatusText.h"
#include "documents/Document.h"
#include "documents/DocumentWindow.h"
#include "documents/FileCommands.h"
#include "documents/FileDropTarget.h"
#include "editing/EditCommands.h"
#include "editing/GoToBar.h"
#include "editing/KeyDispatcher.h"
#include "html/FormatMenu.h"
#include "mainwindow/FilesSidebar.h"
#include "mainwindow/MainToolBar.h"
#include "mainwindow/RecentFilesMenu.h"
#include "mainwindow/ToolbarCustomiseDialog.h"
#include "mainwindow/WindowMenu.h"
#include "platform/Clipboard.h"
#include "platform/DocumentBox.h"
#include "platform/FileSystem.h"
#include "platform/Prompts.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>

namespace {

Command plainCommand(const char* id, const QString& caption, const QKeySequence& shortcut,
                     std::function<void()> run) {
    Command c;
    c.id = QString::fromLatin1(id);
    c.caption = caption;
    c.shortcut = shortcut;
    c.run = std::move(run);
    return c;
}

} // namespace

MainWindow::MainWindow(const QString& programFolder, Prompts& prompts,
                       std::unique_ptr<FileSystem> fileSystem)
    : m_prompts(prompts),
      m_files(fileSystem ? std::move(fileSystem) : std::make_unique<FileSystem>()),
      m_clipboard(std::make_unique<Clipboard>()), m_commands(this), m_programFolder(programFolder) {
    setWindowTitle(ProductInfo::kTitle);
    m_area = new QMdiArea(this);
    m_area->setFrameShape(QFrame::NoFrame); // the document area has no 3-D border
    m_area->setBackground(palette().brush(QPalette::Dark));
    setCentralWidget(m_area);
    connect(m_area, &QMdiArea::subWindowActivated, this,
            [this](QMdiSubWindow* frame) { onSubWindowActivated(frame); });
    // The bottom bars run under the sidebar, across the whole window.
    setCorner(Qt::BottomLeftCorner, Qt::BottomDockWidgetArea);
    setCorner(Qt::BottomRightCorner, Qt::BottomDockWidgetArea);
    m_sidebar = new FilesSidebar(*this, this);
    addDockWidget(Qt::LeftDockWidgetArea, m_sidebar);
    m_keys = new KeyDispatcher(*this, this);
    buildMenus();
    buildToolBar();
    buildStatusBar();
    subscribeToDocuments();
    // Paste follows the clipboard as other programs fill it.
    connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this,
            [this] { updateEditCommands(); });
    for (QWidget* target : {static_cast<QWidget*>(m_area->viewport()),
                            static_cast<QWidget*>(m_toolBar), static_cast<QWidget*>(statusBar())})
        FileDropTarget::install(*this, target);
}

MainWindow::~MainWindow() {
    // The documents go first, while the window they refer to is whole, and nobody listens.
    m_documents.disconnect(this);
    BusyGuard busy(m_state);
    m_documents.removeAll();
    delete m_area;
    m_area = nullptr;
}

void MainWindow::buildMenus() {
    const auto menu = [this](const char* id, const QString& caption) {
        QMenu* m = menuBar()->addMenu(caption);
        m_commands.addSubmenu(QString::fromLatin1(id), m, Availability::Always);
        return m;
    };
    m_fileMenu = menu("mnuFile", tr("&File"));
    m_editMenu = menu("mnuEdit", tr("&Edit"));
    m_viewMenu = menu("mnuView", tr("&View"));
    m_formatMenu = menu("mnuFormat", tr("F&ormat"));
    m_windowMenu = menu("mnuWindow", tr("&Window"));
    m_helpMenu = menu("mnuHelp", tr("&Help"));

    // File menu: the document commands come before Exit.
    QAction* exitItem =
        m_commands.add(plainCommand("mnuFileExit", tr("E&xit"), {}, [this] { exit(); }));
    m_fileMenu->addAction(exitItem);
    FileCommands::addFileMenu(*this, *m_fileMenu, exitItem);
    const QList<QAction*> fileItems = m_fileMenu->actions();
    new RecentFilesMenu(*this, *m_fileMenu, fileItems[fileItems.indexOf(exitItem) - 1]);

    QAction* toolbar = m_commands.add(plainCommand("mnuViewToolbar", tr("&Toolbar"),
                                                   QKeySequence(QStringLiteral("Ctrl+T")),
                                                   [this] { toggleToolbar(); }));
    toolbar->setCheckable(true);
    toolbar->setChecked(true);
    m_viewMenu->addAction(toolbar);
    m_viewMenu->addAction(m_commands.add(plainCommand(
        "mnuToolbarCustomise", tr("&Customise Toolbar..."), {}, [this] { customiseToolbar(); })));
    m_viewMenu->addSeparator();
    QAction* statusbar = m_commands.add(plainCommand("mnuViewStatusBar", tr("Status &Bar"),
                                                     QKeySequence(QStringLiteral("Ctrl+B")),
                                                     [this] { toggleStatusBar(); }));
    statusbar->setCheckable(true);
    statusbar->setChecked(true);
    m_viewMenu->addAction(statusbar);
    QAction* sidebar = m_commands.add(plainCommand("mnuViewSidebarFiles", tr("&Files Sidebar"), {},
                                                   [this] { m_sidebar->toggleShown(); }));
    sidebar->setCheckable(true);
    m_viewMenu->addAction(sidebar);
    QAction* fit =
        m_commands.add(plainCommand("mnuViewSidebarFit", tr("Fit Sidebar to Item &Width"), {},
                                    [this] { m_sidebar->toggleFit(); }));
    fit->setCheckable(true);
    m_viewMenu->addAction(fit);

    EditCommands::addEditMenu(*this, *m_editMenu);
    m_editMenu->addSeparator();
    m_goTo = new GoToBar(*this, *m_editMenu, this);
    addDockWidget(Qt::BottomDockWidgetArea, m_goTo);

    // Format menu: the font and date items go before the authoring commands.
    buildFormatMenu(m_formatMenu, *this);

    m_helpMenu->addAction(m_commands.add(plainCommand(
        "mnuHelpAbout", tr("&About..."), QKeySequence(Qt::Key_F1), [this] { showAbout(); })));

    new WindowMenu(*this, *m_windowMenu);

    // Menus with no command in them yet are not shown.
    for (QMenu* m : {m_editMenu, m_windowMenu})
        m->menuAction()->setVisible(!m->isEmpty());
}

void MainWindow::buildToolBar() {
    m_toolBar = new MainToolBar(m_commands, this);
    addToolBar(m_toolBar);
    m_toolBar->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_toolBar, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { m_viewMenu->popup(m_toolBar->mapToGlobal(at)); });
}

QAction* MainWindow::toolButton(const QString& key) const {
    return m_toolBar->button(key);
}
QToolBar* MainWindow::toolBar() const {
    return m_toolBar;
}

void MainWindow::customiseToolbar() {
    auto* dialog = new ToolbarCustomiseDialog(*m_toolBar, this);
    dialog->setObjectName(QStringLiteral("ToolbarCustomiseDialog"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->show();
}

void MainWindow::buildStatusBar() {
    m_messagePanel = new QLabel(tr("Starting program..."));
    m_sizePanel = new QLabel(tr("(No files open.) "));
    statusBar()->addWidget(m_messagePanel, 1);
    statusBar()->addPermanentWidget(m_sizePanel);
    statusBar()->setSizeGripEnabled(true);
}

void MainWindow::subscribeToDocuments() {
    connect(&m_documents, &DocumentManager::added, this, [this](Document* document) {
        m_keys->install(document->box(), document->box());
        takeCtrlTabFromTheDocumentArea();
        updateDocumentCommands();
    });
    connect(&m_documents, &DocumentManager::removed, this, [this] { updateDocumentCommands(); });
    connect(&m_documents, &DocumentManager::activeChanged, this, [this](Document* active) {
        if (!active && !m_state.isBusy()) {
            applyCaptionRule();
            updateSizePanel();
        }
    });
    connect(&m_documents, &DocumentManager::renamed, this, [this](Document* document) {
        if (!m_state.isBusy() && document == m_documents.active()) applyCaptionRule();
    });
    connect(&m_documents, &DocumentManager::savedChanged, this, [this] {
        if (!m_state.isBusy()) updateSaveCommands();
    });
}

void MainWindow::setStatusText(const QString& text) {
    m_messagePanel->setText(text);
}
QString MainWindow::statusText() const {
    return m_messagePanel->text();
}
QString MainWindow::sizePanelText() const {
    return m_sizePanel->text();
}
bool MainWindow::isSizePanelEnabled() const {
    return m_sizePanel->isEnabled();
}
bool MainWindow::isSidebarShown() const {
    return m_sidebar && !m_sidebar->isHidden();
}
bool MainWindow::isStatusBarShown() const {
    return !statusBar()->isHidden();
}

TextBox* MainWindow::activeTextBox() {
    const Document* active = m_documents.active();
    return active ? active->box() : nullptr;
}

TextBox* MainWindow::editTarget() {
    if (m_state.findPanelHasFocus && m_state.findFocus) return m_state.findFocus;
    return activeTextBox();
}

std::vector<TextBox*> MainWindow::documentTextBoxes() {
    std::vector<TextBox*> boxes;
    for (Document* d : m_documents.all())
        boxes.push_back(d->box());
    return boxes;
}

// The document area watches every key of the program for Ctrl+Tab and switches windows in its
// own order; the dispatcher walks them by slot instead.
void MainWindow::takeCtrlTabFromTheDocumentArea() {
    qApp->removeEventFilter(m_area);
}

void MainWindow::installKeyFilter(QWidget* control) {
    m_keys->install(control, nullptr);
}

std::vector<TextBox*> MainWindow::fontTargets() {
    return documentTextBoxes();
}

void MainWindow::onSubWindowActivated(QMdiSubWindow* frame) {
    // The area also reports no window while the whole program is in the background; the
    // current window stays the active document then.
    QMdiSubWindow* current = frame ? frame : m_area->currentSubWindow();
    auto* window = current ? qobject_cast<DocumentWindow*>(current->widget()) : nullptr;
    Document* document = window ? window->document() : nullptr;
    if (!document) {
        if (!current) m_documents.setActive(nullptr);
        return;
    }
    m_documents.setActive(document);
    if (frame) window->activate();
}

void MainWindow::updateDocumentCommands() {
    const CommandFacts facts{m_documents.any()};
    m_commands.update(facts, {Availability::Document});
    m_sizePanel->setEnabled(facts.documentOpen);
}

void MainWindow::updateSizePanel() {
    const TextBox* box = activeTextBox();
    m_sizePanel->setText(::sizePanelText(box != nullptr, box ? box->length() : 0));
}

void MainWindow::updateEditCommands() {
    const TextBox* target = editTarget();
    CommandFacts facts;
    facts.documentOpen = m_documents.any();
    facts.editTarget = target != nullptr;
    facts.text = target && !target->isEmpty();
    facts.selection = target && target->selLength() != 0;
    facts.clipboardText = m_clipboard->holdsText();
    facts.undo = target && target->canUndo();
    facts.redo = target && target->canRedo();
    m_commands.update(facts, {Availability::Selection, Availability::Text, Availability::Paste,
                              Availability::EditTarget, Availability::Undo, Availability::Redo});
}

void MainWindow::updateSaveCommands() {
    const Document* active = m_documents.active();
    CommandFacts facts;
    facts.documentOpen = m_documents.any();
    facts.activeUnsaved = active && !active->isSaved();
    facts.anyUnsaved = m_documents.countUnsaved() > 0;
    m_commands.update(facts, {Availability::ActiveUnsaved, Availability::AnyUnsaved});
}

void MainWindow::applyCaptionRule() {
    const Document* active = m_documents.active();
    const QString caption = active
                                ? active->fileName() + QStringLiteral(" - ") + ProductInfo::kTitle
                                : ProductInfo::kTitle;
    m_applyingCaption = true;
    setWindowTitle(caption);
    m_applyingCaption = false;
}

// A maximised document frame writes its own title into the main window's caption when it is
// maximised or restored; the caption rule wins.
void MainWindow::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange) takeCtrlTabFromTheDocumentArea();
    if (event->type() == QEvent::WindowTitleChange && !m_applyingCaption) applyCaptionRule();
}

void MainWindow::showAbout() {
    m_prompts.information(ProductInfo::kTitle + QStringLiteral(" v") + ProductInfo::versionText(),
                          ProductInfo::kComments + QStringLiteral("\n\n") + ProductInfo::kCredit +
                              QStringLiteral("\n") + ProductInfo::kWebAddress);
}

void MainWindow::toggleToolbar() {
    m_toolBar->setVisible(m_commands.action(QStringLiteral("mnuViewToolbar"))->isChecked());
}

void MainWindow::toggleStatusBar() {
    const bool shown = m_commands.action(QStringLiteral("mnuViewStatusBar"))->isChecked();
    statusBar()->setVisible(shown);
    m_state.settings[main_statusbar] = SettingText::fromBool(shown);
}
