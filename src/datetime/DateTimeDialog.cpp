// The Date and Time dialog's controls, option rule, sample, keys and layout.
#include "datetime/DateTimeDialog.h"

#include "app/ProgramState.h"
#include "app/Shell.h"
#include "dialogs/DialogParts.h"
#include "documents/Document.h"
#include "documents/DocumentManager.h"
#include "platform/TextBox.h"
#include "platform/Twips.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QTimer>
#include <algorithm>

namespace {

// Lets the user choose a date format, see it applied to the current time, and insert or save it.
// The constructor builds the controls, lays them out and loads the saved choice; present then
// shows the window, restores its place and starts the one-second timer. Changes in the controls
// lead to updateSamples, which reads them through currentChoice and formats them with
// buildDateText, as insertDate does. The format is saved on OK, while done stops the timer and
// stores the geometry whichever way the dialog ends.
int px(int twips) {
    return Twips::toPixels(twips);
}

constexpr int kGap = 120;
constexpr int kSampleTop = 120;
constexpr int kListsTop = 600;
constexpr int kSampleLabelWidth = 735;

QListWidget* makeList(QWidget* parent, const char* name, const QStringList& items) {
    auto* list = new QListWidget(parent);
    list->setObjectName(QLatin1String(name));
    list->addItems(items);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return list;
}

int listIndex(const QListWidget* list) {
    return list->currentRow();
}

} // namespace

DateTimeDialog::DateTimeDialog(Shell& shell, QWidget* owner)
    : QDialog(owner), m_shell(shell), m_geometry(shell.state().settings, date_top) {
    setObjectName(QStringLiteral("dateTimeDialog"));
    setWindowTitle(tr("Date and Time"));
    // The object is gone after closing, so unsaved picks are lost and the next dialog starts from
    // the settings.
    setAttribute(Qt::WA_DeleteOnClose);
    setSizeGripEnabled(true);

    m_sampleLabel = new QLabel(tr("Sample:"), this);
    m_sample = new QLineEdit(this);
    m_sample->setObjectName(QStringLiteral("sample"));
    m_sample->setReadOnly(true);
    QPalette face = m_sample->palette();
    face.setColor(QPalette::Base, face.color(QPalette::Button));
    m_sample->setPalette(face);
    m_insert = DialogParts::button(this, "insertDate", tr("&Insert Date"));

    const char* const optionNames[] = {"normalOption", "technicalOption", "customOption"};
    const QString optionCaptions[] = {tr("&Normal:"), tr("&Technical:"), tr("&Custom:")};
    for (int k = 0; k < 3; ++k) {
        m_options[k] = new QRadioButton(optionCaptions[k], this);
        m_options[k]->setObjectName(QLatin1String(optionNames[k]));
        m_options[k]->installEventFilter(this);
        // Switching buttons fires toggled twice, once for the button going off; only the one going
        // on acts.
        connect(m_options[k], &QRadioButton::toggled, this, [this, k](bool on) {
            if (on && !m_ignoreEvents) chooseOption(k);
        });
    }
    m_dateList = makeList(this, "dateList", DateFormats::dateLabels());
    m_timeList = makeList(this, "timeList", DateFormats::timeLabels());
    m_technicalList = makeList(this, "technicalList", DateFormats::technicalLabels());
    for (QListWidget* list : {m_dateList, m_timeList, m_technicalList})
        connect(list, &QListWidget::currentRowChanged, this, [this] {
            if (!m_ignoreEvents) updateSamples();
        });
    m_pattern = new QLineEdit(this);
    m_pattern->setObjectName(QStringLiteral("customPattern"));
    connect(m_pattern, &QLineEdit::textChanged, this, [this] {
        if (!m_ignoreEvents) updateSamples();
    });

    m_ok = DialogParts::button(this, "okButton", tr("OK"));
    m_ok->setDefault(true);
    m_cancel = DialogParts::button(this, "cancelButton", tr("Cancel"));
    connect(m_insert, &QPushButton::clicked, this, [this] { insertDate(); });
    connect(m_ok, &QPushButton::clicked, this, [this] {
        // Works on a copy and hands the whole table back once, so the five values are not applied
        // one by one.
        SettingsTable chosen = m_shell.state().settings.table();
        DateFormats::storeChoice(chosen, currentChoice());
        m_shell.state().settings.setAll(chosen);
        accept();
    });
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);

    setTabOrder(m_sample, m_insert);
    setTabOrder(m_insert, m_options[0]);
    setTabOrder(m_options[0], m_dateList);
    setTabOrder(m_dateList, m_timeList);
    setTabOrder(m_timeList, m_options[1]);
    setTabOrder(m_options[1], m_technicalList);
    setTabOrder(m_technicalList, m_options[2]);
    setTabOrder(m_options[2], m_pattern);
    setTabOrder(m_pattern, m_ok);
    setTabOrder(m_ok, m_cancel);

    // Started by present, not here, so the sample does not tick before the window is shown.
    m_timer = new QTimer(this);
    m_timer->setInterval(1000);
    m_timer->setTimerType(Qt::PreciseTimer);
    connect(m_timer, &QTimer::timeout, this, [this] { updateSamples(); });

    DocumentManager& documents = shell.documents();
    connect(&documents, &DocumentManager::added, this, [this] { updateInsertButton(); });
    connect(&documents, &DocumentManager::removed, this, [this] { updateInsertButton(); });

    m_geometry.prepare(*this);
    layoutControls(true);
    loadChoice();
    updateInsertButton();
}

void DateTimeDialog::present() {
    show();
    // The saved place and the timer are for the first call; later calls just bring the window
    // forward and leave it where the user put it.
    if (!m_placed) {
        m_placed = true;
        m_geometry.restore(*this);
        m_timer->start();
    }
    raise();
    activateWindow();
}

void DateTimeDialog::loadChoice() {
    const DateChoice saved = DateFormats::savedChoice(m_shell.state().settings);
    {
        // The setters below fire change signals; with the flag up, the sample is not built from a
        // half-loaded choice. It drops at the end of the block.
        QScopedValueRollback ignore(m_ignoreEvents, true);
        m_dateList->setCurrentRow(saved.dateIndex);
        m_timeList->setCurrentRow(saved.timeIndex);
        m_technicalList->setCurrentRow(saved.technicalIndex);
        m_pattern->setText(saved.custom);
        // A hand-edited option outside the three shows Normal.
        const int option = saved.option >= 0 && saved.option <= 2 ? saved.option : 0;
        m_options[option]->setChecked(true);
    }
    // The muted signals did not enable the lists, so this is done here, once all the values are
    // in.
    chooseOption(currentChoice().option);
}

// Disabled controls keep their picks, so going back to an option finds its old selection, and all
// of them are part of currentChoice.
void DateTimeDialog::chooseOption(int option) {
    m_dateList->setEnabled(option == DateFormats::Normal);
    m_timeList->setEnabled(option == DateFormats::Normal);
    m_technicalList->setEnabled(option == DateFormats::Technical);
    m_pattern->setEnabled(option == DateFormats::Custom);
    updateSamples();
}

DateChoice DateTimeDialog::currentChoice() const {
    int option = 0;
    // Ends at 3 when no button is checked, an option buildDateText has no branch for.
    while (option < 3 && !m_options[option]->isChecked())
        ++option;
    return {option, listIndex(m_dateList), listIndex(m_timeList), listIndex(m_technicalList),
            m_pattern->text()};
}

void DateTimeDialog::updateSamples() {
    m_sample->setText(DateFormats::buildDateText(currentChoice(), m_shell.state().settings,
                                                 QDateTime::currentDateTime()));
}

void DateTimeDialog::insertDate() {
    TextBox* target = m_shell.editTarget();
    if (!target) return;
    // Formats afresh rather than copying the sample, which may be up to a second old. The dialog
    // stays open and the saved choice stays as it is.
    target->setSelText(DateFormats::buildDateText(currentChoice(), m_shell.state().settings,
                                                  QDateTime::currentDateTime()));
}

void DateTimeDialog::updateInsertButton() {
    // An open document does not guarantee an edit target, so insertDate still checks for null.
    m_insert->setEnabled(m_shell.documents().any());
}

bool DateTimeDialog::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate) updateInsertButton();
    return QDialog::event(event);
}

// N, T and C on an option button move the focus to the Normal, Technical or Custom option.
bool DateTimeDialog::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const int targets[] = {Qt::Key_N, Qt::Key_T, Qt::Key_C};
        // With a modifier the key passes on, so Alt+N still works as the label's mnemonic.
        if (key->modifiers() == Qt::NoModifier)
            for (int k = 0; k < 3; ++k)
                if (key->key() == targets[k] && watched != m_options[k]) {
                    m_options[k]->setFocus();
                    // Swallows the key. A button's own letter is not caught and goes on to the
                    // base class.
                    return true;
                }
    }
    return QDialog::eventFilter(watched, event);
}

void DateTimeDialog::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    layoutControls(false);
}

void DateTimeDialog::layoutControls(bool force) {
    const int gap = px(kGap);
    const int optionWidth =
        std::max({m_options[0]->sizeHint().width(), m_options[1]->sizeHint().width(),
                  m_options[2]->sizeHint().width()});
    const int buttonWidth = DialogParts::buttonWidth(m_insert);
    const int buttonHeight = DialogParts::buttonHeight(m_ok);
    const int boxHeight = m_pattern->sizeHint().height();
    // sizeHintForRow gives -1 for an empty list; the floor keeps the height positive.
    const int rowHeight = std::max(m_technicalList->sizeHintForRow(0), 1);
    const int technicalHeight =
        rowHeight * m_technicalList->count() + 2 * m_technicalList->frameWidth() + 2;
    const int listsTop = px(kListsTop);
    const int w = width();
    const int h = height();
    const bool tooSmall =
        w < optionWidth + px(240) + px(240) + buttonWidth + gap ||
        h < listsTop + px(480) + gap + technicalHeight + gap + boxHeight + gap + buttonHeight + gap;
    // Below the smallest size the controls stay where they were instead of overlapping, and the
    // geometry is not stored.
    if (!force && (isMinimized() || tooSmall)) return;

    m_cancel->setGeometry(w - gap - buttonWidth, h - gap - buttonHeight, buttonWidth, buttonHeight);
    m_ok->setGeometry(m_cancel->x() - gap - buttonWidth, m_cancel->y(), buttonWidth, buttonHeight);
    m_insert->setGeometry(w - gap - buttonWidth, px(kSampleTop), buttonWidth, buttonHeight);
    const int sampleLeft = gap + std::max(px(kSampleLabelWidth), m_sampleLabel->sizeHint().width());
    m_sampleLabel->setGeometry(gap, px(kSampleTop), sampleLeft - gap, buttonHeight);
    // Centred on the button's height: with a button of 25 and a box of 21 pixels, the box moves
    // down by 2.
    m_sample->setGeometry(sampleLeft, px(kSampleTop) + (buttonHeight - boxHeight) / 2,
                          std::max(m_insert->x() - gap - sampleLeft, 0), boxHeight);

    const int listsLeft = gap + optionWidth + gap;
    // Built from the bottom up: the custom row sits above the buttons, the technical list above
    // that, and the date and time lists take the height that is left.
    const int customTop = m_cancel->y() - gap - boxHeight;
    const int technicalTop = customTop - gap - technicalHeight;
    const int technicalWidth = std::max(w - gap - listsLeft, 0);
    m_options[2]->setGeometry(gap, customTop, optionWidth, boxHeight);
    m_pattern->setGeometry(listsLeft, customTop, technicalWidth, boxHeight);
    m_options[1]->setGeometry(gap, technicalTop, optionWidth, boxHeight);
    m_technicalList->setGeometry(listsLeft, technicalTop, technicalWidth, technicalHeight);
    // With 408 pixels and a gap of 8, each list is 200 wide, and the second, starting 208 in, ends
    // at the same right edge as the technical list.
    const int listWidth = std::max((technicalWidth - gap) / 2, 0);
    const int listHeight = std::max(technicalTop - gap - listsTop, 0);
    m_options[0]->setGeometry(gap, listsTop, optionWidth, boxHeight);
    m_dateList->setGeometry(listsLeft, listsTop, listWidth, listHeight);
    m_timeList->setGeometry(listsLeft + listWidth + gap, listsTop, listWidth, listHeight);
    // The forced call comes from the constructor, before present restores the saved place, so its
    // size is not recorded.
    if (!force) m_geometry.storeNormal(*this);
}

// Accepting and rejecting both end here. The geometry is taken before the base class hides the
// window, which is then deleted.
void DateTimeDialog::done(int result) {
    m_timer->stop();
    m_geometry.storeOnClose(*this);
    QDialog::done(result);
}
