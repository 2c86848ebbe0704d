// The HTML element menu arrays of the Format menu, as data.
#pragma once

#include "html/HtmlElementItem.h"

#include <QtGlobal>
#include <span>

namespace HtmlElementTables {
std::span<const HtmlElementItem> blockItems();
std::span<const HtmlElementItem> headingItems();
std::span<const HtmlElementItem> formItems();
std::span<const HtmlElementItem> inputItems();
std::span<const HtmlElementItem> selectItems();
std::span<const HtmlElementItem> labelItems();
std::span<const HtmlElementItem> inlineItems();
std::span<const HtmlElementItem> listItems();
std::span<const HtmlElementItem> tableItems();
std::span<const HtmlElementItem> tableSectionItems();
std::span<const HtmlElementItem> customItems();

inline constexpr int kBlockCodeSample = 2; // Inline Code hands multi-line selections to it
inline constexpr const char* kTableAutomaticCaption =
    QT_TRANSLATE_NOOP("FormatMenu", "&Automatic (<table><tr><td>)");
} // namespace HtmlElementTables
