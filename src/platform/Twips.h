// Twips <-> pixels: settings keep twips; 15 twips are one pixel at 96 dpi.
#pragma once

namespace Twips {
// Logical dots per inch of the primary screen (96 when there is none).
double screenDpi();
int toPixels(double twips);
double fromPixels(int pixels);
} // namespace Twips
