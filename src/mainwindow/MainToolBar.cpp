// The main toolbar's buttons as data.
#include "mainwindow/MainToolBar.h"

#include "app/CommandIds.h"
#include "app/CommandTable.h"
#include "editing/ShortcutCaptions.h"

#include <QAction>
#include <QCoreApplication>

namespace {

// Builds the toolbar from a fixed table whose rows join a key, a translatable description and a
// command id. The buttons are the command table's own actions, so commands must be registered
// before the toolbar is constructed; rows without a registered command are left out. Translated
// descriptions identify buttons in the lists that go into arrange and come out of the two
// description methods, while button looks them up by key.
struct ToolButton {
    const char* key; // empty: a separator
    const char* description;
    const char* command;
};

// Row order is the designed order. Other methods take the separator's description from index 4, so
// a row inserted before it means changing that index too.
const ToolButton kToolButtons[] = {
    {"new", QT_TRANSLATE_NOOP("MainToolBar", "New"), CommandId::FileNew},
    {"open", QT_TRANSLATE_NOOP("MainToolBar", "Open"), CommandId::FileOpen},
    {"save", QT_TRANSLATE_NOOP("MainToolBar", "Save"), CommandId::FileSave},
    {"save all", QT_TRANSLATE_NOOP("MainToolBar", "Save All"), CommandId::FileSaveAll},
    {"", QT_TRANSLATE_NOOP("MainToolBar", "Separator"), ""},
    {"cut", QT_TRANSLATE_NOOP("MainToolBar", "Cut"), CommandId::EditCut},
    {"copy", QT_TRANSLATE_NOOP("MainToolBar", "Copy"), CommandId::EditCopy},
    {"paste", QT_TRANSLATE_NOOP("MainToolBar", "Paste"), CommandId::EditPaste},
    {"delete", QT_TRANSLATE_NOOP("MainToolBar", "Delete"), CommandId::EditDelete},
    {"", QT_TRANSLATE_NOOP("MainToolBar", "Separator"), ""},
    {"find", QT_TRANSLATE_NOOP("MainToolBar", "Find/Replace"), CommandId::EditFind},
};

QString describe(const ToolButton& b) {
    return QCoreApplication::translate("MainToolBar", b.description);
}

bool isSeparator(const ToolButton& b) {
    return !*b.command;
}

} // namespace

MainToolBar::MainToolBar(CommandTable& commands, QWidget* parent)
    : QToolBar(tr("Toolbar"), parent), m_commands(commands) {
    setObjectName(QStringLiteral("ToolBar"));
    setMovable(false);
    setIconSize(QSize(16, 16));
    // A button's tip is its description and the key its menu item shows.
    for (const ToolButton& b : kToolButtons) {
        const QString id = QString::fromLatin1(b.command);
        if (isSeparator(b) || !m_commands.contains(id)) continue;
        const QString key = shownKey(m_commands, id);
        // The tip is set on the command's shared action. With a shown key of Ctrl+N, "New" becomes
        // "New (Ctrl+N)".
        m_commands.action(id)->setToolTip(key.isEmpty() ? describe(b)
                                                        : tr("%1 (%2)").arg(describe(b), key));
    }
    reset();
}

QStringList MainToolBar::availableDescriptions() const {
    // A separator only between buttons that exist, so the designed bar never starts or doubles
    // one for commands that are not there yet.
    QStringList result;
    bool pendingSeparator = false;
    for (const ToolButton& b : kToolButtons) {
        if (isSeparator(b)) {
            // A separator is only noted here and written once a later button exists. If the four
            // edit commands are absent, the two separators collapse into one between Save All and
            // Find/Replace, and none can end the list.
            pendingSeparator = !result.isEmpty();
            continue;
        }
        if (!m_commands.contains(QString::fromLatin1(b.command))) continue;
        if (pendingSeparator) result << describe(kToolButtons[4]);
        pendingSeparator = false;
        result << describe(b);
    }
    return result;
}

// Finds each row by the action's object name, which has to equal the command id; an action
// matching no row is left out.
QStringList MainToolBar::shownDescriptions() const {
    QStringList result;
    for (QAction* a : actions()) {
        if (a->isSeparator()) {
            result << describe(kToolButtons[4]);
            continue;
        }
        for (const ToolButton& b : kToolButtons)
            if (!isSeparator(b) && a->objectName() == QLatin1String(b.command))
                result << describe(b);
    }
    return result;
}

QAction* MainToolBar::actionFor(const QString& description) const {
    for (const ToolButton& b : kToolButtons) {
        const QString id = QString::fromLatin1(b.command);
        if (!isSeparator(b) && describe(b) == description && m_commands.contains(id))
            return m_commands.action(id);
    }
    return nullptr;
}

// clear takes the actions off the bar without deleting them, so they can be added again. A
// repeated button is skipped, but separators may repeat.
void MainToolBar::arrange(const QStringList& descriptions) {
    clear();
    for (const QString& d : descriptions) {
        if (d == describe(kToolButtons[4])) {
            addSeparator();
        } else if (QAction* action = actionFor(d); action && !actions().contains(action)) {
            addAction(action);
            // The widget exists only once the action is added and is new after each arrangement,
            // so its name is set here every time, for example "tbr:save all".
            for (const ToolButton& b : kToolButtons)
                if (describe(b) == d)
                    widgetForAction(action)->setObjectName(QStringLiteral("tbr:") +
                                                           QString::fromLatin1(b.key));
        }
    }
    // Sent last, when the new widgets exist, so that listeners can connect to them again.
    Q_EMIT arranged();
}

void MainToolBar::reset() {
    arrange(availableDescriptions());
}

QAction* MainToolBar::button(const QString& key) const {
    for (const ToolButton& b : kToolButtons) {
        const QString id = QString::fromLatin1(b.command);
        // Separators have an empty key, so an empty key must not match one.
        if (QLatin1String(b.key) != key || isSeparator(b) || !m_commands.contains(id)) continue;
        QAction* action = m_commands.action(id);
        // A registered command may have been arranged off the bar; that gives null too.
        return actions().contains(action) ? action : nullptr;
    }
    return nullptr;
}
