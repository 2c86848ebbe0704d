// Contrast, readable colours and mixing.
#include "syntax/SyntaxColours.h"

#include <algorithm>
#include <cmath>

namespace {

// Measures contrast through relative luminance, which weights the linearised channels, and shifts
// a colour's HSL lightness until the contrast suffices. readableOn() ties the parts together.
double channel(double c) {
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(const QColor& c) {
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

bool isDark(const QColor& background) {
    // Near 0.18 black and white contrast about equally with the background, roughly 4.6 to 1, so
    // the loop in readableOn() can reach its goal at the far end of the lightness.
    return luminance(background) < 0.18;
}

} // namespace

double contrastRatio(const QColor& a, const QColor& b) {
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor readableOn(const QColor& designed, const QColor& background) {
    const bool dark = isDark(background);
    if (!dark && contrastRatio(designed, background) >= kReadableContrast) return designed;
    float h = 0;
    float s = 0;
    float l = 0;
    designed.toHsl().getHslF(&h, &s, &l);
    // Qt reports the hue of a grey as -1.
    h = std::max(h, 0.0f); // grey has no hue
    // Dark blue with lightness 0.25 starts at 0.75.
    if (dark) l = 1.0f - l;
    QColor c = QColor::fromHslF(h, s, l).toRgb();
    // Towards white on a dark background, towards black on a light one.
    const float step = dark ? 0.02f : -0.02f;
    while (contrastRatio(c, background) < kReadableContrast && (dark ? l < 1.0f : l > 0.0f)) {
        l = std::clamp(l + step, 0.0f, 1.0f);
        c = QColor::fromHslF(h, s, l).toRgb();
    }
    return c;
}

bool isPlainTextColour(const QColor& designed) {
    return designed.red() <= 0x20 && designed.green() <= 0x20 && designed.blue() <= 0x20;
}

QColor mixed(const QColor& a, const QColor& b, double amount) {
    // Rounds to nearest: 0 and 255 mixed by 0.5 give 128.
    const auto mix = [amount](int x, int y) { return int(std::lround(x + (y - x) * amount)); };
    return QColor(mix(a.red(), b.red()), mix(a.green(), b.green()), mix(a.blue(), b.blue()));
}
