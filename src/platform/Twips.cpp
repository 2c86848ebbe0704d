// Twips <-> pixels at the primary screen's logical dpi.
#include "platform/Twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <cmath>

namespace Twips {

// Converts between twips (1440 to the inch) and pixels, asking for the primary screen's dpi on
// every call; at 120 dpi, 1440 twips become 120 pixels and back.
double screenDpi() {
    if (auto* screen = QGuiApplication::primaryScreen()) {
        const double dpi = screen->logicalDotsPerInch();
        if (dpi > 0) return dpi;
    }
    return 96.0;
}

int toPixels(double twips) {
    return static_cast<int>(std::lround(twips * screenDpi() / 1440.0));
}

double fromPixels(int pixels) {
    return std::round(pixels * 1440.0 / screenDpi());
}

} // namespace Twips
