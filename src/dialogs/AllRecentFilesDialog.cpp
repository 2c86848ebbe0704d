// All Recent Files: reading and storing the list, the buttons, the keys and the layout.
#include "dialogs/AllRecentFilesDialog.h"

#include "app/ProgramState.h"
#include "app/Shell.h"
#include "dialogs/DialogParts.h"
#include "dialogs/ListBox.h"
#include "dialogs/ListOperations.h"
#include "filecommands/FileCommands.h"
#include "platform/WaitCursor.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

// Edits a copy of the stored recent list in a list widget and opens files from it. readRecentFiles
// fills the rows from the semicolon-separated setting, the buttons and keys change only the rows,
// and saveRecentFiles joins them back when OK is clicked or files are opened. Since each window
// activation reads the setting again, removals and moves not yet stored are dropped when the user
// leaves the dialog and returns. updateControls derives the count and button states from the rows,
// so it must follow a change to them.
AllRecentFilesDialog::AllRecentFilesDialog(Shell& shell, QWidget* owner)
    : QDialog(owner), m_shell(shell), m_geometry(shell.state().settings, recent_top) {
    setObjectName(QStringLiteral("allRecentFilesDialog"));
    setWindowTitle(tr("All Recent Files"));
    setAttribute(Qt::WA_DeleteOnClose);
    setSizeGripEnabled(true);

    m_label = new QLabel(tr("Recent &Files: 0"), this);
    m_label->setObjectName(QStringLiteral("countLabel"));
    m_list = DialogParts::labelledList(this, m_label, "recentFiles");

    // The order must match the Button enum: the loop casts the index to Button for the click, and
    // updateControls finds the widgets by the enum's values.
    const struct {
        const char* name;
        const char* caption;
    } buttons[] = {
        {"openButton", QT_TR_NOOP("&Open File")},
        {"removeButton", QT_TR_NOOP("&Remove")},
        {"moveUpButton", QT_TR_NOOP("Move &Up")},
        {"moveDownButton", QT_TR_NOOP("Move &Down")},
        {"selectAllButton", QT_TR_NOOP("Select &All")},
    };
    for (int b = 0; b < 5; ++b) {
        m_buttons[b] = DialogParts::button(this, buttons[b].name, tr(buttons[b].caption));
        connect(m_buttons[b], &QPushButton::clicked, this, [this, b] { runButton(Button(b)); });
    }
    m_ok = DialogParts::button(this, "okButton", tr("OK"));
    m_ok->setDefault(true);
    m_cancel = DialogParts::button(this, "cancelButton", tr("Cancel"));
    m_separator = DialogParts::etchedLine(this);
    connect(m_ok, &QPushButton::clicked, this, [this] {
        {
            // The inner block ends the wait cursor before accept closes the dialog.
            WaitCursor wait;
            saveRecentFiles();
            updateControls();
        }
        accept();
    });
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);

    m_menu = new ListContextMenu(shell, this);
    m_menu->afterChoice = [this] { updateControls(); };
    installListMouse(*m_menu, m_list, [this] { updateControls(); });
    m_refresh = new ListRefresh(m_list, [this] { updateControls(); });
    // A double-click can leave nothing selected, for example when Ctrl toggles the row off, and
    // then nothing opens.
    connect(m_list, &QListWidget::itemDoubleClicked, this, [this] {
        if (m_list->selectionModel()->hasSelection()) openSelection();
    });
    DialogParts::watchControlKeys(this);
    m_geometry.prepare(*this);
}

void AllRecentFilesDialog::present() {
    show();
    if (!m_placed) {
        m_placed = true;
        m_geometry.restore(*this);
    }
    // Read directly because a dialog that is already active gets no new WindowActivate event.
    readRecentFiles();
    raise();
    activateWindow();
}

void AllRecentFilesDialog::readRecentFiles() {
    const QStringList parts = m_shell.state().settings[recent_filelist].split(QLatin1Char(';'));
    m_list->clear();
    // Splitting an empty setting yields one empty string, so skipping empty parts gives an empty
    // list rather than a blank row. "a;;b" gives two rows.
    for (const QString& path : parts)
        if (!path.isEmpty()) m_list->addItem(path);
    if (m_list->count() > 0) {
        m_list->setCurrentRow(0, QItemSelectionModel::ClearAndSelect);
        m_list->setFocus();
    }
    updateControls();
}

void AllRecentFilesDialog::saveRecentFiles() {
    QStringList paths;
    for (int i = 0; i < m_list->count(); ++i)
        paths << m_list->item(i)->text();
    m_shell.state().settings.set(recent_filelist, paths.join(QLatin1Char(';')));
}

void AllRecentFilesDialog::updateControls() {
    m_refresh->settle();
    const int n = m_list->count();
    const QList<int> rows = ListOperations::selectedRows(*m_list->selectionModel());
    const int selected = int(rows.size());
    if (n > 0) {
        m_buttons[Open]->setEnabled(selected > 0);
        m_buttons[Remove]->setEnabled(selected > 0);
        // This relies on the rows being in ascending order, so that front is the topmost and back
        // the lowest. With four entries and rows 1 and 3 selected, Move Up is enabled, but Move
        // Down is not, because 3 is the last row.
        m_buttons[MoveUp]->setEnabled(selected > 0 && rows.front() != 0);
        m_buttons[MoveDown]->setEnabled(selected > 0 && rows.back() != n - 1);
        m_buttons[Open]->setText(selected >= 2 ? tr("&Open Files") : tr("&Open File"));
        m_buttons[SelectAll]->setText(selected == n ? tr("Deselect &All") : tr("Select &All"));
    } else {
        for (QPushButton* b : m_buttons)
            b->setEnabled(false);
    }
    m_label->setText(tr("Recent &Files: %1").arg(n));
    m_label->adjustSize();
    ListBox::showSelectionStatus(m_shell, *m_list);
}

void AllRecentFilesDialog::runButton(Button button) {
    switch (button) {
    // Opening ends the dialog through done, so it skips the refresh that the other commands need
    // after changing rows or selection.
    case Open:
        openSelection();
        return;
    case Remove:
        ListBox::removeItems(m_shell, m_list);
        break;
    case MoveUp:
        ListBox::moveUp(m_list);
        break;
    case MoveDown:
        ListBox::moveDown(m_list);
        break;
    case SelectAll:
        ListBox::selectAll(m_shell, m_list);
        break;
    }
    updateControls();
}

void AllRecentFilesDialog::openSelection() {
    // The geometry is stored while the dialog is still visible. After hide, done finds it
    // invisible and does not store it a second time. Saving the rows before opening keeps edits on
    // this path as OK does.
    if (isVisible()) m_geometry.storeOnClose(*this);
    hide();
    saveRecentFiles();
    FileCommands::openListSelection(m_shell, *m_list);
    done(Accepted);
}

bool AllRecentFilesDialog::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate) readRecentFiles();
    return QDialog::event(event);
}

bool AllRecentFilesDialog::eventFilter(QObject* watched, QEvent* event) {
    // The keys of any control: the list's keys work after a click on a button too.
    if (event->type() == QEvent::KeyPress && watched->isWidgetType()) {
        auto* key = static_cast<QKeyEvent*>(event);
        // Other modifier flags are masked out, so a Delete that carries the keypad flag still
        // counts as unmodified. Shift+Delete does not match and goes on to handleListKey.
        const auto mods = key->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier |
                                              Qt::AltModifier | Qt::MetaModifier);
        if ((key->key() == Qt::Key_Delete || key->key() == Qt::Key_Backspace) &&
            mods == Qt::NoModifier) {
            runButton(Remove);
            return true;
        }
        return handleListKey(m_shell, *m_menu, m_list, key, [this] { updateControls(); });
    }
    return QDialog::eventFilter(watched, event);
}

void AllRecentFilesDialog::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    layoutControls();
}

void AllRecentFilesDialog::layoutControls() {
    // A minimized window has no useful size to lay out, and its geometry must not be stored as the
    // normal one.
    if (isMinimized()) return;
    if (DialogParts::layOutListDialog(size(), m_label, m_list,
                                      {{m_buttons[Open], 360},
                                       {m_buttons[Remove], 840},
                                       {m_buttons[MoveUp], 1320},
                                       {m_buttons[MoveDown], 1800},
                                       {m_buttons[SelectAll], 2280}},
                                      {m_ok, m_cancel}, m_separator))
        m_geometry.storeNormal(*this);
}

void AllRecentFilesDialog::done(int result) {
    if (isVisible()) m_geometry.storeOnClose(*this);
    QDialog::done(result);
}
