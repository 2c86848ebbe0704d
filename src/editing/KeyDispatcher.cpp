// The dispatcher reads the binding table; each action reaches its command by id.
#include "editing/KeyDispatcher.h"

#include "editing/KeyBindings.h"
#include "editing/LineExtent.h"

#include "app/BusyState.h"
#include "app/CommandIds.h"
#include "app/CommandTable.h"
#include "app/EditTarget.h"
#include "app/ProgramState.h"
#include "app/Shell.h"
#include "documents/Document.h"
#include "documents/DocumentManager.h"
#include "platform/BoxTyping.h"
#include "platform/DocumentBox.h"
#include "platform/Twips.h"
#include "windows/DocumentWindow.h"

#include <QAction>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMenu>
#include <QWidget>

namespace {

// Tells keyDown() which rows to drop while their command is undeclared, before the enabled test or
// act() fetches the action.
bool runsCommand(const KeyBinding& b) {
    return b.action == KeyAction::Command || b.action == KeyAction::FindReplace;
}

// A line break in the box's own style.
QString lineBreakFor(TextBox* box, const QString& crlfText) {
    // newLineWithIndent() builds its text with CR LF, so only a document box with another line
    // break style needs the replacement.
    if (!box || box->kind() != TextBox::Kind::Document || box->lineBreak() == LineBreak::CrLf)
        return crlfText;
    QString text = crlfText;
    text.replace(QLatin1String("\r\n"), lineBreakText(box->lineBreak()));
    return text;
}

} // namespace

KeyDispatcher::KeyDispatcher(Shell& shell, QObject* parent) : QObject(parent), m_shell(shell) {}

void KeyDispatcher::keyDown(VirtualKey& key, TextBox* documentBox) {
    ProgramState& state = m_shell.state();
    // The early returns down to the LeaveToMenu test leave both the key and swallowKeyPress as
    // they were.
    if (m_shell.busy().isBusy() || state.deletePending) return;
    // Panel controls keep their own keys while documents are open.
    if (!documentBox && m_shell.documents().any()) return;
    // The find panel's own access keys act alone.
    if (key.shift == AltBit && m_shell.editFocus().inFindPanel()) return;

    const KeyBinding* binding = findKeyBinding(key.shift, key.code);
    if (binding && binding->action == KeyAction::LeaveToMenu) return;
    const CommandTable& commands = m_shell.commands();
    // A command another part of the program has not declared yet leaves its key alone.
    if (binding && runsCommand(*binding) && !commands.contains(commandId(*binding, key.code)))
        binding = nullptr;
    // A key without a usable binding still ends the swallow flag, so the flag cannot linger until
    // a later paste.
    if (!binding) {
        state.swallowKeyPress = false;
        return;
    }

    // Kept apart because consuming resets key to code 0, while the condition and act() still need
    // the code.
    const int code = key.code;
    bool consume = binding->consumed == Consumed::Yes;
    if (binding->consumed == Consumed::UnlessSwallow) {
        consume = !state.swallowKeyPress;
        if (!consume) {
            state.swallowKeyPress = false;
            return;
        }
    }
    // Happens before the condition is tested, so a key whose command is disabled is eaten all the
    // same.
    if (consume) key = {};

    bool holds = true;
    switch (binding->condition) {
    case KeyCondition::None:
        break;
    case KeyCondition::DocumentOpen:
        holds = m_shell.documents().any();
        break;
    case KeyCondition::CommandEnabled:
        holds = commands.action(commandId(*binding, code))->isEnabled();
        break;
    case KeyCondition::FindPanelShown:
        holds = m_shell.isFindPanelShown();
        break;
    case KeyCondition::GoToBarShown:
        // The menu item's check mark stands for the bar being shown; an undeclared item counts as
        // hidden.
        holds = commands.contains(CommandId::EditGoTo) &&
                commands.action(CommandId::EditGoTo)->isChecked();
        break;
    }
    const bool acted = holds && act(*binding, code, documentBox);
    // Enter in a panel control, or with a completion list open, makes act() return false and so
    // stays with the widget.
    if (binding->consumed == Consumed::WhenActed && acted) key = {};
    state.swallowKeyPress = false;
}

// Returns whether anything was done, which matters to the WhenActed rows alone.
bool KeyDispatcher::act(const KeyBinding& binding, int code, TextBox* documentBox) {
    CommandTable& commands = m_shell.commands();
    DocumentManager& documents = m_shell.documents();
    const Document* active = documents.active();
    switch (binding.action) {
    case KeyAction::Command:
        commands.action(commandId(binding, code))->trigger();
        return true;
    case KeyAction::NewLine:
        if (!documentBox) return false;
        // Enter takes the word of a shown completion list instead.
        if (auto* box = qobject_cast<DocumentBox*>(documentBox->widget());
            box && BoxTyping::isCompletionListShown(*box))
            return false;
        documentBox->setSelText(lineBreakFor(documentBox, newLineWithIndent(*documentBox)));
        return true;
    case KeyAction::EditMenuPopup:
        return popUpEditMenu();
    // Ctrl+3 asks for '3' - '1' + 1 = 3, Ctrl+9 for 0 + 9 = 9, and Ctrl+0 passes -1.
    case KeyAction::ActivateNth:
        return activate(documents.nth(
            binding.firstItem < 0 ? -1 : code - binding.firstKey + binding.firstItem));
    case KeyAction::ActivateNext:
        // The test of active comes first because its slot is read for the neighbour.
        return active && activate(documents.next(active->slot()));
    case KeyAction::ActivatePrevious:
        return active && activate(documents.previous(active->slot()));
    case KeyAction::CloseOrExit:
        if (QAction* close = commands.action(commandId(binding, code)); close->isEnabled())
            close->trigger();
        else
            commands.action(CommandId::FileExit)->trigger();
        return true;
    case KeyAction::FindReplace:
        // Set before the trigger so that the command runs with the flag on; keyDown() clears it
        // after act() returns.
        m_shell.state().swallowKeyPress = true;
        commands.action(commandId(binding, code))->trigger();
        return true;
    case KeyAction::LeaveToMenu:
    case KeyAction::Nothing:
        return true;
    }
    return false;
}

// False when the target is missing or already active, so Ctrl+Shift+Tab is then not consumed.
bool KeyDispatcher::activate(int slot) {
    const Document* active = m_shell.documents().active();
    Document* target = m_shell.documents().bySlot(slot);
    if (slot <= 0 || !active || !target || target == active) return false;
    target->activate();
    return true;
}

bool KeyDispatcher::popUpEditMenu() {
    const Document* active = m_shell.documents().active();
    if (!active || !active->box()) return false;
    QMenu* edit = m_shell.commands().action(CommandId::Edit)->menu();
    if (!edit || edit->isEmpty()) return false;
    const int offset = Twips::toPixels(60);
    // popup() returns at once, without waiting for a choice.
    edit->popup(active->box()->mapToGlobal(QPoint(offset, offset)));
    return true;
}

void KeyDispatcher::install(QWidget* control, TextBox* documentBox) {
    // A second install is ignored and keeps the first documentBox. contains() is used because
    // panel controls are stored with a null box.
    if (!control || m_controls.contains(control)) return;
    m_controls.insert(control, documentBox);
    // Without this, a new widget at the same address would be taken for one already installed.
    connect(control, &QObject::destroyed, this, [this, control] { m_controls.remove(control); });
    control->installEventFilter(this);
}

bool KeyDispatcher::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::ShortcutOverride && type != QEvent::KeyPress) return false;
    auto* keyEvent = static_cast<QKeyEvent*>(event);
    // Qt sends a ShortcutOverride ahead of the KeyPress. The binding runs on the first, and the
    // matching press only repeats its verdict, once.
    if (type == QEvent::KeyPress && m_seen.valid && m_seen.timestamp == keyEvent->timestamp() &&
        m_seen.key == keyEvent->key() && m_seen.modifiers == keyEvent->modifiers()) {
        m_seen.valid = false;
        // An eaten key counts as handled, so no context menu follows the application key.
        if (m_seen.consumed) keyEvent->accept();
        return m_seen.consumed;
    }
    m_seen.valid = false;
    VirtualKey key = virtualKeyFor(*keyEvent);
    // Must precede keyDown(), after which code 0 means consumed rather than unmapped.
    if (key.code == 0) return false;
    keyDown(key, m_controls.value(watched));
    const bool consumed = key.code == 0;
    if (type == QEvent::ShortcutOverride) {
        // Recorded for unconsumed keys too, or Alt+G would run its command twice.
        m_seen = {true, keyEvent->timestamp(), keyEvent->key(), keyEvent->modifiers(), consumed};
    }
    if (consumed) keyEvent->accept();
    return consumed;
}
