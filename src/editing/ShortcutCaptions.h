// The shortcut texts that the menu captions show for the keys the dispatcher binds.
#pragma once

#include <QString>
#include <span>

class Shell;

struct ShortcutCaption {
    const char* command; // the menu item's id
    const char* text;    // what the caption shows after a tab
};

std::span<const ShortcutCaption> shortcutCaptions();
// Appends a tab and the shortcut text to each listed menu item that exists.
void writeShortcutCaptions(Shell& shell);
