// The Edit commands: the document box moves text itself, a find-panel box does its own editing.
#include "editing/EditCommands.h"

#include "editing/EditMessages.h"
#include "editing/LineExtent.h"

#include "app/BusyState.h"
#include "app/CommandIds.h"
#include "app/CommandTable.h"
#include "app/ProgramState.h"
#include "app/Shell.h"
#include "platform/Clipboard.h"
#include "platform/LineBreaks.h"
#include "platform/PlainTextBox.h"
#include "platform/TextBox.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QLineEdit>
#include <QMenu>
#include <QScopedValueRollback>
#include <QStyle>

namespace {

using Verb = EditMessages::Verb;

// The find panel's box, when that is the target; its own editing slots do the work.
PlainTextBox* panelBox(TextBox* target) {
    // Returns null both for no target and for a document box, so callers must rule out a null
    // target before taking the other branch as the document's.
    return target && target->kind() == TextBox::Kind::Plain ? dynamic_cast<PlainTextBox*>(target)
                                                            : nullptr;
}

void report(Shell& shell, Verb verb, qint64 count) {
    shell.setStatusText(EditMessages::moved(verb, count));
}

// One row of the menu table. Only separator rows have a null run, so id must be tested before any
// other field is used.
struct EditCommand {
    const char* id; // null: a separator
    const char* caption;
    const char* shortcut; // a key the dispatcher serves comes from its table instead
    Availability availability;
    void (*run)(Shell&, Clipboard&);
    const char* icon = "";
    QStyle::StandardPixmap fallbackIcon = QStyle::SP_CustomBase; // where the theme has none
};

// These small wrappers give every command the one signature the table's run pointer needs; those
// that don't use the clipboard leave it unnamed.
void runCut(Shell& s, Clipboard& c) {
    EditCommands::cut(s, c);
}
void runCopy(Shell& s, Clipboard& c) {
    EditCommands::copy(s, c);
}
void runPaste(Shell& s, Clipboard& c) {
    EditCommands::paste(s, c);
}
void runDelete(Shell& s, Clipboard&) {
    EditCommands::deleteSelection(s);
}
void runDeleteLine(Shell& s, Clipboard&) {
    EditCommands::deleteLine(s);
}
void runSelectAll(Shell& s, Clipboard&) {
    EditCommands::selectAll(s);
}
void runUndo(Shell& s, Clipboard&) {
    EditCommands::undo(s);
}
void runRedo(Shell& s, Clipboard&) {
    EditCommands::redo(s);
}

// The order of the rows is the order of the menu. Rows are filled by position, so a new field
// belongs at the end with a default, as icon and fallbackIcon have. Captions are only marked for
// translation here and are translated when the menu is built.
const EditCommand kEditCommands[] = {
    {CommandId::EditUndo, QT_TRANSLATE_NOOP("EditMenu", "&Undo"), "Ctrl+Z", Availability::Undo,
     runUndo, "edit-undo"},
    {CommandId::EditRedo, QT_TRANSLATE_NOOP("EditMenu", "&Redo"), "Ctrl+Shift+Z",
     Availability::Redo, runRedo, "edit-redo"},
    {nullptr, nullptr, nullptr, Availability::Always, nullptr},
    {CommandId::EditCut, QT_TRANSLATE_NOOP("EditMenu", "Cu&t"), "", Availability::Selection, runCut,
     "edit-cut", QStyle::SP_DialogDiscardButton},
    {CommandId::EditCopy, QT_TRANSLATE_NOOP("EditMenu", "&Copy"), "", Availability::Selection,
     runCopy, "edit-copy", QStyle::SP_FileDialogDetailedView},
    {CommandId::EditPaste, QT_TRANSLATE_NOOP("EditMenu", "&Paste"), "", Availability::Paste,
     runPaste, "edit-paste", QStyle::SP_DialogApplyButton},
    {CommandId::EditDelete, QT_TRANSLATE_NOOP("EditMenu", "&Delete"), "Del",
     Availability::Selection, runDelete, "edit-delete", QStyle::SP_TrashIcon},
    {CommandId::EditDeleteLine, QT_TRANSLATE_NOOP("EditMenu", "D&elete Line"), "",
     Availability::Text, runDeleteLine},
    {nullptr, nullptr, nullptr, Availability::Always, nullptr},
    {CommandId::EditSelectAll, QT_TRANSLATE_NOOP("EditMenu", "Select &All"), "", Availability::Text,
     runSelectAll},
};

// The text is dereferenced at once and must not be null, which is why addEditMenu handles
// separators, whose captions are null, before calling this.
QString translated(const char* text) {
    return *text ? QCoreApplication::translate("EditMenu", text) : QString();
}

} // namespace

void EditCommands::cut(Shell& shell, Clipboard& clipboard) {
    TextBox* target = shell.editTarget();
    if (!target || target->selLength() == 0) return;
    // Taken before the cut, because the selection is gone when the message is written.
    const int n = target->selLength();
    if (PlainTextBox* box = panelBox(target)) {
        box->cut();
    } else {
        // The text reaches the clipboard before the selection is replaced with nothing; the other
        // way round there would be no selected text left to copy.
        clipboard.clear();
        clipboard.setText(target->selText());
        target->setSelText(QString());
    }
    report(shell, Verb::Cut, n);
}

void EditCommands::copy(Shell& shell, Clipboard& clipboard) {
    TextBox* target = shell.editTarget();
    if (!target || target->selLength() == 0) return;
    const int n = target->selLength();
    // Copying changes no text, so document and panel boxes share this path and need no panelBox
    // branch.
    clipboard.clear();
    clipboard.setText(target->selText());
    report(shell, Verb::Copied, n);
}

void EditCommands::paste(Shell& shell, Clipboard& clipboard) {
    if (!clipboard.holdsText()) return;
    TextBox* target = shell.editTarget();
    if (!target) return;
    const QString text = clipboard.text();
    if (PlainTextBox* box = panelBox(target)) {
        // A find-panel box pastes only for the keystroke that asked for it.
        if (shell.state().swallowKeyPress) box->paste();
        // Cleared whether or not it was set, so one keystroke allows one paste: a further call
        // pastes nothing into a panel box until the flag is raised again.
        shell.state().swallowKeyPress = false;
    } else {
        // Pasted text takes the document's line-break style, as typed text does.
        target->setSelText(withLineBreaks(text, target->lineBreak()));
    }
    report(shell, Verb::Pasted, text.size());
}

void EditCommands::deleteSelection(Shell& shell) {
    ProgramState& state = shell.state();
    // A call that arrives while a deletion is still running, this one or that of deleteLine, does
    // nothing. The rollback below restores the flag on every return path.
    if (state.deletePending) return;
    QScopedValueRollback pending(state.deletePending, true);
    // A one-line box of a panel (the go-to bar) deletes in itself, as the keystroke would.
    if (auto* line = qobject_cast<QLineEdit*>(QApplication::focusWidget())) {
        // Without a selection, del() would remove the character after the caret. The return
        // follows in either case, so a focused one-line box never lets the deletion through to the
        // document.
        if (line->hasSelectedText()) line->del();
        return;
    }
    TextBox* target = shell.editTarget();
    if (target && target->selLength() > 0) target->setSelText(QString());
}

// Removes the caret's line with its break and needs no selection. The steps work on a copy of the
// line's extent, which is widened backwards for a last line that has no break of its own.
void EditCommands::deleteLine(Shell& shell) {
    TextBox* target = shell.editTarget();
    if (!target) return;
    LineExtent line = lineExtent(*target);
    // The last line goes together with the break before it.
    if (line.end == target->length() && line.start > 0 && lineBreakLength(*target, line) == 0) {
        // Looks at the two characters before the line to take a CR LF pair whole. In "ab\r\ncd"
        // the last line is 4 to 6; the start moves back to 2, four characters go and "ab" remains.
        // With a lone "\n" the line is 3 to 5, the start moves back by one to 2, and three go.
        const QString before = target->textRange(std::max(0, line.start - 2), 2);
        line.start -= before.endsWith(QLatin1String("\r\n")) ? std::min(2, line.start) : 1;
    }
    const int n = line.end - line.start;
    // Happens in an empty document, where there is neither text nor a break to take.
    if (n == 0) return;
    {
        // While the flag is up, a deleteSelection set off by this edit returns at once and can't
        // delete a second time. The inner block lowers it again before the message is shown.
        QScopedValueRollback pending(shell.state().deletePending, true);
        target->setSelStart(line.start);
        target->setSelLength(n);
        target->setSelText(QString());
    }
    report(shell, Verb::Deleted, n);
}

void EditCommands::selectAll(Shell& shell) {
    TextBox* target = shell.editTarget();
    // With everything selected already, or an empty text, nothing is set, so the caret stays where
    // it is.
    if (target && target->selLength() != target->length()) {
        target->setSelStart(0);
        target->setSelLength(target->length());
    }
}

void EditCommands::undo(Shell& shell) {
    if (TextBox* target = shell.editTarget(); target && target->canUndo()) target->undoEdit();
}

void EditCommands::redo(Shell& shell) {
    if (TextBox* target = shell.editTarget(); target && target->canRedo()) target->redoEdit();
}

// Builds one command for each row and adds its action to the menu. The commands keep a reference
// to the shell and share a single clipboard object by pointer, so both must live as long as the
// commands can be run.
void EditCommands::addEditMenu(Shell& shell, QMenu& menu) {
    auto* clipboard = new Clipboard(nullptr, &menu);
    for (const EditCommand& c : kEditCommands) {
        if (!c.id) {
            menu.addSeparator();
            continue;
        }
        Command command;
        command.id = QString::fromLatin1(c.id);
        command.caption = translated(c.caption);
        command.shortcut = QKeySequence(QString::fromLatin1(c.shortcut));
        command.availability = c.availability;
        // A bulk operation processes events on its way; its documents are not edited meanwhile.
        command.run = [&shell, clipboard, run = c.run] {
            // Tested each time the command is triggered, not when the menu is built, so a command
            // refused during a bulk operation works again after it.
            if (!shell.busy().isBusy()) run(shell, *clipboard);
        };
        command.icon = QString::fromLatin1(c.icon);
        command.fallbackIcon = c.fallbackIcon;
        menu.addAction(shell.commands().add(command));
    }
    menu.menuAction()->setVisible(true);
}
