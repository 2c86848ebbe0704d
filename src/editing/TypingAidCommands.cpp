// The items flip their settings; every document's box takes the options when it is shown and
// whenever they or its language change.
#include "editing/TypingAidCommands.h"

#include "app/CommandIds.h"
#include "app/CommandTable.h"
#include "app/ProgramState.h"
#include "app/Shell.h"
#include "documents/Document.h"
#include "documents/DocumentManager.h"
#include "platform/DocumentBox.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>

namespace {

struct AidItem {
    const char* id;
    const char* caption;
    SettingKey key;
};

const AidItem kAidItems[] = {
    {CommandId::ViewCloseTags, QT_TRANSLATE_NOOP("TypingAids", "Close Tags &Automatically"),
     close_tags},
    {CommandId::ViewCompleteWhileTyping, QT_TRANSLATE_NOOP("TypingAids", "Comp&lete While Typing"),
     complete_while_typing},
};

} // namespace

TypingAidCommands::TypingAidCommands(Shell& shell, QMenu& viewMenu, QObject* parent)
    : QObject(parent), m_shell(shell) {
    viewMenu.addSeparator();
    for (const AidItem& item : kAidItems) {
        Command command;
        command.id = QString::fromLatin1(item.id);
        command.caption = QCoreApplication::translate("TypingAids", item.caption);
        command.checkable = true;
        QAction* action = shell.commands().add(command);
        connect(action, &QAction::toggled, this,
                [this, key = item.key](bool on) { toggled(key, on); });
        viewMenu.addAction(action);
    }
    DocumentManager& documents = shell.documents();
    connect(&documents, &DocumentManager::added, this, [this](Document* document) {
        connect(document, &Document::languageChanged, this,
                [this](Document* changed) { applyTo(*changed); });
        connect(document, &Document::shown, this, [this](Document* changed) { applyTo(*changed); });
        applyTo(*document);
    });
}

TypingAidOptions TypingAidCommands::options() const {
    const SettingsTable& settings = m_shell.state().settings.table();
    return {SettingText::toBool(settings[close_tags], false),
            SettingText::toBool(settings[complete_while_typing], false)};
}

void TypingAidCommands::takeSettings() {
    const TypingAidOptions o = options();
    const bool checks[] = {o.closeTags, o.completeWhileTyping};
    for (size_t i = 0; i < std::size(kAidItems); ++i) {
        QAction* action = m_shell.commands().action(QString::fromLatin1(kAidItems[i].id));
        const QSignalBlocker quiet(action);
        action->setChecked(checks[i]);
    }
    applyToAll();
}

void TypingAidCommands::toggled(SettingKey key, bool on) {
    m_shell.state().settings.set(key, SettingText::fromBool(on));
    applyToAll();
}

void TypingAidCommands::applyTo(Document& document) {
    if (DocumentBox* box = document.box())
        TypingAids::of(*box).apply(document.language(), options());
}

void TypingAidCommands::applyToAll() {
    for (Document* document : m_shell.documents().all())
        applyTo(*document);
}
