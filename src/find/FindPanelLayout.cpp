// The find panel's layout for every row count.
#include "find/FindPanelLayout.h"

#include <algorithm>
#include <cmath>

using namespace FindPanelDesign;

// Turns the panel's width and height into a row count, places the buttons from the right edge by
// table, then splits what is left of button 0 between the two boxes. It keeps no state. Widths and
// positions are twips.
std::optional<FindPanelPlaces> layoutFindPanel(int width, int height, int buttonWidth) {
    const int wider = std::max(buttonWidth - kButtonWidth, 0);
    if (height < kMinimumHeight || width < kMinimumWidth + 6 * wider) return std::nullopt;
    const int r = kButtonHeight + 45;
    const int rows = height / r;
    if (rows < 1) return std::nullopt;
    FindPanelPlaces p;
    p.splitterWidth = width;
    const int t0 = kBoxTop - 15;
    const int s = kButtonWidth + wider + 60;
    const int w = width - 30;
    // Column (counted from the right, 1 = rightmost) and row of each button.
    static const std::array<std::array<int, 6>, 6> columns = {{
        {6, 5, 4, 3, 2, 1},
        {3, 3, 2, 2, 1, 1},
        {2, 1, 2, 1, 2, 1},
        {2, 1, 2, 1, 1, 1},
        {2, 1, 1, 1, 1, 1},
        {1, 1, 1, 1, 1, 1},
    }};
    static const std::array<std::array<int, 6>, 6> rowOf = {{
        {0, 0, 0, 0, 0, 0},
        {0, 1, 0, 1, 0, 1},
        {0, 0, 1, 1, 2, 2},
        {0, 0, 1, 1, 2, 3},
        {0, 0, 1, 2, 3, 4},
        {0, 1, 2, 3, 4, 5},
    }};
    // The tables hold up to six rows, so taller panels use the six-row layout. Height 1200 gives
    // 1200 / 390 = 3 rows, index 2.
    const int layout = std::min(rows, 6) - 1;
    for (int i = 0; i < 6; ++i)
        p.buttons[i] = QPoint(w - s * columns[layout][i], t0 + rowOf[layout][i] * r);

    const int d = p.buttons[0].x() - 75;
    // With width 12000 and three rows, button 0 is at 9600, d is 9525 and 4687.5 rounds to 4688,
    // which makes each box 4132 wide.
    const int h = int(std::nearbyint(d / 2.0 - 75)); // halves to even
    p.replaceLabelLeft = h;
    const int boxWidth = std::max(d - h - 705, 1020);
    const int boxHeight = std::max(height - kBoxTop, 60);
    const int x = std::max(h + 675, kBoxLeft + boxWidth + 120);
    p.findBox = QRect(kBoxLeft, kBoxTop, boxWidth, boxHeight);
    p.replaceBox = QRect(x, kBoxTop, boxWidth, boxHeight);
    return p;
}
