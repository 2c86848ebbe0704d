// The view option items: each flips its setting and shows every document again.
#include "mainwindow/ViewOptionCommands.h"

#include "app/CommandIds.h"
#include "app/ProgramState.h"
#include "app/Shell.h"
#include "documents/Document.h"
#include "platform/DocumentBox.h"
#include "platform/TextBox.h"
#include "syntax/Language.h"

#include <QCoreApplication>

namespace {

std::vector<OptionItems::Item> viewItems() {
    return {
        {CommandId::ViewSyntaxColouring,
         QCoreApplication::translate("ViewOptions", "S&yntax Colouring"), syntax_colouring},
        {CommandId::ViewLineNumbers, QCoreApplication::translate("ViewOptions", "Line &Numbers"),
         line_numbers},
        {CommandId::ViewWordWrap, QCoreApplication::translate("ViewOptions", "Word Wra&p"),
         file_wordwrap},
    };
}

// The box that shows the document: each document has its own while views are not shared.
DocumentBox* boxShowing(Document& document) {
    TextBox* text = document.textBox();
    return text ? qobject_cast<DocumentBox*>(text->widget()) : nullptr;
}

} // namespace

ViewOptionCommands::ViewOptionCommands(Shell& shell, QMenu& viewMenu, QObject* parent)
    : OptionItems(shell, viewMenu, viewItems(), parent), m_settings(shell.state().settings) {}

bool ViewOptionCommands::isOn(SettingKey key) const {
    const ViewOptions o = options();
    return key == syntax_colouring ? o.syntaxColouring
           : key == line_numbers   ? o.lineNumbers
                                   : o.wordWrap;
}

QString ViewOptionCommands::settingText(SettingKey key, bool on) const {
    // Word wrap keeps the key's old form, "0" or "1".
    return key == file_wordwrap ? QString::number(int(on)) : OptionItems::settingText(key, on);
}

void ViewOptionCommands::applyTo(Document& document) {
    if (DocumentBox* box = boxShowing(document))
        applyViewOptions(*box, document.language(), options());
}
