// The main window's frame, menus, toolbar and status bar, and the views that follow the
// documents: caption, command state and size panel.
#include "mainwindow/MainWindow.h"

#include "app/BusyState.h"
#include "app/ByteSize.h"
#include "app/CommandIds.h"
#include "app/ProductInfo.h"
#include "app/StatusText.h"
#include "datetime/DateCommands.h"
#include "dialogs/DialogCommands.h"
#include "documents/Document.h"
#include "editing/EditCommands.h"
#include "editing/GoToBar.h"
#include "editing/KeyDispatcher.h"
#include "editing/ShortcutCaptions.h"
#include "editing/TypingAidCommands.h"
#include "filecommands/EncodingCommands.h"
#include "filecommands/FileCommands.h"
#include "filecommands/LineEndingCommands.h"
#include "find/ApplyToList.h"
#include "find/FindCommands.h"
#include "find/FindPanel.h"
#include "find/FindReplace.h"
#include "html/FormatMenu.h"
#include "mainwindow/DiskWatch.h"
#include "mainwindow/DocumentTabBar.h"
#include "mainwindow/FilesSidebar.h"
#include "mainwindow/MainToolBar.h"
#include "mainwindow/RecentFilesMenu.h"
#include "mainwindow/StatusPanel.h"
#include "mainwindow/ToolbarCustomiseDialog.h"
#include "mainwindow/ViewOptionCommands.h"
#include "mainwindow/ViewRefresh.h"
#include "mainwindow/WindowMenu.h"
#include "pagecheck/CheckPanel.h"
#include "pagecheck/PageCheckCommands.h"
#include "platform/Clipboard.h"
#include "platform/DocumentBox.h"
#include "platform/FileSystem.h"
#include "platform/HardLines.h"
#include "platform/Prompts.h"
#include "recovery/RecoveryJournal.h"
#include "windows/DocumentWindow.h"
#include "windows/FileDropTarget.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QScopedValueRollback>
#include <QSplitter>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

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
    // The journal's folder, its lock and what ended sessions left are seen to while the window
    // is made and shown.
    m_journal = std::make_unique<RecoveryJournal>(m_documents, std::make_unique<JournalStore>());
    m_journal->prepareAhead();
    setWindowTitle(ProductInfo::kTitle);
    m_area = new QMdiArea(this);
    m_area->setFrameShape(QFrame::NoFrame); // the document area has no 3-D border
    m_area->setBackground(palette().brush(QPalette::Dark));
    // The sidebar stands left of the document area, as high as it; the find panel runs below
    // both, across the whole window, above the status bar.
    auto* centre = new QWidget(this);
    auto* column = new QVBoxLayout(centre);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* beside = new QSplitter(Qt::Horizontal, centre);
    beside->setObjectName(QStringLiteral("sidebarSplitter"));
    beside->setChildrenCollapsible(false);
    m_sidebar = new FilesSidebar(*this, beside);
    beside->addWidget(m_sidebar);
    // In the tabbed mode the tabs stand above the document area.
    auto* documentsColumn = new QWidget(beside);
    auto* documentsLayout = new QVBoxLayout(documentsColumn);
    documentsLayout->setContentsMargins(0, 0, 0, 0);
    documentsLayout->setSpacing(0);
    m_tabs = new DocumentTabBar(*this, documentsColumn);
    m_tabs->hide();
    documentsLayout->addWidget(m_tabs);
    documentsLayout->addWidget(m_area, 1);
    beside->addWidget(documentsColumn);
    beside->setStretchFactor(1, 1);
    column->addWidget(beside, 1);
    m_findEngine = std::make_unique<FindReplace>(*this);
    m_findPanel = new FindPanel(*this, *m_findEngine, centre);
    column->addWidget(m_findPanel);
    setCentralWidget(centre);
    m_findPanel->shownChanged = [this](bool) { layoutDocumentWindows(); };
    connect(m_area, &QMdiArea::subWindowActivated, this,
            [this](QMdiSubWindow* frame) { onSubWindowActivated(frame); });
    m_keys = new KeyDispatcher(*this, this);
    m_presenter = std::make_unique<WindowPresenter>(*this);
    m_documents.setPresenter(m_presenter.get());
    buildMenus();
    buildToolBar();
    buildStatusBar();
    subscribeToDocuments();
    m_diskWatch = new DiskWatch(*this, this);
    // Paste follows the clipboard as other programs fill it.
    connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this,
            [this] { m_views->need(ViewRefresh::EditCommands); });
    // The find panel and the sidebar take drops on their labels, buttons and background;
    // their boxes and list keep their own.
    for (QWidget* target : {static_cast<QWidget*>(m_area->viewport()),
                            static_cast<QWidget*>(m_toolBar), static_cast<QWidget*>(statusBar()),
                            static_cast<QWidget*>(m_findPanel), static_cast<QWidget*>(m_sidebar)})
        FileDropTarget::install(*this, target);
}

MainWindow::~MainWindow() {
    // The dock hides as the base class takes the window down, after the state is gone.
    m_pageCheck->stopKeepingPanelSettings();
    // The journal lets go before the documents do: their going is no reason to forget them.
    m_journal.reset();
    // The documents go first, while the window they refer to is whole, and nobody listens.
    m_documents.disconnect(this);
    BusyGuard busy(this->busy());
    m_documents.removeAll();
    // The panel refers to the state and the engine, which go before the base class's children.
    delete m_findPanel;
    m_findPanel = nullptr;
    delete m_area;
    m_area = nullptr;
}

void MainWindow::buildMenus() {
    const auto menu = [this](const char* id, const QString& caption) {
        QMenu* m = menuBar()->addMenu(caption);
        m_commands.addSubmenu(QString::fromLatin1(id), m, Availability::Always);
        return m;
    };
    m_fileMenu = menu(CommandId::File, tr("&File"));
    m_editMenu = menu(CommandId::Edit, tr("&Edit"));
    m_viewMenu = menu(CommandId::View, tr("&View"));
    m_formatMenu = menu(CommandId::Format, tr("F&ormat"));
    m_windowMenu = menu(CommandId::Window, tr("&Window"));
    m_helpMenu = menu(CommandId::Help, tr("&Help"));

    // File menu: the document commands come before Exit.
    QAction* exitItem =
        m_commands.add(plainCommand(CommandId::FileExit, tr("E&xit"), {}, [this] { exit(); }));
    m_fileMenu->addAction(exitItem);
    FileCommands::addFileMenu(*this, *m_fileMenu, exitItem);
    DialogCommands::addOpenMany(*this, *m_fileMenu, m_commands.action(CommandId::FileOpen));
    const QList<QAction*> fileItems = m_fileMenu->actions();
    new RecentFilesMenu(*this, *m_fileMenu, fileItems[fileItems.indexOf(exitItem) - 1]);

    QAction* toolbar = m_commands.add(plainCommand(CommandId::ViewToolbar, tr("&Toolbar"),
                                                   QKeySequence(QStringLiteral("Ctrl+T")),
                                                   [this] { toggleToolbar(); }));
    toolbar->setCheckable(true);
    toolbar->setChecked(true);
    m_viewMenu->addAction(toolbar);
    m_viewMenu->addAction(
        m_commands.add(plainCommand(CommandId::ToolbarCustomise, tr("&Customise Toolbar..."), {},
                                    [this] { customiseToolbar(); })));
    m_viewMenu->addSeparator();
    QAction* statusbar = m_commands.add(plainCommand(CommandId::ViewStatusBar, tr("Status &Bar"),
                                                     QKeySequence(QStringLiteral("Ctrl+B")),
                                                     [this] { toggleStatusBar(); }));
    statusbar->setCheckable(true);
    statusbar->setChecked(true);
    m_viewMenu->addAction(statusbar);
    QAction* sidebar =
        m_commands.add(plainCommand(CommandId::ViewSidebarFiles, tr("&Files Sidebar"), {},
                                    [this] { m_sidebar->toggleShown(); }));
    sidebar->setCheckable(true);
    m_viewMenu->addAction(sidebar);
    QAction* fit =
        m_commands.add(plainCommand(CommandId::ViewSidebarFit, tr("Fit Sidebar to Item &Width"), {},
                                    [this] { m_sidebar->toggleFit(); }));
    fit->setCheckable(true);
    m_viewMenu->addAction(fit);
    m_viewOptions = new ViewOptionCommands(*this, *m_viewMenu, this);
    m_typingAids = new TypingAidCommands(*this, *m_viewMenu, this);
    m_viewMenu->addSeparator();
    QAction* tabs = m_commands.add(
        plainCommand(CommandId::ViewTabbedDocuments, tr("Tabbed Doc&uments"), {}, [this] {
            const bool on = m_commands.action(CommandId::ViewTabbedDocuments)->isChecked();
            m_state.settings.set(tabbed_documents, SettingText::fromBool(on));
            setTabbedMode(on);
        }));
    tabs->setCheckable(true);
    m_viewMenu->addAction(tabs);

    EditCommands::addEditMenu(*this, *m_editMenu);
    DateCommands::addInsertDate(*this, *m_editMenu);
    m_editMenu->addSeparator();
    addFindCommands(*this, *m_editMenu, *m_findPanel, *m_findEngine);
    m_goTo = new GoToBar(*this, *m_editMenu, this);
    addDockWidget(Qt::BottomDockWidgetArea, m_goTo);
    m_pageCheck = new PageCheckCommands(*this, *m_fileMenu, *m_editMenu, *m_viewMenu, this);

    // Format menu: the font and date items go before the authoring commands.
    buildFormatMenu(m_formatMenu, *this);
    DateCommands::addDateAndTime(*this, *m_formatMenu, m_commands.action(CommandId::FormatFont));
    m_formatMenu->addSeparator();
    LineEndingCommands::addLineEndingsMenu(*this, *m_formatMenu);

    m_helpMenu->addAction(m_commands.add(plainCommand(
        CommandId::HelpAbout, tr("&About..."), QKeySequence(Qt::Key_F1), [this] { showAbout(); })));

    new WindowMenu(*this, *m_windowMenu);
    writeMenuShortcuts(m_commands);

    // Menus with no command in them yet are not shown.
    for (QMenu* m : {m_editMenu, m_windowMenu})
        m->menuAction()->setVisible(!m->isEmpty());
}

void MainWindow::buildToolBar() {
    m_toolBar = new MainToolBar(m_commands, this);
    addToolBar(m_toolBar);
    // The "find" button shows or hides the panel as its new pressed state says, wherever the
    // focus is; the menu item moves the focus into a shown panel instead.
    const auto hookFind = [this] {
        if (!m_commands.contains(CommandId::EditFind)) return;
        auto* tool = qobject_cast<QToolButton*>(
            m_toolBar->widgetForAction(m_commands.action(CommandId::EditFind)));
        if (!tool) return;
        connect(tool, &QToolButton::pressed, this, [this] { m_findPanel->setToolbarPress(true); });
        connect(tool, &QToolButton::released, this,
                [this] { m_findPanel->setToolbarPress(false); });
    };
    connect(m_toolBar, &MainToolBar::arranged, this, hookFind);
    hookFind();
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
    // The encoding and line-break panels open the menus that change them.
    m_encodingPanel = new StatusPanel;
    m_encodingPanel->setObjectName(QStringLiteral("encodingPanel"));
    m_encodingPanel->setMenu(m_commands.action(CommandId::FileReopenEncoding)->menu());
    m_lineBreakPanel = new StatusPanel;
    m_lineBreakPanel->setObjectName(QStringLiteral("lineBreakPanel"));
    m_lineBreakPanel->setMenu(m_commands.action(CommandId::FormatLineEndings)->menu());
    m_caretPanel = new QLabel;
    m_caretPanel->setObjectName(QStringLiteral("caretPanel"));
    statusBar()->addPermanentWidget(m_caretPanel);
    statusBar()->addPermanentWidget(m_encodingPanel);
    statusBar()->addPermanentWidget(m_lineBreakPanel);
    updateFormatPanels();
    statusBar()->setSizeGripEnabled(true);
}

void MainWindow::subscribeToDocuments() {
    using V = ViewRefresh;
    m_views = new ViewRefresh(
        busy(), [this](unsigned parts) { showViews(parts); }, this);
    const auto need = [this](unsigned parts) { return [this, parts] { m_views->need(parts); }; };
    const auto ifActive = [this](unsigned parts) {
        return [this, parts](Document* document) {
            if (document == m_documents.active()) m_views->need(parts);
        };
    };
    const unsigned documentState = V::DocumentCommands | V::SaveCommands | V::EditCommands;
    connect(&m_documents, &DocumentManager::added, this, [this, documentState] {
        takeCtrlTabFromTheDocumentArea();
        m_views->need(documentState);
    });
    connect(&m_documents, &DocumentManager::removed, this, need(documentState));
    connect(&m_documents, &DocumentManager::activeChanged, this,
            need(V::SaveCommands | V::EditCommands | V::SizePanel | V::Caption | V::CaretPanel));
    connect(&m_documents, &DocumentManager::renamed, this, ifActive(V::Caption));
    connect(&m_documents, &DocumentManager::savedChanged, this, need(V::SaveCommands));
    // Undo Replace All looks at every document's text, the other commands at the active one's.
    connect(&m_documents, &DocumentManager::textChanged, this, [this](Document* document) {
        m_views->need(document == m_documents.active()
                          ? V::EditCommands | V::SizePanel | V::CaretPanel
                          : V::EditCommands);
    });
    connect(&m_documents, &DocumentManager::selectionChanged, this,
            ifActive(V::EditCommands | V::CaretPanel));
    connect(&m_documents, &DocumentManager::encodingChanged, this, ifActive(V::SizePanel));
    connect(&m_editFocus, &EditTarget::changed, this, need(V::EditCommands));
}

void MainWindow::showViews(unsigned parts) {
    if (parts & ViewRefresh::DocumentCommands) updateDocumentCommands();
    if (parts & ViewRefresh::SaveCommands) updateSaveCommands();
    if (parts & ViewRefresh::EditCommands) updateEditCommands();
    if (parts & ViewRefresh::SizePanel) updateSizePanel();
    if (parts & ViewRefresh::Caption) applyCaptionRule();
    if (parts & ViewRefresh::CaretPanel) updateCaretPanel();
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
QString MainWindow::encodingPanelText() const {
    return m_encodingPanel->text();
}
QString MainWindow::caretPanelText() const {
    return m_caretPanel->text();
}
QString MainWindow::lineBreakPanelText() const {
    return m_lineBreakPanel->text();
}
bool MainWindow::isSizePanelEnabled() const {
    return m_sizePanel->isEnabled();
}
bool MainWindow::isSidebarShown() const {
    return m_sidebar && !m_sidebar->isHidden();
}
bool MainWindow::isFindPanelShown() const {
    return m_findPanel && m_findPanel->isShown();
}
bool MainWindow::isStatusBarShown() const {
    return !statusBar()->isHidden();
}

TextBox* MainWindow::activeTextBox() {
    const Document* active = m_documents.active();
    if (!active) return nullptr;
    // The box on screen, so that what acts on it sees the widget the user sees.
    if (DocumentBox* box = active->box()) return box;
    return active->textBox();
}

TextBox* MainWindow::editTarget() {
    if (m_editFocus.inFindPanel()) return m_editFocus.findPanelBox();
    return activeTextBox();
}

std::vector<TextBox*> MainWindow::documentTextBoxes() {
    std::vector<TextBox*> boxes;
    for (Document* d : m_documents.all())
        boxes.push_back(d->textBox());
    return boxes;
}

// The document area watches every key of the program for Ctrl+Tab and switches windows in its
// own order; the dispatcher walks them by slot instead.
void MainWindow::takeCtrlTabFromTheDocumentArea() {
    qApp->removeEventFilter(m_area);
}

void MainWindow::setTabbedMode(bool tabbed) {
    if (tabbed == m_tabbed) return;
    m_tabbed = tabbed;
    m_tabs->rebuild();
    m_tabs->setVisible(tabbed);
    // One window shows the active document; the others give way, their documents staying.
    QMdiSubWindow* current = m_area->currentSubWindow();
    for (QMdiSubWindow* frame : m_area->subWindowList()) {
        auto* window = qobject_cast<DocumentWindow*>(frame->widget());
        if (tabbed && frame != current && window) {
            window->showDocument(nullptr);
            frame->close();
            continue;
        }
        frame->setWindowFlag(Qt::FramelessWindowHint, tabbed);
        frame->showMaximized();
    }
    m_documents.showActive();
}

void MainWindow::layoutDocumentWindows() {
    for (QMdiSubWindow* frame : m_area->subWindowList())
        if (auto* window = qobject_cast<DocumentWindow*>(frame->widget())) window->layoutBox();
}

void MainWindow::installKeyFilter(QWidget* control, TextBox* documentBox) {
    m_keys->install(control, documentBox);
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
    m_sizePanel->setText(::sizePanelText(box != nullptr, box ? box->size() : 0));
    updateFormatPanels();
}

// Runs on every keystroke: the line is found by Scintilla's line index and the column is
// counted along the caret's line only (along a line in pieces from the caret's last piece on),
// so the cost does not grow with the document.
void MainWindow::updateCaretPanel() {
    const Document* active = m_documents.active();
    const DocumentBox* box = active ? active->box() : nullptr;
    if (!box) {
        m_caretPanel->clear();
        return;
    }
    const long caret = box->SendScintilla(QsciScintillaBase::SCI_GETCURRENTPOS);
    const long line = HardLines(*box).fromPosition(caret);
    m_caretPanel->setText(tr("Ln %1, Col %2").arg(line + 1).arg(box->column(caret) + 1));
}

// Runs on every change of the text, so it does nothing unless what it shows has changed.
void MainWindow::updateFormatPanels() {
    const Document* active = m_documents.active();
    const ShownFormat shown{active, active ? active->encoding() : TextEncoding::Utf8,
                            active ? active->lineBreak() : LineBreak::Lf};
    if (m_shownFormat && *m_shownFormat == shown) return;
    m_shownFormat = shown;
    m_encodingPanel->setText(active ? encodingName(active->encoding()) : QString());
    m_lineBreakPanel->setText(active ? lineBreakName(active->lineBreak()) : QString());
    m_encodingPanel->setVisible(active != nullptr);
    m_lineBreakPanel->setVisible(active != nullptr);
    EncodingCommands::showActiveEncoding(*this);
    LineEndingCommands::showActiveLineEnding(*this);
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
    updateUndoReplaceAll(*this, *m_findEngine);
}

void MainWindow::updateSaveCommands() {
    const Document* active = m_documents.active();
    CommandFacts facts;
    facts.documentOpen = m_documents.any();
    facts.activeUnsaved = active && !active->isSaved();
    facts.anyUnsaved = m_documents.countUnsaved() > 0;
    m_commands.update(facts, {Availability::ActiveUnsaved, Availability::AnyUnsaved});
    updateUndoReplaceAll(*this, *m_findEngine);
}

void MainWindow::applyCaptionRule() {
    const Document* active = m_documents.active();
    const QString caption = active
                                ? active->fileName() + QStringLiteral(" - ") + ProductInfo::kTitle
                                : ProductInfo::kTitle;
    const QScopedValueRollback applying(m_applyingCaption, true);
    setWindowTitle(caption);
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
    m_toolBar->setVisible(m_commands.action(CommandId::ViewToolbar)->isChecked());
}

void MainWindow::toggleStatusBar() {
    const bool shown = m_commands.action(CommandId::ViewStatusBar)->isChecked();
    statusBar()->setVisible(shown);
    m_state.settings.set(main_statusbar, SettingText::fromBool(shown));
}
