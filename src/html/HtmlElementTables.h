// The HTML element menu arrays of the Format menu, as data.
#pragma once

#include "html/HtmlElementItem.h"

#include <span>

namespace HtmlElementTables {
std::span<const HtmlElementItem> Block();
std::span<const HtmlElementItem> Heading();
std::span<const HtmlElementItem> Form();
std::span<const HtmlElementItem> Input();
std::span<const HtmlElementItem> Select();
std::span<const HtmlElementItem> Label();
std::span<const HtmlElementItem> Inline();
std::span<const HtmlElementItem> List();
std::span<const HtmlElementItem> Table();
std::span<const HtmlElementItem> TableSection();
std::span<const HtmlElementItem> Custom();

inline constexpr int kBlockCodeSample = 2; // Inline Code hands multi-line selections to it
inline constexpr const char* kTableAutomaticCaption = "&Automatic (<table><tr><td>)";
} // namespace HtmlElementTables
