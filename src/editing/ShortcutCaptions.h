// How the menu items show the keys the dispatcher binds: as their own shortcuts, or as texts
// after a tab in their captions; both come from the key table.
#pragma once

#include <QList>
#include <QString>

class CommandTable;
class Shell;

struct ShortcutCaption {
    QString command; // the menu item's id
    QString text;    // what the caption shows after a tab
};

QList<ShortcutCaption> shortcutCaptions();
// The text the caption of item id shows for its key, or empty.
QString shortcutCaption(const QString& id);
// The key the item shows: its own shortcut ("Ctrl+S") or its caption's text ("Shift+Alt+S").
QString shownKey(const CommandTable& commands, const QString& id);

// Gives each declared item that the key table shows as a shortcut its key.
void writeMenuShortcuts(CommandTable& commands);
// Appends a tab and the shortcut text to each listed menu item that exists.
void writeShortcutCaptions(Shell& shell);
