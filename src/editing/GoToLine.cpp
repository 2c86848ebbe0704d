// Line and column validation and the caret move.
#include "editing/GoToLine.h"

#include "editing/LineExtent.h"

#include "app/LineStart.h"
#include "platform/TextBox.h"

#include <cmath>
#include <limits>

std::optional<int> GoToLine::boxValue(const QString& text) {
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    // Tested before rounding, so "0.7" is refused instead of becoming 1; isfinite() turns away
    // infinities and NaN.
    if (!ok || !std::isfinite(value) || value < 1) return std::nullopt;
    const double rounded = std::nearbyint(value); // the default rounding: halves to even
    if (rounded >= double(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    return std::max(1, int(rounded));
}

void GoToLine::moveCaret(TextBox& box, int line, int column) {
    if (box.isEmpty()) {
        box.setSelStart(0);
        return;
    }
    const int start = lineStartPosition(box, line);
    box.setSelStart(start);
    // lineExtent() reads the line around the caret, so the caret must already stand at start.
    const LineExtent extent = lineExtent(box);
    const qint64 lineEnd = extent.end - lineBreakLength(box, extent);
    // Summed in 64 bits, as a huge column would overflow int. Start 10, column 5 gives 14.
    const qint64 target = qint64(start) + column - 1;
    box.setSelStart(int(std::min(target, lineEnd)));
}
