// The items flip their settings; every document's box takes the options when it is shown and
// whenever they or its language change.
#include "editing/TypingAidCommands.h"

#include "app/CommandIds.h"
#include "app/ProgramState.h"
#include "app/Shell.h"
#include "documents/Document.h"
#include "platform/DocumentBox.h"

#include <QCoreApplication>

TypingAidCommands::TypingAidCommands(Shell& shell, QMenu& viewMenu, QObject* parent)
    : OptionItems(
          shell, viewMenu,
          {{CommandId::ViewCloseTags,
            QCoreApplication::translate("TypingAids", "Close Tags &Automatically"), close_tags},
           {CommandId::ViewCompleteWhileTyping,
            QCoreApplication::translate("TypingAids", "Comp&lete While Typing"),
            complete_while_typing}},
          parent) {}

TypingAidOptions TypingAidCommands::options() const {
    return {isOn(close_tags), isOn(complete_while_typing)};
}

bool TypingAidCommands::isOn(SettingKey key) const {
    return SettingText::toBool(shell().state().settings.table()[key], false);
}

void TypingAidCommands::applyTo(Document& document) {
    if (DocumentBox* box = document.box())
        TypingAids::of(*box).apply(document.language(), options());
}
