// The view option items: each flips its setting and shows every document again.
#include "mainwindow/ViewOptionCommands.h"

#include "app/CommandIds.h"
#include "app/CommandTable.h"
#include "app/ProgramState.h"
#include "app/Shell.h"
#include "documents/Document.h"
#include "documents/DocumentManager.h"
#include "platform/DocumentBox.h"
#include "platform/TextBox.h"
#include "syntax/Language.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>

namespace {

struct ViewItem {
    const char* id;
    const char* caption;
    SettingKey key;
};

const ViewItem kViewItems[] = {
    {CommandId::ViewSyntaxColouring, QT_TRANSLATE_NOOP("ViewOptions", "Syntax &Colouring"),
     syntax_colouring},
    {CommandId::ViewLineNumbers, QT_TRANSLATE_NOOP("ViewOptions", "Line &Numbers"), line_numbers},
    {CommandId::ViewWordWrap, QT_TRANSLATE_NOOP("ViewOptions", "Word Wra&p"), file_wordwrap},
};

// The box that shows the document: each document has its own while views are not shared.
DocumentBox* boxShowing(Document& document) {
    TextBox* text = document.textBox();
    return text ? qobject_cast<DocumentBox*>(text->widget()) : nullptr;
}

} // namespace

ViewOptionCommands::ViewOptionCommands(Shell& shell, QMenu& viewMenu, QObject* parent)
    : QObject(parent), m_shell(shell), m_settings(shell.state().settings) {
    viewMenu.addSeparator();
    for (const ViewItem& item : kViewItems) {
        Command command;
        command.id = QString::fromLatin1(item.id);
        command.caption = QCoreApplication::translate("ViewOptions", item.caption);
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

void ViewOptionCommands::takeSettings() {
    const ViewOptions o = options();
    const bool checks[] = {o.syntaxColouring, o.lineNumbers, o.wordWrap};
    for (size_t i = 0; i < std::size(kViewItems); ++i) {
        QAction* action = m_shell.commands().action(QString::fromLatin1(kViewItems[i].id));
        const QSignalBlocker quiet(action);
        action->setChecked(checks[i]);
    }
    applyToAll();
}

void ViewOptionCommands::toggled(SettingKey key, bool on) {
    // Word wrap keeps the key's old form, "0" or "1".
    m_shell.state().settings.set(key, key == file_wordwrap ? QString::number(int(on))
                                                           : SettingText::fromBool(on));
    applyToAll();
}

void ViewOptionCommands::applyTo(Document& document) {
    if (DocumentBox* box = boxShowing(document))
        applyViewOptions(*box, document.language(), options());
}

void ViewOptionCommands::applyToAll() {
    for (Document* document : m_shell.documents().all())
        applyTo(*document);
}
