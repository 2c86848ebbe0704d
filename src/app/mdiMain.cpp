// The main window's frame, menus, toolbar and status bar, and what it offers the subsystems.
#include "app/mdiMain.h"

#include "app/modToolsCode.h"
#include "app/state/DataFileLocation.h"
#include "app/state/ProductInfo.h"
#include "documents/DocumentTable.h"
#include "documents/FileDropTarget.h"
#include "documents/FileMenu.h"
#include "documents/frmFile.h"
#include "html/FormatMenu.h"
#include "platform/Clipboard.h"
#include "platform/DocumentBox.h"
#include "platform/FileSystem.h"
#include "platform/Prompts.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>

namespace {

// Builds the main window's frame and answers the Shell queries through which other code reaches
// the active document, the commands and the status bar. The constructor makes the document area
// and the clipboard first, then menus, toolbar and status bar, entering commands by name in a
// table of actions as it goes. Toolbar buttons and the enabling code find commands through that
// table, so the names must agree across files. Activating a document window leads through
// activeSlot to its form; the slot number indexes both the document records and the forms in the
// shared program state.
struct ToolButton {
    const char* key;
    const char* description;
    const char* tooltip;
    QStyle::StandardPixmap icon; // when the desktop's icon theme lacks the themed one
    const char* command;         // menu action it runs
    const char* themed;          // freedesktop icon name
};

// Empty key: a separator.
const ToolButton kToolButtons[] = {
    {"new", "New", "New (Ctrl+N)", QStyle::SP_FileIcon, "mnuFileNew", "document-new"},
    {"open", "Open", "Open (Ctrl+O)", QStyle::SP_DialogOpenButton, "mnuFileOpen", "document-open"},
    {"save", "Save", "Save (Ctrl+S)", QStyle::SP_DialogSaveButton, "mnuFileSave", "document-save"},
    {"save all", "Save All", "Save All (Shift+Alt+S)", QStyle::SP_DriveHDIcon, "mnuFileSaveAll", "document-save-all"},
    {"", "Separator", "", QStyle::SP_CustomBase, "", ""},
    {"cut", "Cut", "Cut (Ctrl+X)", QStyle::SP_DialogDiscardButton, "mnuEditCut", "edit-cut"},
    {"copy", "Copy", "Copy (Ctrl+C)", QStyle::SP_FileDialogDetailedView, "mnuEditCopy", "edit-copy"},
    {"paste", "Paste", "Paste (Ctrl+V)", QStyle::SP_DialogApplyButton, "mnuEditPaste", "edit-paste"},
    {"delete", "Delete", "Delete (Del)", QStyle::SP_TrashIcon, "mnuEditDelete", "edit-delete"},
    {"", "Separator", "", QStyle::SP_CustomBase, "", ""},
    {"find", "Find/Replace", "Find/Replace (Ctrl+F)", QStyle::SP_FileDialogContentsView,
     "mnuEditFind", "edit-find-replace"},
};

// Buttons that start disabled until their command can act.
bool StartsDisabled(const QString& key) {
    return key == "save" || key == "save all" || key == "cut" || key == "copy" ||
           key == "paste" || key == "delete";
}

} // namespace

// The order matters: ToolBar is null until BuildToolBar has run, and the loop at the end hands it
// over as a drop target. A null fileSystem is replaced with a plain FileSystem, so files is set
// whichever way the window is created.
mdiMain::mdiMain(const QString& programFolder, Prompts& prompts,
                 std::unique_ptr<FileSystem> fileSystem)
    : prompter(prompts), files(fileSystem ? std::move(fileSystem) : std::make_unique<FileSystem>()),
      strProgramFolder(programFolder) {
    setWindowTitle(ProductInfo::kTitle);
    mdiClient = new QMdiArea(this);
    mdiClient->setFrameShape(QFrame::NoFrame); // the document area has no 3-D border
    mdiClient->setBackground(palette().brush(QPalette::Dark));
    setCentralWidget(mdiClient);
    connect(mdiClient, &QMdiArea::subWindowActivated, this, [this] { onSubWindowActivated(); });
    // UpdateEditCommands dereferences this pointer without a check, so it is set before the
    // dataChanged connection below that calls it.
    clipboard = std::make_unique<Clipboard>();
    BuildMenus();
    BuildToolBar();
    BuildStatusBar();
    // Paste follows the clipboard as other programs fill it.
    connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this,
            [this] { UpdateEditCommands(); });
    for (QWidget* target : {static_cast<QWidget*>(mdiClient->viewport()),
                            static_cast<QWidget*>(ToolBar), static_cast<QWidget*>(statusBar())})
        FileDropTarget::install(*this, target);
}

mdiMain::~mdiMain() {
    // Document windows refer to this window's state; they go first.
    programState.blnBusy = true;
    // Left to the base class, the document area would be deleted only after programState and the
    // other members were gone, since members are destroyed before the QWidget base deletes its
    // children.
    delete mdiClient;
    // activeSlot tests this pointer, so a late call during destruction gets 0 rather than a
    // dangling area.
    mdiClient = nullptr;
}

void mdiMain::BuildMenus() {
    mnuFile = menuBar()->addMenu(QStringLiteral("&File"));
    mnuEdit = menuBar()->addMenu(QStringLiteral("&Edit"));
    mnuView = menuBar()->addMenu(QStringLiteral("&View"));
    mnuFormat = menuBar()->addMenu(QStringLiteral("F&ormat"));
    mnuWindow = menuBar()->addMenu(QStringLiteral("&Window"));
    mnuHelp = menuBar()->addMenu(QStringLiteral("&Help"));
    // A menu is entered through its menuAction, so code that knows only a name can enable or
    // disable a whole menu like a single command.
    registerAction(QStringLiteral("mnuFile"), mnuFile->menuAction());
    registerAction(QStringLiteral("mnuEdit"), mnuEdit->menuAction());
    registerAction(QStringLiteral("mnuView"), mnuView->menuAction());
    registerAction(QStringLiteral("mnuFormat"), mnuFormat->menuAction());
    registerAction(QStringLiteral("mnuWindow"), mnuWindow->menuAction());
    registerAction(QStringLiteral("mnuHelp"), mnuHelp->menuAction());

    // File menu: the document commands come before Exit.
    QAction* exit = mnuFile->addAction(QStringLiteral("E&xit"), this, &mdiMain::mnuFileExit_Click);
    registerAction(QStringLiteral("mnuFileExit"), exit);
    BuildFileMenu(*this, *mnuFile, exit);

    // Edit menu: filled by the editing commands.

    QAction* toolbar = mnuView->addAction(QStringLiteral("&Toolbar"), this,
                                          &mdiMain::mnuViewToolbar_Click);
    toolbar->setCheckable(true);
    // setChecked does not emit triggered, so mnuViewToolbar_Click does not run here, where ToolBar
    // is still null.
    toolbar->setChecked(true);
    toolbar->setShortcut(QKeySequence(QStringLiteral("Ctrl+T")));
    registerAction(QStringLiteral("mnuViewToolbar"), toolbar);
    mnuView->addSeparator();
    QAction* statusbar = mnuView->addAction(QStringLiteral("Status &Bar"), this,
                                            &mdiMain::mnuViewStatusBar_Click);
    statusbar->setCheckable(true);
    statusbar->setChecked(true);
    statusbar->setShortcut(QKeySequence(QStringLiteral("Ctrl+B")));
    registerAction(QStringLiteral("mnuViewStatusBar"), statusbar);

    // Format menu: the font and date items go before the authoring commands.
    BuildFormatMenu(mnuFormat, *this);

    QAction* about = mnuHelp->addAction(QStringLiteral("&About..."), this,
                                        &mdiMain::mnuHelpAbout_Click);
    about->setShortcut(QKeySequence(Qt::Key_F1));
    registerAction(QStringLiteral("mnuHelpAbout"), about);
}

void mdiMain::BuildToolBar() {
    ToolBar = addToolBar(QStringLiteral("Toolbar"));
    ToolBar->setObjectName(QStringLiteral("ToolBar"));
    ToolBar->setMovable(false);
    ToolBar->setIconSize(QSize(16, 16));
    for (const ToolButton& b : kToolButtons) {
        const QString key = QString::fromLatin1(b.key);
        if (key.isEmpty()) {
            ToolBar->addSeparator();
            continue;
        }
        const QIcon icon = QIcon::fromTheme(QString::fromLatin1(b.themed),
                                            style()->standardIcon(b.icon));
        QAction* button = ToolBar->addAction(icon, QString::fromLatin1(b.description));
        button->setToolTip(QString::fromLatin1(b.tooltip));
        button->setData(key);
        button->setCheckable(key == "find");
        button->setEnabled(!StartsDisabled(key));
        // The lambda keeps its own copy of the name and looks the action up at each click. A
        // command registered after the toolbar was built therefore still works, and one that is
        // missing or disabled makes the click do nothing.
        const QString command = QString::fromLatin1(b.command);
        connect(button, &QAction::triggered, this, [this, command] {
            if (QAction* a = action(command); a && a->isEnabled()) a->trigger();
        });
        // The prefix keeps button names apart from menu names: the key "save all" becomes
        // "tbr:save all", the spelling by which modToolsCode enables the button.
        registerAction(QStringLiteral("tbr:") + key, button);
    }
    ToolBar->setContextMenuPolicy(Qt::CustomContextMenu);
    // A right click on the toolbar opens the View menu itself, so its check marks and handlers are
    // shared. The position arrives in toolbar coordinates and popup needs global ones.
    connect(ToolBar, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { mnuView->popup(ToolBar->mapToGlobal(at)); });
}

void mdiMain::BuildStatusBar() {
    pnlMessage = new QLabel(QStringLiteral("Starting program..."));
    pnlSize = new QLabel(QStringLiteral("(No files open.) "));
    // The stretch of 1 gives the message the spare width and leaves the size panel at its right
    // with just the room it needs.
    statusBar()->addWidget(pnlMessage, 1);
    statusBar()->addPermanentWidget(pnlSize);
    statusBar()->setSizeGripEnabled(true);
}

void mdiMain::setStatusText(const QString& text) { pnlMessage->setText(text); }
QString mdiMain::statusText() const { return pnlMessage->text(); }
QString mdiMain::sizePanelText() const { return pnlSize->text(); }
bool mdiMain::isSizePanelEnabled() const { return pnlSize->isEnabled(); }
// isHidden reports only an explicit hide. isVisible would also be false while the main window
// itself is not shown, and the setting saved at shutdown would then be wrong.
bool mdiMain::isStatusBarShown() const { return !statusBar()->isHidden(); }

// An unregistered name gives null; callers that cannot be sure of a name must test the result.
QAction* mdiMain::action(const QString& name) { return actions.value(name, nullptr); }

// Registering a name again replaces the earlier entry. The table holds plain pointers and does not
// delete the actions.
void mdiMain::registerAction(const QString& name, QAction* action) { actions.insert(name, action); }

// Returns 0 for "no active document", which works because slot 0 is a placeholder that FillTables
// creates and no document uses. Callers may index udtDocuments and frmDocuments with any other
// result without a further check.
int mdiMain::activeSlot() {
    // currentSubWindow, unlike activeSubWindow, answers while the program is in the background.
    QMdiSubWindow* current = mdiClient ? mdiClient->currentSubWindow() : nullptr;
    auto* form = current && current->isVisible() ? qobject_cast<frmFile*>(current->widget())
                                                 : nullptr;
    if (!form) return 0;
    const int slot = form->slot();
    // The bounds are tested before the record is read, and a slot marked free counts as no
    // document even while its window still exists.
    const bool open = slot > 0 && slot < static_cast<int>(programState.udtDocuments.size()) &&
                      !programState.udtDocuments[slot].blnFree;
    return open ? slot : 0;
}

TextBox* mdiMain::activeTextBox() {
    const int slot = activeSlot();
    return slot > 0 ? programState.frmDocuments[slot]->rtfBox : nullptr;
}

TextBox* mdiMain::editTarget() {
    // Both the focus flag and the control must be set for the find panel to win; otherwise editing
    // commands go to the active document, or to nothing when there is none.
    if (programState.FindPanel_HasFocus && programState.ctlFindFocus)
        return programState.ctlFindFocus;
    return activeTextBox();
}

void mdiMain::onSubWindowActivated() {
    if (const int slot = activeSlot()) programState.frmDocuments[slot]->Activate();
}

void mdiMain::SetDocumentCommandsEnabled(bool enabled) {
    // Only actions carrying the needsDocument property are touched; for the others the property is
    // an invalid QVariant, which reads as false. as_const keeps the loop from detaching the shared
    // hash.
    for (QAction* a : std::as_const(actions))
        if (a->property("needsDocument").toBool()) a->setEnabled(enabled);
    pnlSize->setEnabled(enabled);
}

void mdiMain::ApplyCaptionRule() {
    const int slot = activeSlot();
    if (slot == 0) {
        setWindowTitle(ProductInfo::kTitle);
        return;
    }
    const QString caption = programState.frmDocuments[slot]->caption();
    // Without a slash lastIndexOf gives -1, so mid starts at 0 and the whole caption is used.
    // "/a/b.txt" starts at 3 and gives "b.txt".
    const QString name = caption.mid(caption.lastIndexOf('/') + 1);
    setWindowTitle(name + QStringLiteral(" - ") + ProductInfo::kTitle);
}

// The status bar and command-state refreshers; the Window menu and sidebar hub, which stay
// empty until the Window menu and the sidebar exist.
void mdiMain::UpdateSizePanel() { modToolsCode::UpdateSizePanel(*this, *pnlSize); }
void mdiMain::UpdateEditCommands() {
    modToolsCode::UpdateEditCommands(*this, clipboard->holdsText());
}
void mdiMain::UpdateSaveCommands() { modToolsCode::UpdateSaveCommands(*this); }
void mdiMain::UpdateWindowList() {}
void mdiMain::MarkActiveWindow() {}

void mdiMain::mnuHelpAbout_Click() {
    prompter.information(ProductInfo::kTitle + QStringLiteral(" v") + ProductInfo::versionText(),
                         ProductInfo::kComments + QStringLiteral("\n\n") + ProductInfo::kCredit +
                             QStringLiteral("\n") + ProductInfo::kWebAddress);
}

void mdiMain::mnuViewToolbar_Click() {
    QAction* item = action(QStringLiteral("mnuViewToolbar"));
    // Qt flips a checkable action before emitting triggered, so isChecked is already the wanted
    // state. ApplySettings relies on this when it triggers the action to hide the toolbar.
    ToolBar->setVisible(item->isChecked());
}

void mdiMain::mnuViewStatusBar_Click() {
    QAction* item = action(QStringLiteral("mnuViewStatusBar"));
    statusBar()->setVisible(item->isChecked());
    // This setting is stored at once, whereas the toolbar's is read from the widget when
    // SaveSettings runs.
    programState.settings[main_statusbar] = SettingText::fromBool(item->isChecked());
}
