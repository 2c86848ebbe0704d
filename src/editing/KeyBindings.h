// The dispatcher's table: every key combination it serves, written once.
#pragma once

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
    Command,          // trigger the command of the row (an id with %1 takes the item index)
    NewLine,          // Enter: a line break with the line's indentation
    EditMenuPopup,    // the application key
    ActivateNth,      // Ctrl+digit
    ActivateNext,     // Ctrl+Tab, Ctrl+F6
    ActivatePrevious, // Ctrl+Shift+Tab, Ctrl+Shift+F6
    CloseOrExit,      // Ctrl+W
    FindReplace,      // Ctrl+H: the Replace box takes the focus
    LeaveToMenu,      // Ctrl+F, Ctrl+G: the menu shortcut acts, the swallow flag stays
    Nothing,          // swallowed so that the box applies no formatting of its own
};

struct KeyBinding {
    int shift;    // the whole mask: 1 Shift, 2 Ctrl, 4 Alt
    int firstKey; // virtual-key codes firstKey..lastKey
    int lastKey;
    Consumed consumed;
    KeyCondition condition;
    KeyAction action;
    const char* command = nullptr;
    int firstItem = 0; // item index of firstKey, counting up with the key
};

std::span<const KeyBinding> keyBindings();
// The binding of a key, or null.
const KeyBinding* findKeyBinding(int shift, int code);
