// The items of the "HTML &Entities" submenu as data: the entity items by index, the surround
// and escape captions.
#pragma once

#include <span>

struct EntityItem {
    int index;           // the character's code point, except items 0, 1 and 2
    const char* caption; // UTF-8; "&&" shows an ampersand
    const char* text;    // what the item inserts
    bool visible;
};

// Indexes of the surround and escape items, as the menus and the keyboard pass them.
enum class SurroundItem { AngleBrackets = 0, QuoteMarks = 1, Speechmarks = 2 };
enum class EscapeItem {
    HtmlTokens = 0,
    NonAscii = 1,
    NonAsciiAllFiles = 2,
    SelectedCharacters = 3
};

namespace EntityMenuTables {
std::span<const EntityItem> entities();
// The item with that index, or null.
const EntityItem* entityByIndex(int index);
std::span<const char* const> surroundCaptions();
std::span<const char* const> escapeCaptions();
} // namespace EntityMenuTables
