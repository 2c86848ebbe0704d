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

namespace EntityMenuTables {
std::span<const EntityItem> Entities();
// The item with that index, or null.
const EntityItem* EntityByIndex(int index);
std::span<const char* const> SurroundCaptions();
std::span<const char* const> EscapeCaptions();
} // namespace EntityMenuTables
