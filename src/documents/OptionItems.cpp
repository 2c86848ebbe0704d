// The items flip their settings; the boxes follow through the documents' signals.
#include "documents/OptionItems.h"

#include "app/CommandTable.h"
#include "app/ProgramState.h"
#include "app/Shell.h"
#include "documents/Document.h"
#include "documents/DocumentManager.h"

#include <QAction>
#include <QMenu>

// Ties checkable menu commands to stored settings and carries each change to the open documents. A
// flip stores the setting's text before it walks the documents, so applyTo already finds the new
// value. A document added later is hooked through the manager's added signal and takes the options
// at once, then again when it is shown or changes language. takeSettings runs the other way, from
// settings to checks.
OptionItems::OptionItems(Shell& shell, QMenu& menu, std::vector<Item> items, QObject* parent)
    : QObject(parent), m_shell(shell), m_items(std::move(items)) {
    menu.addSeparator();
    for (const Item& item : m_items) {
        Command command;
        command.id = QString::fromLatin1(item.id);
        command.caption = item.caption;
        command.checkable = true;
        QAction* action = shell.commands().add(command);
        connect(action, &QAction::toggled, this, [this, key = item.key](bool on) {
            m_shell.state().settings.set(key, settingText(key, on));
            applyToAll();
        });
        menu.addAction(action);
    }
    DocumentManager& documents = shell.documents();
    connect(&documents, &DocumentManager::added, this, [this](Document* document) {
        connect(document, &Document::languageChanged, this,
                [this](Document* changed) { applyTo(*changed); });
        connect(document, &Document::shown, this, [this](Document* changed) { applyTo(*changed); });
        applyTo(*document);
    });
}

void OptionItems::takeSettings() {
    for (const Item& item : m_items) {
        QAction* action = m_shell.commands().action(QString::fromLatin1(item.id));
        // Without the blocker setChecked would emit toggled, and the handler would write the
        // setting back and run applyToAll once per changed item.
        const QSignalBlocker quiet(action);
        action->setChecked(isOn(item.key));
    }
    applyToAll();
}

QString OptionItems::settingText(SettingKey, bool on) const {
    return SettingText::fromBool(on);
}

void OptionItems::applyToAll() {
    for (Document* document : m_shell.documents().all())
        applyTo(*document);
}
