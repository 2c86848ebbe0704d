// The close request, the final sequence and the settings written back.
#include "app/mdiMain.h"

#include "app/state/SettingsFile.h"
#include "app/state/SettingsSchema.h"
#include "documents/DocumentTable.h"
#include "documents/EditorFontSettings.h"
#include "documents/frmFile.h"
#include "documents/modFile.h"
#include "platform/FileSystem.h"
#include "platform/Prompts.h"
#include "platform/Twips.h"
#include "platform/WaitCursor.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStatusBar>
#include <QToolBar>

void mdiMain::mnuFileExit_Click() {
    setStatusText(QStringLiteral("Closing program..."));
    close();
}

void mdiMain::closeEvent(QCloseEvent* event) {
    if (blnUnloaded) {
        event->accept();
        return;
    }
    if (!QueryUnload()) {
        event->ignore();
        return;
    }
    Unload();
    event->accept();
}

// False when the user cancelled the exit.
bool mdiMain::QueryUnload() {
    const int n = CountUnsavedDocuments(programState);
    if (n >= 2) {
        const Answer a = prompter.question(QStringLiteral("There are ") + QString::number(n) +
                                           QStringLiteral(" unsaved files. Would you like to save them?"));
        if (a == Answer::Cancel) return false;
        if (a == Answer::Yes && !SaveUnsavedDocuments()) return false;
    }
    if (n != 1) programState.blnBusy = true;
    // Every document window closes now. A lone unsaved document asks its own question and may
    // refuse, which stops the exit; it goes first, so that its Cancel leaves every one open.
    for (const bool unsaved : {true, false}) {
        for (int slot = 1; slot < static_cast<int>(programState.udtDocuments.size()); ++slot) {
            const DocumentRecord& r = programState.udtDocuments[slot];
            if (r.blnFree || r.blnSaved == unsaved) continue;
            if (!programState.frmDocuments[slot]->subWindow()->close()) {
                programState.blnBusy = false;
                return false;
            }
        }
    }
    return true;
}

// Until the All Windows dialog takes over the Yes of the exit question: saves every unsaved
// document (Save As for those without a file); false when any of them is still unsaved.
bool mdiMain::SaveUnsavedDocuments() {
    modFile::SaveAllDocuments(*this);
    return CountUnsavedDocuments(programState) == 0;
}

void mdiMain::Unload() {
    programState.blnBusy = true;
    {
        WaitCursor wait;
        setStatusText(QStringLiteral("Closing program..."));
        SaveSettings();
    }
    blnUnloaded = true;
    programState.blnBusy = false;
}

// Keeps the last normal-state rectangle, so a maximised exit stores where the window was.
void mdiMain::RememberNormalGeometry() {
    if (!blnStarted || windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen))
        return;
    const QRect r = frameGeometry();
    SettingsTable& t = programState.settings;
    t[main_top] = SettingText::fromNumber(Twips::fromPixels(r.top()));
    t[main_left] = SettingText::fromNumber(Twips::fromPixels(r.left()));
    t[main_width] = SettingText::fromNumber(Twips::fromPixels(r.width()));
    t[main_height] = SettingText::fromNumber(Twips::fromPixels(r.height()));
}

void mdiMain::moveEvent(QMoveEvent* event) {
    QMainWindow::moveEvent(event);
    RememberNormalGeometry();
}

void mdiMain::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    RememberNormalGeometry();
}

void mdiMain::SaveSettings() {
    SettingsTable& t = programState.settings;
    RememberNormalGeometry();
    const Qt::WindowStates ws = windowState();
    t[main_state] = ws & Qt::WindowMinimized   ? QStringLiteral("1")
                    : ws & Qt::WindowMaximized ? QStringLiteral("2")
                                               : QStringLiteral("0");
    t[main_toolbar] = SettingText::fromBool(!ToolBar->isHidden());
    t[main_findreplace] = SettingText::fromBool(isFindPanelShown());
    t[main_statusbar] = SettingText::fromBool(isStatusBarShown());
    t[goto_state] = SettingText::fromBool(false);
    t[find_text] = programState.strFindText;
    t[replace_text] = programState.strReplaceText;

    fillIncompleteSettings(t, fontDialogFont, isSidebarShown());
    QString error;
    writeSettingsFile(t, strSettingsPath, *files, error);
}
