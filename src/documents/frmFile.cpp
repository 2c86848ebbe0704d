// The document window: its text box's events and the border lines around it.
#include "documents/frmFile.h"

#include "app/state/ProgramState.h"
#include "app/state/Shell.h"
#include "documents/DocumentTable.h"
#include "platform/DocumentBox.h"
#include "platform/Twips.h"

#include <QAction>
#include <QCloseEvent>
#include <QFrame>
#include <QMdiSubWindow>
#include <QMenu>

namespace {

// A one-pixel line in the button-shadow colour.
QFrame* MakeBorder(QWidget* parent) {
    auto* line = new QFrame(parent);
    line->setFrameShape(QFrame::NoFrame);
    // With no frame shape the line draws nothing of its own; the background fill in the Window
    // role, set to the Dark colour below, is what makes it visible.
    line->setAutoFillBackground(true);
    QPalette p = line->palette();
    p.setColor(QPalette::Window, p.color(QPalette::Dark));
    line->setPalette(p);
    line->hide();
    return line;
}

} // namespace

frmFile::frmFile(Shell& shell) : shell(shell) {
    rtfBox = new DocumentBox(this);
    for (auto& line : linBorder) line = MakeBorder(this);
    rtfBox->onChange = [this] { rtfBox_Change(); };
    rtfBox->onSelChange = [this] { rtfBox_SelChange(); };
    rtfBox->onGotFocus = [this] { rtfBox_GotFocus(); };
    rtfBox->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(rtfBox, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        // The constructor's parameter hides the member of the same name, so the member is reached
        // through this. The context menu is the Edit menu itself, and nothing opens when that
        // action or its menu is missing.
        if (QAction* edit = this->shell.action(QStringLiteral("mnuEdit")); edit && edit->menu())
            edit->menu()->popup(rtfBox->mapToGlobal(at));
    });
}

void frmFile::attach(QMdiSubWindow* frame) {
    // The frame must be stored first, because syncFrameTitle returns at once without one. A
    // caption set before this call waits in strCaption and reaches the frame here.
    sub = frame;
    connect(sub, &QMdiSubWindow::windowStateChanged, this, [this] { syncFrameTitle(); });
    syncFrameTitle();
}

void frmFile::setCaption(const QString& caption) {
    strCaption = caption;
    setWindowTitle(caption);
    syncFrameTitle();
}

// A maximised frame would decorate the main window's caption with its own title, which has its
// own rule; the title is shown only while the frame has a title bar.
void frmFile::syncFrameTitle() {
    if (!sub) return;
    sub->setWindowTitle(sub->isMaximized() ? QString() : strCaption);
}

void frmFile::Activate() {
    const ProgramState& s = shell.state();
    if (s.blnBusy || s.blnChangingText) return;
    // A minimised window leaves the focus alone, but the status text, commands and panels still
    // follow it.
    if (!(sub && sub->isMinimized())) rtfBox->setFocus();
    rtfBox_SelChange();
    shell.UpdateSaveCommands();
    shell.UpdateSizePanel();
    shell.MarkActiveWindow();
    shell.ApplyCaptionRule();
}

void frmFile::rtfBox_Change() {
    ProgramState& s = shell.state();
    // Code that replaces the text raises one of these flags, so only other changes mark the
    // document unsaved.
    if (s.blnBusy || s.blnChangingText) return;
    shell.UpdateSizePanel();
    // Slot 0 means the window has not been given a slot, so there is no record to mark.
    if (slot() > 0 && slot() < static_cast<int>(s.udtDocuments.size()))
        s.udtDocuments[slot()].blnSaved = false;
    for (const char* name : {"mnuFileSave", "mnuFileSaveAll", "tbr:save", "tbr:save all"})
        if (QAction* a = shell.action(QLatin1String(name))) a->setEnabled(true);
}

void frmFile::rtfBox_SelChange() {
    const ProgramState& s = shell.state();
    if (s.blnBusy || s.blnChangingText) return;
    const int n = rtfBox->selLength();
    shell.setStatusText(n == 1 ? QStringLiteral("1 byte selected")
                               : QString::number(n) + QStringLiteral(" bytes selected"));
    shell.UpdateEditCommands();
}

void frmFile::rtfBox_GotFocus() {
    ProgramState& s = shell.state();
    // This flag is cleared even while busy; only the selection refresh is skipped then.
    s.FindPanel_HasFocus = false;
    if (!s.blnBusy) rtfBox_SelChange();
}

void frmFile::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Resize();
}

void frmFile::Resize() {
    const bool minimised = sub && sub->isMinimized();
    // A minimised or very small window keeps its last layout. At 15 twips to a pixel the limits
    // are 68 by 34 pixels.
    if (width() < Twips::toPixels(1020) || height() < Twips::toPixels(510) || minimised) return;
    const int w = width();
    int h = height();
    const int px = Twips::toPixels(15);
    int left = 0;
    int top = 0;
    const bool maximised = !sub || sub->isMaximized();
    // Hiding every line first means a frame that is no longer maximised ends up without borders,
    // and the box fills the whole client area.
    for (auto* line : linBorder) line->hide();
    if (maximised) {
        linBorder[0]->setGeometry(0, 0, w, px);
        linBorder[0]->show();
        if (shell.isSidebarShown()) {
            linBorder[1]->setGeometry(0, 0, px, h);
            linBorder[1]->show();
            left = px;
        }
        if (shell.isFindPanelShown() || shell.isStatusBarShown()) {
            linBorder[2]->setGeometry(0, h - px, w, px);
            linBorder[2]->show();
            h -= px;
        }
        // The top line's height comes off last, after the bottom line was placed from the full
        // height. With h 400, px 1 and a bottom line, the line sits on row 399 and the box gets
        // height 398 from row 1, ending on row 398.
        h -= px;
        top = px;
    }
    rtfBox->setGeometry(left, top, w, h);
}

void frmFile::closeEvent(QCloseEvent* event) {
    // Closing the window frees its slot; the window object stays for the slot's next document.
    ProgramState& s = shell.state();
    if (slot() > 0) {
        ReleaseSlot(s, slot());
        // The pointer is written back after the release so that NewDocumentWindow finds this
        // window and reuses it.
        s.frmDocuments[slot()] = this;
    }
    event->accept();
    if (sub) sub->hide();
    // Close All keeps blnBusy set while it closes windows and does these updates once at its end.
    if (!s.blnBusy) {
        if (!AnyDocumentOpen(s)) shell.SetDocumentCommandsEnabled(false);
        shell.UpdateWindowList();
        shell.UpdateSizePanel();
        shell.ApplyCaptionRule();
    }
}
