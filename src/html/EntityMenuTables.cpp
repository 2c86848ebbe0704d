// Captions and texts of the entity submenu, in menu order.
#include "html/EntityMenuTables.h"

#include <algorithm>

namespace {

constexpr EntityItem kEntities[] = {
    {0, "&Ampersand (&&amp;)", "&amp;", true},
    {1, "&Less Than (&&lt;)", "&lt;", true},
    {2, "&Greater Than (&&gt;)", "&gt;", false},
    {163, "&Pounds Stirling (&&pound;)", "&pound;", true},
    {166, "Broken &Vertical Bar (&&brvbar;)", "&brvbar;", true},
    {169, "&Copyright (&&copy;)", "&copy;", true},
    {172, "N&ot Sign (&&not;)", "&not;", true},
    {176, "De&grees (&&deg;)", "&deg;", true},
    {215, "Multipl&y (&&times;)", "&times;", true},
    {247, "Di&vide (&&divide;)", "&divide;", true},
    {960, "Gree&k Pi (&&pi;)", "&pi;", true},
    {8211, "En&-Dash (&&ndash;)", "&ndash;", true},
    {8212, "&M-Dash (&&mdash;)", "&mdash;", true},
    {8217, "C&urly Apostrophe (&&rsquo;)", "&rsquo;", true},
    {8230, "&Horizontal Ellipsis (&&hellip;)", "&hellip;", true},
    {8364, "&Euro Sign (&&euro;)", "&euro;", true},
};

constexpr const char* kSurround[] = {
    "Angle &Brackets (&&lt; ... >)",
    "&Quote Marks (&&lsquo; ... &&rsquo;)",
    "&Speechmarks (&&ldquo; ... &&rdqou;)",
};

constexpr const char* kEscape[] = {
    "Escape HTML &Tokens",
    "Escape &Non-ASCII Characters",
    "Escape Non-ASCII (All &Files)",
    "Escape Selecte&d Characters",
};

} // namespace

namespace EntityMenuTables {

std::span<const EntityItem> Entities() {
    return kEntities;
}

const EntityItem* EntityByIndex(int index) {
    const auto it = std::find_if(std::begin(kEntities), std::end(kEntities),
                                 [index](const EntityItem& e) { return e.index == index; });
    return it == std::end(kEntities) ? nullptr : it;
}

std::span<const char* const> SurroundCaptions() {
    return kSurround;
}
std::span<const char* const> EscapeCaptions() {
    return kEscape;
}

} // namespace EntityMenuTables
