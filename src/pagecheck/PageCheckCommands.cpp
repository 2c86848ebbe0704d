// The page check's commands, and the check's course: a copy of the text to the worker, the
// findings back into the panel unless the text changed meanwhile.
#include "pagecheck/PageCheckCommands.h"

#include "app/CommandIds.h"
#include "app/CommandTable.h"
#include "app/ProgramState.h"
#include "app/SettingsTable.h"
#include "app/Shell.h"
#include "documents/Document.h"
#include "documents/DocumentManager.h"
#include "pagecheck/CheckPanel.h"
#include "pagecheck/CheckResults.h"
#include "pagecheck/CheckUnderlines.h"
#include "pagecheck/PageCheck.h"
#include "platform/DocumentText.h"
#include "platform/Prompts.h"
#include "syntax/Language.h"

#include <QAction>
#include <QFileInfo>
#include <QMainWindow>
#include <QMenu>
#include <optional>

namespace {

// No document counts as no page, so callers can pass the active document without testing it first.
bool isPage(const Document* document) {
    return document &&
           (document->language() == Language::Html || document->language() == Language::Php);
}

Command command(const char* id, const QString& caption, const QKeySequence& key,
                Availability availability, std::function<void()> run) {
    // For the commands with a run function. The two checkable View items are filled in by hand in
    // the constructor and act through their action's signals.
    Command c;
    c.id = QString::fromLatin1(id);
    c.caption = caption;
    c.shortcut = key;
    c.availability = availability;
    c.run = std::move(run);
    return c;
}

// A changed page is checked again once it has been left alone this long.
constexpr int kQuietMs = 500;

} // namespace

// Order matters here: the underlines hold a reference to the results, which the initializer list
// makes first, and the actions must exist before they are collected for the panel. updateEnabling
// comes last, to set the commands' state for the document that is active now.
PageCheckCommands::PageCheckCommands(Shell& shell, QMenu& fileMenu, QMenu& editMenu,
                                     QMenu& viewMenu, QMainWindow* window)
    : QObject(window), m_shell(shell), m_window(window), m_results(new CheckResults(this)) {
    CommandTable& commands = shell.commands();
    QAction* checkItem =
        commands.add(command(CommandId::FileCheckPage, tr("Check &Page"), QKeySequence(Qt::Key_F7),
                             Availability::Page, [this] { checkPage(); }));
    insertActionAfter(fileMenu, commands.action(CommandId::FileViewInBrowser), checkItem);
    QAction* next =
        commands.add(command(CommandId::EditNextCheckResult, tr("&Next Check Result"),
                             QKeySequence(Qt::Key_F8), Availability::Always, [this] { step(1); }));
    // Shift+F8 tiles the windows.
    QAction* previous =
        commands.add(command(CommandId::EditPreviousCheckResult, tr("Pre&vious Check Result"),
                             QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F8), Availability::Always,
                             [this] { step(-1); }));
    editMenu.addSeparator();
    editMenu.addAction(next);
    editMenu.addAction(previous);

    // Kept until panel() makes the panel and hands them over as its buttons.
    m_panelButtons = {checkItem, previous, next};
    m_underlines = new CheckUnderlines(*m_results, this);
    m_runner = new PageCheckRunner(this);
    connect(m_runner, &PageCheckRunner::finished, this, &PageCheckCommands::finished);

    viewMenu.addSeparator();
    // The panel is made when it is first shown: a window that never checks a page needs none.
    Command shown;
    shown.id = QString::fromLatin1(CommandId::ViewCheckResults);
    shown.caption = tr("Check &Results");
    shown.checkable = true;
    m_shown = commands.add(shown);
    // The user's choice shows or hides it; its check follows the panel.
    connect(m_shown, &QAction::triggered, this, [this](bool on) {
        // triggered comes from the user's choice and not from setChecked, so when the panel's own
        // visibility sets the check mark, this does not run again.
        if (on)
            panel()->show();
        else if (m_panel)
            m_panel->hide();
    });
    viewMenu.addAction(m_shown);
    Command underlines;
    underlines.id = QString::fromLatin1(CommandId::ViewCheckUnderlines);
    underlines.caption = tr("Un&derline Check Results");
    underlines.checkable = true;
    QAction* underline = commands.add(underlines);
    // toggled, unlike triggered, also follows setChecked; takeSettings blocks it for that reason.
    connect(underline, &QAction::toggled, this, &PageCheckCommands::underlinesToggled);
    viewMenu.addAction(underline);

    // A single shot that is started anew by each change: with changes at 0 and 400 ms the check
    // comes at 900 ms.
    m_againTimer.setSingleShot(true);
    m_againTimer.setInterval(kQuietMs);
    connect(&m_againTimer, &QTimer::timeout, this, [this] {
        // Null when no page is waiting to be checked again.
        if (m_again) check(m_again);
    });
    DocumentManager& documents = shell.documents();
    connect(&documents, &DocumentManager::activeChanged, this, &PageCheckCommands::updateEnabling);
    connect(&documents, &DocumentManager::added, this, [this](Document* document) {
        connect(document, &Document::languageChanged, this, &PageCheckCommands::updateEnabling);
    });
    connect(&documents, &DocumentManager::textChanged, this, [this](Document* document) {
        // Typing only prolongs a wait that is already running. It is finished() that starts one,
        // when the text changed during a check.
        if (document == m_again && m_againTimer.isActive()) m_againTimer.start();
        // A reload shows up as a change of text, so this asks checkIfWritten too, which turns
        // ordinary typing away because the page is then unsaved.
        if (document == m_results->document()) m_writtenTimer.start();
    });
    connect(&documents, &DocumentManager::savedChanged, this, [this](Document* document) {
        if (document == m_results->document()) m_writtenTimer.start();
    });
    // Once the file command that saved or read the page has noted when it did.
    m_writtenTimer.setSingleShot(true);
    // An interval of zero fires when control is back in the event loop, after the running command.
    // Several signals from one command restart the same timer and lead to one look.
    m_writtenTimer.setInterval(0);
    connect(&m_writtenTimer, &QTimer::timeout, this, &PageCheckCommands::checkIfWritten);
    updateEnabling();
}

// Puts the stored settings into effect. The panel's area is read before panel() can be called,
// since panel() docks at m_panelArea, and the settings start to follow the panel only at the end,
// so that on the first call restoring it does not write them back.
void PageCheckCommands::takeSettings() {
    const Settings& settings = m_shell.state().settings;
    QAction* underline =
        m_shell.commands().action(QString::fromLatin1(CommandId::ViewCheckUnderlines));
    const bool on = SettingText::toBool(settings[check_underlines], false);
    {
        // Without the blocker underlinesToggled would store the value just read. As it does not
        // run, setShown is called directly below.
        const QSignalBlocker quiet(underline);
        underline->setChecked(on);
    }
    m_underlines->setShown(on);
    if (m_panel) m_panel->setRootFolder(settings[check_root_folder]);

    // The panel where the last session left it; a floating panel comes back docked.
    m_panelArea = settings[check_panel_area].compare(QLatin1String("Top"), Qt::CaseInsensitive) == 0
                      ? Qt::TopDockWidgetArea
                      : Qt::BottomDockWidgetArea;
    if (m_panel) m_window->addDockWidget(m_panelArea, m_panel);
    // Only a panel that was visible is made here; otherwise it waits for its first use.
    if (SettingText::toBool(settings[check_panel_visible], false)) panel()->show();
    keepPanelSettings();
}

// Makes the panel on the first call and returns the same one afterwards. It stays hidden, so
// callers that want it seen must show it. Code that uses m_panel directly must have called this
// before or test the pointer.
CheckPanel* PageCheckCommands::panel() {
    if (m_panel) return m_panel;
    m_panel = new CheckPanel(*m_results, m_panelButtons, m_window);
    m_panel->hide();
    m_panel->onChosen = [this](int row) { goTo(row); };
    m_panel->onChooseRoot = [this] { chooseRootFolder(); };
    m_panel->onClearRoot = [this] { setRootFolder({}); };
    m_panel->setRootFolder(m_shell.state().settings[check_root_folder]);
    m_window->addDockWidget(m_panelArea, m_panel);
    // Its item follows it, as the user closes it too, and as the window goes.
    connect(m_panel->toggleViewAction(), &QAction::toggled, m_shown, &QAction::setChecked);
    // The settings may have begun to follow before there was a panel; its dock signals are then
    // connected now.
    if (m_keepingPanelSettings) keepDockSettings();
    return m_panel;
}

// From here on the settings follow the panel as the user shows, hides and moves it.
void PageCheckCommands::keepPanelSettings() {
    // A second call changes nothing, or each signal would be connected twice.
    if (std::exchange(m_keepingPanelSettings, true)) return;
    // The menu item is watched and not the panel, because the item exists before the panel does
    // and follows its visibility.
    m_panelSettingsKept << connect(m_shown, &QAction::toggled, this, [this](bool shown) {
        m_shell.state().settings.set(check_panel_visible, SettingText::fromBool(shown));
    });
    if (m_panel) keepDockSettings();
}

// Needs the panel. It is reached from panel() when following began first, and from
// keepPanelSettings when the panel came first, so either order connects it once.
void PageCheckCommands::keepDockSettings() {
    m_panelSettingsKept << connect(
        m_panel, &QDockWidget::dockLocationChanged, this, [this](Qt::DockWidgetArea area) {
            // Any other area leaves the stored one alone, so that the next session has a place to
            // dock the panel.
            if (area == Qt::TopDockWidgetArea || area == Qt::BottomDockWidgetArea)
                m_shell.state().settings.set(check_panel_area, area == Qt::TopDockWidgetArea
                                                                   ? QStringLiteral("Top")
                                                                   : QStringLiteral("Bottom"));
        });
}

// Once the connections are cut, a panel that is hidden as the window goes is no longer stored as
// hidden by the user. The flag and the emptied list let keepPanelSettings start afresh.
void PageCheckCommands::stopKeepingPanelSettings() {
    m_keepingPanelSettings = false;
    for (const QMetaObject::Connection& connection : std::exchange(m_panelSettingsKept, {}))
        disconnect(connection);
}

bool PageCheckCommands::isChecking() const {
    // The runner alone is not enough: it may still be busy with a check that was replaced, or
    // whose document has been closed.
    return m_runner->isRunning() && m_checking;
}

void PageCheckCommands::updateEnabling() {
    CommandFacts facts;
    facts.page = isPage(m_shell.documents().active());
    m_shell.commands().update(facts, {Availability::Page});
}

void PageCheckCommands::checkPage() {
    Document* active = m_shell.documents().active();
    if (isPage(active)) check(active);
}

// Starts a check and notes what finished() and checkIfWritten compare with later. A pending repeat
// is dropped, as this check covers it. A check that is still running is not stopped; its ticket is
// simply no longer the current one.
void PageCheckCommands::check(Document* document) {
    m_againTimer.stop();
    m_again = nullptr;
    m_checking = document;
    // The revision shows in finished() whether the findings still fit the text; the last action
    // shows in checkIfWritten whether the file was saved or read since.
    m_revision = document->text()->revision();
    m_checkedAction = document->lastAction();
    PageCheckInput input;
    input.utf8 = document->text()->utf8();
    // Without a folder the field stays empty, and relative links are reported once as unchecked.
    if (document->hasFolder()) input.folders.page = QFileInfo(document->name()).absolutePath();
    input.folders.root = m_shell.state().settings[check_root_folder];
    // Results of another page go at once, while those of the same page stay until the new ones
    // replace them.
    if (m_results->document() != document) m_results->clear();
    // panel() makes the panel if need be, which is what allows m_panel to be used directly on the
    // next line.
    panel()->setSummary(tr("Checking %1...").arg(document->fileName()));
    m_panel->show();
    // The result arrives through the event loop, so m_ticket is set before finished() can compare
    // it.
    m_ticket = m_runner->start(std::move(input));
}

void PageCheckCommands::finished(quint64 ticket, const PageFindings& findings) {
    if (ticket != m_ticket) return; // a later check of the page replaced this one
    // Cleared in any case, so that isChecking is false from here on.
    Document* document = std::exchange(m_checking, nullptr);
    if (!document) return; // closed meanwhile
    if (document->text()->revision() != m_revision) {
        // The findings are about a text that is gone; the page is checked again when still.
        panel()->setSummary(tr("%1 changed during the check: it is checked again when "
                               "left alone")
                                .arg(document->fileName()));
        // The findings' offsets would point at the wrong places in the new text, so they are
        // dropped and the results shown before stay.
        m_again = document;
        m_againTimer.start();
        return;
    }
    m_results->show(document, findings);
    // Indexed by the severity's number, which must be 0 for errors, 1 for warnings and 2 for
    // notes. A further severity needs a larger array and its place in the summary.
    int counts[3] = {};
    for (const PageFinding& f : findings)
        ++counts[int(f.severity)];
    panel()->setSummary(findings.isEmpty() ? tr("%1: no problems found").arg(document->fileName())
                                           : tr("%1: errors %2, warnings %3, notes %4")
                                                 .arg(document->fileName())
                                                 .arg(counts[0])
                                                 .arg(counts[1])
                                                 .arg(counts[2]));
}

// A save, a reload or a Save As of the checked page checks it again; undoing back to the saved
// text is no save.
void PageCheckCommands::checkIfWritten() {
    // Only the page whose results are shown is looked at, and it may have been given another
    // language since, so isPage is asked again.
    Document* document = m_results->document();
    if (!document || !document->isSaved() || !isPage(document)) return;
    // Undoing makes the page count as saved too, but leaves the last action as it was at the
    // check. check() notes the new action, so one save leads to one check.
    if (document->lastAction() == m_checkedAction) return;
    check(document);
}

void PageCheckCommands::step(int by) {
    const int count = m_results->count();
    if (count == 0) {
        m_shell.setStatusText(tr("No check results"));
        return;
    }
    const int current = panel()->currentRow();
    // Wraps at both ends: of 5 rows, from row 0 by -1 gives (0 - 1 + 5) % 5 = 4, and from row 4 by
    // 1 gives (4 + 1 + 5) % 5 = 0. Adding count keeps the left side of the last % from being
    // negative.
    const int row = current < 0 ? firstFromCaret(by) : (current + by % count + count) % count;
    m_panel->show();
    m_panel->setCurrentRow(row);
    goTo(row);
}

// Without a row chosen in the panel, the steps start at the caret of the checked page.
int PageCheckCommands::firstFromCaret(int by) const {
    const int count = m_results->count();
    Document* document = m_results->document();
    // The caret of another document says nothing about these results, so the steps begin at the
    // first or last row.
    if (!document || document != m_shell.documents().active()) return by > 0 ? 0 : count - 1;
    // Findings count UTF-8 bytes and the text box counts characters: behind a single "é" the caret
    // is at 1 there but at byte 2 here.
    const qsizetype caret = document->text()->utf8FromIndex(document->textBox()->selStart());
    if (by > 0) {
        for (int row = 0; row < count; ++row) {
            const PageFinding& f = m_results->finding(row);
            // The rows are in the text's order, so the first one behind the caret is the nearest.
            // A finding exactly at the caret is passed over, and positionless ones are skipped.
            if (f.positioned && f.offset > caret) return row;
        }
        // Nothing lies behind the caret, so the step wraps to the first row, which may be a
        // positionless one.
        return 0;
    }
    for (int row = count - 1; row >= 0; --row) {
        const PageFinding& f = m_results->finding(row);
        if (f.positioned && f.offset < caret) return row;
    }
    return count - 1;
}

// Shared by the panel's choice of a row and by step(). A row out of range or results without a
// document do nothing.
void PageCheckCommands::goTo(int row) {
    Document* document = m_results->document();
    if (!document || row < 0 || row >= m_results->count()) return;
    const PageFinding& f = m_results->finding(row);
    document->activate();
    // A finding without a position leaves the caret where it is; its message and the focus still
    // follow.
    if (f.positioned) document->textBox()->setSelStart(document->text()->indexFromUtf8(f.offset));
    m_shell.setStatusText(f.message);
    document->textBox()->setFocus();
}

void PageCheckCommands::underlinesToggled(bool on) {
    m_shell.state().settings.set(check_underlines, SettingText::fromBool(on));
    m_underlines->setShown(on);
}

void PageCheckCommands::chooseRootFolder() {
    const QString now = m_shell.state().settings[check_root_folder];
    const std::optional<QString> chosen = m_shell.prompts().chooseFolder(tr("Root Folder"), now);
    // A cancelled prompt leaves the folder as it is. An empty answer is ignored as well, since
    // clearing goes through the panel's own button and setRootFolder with an empty string.
    if (chosen && !chosen->isEmpty()) setRootFolder(*chosen);
}

void PageCheckCommands::setRootFolder(const QString& folder) {
    // Stored first, because check() below reads the root folder from the settings and not from its
    // caller.
    m_shell.state().settings.set(check_root_folder, folder);
    if (m_panel) m_panel->setRootFolder(folder);
    // A new root changes which links are broken, so a page with results is checked again at once,
    // whether or not it is the active one.
    if (Document* checked = m_results->document(); checked && isPage(checked)) check(checked);
}
