// Open Many's controls, folder validation and history, the search with its live results, the
// keys and the layout.
#include "dialogs/OpenManyDialog.h"

#include "app/BusyState.h"
#include "app/ProgramState.h"
#include "app/Shell.h"
#include "app/UniqueItems.h"
#include "dialogs/DialogParts.h"
#include "dialogs/ListBox.h"
#include "dialogs/ListOperations.h"
#include "filecommands/FileCommands.h"
#include "platform/Clipboard.h"
#include "platform/Prompts.h"
#include "platform/Twips.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <numeric>

namespace {

// Runs one dialog around a single search cycle: search() checks the folder, empties the list and
// starts the background search, whose callback queues takeResults(), and that merges rows until
// the report says finished and finishSearch() restores the idle state. The flag m_searching ties
// these steps together, deciding what the Search button does, whether reports are accepted and
// what the label shows. updateControls() rederives buttons, status line and label from the list,
// so code that changes rows or selection calls it afterwards. Folder text from typing, browsing or
// history passes through validateFolder() before it is searched. Control positions come from
// layoutControls(), in twips turned to pixels.
int px(int twips) {
    return Twips::toPixels(twips);
}

// The common margin in twips, 1440 to the inch, so 120 is 8 pixels at 96 dpi.
constexpr int kGap = 120;

// Drops the other modifier bits, such as the keypad one, so callers can compare the result with ==
// against an exact combination.
Qt::KeyboardModifiers modifiersOf(const QKeyEvent* event) {
    return event->modifiers() &
           (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
}

// The folder a typed text stands for: "~" is the home folder, and a relative text is taken
// from there, as the folder picker starts there too.
QString absoluteFolderText(const QString& text) {
    // An empty text must stay empty: resolved like a relative one it would turn into the home
    // folder.
    if (text.isEmpty()) return text;
    QString t = text;
    // With the home folder /home/me, "~/src" keeps "/src" from mid(1) and becomes "/home/me/src".
    // A text like "~other" is not expanded and counts as a relative name.
    if (t == QLatin1String("~") || t.startsWith(QLatin1String("~/")))
        t = QDir::homePath() + t.mid(1);
    return QDir::isAbsolutePath(t) ? t : QDir::home().filePath(t);
}

} // namespace

OpenManyDialog::OpenManyDialog(Shell& shell, QWidget* owner)
    : QDialog(owner), m_shell(shell), m_geometry(shell.state().settings, multiopen_top),
      m_search([this] {
          // The search's callback only queues the work, so the list is touched from this dialog's
          // own event loop, whichever thread reports. With the dialog as context, calls still
          // queued when it is destroyed are dropped.
          QMetaObject::invokeMethod(
              this, [this] { takeResults(); }, Qt::QueuedConnection);
      }) {
    setObjectName(QStringLiteral("openManyDialog"));
    setWindowTitle(tr("Open Many"));
    // Closing deletes the dialog, so it has to live on the heap and a caller must not use its
    // pointer after the close.
    setAttribute(Qt::WA_DeleteOnClose);
    setSizeGripEnabled(true);

    m_frame = new QGroupBox(tr("Search for Files"), this);
    auto* rootLabel = new QLabel(tr("Fol&der:"), m_frame);
    m_folder = new QComboBox(m_frame);
    m_folder->setObjectName(QStringLiteral("folderBox"));
    m_folder->setEditable(true);
    // Enter must not add the typed text to the drop-down; its entries come from the stored history
    // in updateSourcePaths().
    m_folder->setInsertPolicy(QComboBox::NoInsert);
    // A long path in the history would otherwise widen the box, and the frame with it.
    m_folder->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_folder->setMinimumContentsLength(10);
    rootLabel->setBuddy(m_folder);
    m_browse = DialogParts::button(m_frame, "browseButton", tr("&Browse..."));
    m_subfolders = new QCheckBox(tr("&Include subfolders"), m_frame);
    m_subfolders->setObjectName(QStringLiteral("subfoldersBox"));
    auto* patternsLabel = new QLabel(tr("Filt&ers:"), m_frame);
    m_patterns = new QLineEdit(QStringLiteral("*.*"), m_frame);
    m_patterns->setObjectName(QStringLiteral("patternsBox"));
    patternsLabel->setBuddy(m_patterns);
    auto* grid = new QGridLayout(m_frame);
    grid->setContentsMargins(px(kGap), px(kGap), px(kGap), px(kGap));
    grid->setHorizontalSpacing(px(105));
    grid->setVerticalSpacing(px(60));
    grid->addWidget(rootLabel, 0, 0);
    grid->addWidget(m_folder, 0, 1);
    grid->addWidget(m_browse, 0, 2);
    grid->addWidget(m_subfolders, 1, 1, 1, 2);
    grid->addWidget(patternsLabel, 2, 0);
    grid->addWidget(m_patterns, 2, 1, 1, 2);
    grid->setColumnStretch(1, 1);
    m_browse->setMinimumWidth(DialogParts::buttonWidth(m_browse));

    m_resultsLabel = new QLabel(this);
    m_resultsLabel->setObjectName(QStringLiteral("resultsLabel"));
    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("results"));
    m_list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Lets the view measure one row for all of them, which matters when a search brings thousands.
    m_list->setUniformItemSizes(true);
    m_resultsLabel->setBuddy(m_list);

    m_searchButton = DialogParts::button(this, "searchButton", tr("&Search"));
    m_searchButton->setDefault(true);
    m_openButton = DialogParts::button(this, "openButton", tr("&Open File"));
    m_openButton->setEnabled(false);
    m_selectAllButton = DialogParts::button(this, "selectAllButton", tr("Select &All"));
    m_selectAllButton->setEnabled(false);
    m_closeButton = DialogParts::button(this, "closeButton", tr("Close"));
    m_separator = DialogParts::etchedLine(this);

    m_menu = new ListContextMenu(shell, this);
    m_menu->afterChoice = [this] { updateControls(); };
    installListMouse(*m_menu, m_list, [this] { updateControls(); });
    m_refresh = new ListRefresh(m_list, [this] { updateControls(); });
    // The results a search brings are counted when it ends; its messages stand till then.
    m_refresh->rowsWait = [this] { return m_searching; };
    for (QObject* o : {static_cast<QObject*>(m_list), static_cast<QObject*>(m_folder->lineEdit()),
                       static_cast<QObject*>(m_patterns)})
        o->installEventFilter(this);

    connect(m_searchButton, &QPushButton::clicked, this, [this] { search(); });
    connect(m_openButton, &QPushButton::clicked, this, [this] { openSelection(); });
    connect(m_selectAllButton, &QPushButton::clicked, this, [this] {
        ListBox::selectAll(m_shell, m_list);
        updateControls();
    });
    connect(m_closeButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_browse, &QPushButton::clicked, this, [this] { browse(); });
    // A double click with Ctrl held can leave nothing selected, and then there is nothing to open.
    connect(m_list, &QListWidget::itemDoubleClicked, this, [this] {
        if (m_list->selectionModel()->hasSelection()) openSelection();
    });
    connect(m_subfolders, &QCheckBox::toggled, this, [this](bool on) {
        m_shell.state().settings.set(multiopen_subfolders,
                                     on ? QStringLiteral("1") : QStringLiteral("0"));
    });
    connect(m_patterns, &QLineEdit::textChanged, this,
            [this](const QString& text) { m_shell.state().settings.set(filters_selected, text); });
    // A typed folder is checked by Search itself, so Enter can search it at once.
    connect(m_folder, &QComboBox::editTextChanged, this, [this](const QString& text) {
        // While a search runs the button means Stop, so it stays enabled even when the box is
        // emptied.
        m_searchButton->setEnabled(m_searching || !text.isEmpty());
    });
    // The folder box is checked when the focus leaves it for another control, but not for
    // Close, which needs no folder.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
        // Either widget is null when the focus comes from or goes to another application; the text
        // is left alone then. isAncestorOf is true only within one window, so moving to another
        // window of the program does not trigger the check either.
        const bool leftBox = old && (old == m_folder || m_folder->isAncestorOf(old));
        if (leftBox && now && now != m_closeButton && isAncestorOf(now) &&
            !m_folder->isAncestorOf(now))
            validateFolder();
    });

    const SettingsTable& settings = shell.state().settings;
    if (!settings.incomplete) {
        // Filling the boxes from the settings must not fire the handlers above, which would write
        // the values straight back.
        const QSignalBlocker quiet(m_patterns);
        const QSignalBlocker quietBox(m_subfolders);
        // An empty text finds nothing; such a box keeps its designed patterns.
        if (!settings[filters_selected].isEmpty()) m_patterns->setText(settings[filters_selected]);
        // A missing or unreadable number falls back to 0, which leaves the box unchecked.
        m_subfolders->setChecked(SettingText::toNumber(settings[multiopen_subfolders], 0) != 0);
        updateSourcePaths();
    }
    DialogParts::watchControlKeys(this);
    m_geometry.prepare(*this);
    updateControls();
    // Runs after the history has filled the box, so a remembered folder that has since vanished is
    // cut back to one that exists before the first search.
    validateFolder();
}

OpenManyDialog::~OpenManyDialog() {
    // The focus moves while the controls go; the box is not there to be checked any more.
    disconnect(qApp, nullptr, this, nullptr);
    // Stopped here as well as in done(), since the dialog can be destroyed by its owner without
    // being closed.
    m_search.stop();
}

// The stored placement is applied on the first showing only; later calls keep the window where the
// user left it and just bring it forward.
void OpenManyDialog::present() {
    show();
    if (!m_placed) {
        m_placed = true;
        m_geometry.restore(*this);
    }
    raise();
    activateWindow();
}

QString OpenManyDialog::folderText() const {
    return m_folder->currentText();
}

// Cuts one character at a time, not one path component: if /data/photos2 is missing but
// /data/photos exists, the box ends up with /data/photos. Otherwise the cut goes on to /data/ or,
// at the latest, the root.
void OpenManyDialog::validateFolder() {
    QString t = absoluteFolderText(m_folder->currentText());
    while (!t.isEmpty()) {
        const QFileInfo info(t);
        if (info.isDir()) {
            // Cleaning removes the trailing slash a cut can leave, along with doubled slashes and
            // ".." parts.
            m_folder->setEditText(QDir::cleanPath(info.absoluteFilePath()));
            // Set explicitly because an unchanged text sends no editTextChanged, so that handler
            // cannot be relied on to enable the button.
            m_searchButton->setEnabled(true);
            return;
        }
        t.chop(1);
    }
    // No folder was found, yet a running search must still be stoppable.
    m_searchButton->setEnabled(m_searching);
    m_folder->setEditText(QString());
}

void OpenManyDialog::updateSourcePaths() {
    Settings& settings = m_shell.state().settings;
    // Without a history the box keeps its present text and entries.
    if (settings[multiopen_sourcepath].isEmpty()) return;
    const QStringList entries = uniqueItems(settings[multiopen_sourcepath].split(QLatin1Char(';')));
    settings.set(multiopen_sourcepath, entries.join(QLatin1Char(';')));
    // clear() empties the edit text along with the entries, so the text is kept to be put back if
    // the history yields no usable folder.
    const QString typed = m_folder->currentText();
    m_folder->clear();
    for (const QString& folder : entries)
        if (!folder.isEmpty()) m_folder->addItem(folder);
    if (m_folder->count() > 0)
        m_folder->setCurrentIndex(0);
    else
        m_folder->setEditText(typed);
}

void OpenManyDialog::search() {
    // The stop path. m_stopped is set before takeResults(), because a finished report leads
    // straight to finishSearch(), which picks its message by that flag. Taking the results here
    // shows the last rows without waiting for a queued call.
    if (m_searching) {
        m_stopped = true;
        m_search.stop();
        takeResults();
        return;
    }
    // Enter can start a search while the box still has the focus, so the typed text may not have
    // been checked yet.
    validateFolder();
    const QString folder = m_folder->currentText();
    if (folder.isEmpty()) return;
    // The emptied list has nothing to open; the search's message follows that refresh.
    m_list->clear();
    updateControls();
    if (!m_shell.busy().isBusy()) m_shell.setStatusText(tr("Searching folders..."));
    // Patterns exactly as typed; the same pattern twice is searched once, and an empty one
    // matches nothing.
    QStringList patterns;
    if (!m_patterns->text().isEmpty())
        for (const QString& p : m_patterns->text().split(QLatin1Char(';')))
            if (!p.isEmpty() && !patterns.contains(p)) patterns << p;
    // One counter for each pattern, in the order the search receives them; takeResults() matches
    // them to the report by index.
    m_sectionSizes.assign(size_t(patterns.size()), 0);
    // Set before start(), since takeResults() ignores reports while this is false and the label
    // shows the searched folder only when it is true.
    m_searching = true;
    m_stopped = false;
    // Kept apart from the box, whose text the user may change during the search; the history and
    // the error message need the folder actually searched.
    m_searchedFolder = folder;
    m_currentFolder = folder;
    m_rootError.clear();
    m_searchButton->setText(tr("&Stop"));
    m_list->setCursor(Qt::BusyCursor);
    showResultsLabel();
    m_search.start(folder, patterns, m_subfolders->isChecked());
}

void OpenManyDialog::takeResults() {
    // A call queued before the search ended can arrive after finishSearch() has run; it must not
    // finish the search a second time.
    if (!m_searching) return;
    FolderSearch::Report report = m_search.take();
    for (size_t k = 0; k < report.found.size() && k < m_sectionSizes.size(); ++k) {
        const QStringList& found = report.found[k];
        if (found.isEmpty()) continue;
        // New rows go to the end of their pattern's section. With sizes 3 and 2, two more finds
        // for the first pattern go in at row 3 and make it 5; finds for the second then go in at 5
        // + 2 = 7.
        const int at =
            std::accumulate(m_sectionSizes.begin(), m_sectionSizes.begin() + long(k) + 1, 0);
        // Rows removed from the list meanwhile leave the sections shorter than counted.
        m_list->insertItems(std::min(at, m_list->count()), found);
        m_sectionSizes[k] += int(found.size());
    }
    // An empty folder or error in a report means nothing new, so the earlier value stays.
    if (!report.folder.isEmpty()) m_currentFolder = report.folder;
    if (!report.rootError.isEmpty()) m_rootError = report.rootError;
    if (report.finished)
        finishSearch();
    else
        showResultsLabel();
}

void OpenManyDialog::finishSearch() {
    // Cleared first, because the refresh's rowsWait test and the label drawn by updateControls()
    // below both read it.
    m_searching = false;
    m_searchButton->setText(tr("&Search"));
    m_list->unsetCursor();
    // A folder whose name holds ";" cannot be kept in the ";"-separated history.
    if (!m_searchedFolder.contains(QLatin1Char(';'))) {
        Settings& settings = m_shell.state().settings;
        // Putting the folder in front makes it the first entry; updateSourcePaths() then removes
        // the repeat this causes when it was already in the history.
        settings.set(multiopen_sourcepath,
                     m_searchedFolder + QLatin1Char(';') + settings[multiopen_sourcepath]);
        updateSourcePaths();
    }
    if (m_list->count() > 0) {
        m_list->setCurrentRow(0, QItemSelectionModel::ClearAndSelect);
        m_list->setFocus();
    }
    // Writes the selection's status line, so the messages below have to come after it or they
    // would be overwritten. An unreadable folder outranks a stop, and "Ready" is held back while
    // the program is busy.
    updateControls();
    if (!m_rootError.isEmpty())
        m_shell.setStatusText(
            tr("Folder could not be read: %1: %2").arg(m_searchedFolder, m_rootError));
    else if (m_stopped)
        m_shell.setStatusText(tr("Search stopped"));
    else if (!m_shell.busy().isBusy())
        m_shell.setStatusText(tr("Ready"));
}

void OpenManyDialog::showResultsLabel() {
    QString text = tr("&Results of search: %1").arg(m_list->count());
    if (m_searching) {
        // The folder being searched, shortened in its middle to the list's width.
        const QString searching =
            tr("&Results of search: %1    Searching: %2").arg(m_list->count());
        // arg() has filled %1 and left %2 standing, so the text before %2 is exactly what takes
        // room beside the folder.
        const QString prefix = searching.left(searching.indexOf(QLatin1String("%2")));
        const QFontMetrics metrics(m_resultsLabel->font());
        // At least 40 pixels remain for the folder, even when the list is narrower than the
        // prefix.
        const int room = std::max(m_list->width() - metrics.horizontalAdvance(prefix), 40);
        const QString folder =
            metrics.elidedText(m_currentFolder + QLatin1Char('/'), Qt::ElideMiddle, room);
        // A label takes a single & as a shortcut mark, so those in the path are doubled. This
        // follows the shortening, which has to measure the text as it will appear.
        text = searching.arg(QString(folder).replace(QLatin1Char('&'), QLatin1String("&&")));
    }
    m_resultsLabel->setText(text);
    // The label is in no layout, so it has to be resized by hand whenever its text changes.
    m_resultsLabel->adjustSize();
}

void OpenManyDialog::updateControls() {
    m_refresh->settle();
    const int n = m_list->count();
    const int selected = int(ListOperations::selectedRows(*m_list->selectionModel()).size());
    if (n > 0) {
        m_openButton->setEnabled(selected > 0);
        m_openButton->setText(selected >= 2 ? tr("&Open Files") : tr("&Open File"));
        m_selectAllButton->setEnabled(true);
        // Follows what the button will do: with 5 rows it reads "Deselect All" at 5 selected and
        // "Select All" at 4.
        m_selectAllButton->setText(selected == n ? tr("Deselect &All") : tr("Select &All"));
    } else {
        m_openButton->setEnabled(false);
        m_selectAllButton->setEnabled(false);
    }
    ListBox::showSelectionStatus(m_shell, *m_list);
    showResultsLabel();
}

// Hides instead of closing first, as the list must survive until its selection has been opened.
// The placement is stored before hiding, since done() skips that for a window no longer visible.
void OpenManyDialog::openSelection() {
    m_geometry.storeOnClose(*this);
    hide();
    FileCommands::openListSelection(m_shell, *m_list);
    done(Accepted);
}

void OpenManyDialog::browse() {
    const std::optional<QString> chosen = m_shell.prompts().chooseFolder(
        tr("Select the folder you would like to search:"), m_folder->currentText());
    if (!chosen || chosen->isEmpty()) return;
    m_folder->setEditText(*chosen);
    validateFolder();
}

bool OpenManyDialog::event(QEvent* event) {
    // The status line belongs to the main window and may show something else by now, so it is
    // written again when the dialog becomes active.
    if (event->type() == QEvent::WindowActivate) updateControls();
    return QDialog::event(event);
}

// A handler's true consumes the key; false lets it go on to the control, so ordinary typing works.
bool OpenManyDialog::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (watched == m_list) return handleListKey(key);
        if (watched == m_patterns) return handleBoxKey(m_patterns, key);
        if (watched == m_folder->lineEdit()) return handleBoxKey(m_folder->lineEdit(), key);
        if (watched->isWidgetType()) return handleBoxKey(nullptr, key);
    }
    return QDialog::eventFilter(watched, event);
}

bool OpenManyDialog::handleListKey(QKeyEvent* event) {
    if (event->key() == Qt::Key_X && modifiersOf(event) == Qt::ControlModifier) {
        // Copying comes first, as the removal takes the selected rows away.
        ListBox::copyItems(m_shell, m_list);
        ListBox::removeItems(m_shell, m_list);
        updateControls();
        m_shell.state().swallowKeyPress = true;
        return true;
    }
    // The :: is needed: inside the class the plain name would find this member function and not
    // the shared one.
    return ::handleListKey(m_shell, *m_menu, m_list, event, [this] { updateControls(); });
}

// In the folder and patterns boxes Ctrl+A, Ctrl+C and Ctrl+X work on the box's text; the
// Application key and Ctrl+Shift+A still reach the list, from the other controls (box null)
// too.
bool OpenManyDialog::handleBoxKey(QLineEdit* box, QKeyEvent* event) {
    const auto mods = modifiersOf(event);
    if (event->key() == Qt::Key_Menu && mods == Qt::NoModifier) {
        m_menu->showFor(m_list, m_list->mapToGlobal(m_list->rect().center()));
        return true;
    }
    if (event->key() == Qt::Key_A && mods == (Qt::ControlModifier | Qt::ShiftModifier)) {
        ListBox::invertSelection(m_shell, m_list);
        updateControls();
        return true;
    }
    if (!box || mods != Qt::ControlModifier) return false;
    if (event->key() == Qt::Key_A) {
        box->selectAll();
        return true;
    }
    if (event->key() == Qt::Key_C || event->key() == Qt::Key_X) {
        // Without a selection the clipboard keeps its contents, but the key is still consumed.
        if (box->hasSelectedText()) {
            Clipboard clipboard;
            clipboard.clear();
            clipboard.setText(box->selectedText());
            if (event->key() == Qt::Key_X) box->del();
        }
        return true;
    }
    return false;
}

void OpenManyDialog::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    layoutControls();
}

void OpenManyDialog::layoutControls() {
    if (isMinimized()) return;
    const int gap = px(kGap);
    const int w = width();
    const int h = height();
    const int buttonWidth =
        std::max({DialogParts::buttonWidth(m_searchButton), DialogParts::buttonWidth(m_openButton),
                  DialogParts::buttonWidth(m_selectAllButton)});
    const int buttonHeight = DialogParts::buttonHeight(m_searchButton);
    const int frameHeight = std::max(px(1575), m_frame->sizeHint().height());
    const int labelTop = gap + frameHeight + px(105);
    const int listTop = labelTop + m_resultsLabel->sizeHint().height() + px(60);
    const QString count = tr("&Results of search: %1").arg(m_list->count());
    const int labelWidth = m_resultsLabel->fontMetrics().horizontalAdvance(count);
    // In a window too small for the label, buttons and gaps, the controls keep their last
    // positions and the size is not stored. At 96 dpi, px(480) is the 32 pixel step from Open to
    // Select All.
    if (labelWidth + gap + px(1020) + buttonWidth + gap > w ||
        listTop + px(480) + buttonHeight + gap > h)
        return;

    m_closeButton->setGeometry(w - gap - buttonWidth, h - gap - buttonHeight, buttonWidth,
                               buttonHeight);
    // Worked upwards from the bottom edge: with height 400, gap 8 and buttons 25 high, Close
    // starts at 367, the line lies at 359 and the list ends at 351.
    const int separator = m_closeButton->y() - gap;
    m_separator->setGeometry(0, separator - 1, w, 2);
    const int left = w - gap - buttonWidth;
    m_searchButton->setGeometry(left, px(240), buttonWidth, buttonHeight);
    m_openButton->setGeometry(left, listTop, buttonWidth, buttonHeight);
    m_selectAllButton->setGeometry(left, listTop + px(480), buttonWidth, buttonHeight);
    // One gap on the outside and one before the buttons: with width 600, gap 8 and buttons 90
    // wide, left is 502 and the frame spans 8 to 494.
    const int frameWidth = left - 2 * gap;
    m_frame->setGeometry(gap, gap, frameWidth, frameHeight);
    m_resultsLabel->move(gap, labelTop);
    m_list->setGeometry(gap, listTop, frameWidth, std::max(separator - gap - listTop, 0));
    m_geometry.storeNormal(*this);
}

// Close, Escape and openSelection() all end here, so this is where a running search is stopped.
// The placement is stored before the base class hides the window.
void OpenManyDialog::done(int result) {
    m_search.stop();
    if (isVisible()) m_geometry.storeOnClose(*this);
    QDialog::done(result);
}
