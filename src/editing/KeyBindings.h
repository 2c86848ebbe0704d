// The dispatcher's table: every key combination it serves, written once, with how the menus
// show it.
#pragma once

#include "app/CommandIds.h"

#include <QKeySequence>
#include <span>

// Whether the dispatcher takes the key away from the box and the menu shortcuts.
enum class Consumed {
    Yes,
    No,
    WhenActed,     // only when the action did something
    UnlessSwallow, // left alone while the swallow flag is set (the find panel's own paste)
};

// Tested after consuming.
enum class KeyCondition {
    None,
    DocumentOpen,
    CommandEnabled, // the row's command is enabled
    FindPanelShown,
    GoToBarShown,
};

enum class KeyAction {
    Command,          // trigger the command of the row
    NewLine,          // Enter: a line break with the line's indentation
    EditMenuPopup,    // the application key
    ActivateNth,      // Ctrl+digit
    ActivateNext,     // Ctrl+Tab, Ctrl+F6
    ActivatePrevious, // Ctrl+Shift+Tab, Ctrl+Shift+F6
    CloseOrExit,      // Ctrl+W: the row's command, Exit when that is disabled
    FindReplace,      // Ctrl+H: the Replace box takes the focus
    LeaveToMenu,      // Ctrl+F, Ctrl+G: the menu shortcut acts, the swallow flag stays
    Nothing,          // swallowed so that the box applies no formatting of its own
};

// How the menu item of the row's command shows the key.
enum class KeyShown {
    Nothing,
    Shortcut, // as the item's own shortcut, which also acts where the dispatcher does not listen
    Caption,  // as a text after a tab in the item's caption
};

struct KeyBinding {
    int shift;    // the whole mask: 1 Shift, 2 Ctrl, 4 Alt
    int firstKey; // virtual-key codes firstKey..lastKey
    int lastKey;
    Consumed consumed;
    KeyCondition condition;
    KeyAction action;
    const char* command = nullptr; // a command id, or the array of the row's items
    // The item of firstKey, counting up with the key; -1: none. ActivateNth counts documents
    // so, -1 being the last.
    int firstItem = -1;
    KeyShown shown = KeyShown::Nothing;
    // KeyShown::Caption: the key as a UK keyboard prints it; "%1" stands for the key's character.
    const char* caption = nullptr;
};

std::span<const KeyBinding> keyBindings();
// The binding of a key, or null.
const KeyBinding* findKeyBinding(int shift, int code);
// The id of the command that key code runs under binding; empty when it runs none.
QString commandId(const KeyBinding& binding, int code);
// The key as a shortcut (letters, digits and function keys), or an empty sequence.
QKeySequence keySequence(int shift, int code);
