// The close request, the final sequence and the settings written back.
#include "mainwindow/MainWindow.h"

#include "find/FindPanel.h"

#include "editing/GoToBar.h"

#include "mainwindow/MainToolBar.h"

#include "app/BusyState.h"
#include "app/SettingsFile.h"
#include "app/SettingsSchema.h"
#include "app/StatusText.h"
#include "dialogs/AllWindowsDialog.h"
#include "dialogs/OpenManyDialog.h"
#include "documents/Document.h"
#include "filecommands/FileCommands.h"
#include "platform/FileSystem.h"
#include "platform/Prompts.h"
#include "platform/Twips.h"
#include "platform/WaitCursor.h"
#include "recovery/LastSession.h"
#include "recovery/RecoveryJournal.h"
#include "windows/DocumentWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <optional>

void MainWindow::exit() {
    setStatusText(tr("Closing program..."));
    close();
}

void MainWindow::keepUnsavedWork() {
    LastSession::record(m_documents);
    if (m_journal) (void)m_journal->flush();
}

void MainWindow::closeEvent(QCloseEvent* event) {
    if (m_unloaded) {
        event->accept();
        return;
    }
    if (!queryUnload()) {
        event->ignore();
        return;
    }
    unload();
    event->accept();
}

// False when the user cancelled the exit.
bool MainWindow::queryUnload() {
    // Two or more unsaved documents get one question; Yes hands over to All Windows to save
    // them, and the question comes again for what is still unsaved when it closes, so no
    // change is thrown away without a No.
    // What is open now is the session File > Recent Files > Reopen Last Session brings back.
    LastSession::record(m_documents);
    int n = m_documents.countUnsaved();
    bool discard = false;
    while (n >= 2 && !discard) {
        const Answer a = m_prompts.question(StatusText::unsavedFilesQuestion(n));
        if (a == Answer::Cancel) return false;
        if (a == Answer::No) {
            discard = true;
        } else {
            AllWindowsDialog::runModal(*this);
            n = m_documents.countUnsaved();
        }
    }
    // Every document window closes now. A lone unsaved document asks its own question and may
    // refuse, which stops the exit; it goes first, so that its Cancel leaves every one open.
    std::optional<BusyGuard> busy;
    if (n != 1) busy.emplace(this->busy());
    for (const bool unsaved : {true, false}) {
        for (Document* document : m_documents.all()) {
            if (document->isSaved() == unsaved) continue;
            if (!closeDocument(*this, document)) return false;
        }
    }
    return true;
}

void MainWindow::unload() {
    {
        BusyGuard busy(this->busy());
        WaitCursor wait;
        setStatusText(tr("Closing program..."));
        // The dialogs still open store their placement as they close, before it is written.
        for (QDialog* dialog : findChildren<QDialog*>(QString(), Qt::FindDirectChildrenOnly))
            if (dialog->isVisible()) dialog->close();
        saveSettings();
        if (m_journal) m_journal->finish();
    }
    m_unloaded = true;
}

// Keeps the last normal-state rectangle, so a maximised exit stores where the window was.
void MainWindow::rememberNormalGeometry() {
    if (!m_started ||
        windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen))
        return;
    const QRect r = frameGeometry();
    SettingsTable& t = m_state.settings.rawTable();
    t[main_top] = SettingText::fromNumber(Twips::fromPixels(r.top()));
    t[main_left] = SettingText::fromNumber(Twips::fromPixels(r.left()));
    t[main_width] = SettingText::fromNumber(Twips::fromPixels(r.width()));
    t[main_height] = SettingText::fromNumber(Twips::fromPixels(r.height()));
}

// A window manager that maximises the window may report the normal state for a moment while
// the window already has its maximised size; the rectangle is taken once the state has settled.
void MainWindow::rememberNormalGeometrySoon() {
    if (m_normalGeometryPending) return;
    m_normalGeometryPending = true;
    QTimer::singleShot(0, this, [this] {
        m_normalGeometryPending = false;
        rememberNormalGeometry();
    });
}

void MainWindow::moveEvent(QMoveEvent* event) {
    QMainWindow::moveEvent(event);
    rememberNormalGeometrySoon();
}

void MainWindow::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    rememberNormalGeometrySoon();
}

void MainWindow::saveSettings() {
    SettingsTable& t = m_state.settings.rawTable();
    rememberNormalGeometry();
    const Qt::WindowStates ws = windowState();
    t[main_state] = ws & Qt::WindowMinimized   ? QStringLiteral("1")
                    : ws & Qt::WindowMaximized ? QStringLiteral("2")
                                               : QStringLiteral("0");
    t[main_toolbar] = SettingText::fromBool(!m_toolBar->isHidden());
    t[main_findreplace] = SettingText::fromBool(isFindPanelShown());
    t[main_statusbar] = SettingText::fromBool(isStatusBarShown());
    t[goto_state] = SettingText::fromBool(!m_goTo->isHidden());
    t[find_text] = m_findPanel->findText();
    t[replace_text] = m_findPanel->replaceText();

    // An incomplete file gets the folder box's text for the folder history it lacked.
    if (const auto* openMany = findChild<OpenManyDialog*>();
        openMany && t.incomplete && t[multiopen_sourcepath].isEmpty())
        t[multiopen_sourcepath] = openMany->folderText();
    fillIncompleteSettings(t, m_fontDialogFont, isSidebarShown());
    QString error;
    // Settings that cannot be written are not lost without a word.
    if (!writeSettingsFile(t, m_settingsPath, *m_files, error))
        m_prompts.error(
            tr("The settings could not be saved to '%1': %2").arg(m_settingsPath, error));
}
