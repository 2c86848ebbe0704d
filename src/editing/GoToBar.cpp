// The go-to bar: its controls in their designed order, their events and the menu item.
#include "editing/GoToBar.h"

#include "editing/GoToLine.h"

#include "app/BusyState.h"
#include "app/CommandIds.h"
#include "app/CommandTable.h"
#include "app/ProgramState.h"
#include "app/SettingsTable.h"
#include "app/Shell.h"
#include "documents/Document.h"
#include "documents/DocumentManager.h"
#include "platform/DocumentBox.h"
#include "platform/TextBox.h"
#include "platform/Twips.h"

#include <QAction>
#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalBlocker>

namespace {

Command command(const QString& id, const QString& caption, std::function<void()> run) {
    Command c;
    c.id = id;
    c.caption = caption;
    c.run = std::move(run);
    return c;
}

} // namespace

GoToBar::GoToBar(Shell& shell, QMenu& edit, QWidget* parent) : QDockWidget(parent), m_shell(shell) {
    setObjectName(QStringLiteral("goToBar"));
    setWindowTitle(tr("Go to line"));
    setFeatures(QDockWidget::NoDockWidgetFeatures);
    setTitleBarWidget(new QWidget(this)); // no title bar: a thin strip
    hide();
    // The controls are made when the bar first shows: a hidden bar costs start-up nothing.
    connect(&shell.documents(), &DocumentManager::added, this, [this] { validate(); });
    connect(&shell.documents(), &DocumentManager::removed, this, [this] { documentsChanged(); });
    connect(&shell.documents(), &DocumentManager::batchFinished, this,
            [this] { documentsChanged(); });

    Command item = command(CommandId::EditGoTo, tr("&Go to line..."), [this] { toggle(); });
    item.checkable = true;
    m_menuItem = shell.commands().add(item);
    edit.addAction(m_menuItem);
    edit.menuAction()->setVisible(true);
    shell.commands().add(command(CommandId::GoToButton, tr("&Go To Line"), [this] {
        build();
        if (m_button->isEnabled()) goToLine();
    }));
    shell.commands().add(command(CommandId::item(CommandId::GoToLabel, 0), tr("&Line:"), [this] {
        build();
        m_line->setFocus();
    }));
    shell.commands().add(command(CommandId::item(CommandId::GoToLabel, 1), tr("Colu&mn:"), [this] {
        build();
        m_column->setFocus();
    }));
}

void GoToBar::build() {
    if (m_line) return;
    auto* strip = new QWidget(this);
    strip->setFixedHeight(std::max(Twips::toPixels(375), QLineEdit().sizeHint().height() + 2));

    auto* lineLabel = new QLabel(tr("&Line:"), strip);
    lineLabel->setObjectName(QStringLiteral("goToLineLabel"));
    m_line = new QLineEdit(QStringLiteral("1"), strip);
    m_line->setObjectName(QStringLiteral("goToLine"));
    auto* columnLabel = new QLabel(tr("Colu&mn:"), strip);
    columnLabel->setObjectName(QStringLiteral("goToColumnLabel"));
    m_column = new QLineEdit(QStringLiteral("1"), strip);
    m_column->setObjectName(QStringLiteral("goToColumn"));
    m_button = new QPushButton(tr("&Go To Line"), strip);
    m_button->setObjectName(QStringLiteral("goToButton"));
    m_button->setEnabled(false);
    lineLabel->setBuddy(m_line);
    columnLabel->setBuddy(m_column);
    // The design's widths and gaps, with the labels as wide as their text needs in the font
    // that stands in for the designed one.
    m_line->setFixedWidth(Twips::toPixels(735));
    m_column->setFixedWidth(Twips::toPixels(735));
    m_button->setMinimumWidth(Twips::toPixels(1125));
    auto* row = new QHBoxLayout(strip);
    row->setContentsMargins(Twips::toPixels(75), 0, 0, 0);
    row->setSpacing(0);
    row->addWidget(lineLabel);
    row->addWidget(m_line);
    row->addSpacing(Twips::toPixels(105));
    row->addWidget(columnLabel);
    row->addWidget(m_column);
    row->addSpacing(Twips::toPixels(105));
    row->addWidget(m_button);
    row->addStretch(1);
    setWidget(strip);

    // The dispatcher serves these controls first while no document is open; then the bar's
    // own handling runs before it (filters run last installed first).
    for (QWidget* control : {static_cast<QWidget*>(m_line), static_cast<QWidget*>(m_column),
                             static_cast<QWidget*>(m_button)})
        m_shell.installKeyFilter(control);
    for (QLineEdit* box : {m_line, m_column}) {
        box->installEventFilter(this);
        connect(box, &QLineEdit::textChanged, this, [this] { validate(); });
    }
    connect(m_button, &QPushButton::clicked, this, [this] { goToLine(); });

    validate();
}

void GoToBar::validate() {
    if (!m_line) return;
    // A box set to "1" here does not validate again.
    const QSignalBlocker lineBlocker(m_line);
    const QSignalBlocker columnBlocker(m_column);
    for (QLineEdit* box : {m_line, m_column})
        if (!GoToLine::boxValue(box->text())) box->setText(QStringLiteral("1"));
    m_button->setEnabled(m_shell.documents().any());
}

// With the last document closed, the user was working in the bar unless the find panel shows:
// its Line box takes the keys.
void GoToBar::documentsChanged() {
    validate();
    if (!m_line || m_shell.busy().isBusy() || m_shell.documents().any() || isHidden() ||
        m_shell.isFindPanelShown())
        return;
    m_line->setFocus(Qt::OtherFocusReason);
}

void GoToBar::goToLine() {
    build();
    TextBox* box = m_shell.activeTextBox();
    if (!box) return;
    GoToLine::moveCaret(*box, GoToLine::boxValue(m_line->text()).value_or(1),
                        GoToLine::boxValue(m_column->text()).value_or(1));
    box->setFocus();
}

void GoToBar::toggle() {
    build();
    const bool inDocument = qobject_cast<DocumentBox*>(QApplication::focusWidget()) != nullptr;
    // The item is checkable: triggering it has already turned its check mark over.
    if (!inDocument || isHidden()) {
        setShown(m_menuItem->isChecked());
        if (isHidden()) {
            if (TextBox* box = m_shell.activeTextBox()) box->setFocus();
            return;
        }
    } else {
        m_menuItem->setChecked(true);
        m_shell.state().swallowKeyPress = false;
    }
    m_line->setFocus(Qt::ShortcutFocusReason);
}

void GoToBar::setShown(bool shown) {
    if (shown) build();
    m_menuItem->setChecked(shown);
    setVisible(shown);
    m_shell.state().settings.set(goto_state, SettingText::fromBool(shown));
}

bool GoToBar::eventFilter(QObject* watched, QEvent* event) {
    auto* box = qobject_cast<QLineEdit*>(watched);
    if (!box) return false;
    if (event->type() == QEvent::FocusIn) {
        validate();
        // After the box's own focus handling, which may place the caret by the mouse.
        QMetaObject::invokeMethod(box, &QLineEdit::selectAll, Qt::QueuedConnection);
    } else if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter ||
                           key->key() == Qt::Key_Execute;
        if (enter && (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            if (m_button->isEnabled()) goToLine();
            return true;
        }
    }
    return false;
}
