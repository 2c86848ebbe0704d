// The start-up sequence: shared tables, settings, first-run values and the window put back.
#include "mainwindow/MainWindow.h"

#include "editing/TypingAidCommands.h"
#include "mainwindow/MainToolBar.h"
#include "mainwindow/ViewOptionCommands.h"
#include "pagecheck/PageCheckCommands.h"

#include "app/CommandIds.h"
#include "app/DataFileLocation.h"
#include "app/EditorFontSettings.h"
#include "app/ProductInfo.h"
#include "app/SettingsFile.h"
#include "app/SettingsSchema.h"
#include "editing/GoToBar.h"
#include "editing/ShortcutCaptions.h"
#include "filecommands/FileCommands.h"
#include "find/ApplyToList.h"
#include "find/FindPanel.h"
#include "html/ExpansionDictionary.h"
#include "html/FormatOptionCommands.h"
#include "platform/FileSystem.h"
#include "platform/Prompts.h"
#include "platform/Twips.h"
#include "platform/WaitCursor.h"
#include "recovery/JournalRecovery.h"
#include "recovery/LastSession.h"
#include "recovery/RecoveryJournal.h"

#include <QAction>
#include <QApplication>
#include <QGuiApplication>
#include <QLockFile>
#include <QScreen>
#include <QStatusBar>
#include <QToolBar>

namespace {

// Where a window without stored geometry opens: centred at two thirds of the primary screen
// (the original design size, 530 x 366 pixels, is tiny on today's screens).
QRect firstRunPlacement() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect room = screen ? screen->availableGeometry() : QRect(0, 0, 800, 600);
    QRect r(QPoint(), QSize(room.width() * 2 / 3, room.height() * 2 / 3));
    r.moveCenter(room.center());
    return r;
}

} // namespace

void MainWindow::start(const QStringList& arguments) {
    {
        WaitCursor wait;
        hide();
        m_state.dictionaryPath = ExpansionDictionary::locate(m_programFolder);
        m_state.settings.rawTable().fillKeys();
        m_settingsPath = dataFilePath(m_programFolder, QStringLiteral("inkwright.ini"));
        if (loadSettings(m_state.settings.rawTable(), m_settingsPath, *m_files)) {
            takeFirstRunValues(true);
            applySettings();
        } else {
            takeFirstRunValues(false);
            applyFormatOptions(*this);
        }
        m_viewOptions->takeSettings();
        m_typingAids->takeSettings();
        m_pageCheck->takeSettings();
        if (SettingText::toBool(m_state.settings[tabbed_documents], false)) {
            m_commands.action(CommandId::ViewTabbedDocuments)->setChecked(true);
            setTabbedMode(true);
        }

        // Shown where it is to stand; it paints once the window manager's frame has taken its
        // few pixels, not once before and again after.
        if (m_restorePlacement) setGeometry(intendedPlacement());
        setUpdatesEnabled(false);
        show();
        QCoreApplication::processEvents();
        takeCtrlTabFromTheDocumentArea();
        restoreWindowPlacement();
        setUpdatesEnabled(true);
        m_started = true;
        rememberNormalGeometry();
        tellOfLeftBackups();
        startJournal();

        // Each argument names one file; OpenFiles writes its own result.
        if (arguments.isEmpty())
            setStatusText(tr("Ready"));
        else
            FileCommands::openFiles(*this, arguments);
        if (arguments.isEmpty() && SettingText::toBool(m_state.settings[reopen_session], false))
            LastSession::reopen(*this);
        updateEditCommands();
        writeShortcutCaptions(*this);
    }
}

// A save in place that never finished (the program was killed, the machine went down) left
// the old text in the cache folder. The user is asked once what becomes of it, by one
// instance only; what is not kept goes, so copies do not pile up.
void MainWindow::tellOfLeftBackups() {
    if (FileSystem::leftBackups().isEmpty()) return;
    QLockFile lock(FileSystem::backupFolder() + QStringLiteral("/lock"));
    if (!lock.tryLock(0)) return; // another instance is asking
    const QStringList choices{tr("Restore the old text"), tr("Open the old text"),
                              tr("Delete the old text")};
    for (const auto& [backup, original] : FileSystem::leftBackups()) {
        const std::optional<int> chosen = m_prompts.chooseItem(
            tr("Saving '%1' did not finish. Its old text is kept in '%2'.").arg(original, backup),
            ProductInfo::kTitle, choices, 0);
        if (chosen == 0) {
            const Result<BytesRead> read = fileSystem().readBytes(backup);
            const Result<FileIdentity> restored =
                read ? fileSystem().writeBytes(original, read->bytes, QString())
                     : Result<FileIdentity>(ResultError(read.error()));
            if (!restored) {
                // Kept for the next start, as nothing was put back.
                m_prompts.error(tr("Could not restore '%1': %2").arg(original, restored.error()));
                continue;
            }
        } else if (chosen == 1) {
            FileSystem::dismissBackup(backup);
            FileCommands::openFiles(*this, QStringList{backup});
            continue;
        }
        FileSystem::removeBackup(backup);
    }
}

// The journal of unsaved documents starts, and what ended sessions left in theirs is offered.
// A journal that cannot run leaves the program working; the user is told once why.
void MainWindow::startJournal() {
    const auto tellOff = [this](const QString& reason) {
        m_prompts.error(
            tr("Unsaved changes cannot be kept for recovery after a crash: %1").arg(reason));
    };
    if (Result<> started = m_journal->start(); !started) {
        tellOff(started.error());
        return;
    }
    connect(m_journal.get(), &RecoveryJournal::failed, this, tellOff);
    JournalRecovery::offer(*this, *m_journal);
    JournalRecovery::offerWhenOthersEnd(*this, *m_journal);
}

// The values a first run starts with; a loaded file that lacks one of them, or holds a value
// its owner cannot read, gets it too, so that no key at all starts exactly like a first run.
void MainWindow::takeFirstRunValues(bool onlyEmpty) {
    applyFirstRunValues(m_state.settings.rawTable(), onlyEmpty);
    if (onlyEmpty) return;
    m_fontDialogFont = EditorFont{};
    m_placement = firstRunPlacement();
    m_storedState = 0;
    m_restorePlacement = true;
}

void MainWindow::applySettings() {
    const Settings& t = m_state.settings;
    if (!SettingText::toBool(t[main_toolbar], true))
        m_commands.action(CommandId::ViewToolbar)->trigger();
    bool ok = false;
    if (!SettingText::toBool(t[main_statusbar], true, &ok) && ok)
        m_commands.action(CommandId::ViewStatusBar)->trigger();
    m_fontDialogFont = editorFontFromSettings(t);
    m_findPanel->setTexts(t[find_text], t[replace_text]);
    m_findPanel->setEditorFont(m_fontDialogFont);
    if (SettingText::toBool(t[main_findreplace], false)) m_findPanel->showPanel(true);
    if (SettingText::toBool(t[goto_state], false)) m_goTo->setShown(true);
    if (SettingText::toBool(t[sidebar_visible], false))
        m_commands.action(CommandId::ViewSidebarFiles)->trigger();
    if (SettingText::toBool(t[sidebar_mode], false))
        m_commands.action(CommandId::ViewSidebarFit)->trigger();
    applyFormatOptions(*this);

    // The stored rectangle, whole; a missing part gives the first-run placement.
    bool whole = true;
    auto number = [&](SettingKey k) {
        bool ok = false;
        const double value = SettingText::toNumber(t[k], 0, &ok);
        whole = whole && ok;
        return static_cast<int>(value);
    };
    const QRect stored(Twips::toPixels(number(main_left)), Twips::toPixels(number(main_top)),
                       Twips::toPixels(number(main_width)), Twips::toPixels(number(main_height)));
    m_placement = whole ? stored : firstRunPlacement();
    m_storedState = static_cast<int>(SettingText::toNumber(t[main_state], 0));
    m_restorePlacement = true;
}

// Puts the outer rectangle back so that the same numbers are saved again; a rectangle that no
// screen shows (a monitor that was unplugged) falls back to the first-run placement.
QRect MainWindow::intendedPlacement() const {
    QRect r = m_placement;
    QRect screens;
    for (QScreen* screen : QGuiApplication::screens())
        screens |= screen->availableGeometry();
    const bool sane =
        r.width() >= 100 && r.height() >= 80 &&
        (screens.isEmpty() || (r.width() <= 4 * screens.width() &&
                               r.height() <= 4 * screens.height() && screens.intersects(r)));
    return sane ? r : firstRunPlacement();
}

void MainWindow::restoreWindowPlacement() {
    if (!m_restorePlacement) return;
    const QRect r = intendedPlacement();
    // The window manager's frame is known once the window is shown.
    const QSize frameExtra = frameGeometry().size() - size();
    move(r.topLeft());
    resize(r.size() - frameExtra);
    if (m_storedState == 2)
        showMaximized();
    else if (m_storedState == 1)
        showMinimized();
}
