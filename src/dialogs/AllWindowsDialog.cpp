// All Windows: the list of documents, the enabling table and counts line, the six commands with
// their messages, the keys, the error reports and the layout.
#include "dialogs/AllWindowsDialog.h"

#include "app/BusyState.h"
#include "app/ProgramState.h"
#include "app/Shell.h"
#include "dialogs/DialogParts.h"
#include "dialogs/ListBox.h"
#include "dialogs/ListOperations.h"
#include "documents/Document.h"
#include "documents/DocumentManager.h"
#include "filecommands/FileCommands.h"
#include "platform/Prompts.h"
#include "platform/WaitCursor.h"
#include "windows/DocumentWindow.h"

#include <QCoreApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <new>

namespace {

// Lists the open documents and runs display, reload, close and save on the selected rows. Each row
// carries its document's slot number; populateList builds the rows, selectedDocuments turns them
// back into documents, and updateControls derives captions, button states and counts. Button, key,
// resize and activation work runs inside guarded, which turns standard exceptions into error
// prompts. Reloading and closing hold the shared changing-text state, during which populateList
// returns at once, so events handled in between cannot rebuild the list under a running command.
// Signals from the document manager remove or rename rows when documents change elsewhere.
const char* const kForm = "frmMultiSave";

// Zero and one have whole phrases of their own; only the last form passes n to translate, which
// puts it in place of %n. For the file count, 0 gives "No files open." and 3 gives "3 files open."
QString counted(int n, const char* none, const char* one, const char* many) {
    if (n == 0) return QCoreApplication::translate("AllWindowsDialog", none);
    if (n == 1) return QCoreApplication::translate("AllWindowsDialog", one);
    return QCoreApplication::translate("AllWindowsDialog", many, nullptr, n);
}

// A failure inside PopulateList names the step it failed at.
struct PopulateFailure {
    // The step counter of populateList, from 1 to 5, not a line of the source text.
    int line;
    QString description;
    // 7 for exhausted memory and 5 for any other standard exception, the same numbers guarded
    // uses.
    int number;
};

} // namespace

AllWindowsDialog::AllWindowsDialog(Shell& shell, QWidget* owner)
    : QDialog(owner), m_shell(shell), m_geometry(shell.state().settings, multisave_top) {
    setObjectName(QStringLiteral("allWindowsDialog"));
    setWindowTitle(tr("All Windows"));
    setAttribute(Qt::WA_DeleteOnClose);
    setSizeGripEnabled(true);

    m_label = new QLabel(tr("&Opened files: 0  (Unsaved files: 0)"), this);
    m_label->setObjectName(QStringLiteral("countsLine"));
    m_list = DialogParts::labelledList(this, m_label, "documents");

    // The order must match the Button enum, because the loop index is cast to Button and the
    // widgets are later looked up by the enum's values.
    const struct {
        const char* name;
        const char* caption;
    } buttons[] = {
        {"displayButton", QT_TR_NOOP("&Display File")},
        {"reloadButton", QT_TR_NOOP("&Reload File")},
        {"closeFileButton", QT_TR_NOOP("C&lose File")},
        {"saveButton", QT_TR_NOOP("&Save File")},
        {"selectAllButton", QT_TR_NOOP("Select &All")},
        {"selectUnsavedButton", QT_TR_NOOP("Select &Unsaved")},
    };
    for (int b = 0; b < 6; ++b) {
        m_buttons[b] = DialogParts::button(this, buttons[b].name, tr(buttons[b].caption));
        // The button index is captured by value because the click comes after the loop has ended.
        // The inner lambda may capture by reference, since guarded runs it before returning.
        connect(m_buttons[b], &QPushButton::clicked, this,
                [this, b] { guarded("cmdRight_Click", [&] { runButton(Button(b)); }); });
    }
    m_buttons[Display]->setDefault(true);
    m_buttons[Reload]->setEnabled(false);
    m_buttons[Save]->setEnabled(false);
    m_closeButton = DialogParts::button(this, "closeButton", tr("Close"));
    connect(m_closeButton, &QPushButton::clicked, this,
            [this] { guarded("cmdBottom_Click", [&] { reject(); }); });
    m_separator = DialogParts::etchedLine(this);

    m_menu = new ListContextMenu(shell, this);
    m_menu->afterChoice = [this] { updateControls(); };
    installListMouse(*m_menu, m_list,
                     [this] { guarded("lstBox_Click", [&] { updateControls(); }); });
    // While documents close the list keeps its rows; the rebuild after it refreshes.
    m_refresh = new ListRefresh(m_list, [this] {
        if (!m_shell.busy().isChangingText()) guarded("UpdateControls", [&] { updateControls(); });
    });
    // A Ctrl double-click can leave no row selected. Without this test displayFiles would activate
    // nothing and still close the dialog.
    connect(m_list, &QListWidget::itemDoubleClicked, this, [this] {
        guarded("lstBox_DblClick", [&] {
            if (m_list->selectionModel()->hasSelection()) displayFiles();
        });
    });

    // A document that closes elsewhere leaves the list at once, so no item ever names a slot
    // that another document may take next.
    DocumentManager& documents = shell.documents();
    connect(&documents, &DocumentManager::removed, this, [this](int slot) { forgetSlot(slot); });
    connect(&documents, &DocumentManager::renamed, this, [this](Document* d) { renameSlot(d); });

    DialogParts::watchControlKeys(this);
    guarded("Form_Load", [&] { m_geometry.prepare(*this); });
}

void AllWindowsDialog::place() {
    // The stored placement is applied once, so a later present leaves the dialog where the user
    // has moved it.
    if (m_placed) return;
    m_placed = true;
    m_geometry.restore(*this);
}

void AllWindowsDialog::present() {
    show();
    place();
    // Filled directly as well as on activation, because a dialog that is already active receives
    // no WindowActivate event.
    guarded("Form_Activate", [&] { populateList(); });
    raise();
    activateWindow();
}

void AllWindowsDialog::runModal(Shell& shell) {
    // No delete follows, since WA_DeleteOnClose makes the dialog destroy itself once closed. The
    // pointer must not be used after the modal run returns.
    auto* dialog = new AllWindowsDialog(shell, shell.mainWidget());
    // Modality has to be set before present shows the window; changing it on a visible window has
    // no effect until it is hidden and shown again.
    dialog->setModal(true);
    dialog->present();
    shell.prompts().runModal(*dialog);
}

QString AllWindowsDialog::errorReport(int number, const QString& description,
                                      const QString& procedure) {
    // All four texts go into one arg call, so a sequence such as %3 inside the description stays
    // as it is instead of being filled in.
    return tr("Error %1 (%2) in procedure %3 of Form %4")
        .arg(QString::number(number), description, procedure, QLatin1String(kForm));
}

void AllWindowsDialog::guarded(const char* procedure, const std::function<void()>& work) {
    const auto report = [&](int number, const QString& description) {
        m_shell.prompts().error(errorReport(number, description, QLatin1String(procedure)));
    };
    // PopulateFailure does not derive from std::exception and needs its own handler, which names
    // PopulateList rather than the procedure passed in. bad_alloc does derive from it and must be
    // caught before the general case. Exceptions of other types pass through to the caller.
    try {
        work();
    } catch (const PopulateFailure& f) {
        m_shell.prompts().error(tr("Error %1 (%2) in procedure %3 of Form %4, line %5")
                                    .arg(QString::number(f.number), f.description,
                                         QStringLiteral("PopulateList"), QLatin1String(kForm),
                                         QString::number(f.line)));
    } catch (const std::bad_alloc&) {
        report(7, tr("Out of memory"));
    } catch (const std::exception& e) {
        report(5, QString::fromLocal8Bit(e.what()));
    }
}

void AllWindowsDialog::populateList() {
    // Declared outside the try block so that the handlers can still read which step was reached.
    int line = 1;
    try {
        // While documents are being reloaded or closed the rows stay as they are. A caller that
        // needs a rebuild must first release its ChangingTextGuard.
        if (m_shell.busy().isChangingText()) return;
        line = 2;
        DocumentManager& documents = m_shell.documents();
        if (!documents.any()) {
            m_list->clear();
            updateControls();
            return;
        }
        line = 3;
        const Document* active = documents.active();
        m_list->clear();
        line = 4;
        for (const Document* d : documents.all()) {
            auto* item = new QListWidgetItem(d->name(), m_list);
            // The row keeps the slot rather than a pointer, so a lookup through bySlot never
            // touches a destroyed document.
            item->setData(Qt::UserRole, d->slot());
            if (d == active) {
                m_list->setCurrentItem(item);
                item->setSelected(true);
            }
        }
        line = 5;
        updateControls();
    } catch (const std::bad_alloc&) {
        throw PopulateFailure{line, tr("Out of memory"), 7};
    } catch (const std::exception& e) {
        throw PopulateFailure{line, QString::fromLocal8Bit(e.what()), 5};
    }
}

void AllWindowsDialog::updateControls() {
    m_refresh->settle();
    const int n = m_list->count();
    // With three files open and two selected, Display is off because it needs exactly one, Reload,
    // Close and Save are on with plural captions, and the Select All caption stays, since 2 is not
    // 3.
    const int selected = int(ListOperations::selectedRows(*m_list->selectionModel()).size());
    const bool plural = selected >= 2;
    if (n == 0) {
        for (QPushButton* b : m_buttons)
            b->setEnabled(false);
        m_buttons[Close]->setText(tr("&Close File"));
        m_buttons[Save]->setText(tr("&Save File"));
    } else {
        for (Button b : {Reload, Close, Save})
            m_buttons[b]->setEnabled(selected > 0);
        m_buttons[Display]->setEnabled(selected == 1);
        if (selected > 0) {
            m_buttons[SelectAll]->setEnabled(true);
            m_buttons[SelectUnsaved]->setEnabled(true);
        }
        m_buttons[Reload]->setText(plural ? tr("&Reload Files") : tr("&Reload File"));
        m_buttons[Close]->setText(plural ? tr("&Close Files") : tr("&Close File"));
        m_buttons[Save]->setText(plural ? tr("&Save Files") : tr("&Save File"));
        m_buttons[SelectAll]->setText(selected == n ? tr("Deselect &All") : tr("Select &All"));
        ListBox::showSelectionStatus(m_shell, *m_list);
    }
    // The first count comes from the rows and the second from the document manager. Two rows with
    // one unsaved document read "2 files open. 1 file is not saved."
    m_label->setText(counted(n, "No files open.", "1 file open.",
                             QT_TRANSLATE_N_NOOP("AllWindowsDialog", "%n files open.")) +
                     QLatin1Char(' ') +
                     counted(m_shell.documents().countUnsaved(), "All files are saved.",
                             "1 file is not saved.",
                             QT_TRANSLATE_N_NOOP("AllWindowsDialog", "%n files are not saved.")));
    m_label->adjustSize();
}

void AllWindowsDialog::runButton(Button button) {
    // A message still waiting from an earlier close must not appear over the result of a new
    // command.
    m_afterActivation.clear();
    switch (button) {
    case Display:
        displayFiles();
        break;
    case Reload:
        reloadFiles();
        break;
    case Close:
        closeFiles();
        break;
    case Save:
        saveFiles();
        break;
    case SelectAll:
        ListBox::selectAll(m_shell, m_list);
        updateControls();
        break;
    case SelectUnsaved:
        selectUnsaved();
        break;
    }
}

// Takes the selection as documents, leaving out rows whose slot holds none. Each QPointer becomes
// null when its document is destroyed, so the command loops can test it after handling events.
std::vector<QPointer<Document>> AllWindowsDialog::selectedDocuments() const {
    std::vector<QPointer<Document>> chosen;
    for (int row : ListOperations::selectedRows(*m_list->selectionModel()))
        if (Document* d = m_shell.documents().bySlot(m_list->item(row)->data(Qt::UserRole).toInt()))
            chosen.emplace_back(d);
    return chosen;
}

void AllWindowsDialog::displayFiles() {
    // The button allows only one row, but a double-click can arrive with several selected. They
    // are activated in row order, the last row last.
    for (const QPointer<Document>& d : selectedDocuments())
        if (d) d->activate();
    accept();
}

void AllWindowsDialog::reloadFiles() {
    WaitCursor wait;
    const std::vector<QPointer<Document>> chosen = selectedDocuments();
    const int total = int(chosen.size());
    int count = 0;
    bool cancelled = false;
    for (const QPointer<Document>& d : chosen) {
        // A document that closed while the others reloaded is passed over.
        if (!d) continue;
        ++count;
        // A copy, so the recent list can still be given the path after the reload, whatever has
        // happened to the document.
        QString path = d->name();
        m_shell.setStatusText(tr("Reloading file %1 of %2: %3")
                                  .arg(QString::number(count), QString::number(total), path));
        bool reloaded = false;
        {
            // The guard covers only this block. The events handled at the end of each round run
            // without it, so an activation may then rebuild the list; the loop is unaffected
            // because it works from chosen.
            ChangingTextGuard changing(m_shell.busy());
            QCoreApplication::processEvents();
            // The events just handled may have closed this document, so the pointer is tested
            // again before use.
            if (!d) continue;
            d->activate();
            reloaded = FileCommands::reloadDocument(m_shell, path, *d);
        }
        if (!reloaded) {
            // The first reload that does not succeed ends the whole run. Files reloaded before it
            // stay reloaded, and the status line reports the cancellation instead of a count.
            cancelled = true;
            break;
        }
        FileCommands::addToRecentFiles(m_shell, path);
        QCoreApplication::processEvents();
    }
    if (cancelled) {
        m_shell.setStatusText(tr("Cancelled reloading of files"));
    } else {
        m_shell.setStatusText(tr("%n files reloaded", nullptr, count));
    }
}

void AllWindowsDialog::closeFiles() {
    WaitCursor wait;
    // Collected before anything closes, because forgetSlot takes rows out during the loop and the
    // later rows move up. If rows 0 and 2 are chosen, the second is already row 1 when its turn
    // comes.
    const std::vector<QPointer<Document>> chosen = selectedDocuments();
    const int total = int(chosen.size());
    int closed = 0;
    {
        // The guard must end before populateList below, which would otherwise return without
        // rebuilding.
        ChangingTextGuard changing(m_shell.busy());
        int k = 0;
        for (const QPointer<Document>& d : chosen) {
            m_shell.setStatusText(
                tr("Closing: %1 of %2").arg(QString::number(++k), QString::number(total)));
            // Only a window that really went counts: a Cancel in its save question keeps it.
            if (d && closeDocument(m_shell, d)) ++closed;
        }
    }
    QCoreApplication::processEvents();
    populateList();
    const QString message = tr("%n files closed", nullptr, closed);
    // Set after populateList, because updateControls shows the selection status and would replace
    // the message.
    m_shell.setStatusText(message);
    // The focus comes back to the dialog, whose activation rebuilds the list; the message
    // outlives that.
    if (!isActiveWindow()) {
        m_afterActivation = message;
        activateWindow();
    }
}

void AllWindowsDialog::saveFiles() {
    FileCommands::saveListSelection(m_shell, *m_list);
    // The rebuild brings names and the unsaved count up to date; it also drops the previous
    // selection in favour of the active document.
    populateList();
}

void AllWindowsDialog::selectUnsaved() {
    WaitCursor wait;
    QListWidgetItem* current = m_list->currentItem();
    for (int i = 0; i < m_list->count(); ++i) {
        QListWidgetItem* item = m_list->item(i);
        const Document* d = m_shell.documents().bySlot(item->data(Qt::UserRole).toInt());
        // Saved documents are deselected as well, so the result replaces the old selection instead
        // of adding to it. A row whose slot holds no document is also deselected.
        item->setSelected(d && !d->isSaved());
    }
    // NoUpdate moves only the current item; the default would also change the selection just made.
    if (current) m_list->setCurrentItem(current, QItemSelectionModel::NoUpdate);
    updateControls();
}

void AllWindowsDialog::forgetSlot(int slot) {
    // Runs from the bottom up, so taking a row out does not shift those still to be checked.
    // takeItem gives up ownership of the item, which is why it is deleted here.
    for (int i = m_list->count() - 1; i >= 0; --i)
        if (m_list->item(i)->data(Qt::UserRole).toInt() == slot) delete m_list->takeItem(i);
    // During closeFiles the controls wait for the populateList that follows the loop, rather than
    // being refreshed for each document.
    if (!m_shell.busy().isChangingText()) updateControls();
}

// Changes the text in place, so the selection and the row order survive a rename.
void AllWindowsDialog::renameSlot(Document* document) {
    for (int i = 0; i < m_list->count(); ++i)
        if (m_list->item(i)->data(Qt::UserRole).toInt() == document->slot())
            m_list->item(i)->setText(document->name());
}

bool AllWindowsDialog::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate) {
        guarded("Form_Activate", [&] {
            WaitCursor wait;
            populateList();
        });
        // Shown after the rebuild so that the selection status does not cover it. The exchange
        // empties the member, so the message appears for one activation only.
        if (!m_afterActivation.isEmpty())
            m_shell.setStatusText(std::exchange(m_afterActivation, {}));
    }
    return QDialog::event(event);
}

bool AllWindowsDialog::eventFilter(QObject* watched, QEvent* event) {
    // The keys of any control: the list's keys work after a click on a button too.
    if (event->type() == QEvent::KeyPress && watched->isWidgetType()) {
        // If the handler throws, this stays false, and after the error prompt the key continues to
        // the control it was meant for.
        bool handled = false;
        guarded("Form_KeyDown", [&] {
            handled = handleListKey(m_shell, *m_menu, m_list, static_cast<QKeyEvent*>(event),
                                    [this] { updateControls(); });
        });
        return handled;
    }
    return QDialog::eventFilter(watched, event);
}

void AllWindowsDialog::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    guarded("Form_Resize", [&] { layoutControls(); });
}

void AllWindowsDialog::layoutControls() {
    // A minimized size must neither drive the layout nor be stored as the normal geometry.
    if (isMinimized()) return;
    if (DialogParts::layOutListDialog(size(), m_label, m_list,
                                      {{m_buttons[Display], 360},
                                       {m_buttons[Reload], 840},
                                       {m_buttons[Close], 1320},
                                       {m_buttons[Save], 1800},
                                       {m_buttons[SelectAll], 2280},
                                       {m_buttons[SelectUnsaved], 2760, 615}},
                                      {m_closeButton}, m_separator))
        m_geometry.storeNormal(*this);
}

void AllWindowsDialog::done(int result) {
    // Only the storing is guarded, so a standard exception there is reported and the dialog still
    // closes. The visibility test avoids storing the geometry of a dialog that is already hidden.
    guarded("Form_Unload", [&] {
        if (isVisible()) m_geometry.storeOnClose(*this);
    });
    QDialog::done(result);
}
