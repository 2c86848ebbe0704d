// Colour numbers as the settings keep them: 0x800000nn names a palette role, others are 0x00BBGGRR.
#include "platform/SystemColor.h"

#include <QPalette>

#include <array>

namespace {
// The classic system colour indexes, by the palette role that plays each part here.
constexpr std::array<QPalette::ColorRole, 25> kRoles{
    QPalette::Window,          // 0 scroll bar
    QPalette::Window,          // 1 desktop
    QPalette::Highlight,       // 2 active caption
    QPalette::Window,          // 3 inactive caption
    QPalette::Window,          // 4 menu
    QPalette::Base,            // 5 window
    QPalette::Shadow,          // 6 window frame
    QPalette::WindowText,      // 7 menu text
    QPalette::WindowText,      // 8 window text
    QPalette::HighlightedText, // 9 caption text
    QPalette::Mid,             // 10 active border
    QPalette::Mid,             // 11 inactive border
    QPalette::Dark,            // 12 application workspace
    QPalette::Highlight,       // 13 highlight
    QPalette::HighlightedText, // 14 highlighted text
    QPalette::Button,          // 15 button face
    QPalette::Dark,            // 16 button shadow
    QPalette::PlaceholderText, // 17 grey text
    QPalette::ButtonText,      // 18 button text
    QPalette::WindowText,      // 19 inactive caption text
    QPalette::Light,           // 20 button highlight
    QPalette::Shadow,          // 21 dark shadow
    QPalette::Midlight,        // 22 light
    QPalette::ToolTipText,     // 23 tooltip text
    QPalette::ToolTipBase,     // 24 tooltip background
};
} // namespace

QColor colorFromNumber(std::int32_t number, const QPalette& palette) {
    const auto bits = static_cast<std::uint32_t>(number);
    if ((bits & 0xFF000000u) == 0x80000000u) {
        const std::uint32_t index = bits & 0x00FFFFFFu;
        return palette.color(index < kRoles.size() ? kRoles[index] : QPalette::WindowText);
    }
    return QColor(int(bits & 0xFF), int((bits >> 8) & 0xFF), int((bits >> 16) & 0xFF));
}

std::int32_t numberFromColor(const QColor& color) {
    return std::int32_t(color.red() | (color.green() << 8) | (color.blue() << 16));
}
