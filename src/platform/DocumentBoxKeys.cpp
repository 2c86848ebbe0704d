// Which of QScintilla's built-in key bindings a plain-text box keeps.
#include "platform/DocumentBoxKeys.h"

#include "platform/QsciHeaders.h"

#include <algorithm>
#include <array>

namespace {
using C = QsciCommand::Command;

// Caret movement, selection, editing keys and undo: what a plain-text box answers to.
constexpr std::array kKept{
    C::LineDown,
    C::LineDownExtend,
    C::LineUp,
    C::LineUpExtend,
    C::CharLeft,
    C::CharLeftExtend,
    C::CharRight,
    C::CharRightExtend,
    C::WordLeft,
    C::WordLeftExtend,
    C::WordRight,
    C::WordRightExtend,
    C::Home,
    C::HomeExtend,
    C::VCHome,
    C::VCHomeExtend,
    C::HomeDisplay,
    C::HomeDisplayExtend,
    C::LineEnd,
    C::LineEndExtend,
    C::LineEndDisplay,
    C::LineEndDisplayExtend,
    C::DocumentStart,
    C::DocumentStartExtend,
    C::DocumentEnd,
    C::DocumentEndExtend,
    C::PageUp,
    C::PageUpExtend,
    C::PageDown,
    C::PageDownExtend,
    C::Delete,
    C::DeleteBack,
    C::DeleteWordLeft,
    C::DeleteWordRight,
    C::SelectAll,
    C::SelectionCut,
    C::SelectionCopy,
    C::Paste,
    C::EditToggleOvertype,
    C::Newline,
    C::Tab,
    C::Cancel,
    C::Undo,
    C::Redo,
};
} // namespace

// Works from a keep list rather than a drop list: a command absent from kKept, including one a
// later QScintilla adds, loses its keys without being named here. Tab is listed and keeps its
// keys; Backtab is not and loses them.
void keepPlainTextKeys(QsciCommandSet& commands) {
    for (QsciCommand* command : commands.commands()) {
        if (std::find(kKept.begin(), kKept.end(), command->command()) == kKept.end()) {
            // Key 0 removes a binding in QScintilla. The main and alternate keys are separate, so
            // both go, or the command would still answer to the other. The command itself stays in
            // the set.
            command->setKey(0);
            command->setAlternateKey(0);
        }
    }
}
