// Where the find panel's controls go for an available width and a panel height, in twips: the
// six buttons by rows at the right, the two boxes sharing the room left of them.
#pragma once

#include <QRect>
#include <array>
#include <optional>

struct FindPanelPlaces {
    int splitterWidth = 0;
    std::array<QPoint, 6> buttons; // top-left of each button, in index order
    int replaceLabelLeft = 0;
    QRect findBox;
    QRect replaceBox;
};

namespace FindPanelDesign {
constexpr int kButtonWidth = 1125;
constexpr int kButtonHeight = 345;
constexpr int kBoxLeft = 450;
constexpr int kBoxTop = 75;
constexpr int kDesignHeight = 1200;
constexpr int kMinimumHeight = 435;
constexpr int kMinimumWidth = 5010;
} // namespace FindPanelDesign

// Nothing while the panel is too small to lay out; its controls keep their places then.
// Buttons wider than the design's (a wider font) take their room from the boxes.
std::optional<FindPanelPlaces> layoutFindPanel(int width, int height,
                                               int buttonWidth = FindPanelDesign::kButtonWidth);
