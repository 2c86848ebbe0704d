// Captions and texts of the entity submenu, in menu order; the captions are translated when
// the menu is built.
#include "html/EntityMenuTables.h"

#include <QtGlobal>

#include <algorithm>

namespace {

// Holds the entity submenu as constant arrays and hands them out as spans or pointers, which stay
// valid for the whole run. An entity is looked up by its index field, so its position only sets
// the menu order. Surround and escape captions carry no number of their own: their position must
// equal the SurroundItem or EscapeItem value.
constexpr EntityItem kEntities[] = {
    {0, QT_TRANSLATE_NOOP("EntitiesMenu", "&Ampersand (&&amp;)"), "&amp;", true},
    {1, QT_TRANSLATE_NOOP("EntitiesMenu", "&Less Than (&&lt;)"), "&lt;", true},
    {2, QT_TRANSLATE_NOOP("EntitiesMenu", "&Greater Than (&&gt;)"), "&gt;", false},
    {163, QT_TRANSLATE_NOOP("EntitiesMenu", "&Pounds Sterling (&&pound;)"), "&pound;", true},
    {166, QT_TRANSLATE_NOOP("EntitiesMenu", "Broken Vertical Ba&r (&&brvbar;)"), "&brvbar;", true},
    {169, QT_TRANSLATE_NOOP("EntitiesMenu", "&Copyright (&&copy;)"), "&copy;", true},
    {172, QT_TRANSLATE_NOOP("EntitiesMenu", "N&ot Sign (&&not;)"), "&not;", true},
    {176, QT_TRANSLATE_NOOP("EntitiesMenu", "De&grees (&&deg;)"), "&deg;", true},
    {215, QT_TRANSLATE_NOOP("EntitiesMenu", "Multipl&y (&&times;)"), "&times;", true},
    {247, QT_TRANSLATE_NOOP("EntitiesMenu", "Di&vide (&&divide;)"), "&divide;", true},
    {960, QT_TRANSLATE_NOOP("EntitiesMenu", "Gree&k Pi (&&pi;)"), "&pi;", true},
    {8211, QT_TRANSLATE_NOOP("EntitiesMenu", "En&-Dash (&&ndash;)"), "&ndash;", true},
    {8212, QT_TRANSLATE_NOOP("EntitiesMenu", "&M-Dash (&&mdash;)"), "&mdash;", true},
    {8217, QT_TRANSLATE_NOOP("EntitiesMenu", "C&urly Apostrophe (&&rsquo;)"), "&rsquo;", true},
    {8230, QT_TRANSLATE_NOOP("EntitiesMenu", "&Horizontal Ellipsis (&&hellip;)"), "&hellip;", true},
    {8364, QT_TRANSLATE_NOOP("EntitiesMenu", "&Euro Sign (&&euro;)"), "&euro;", true},
};

// surroundTextsFor picks its texts by the same numbers, so moving a caption without its enum value
// would make an item insert another item's texts.
constexpr const char* kSurround[] = {
    QT_TRANSLATE_NOOP("EntitiesMenu", "Angle &Brackets (&&lt; ... >)"),
    QT_TRANSLATE_NOOP("EntitiesMenu", "&Quote Marks (&&lsquo; ... &&rsquo;)"),
    QT_TRANSLATE_NOOP("EntitiesMenu", "&Speechmarks (&&ldquo; ... &&rdquo;)"),
};

// Positions follow EscapeItem: the last caption is at 3, which is SelectedCharacters.
constexpr const char* kEscape[] = {
    QT_TRANSLATE_NOOP("EntitiesMenu", "Escape HTML &Tokens"),
    QT_TRANSLATE_NOOP("EntitiesMenu", "Escape &Non-ASCII Characters"),
    QT_TRANSLATE_NOOP("EntitiesMenu", "Escape Non-ASCII (All &Files)"),
    QT_TRANSLATE_NOOP("EntitiesMenu", "Escape Selecte&d Characters"),
};

} // namespace

namespace EntityMenuTables {

std::span<const EntityItem> entities() {
    // Hidden items are included; a caller that shows the list has to test visible itself.
    return kEntities;
}

const EntityItem* entityByIndex(int index) {
    // Index 960 finds the pi row and 3 finds nothing. The visible flag is not tested, so index 2
    // still gives its text.
    const auto it = std::find_if(std::begin(kEntities), std::end(kEntities),
                                 [index](const EntityItem& e) { return e.index == index; });
    return it == std::end(kEntities) ? nullptr : it;
}

std::span<const char* const> surroundCaptions() {
    return kSurround;
}
std::span<const char* const> escapeCaptions() {
    return kEscape;
}

} // namespace EntityMenuTables
