// Colours for coloured text that stay readable on the palette's background, light or dark.
#pragma once

#include <QColor>

// The contrast of two colours as the web's accessibility guidelines measure it: 1 to 21.
double contrastRatio(const QColor& a, const QColor& b);

// The least contrast a coloured word keeps against its background.
inline constexpr double kReadableContrast = 4.5;

// A colour chosen for a white background, made readable on background: on a dark one its
// lightness is turned over (dark blue becomes light blue), then it is lightened or darkened
// until it has kReadableContrast. A colour that already reads well on a light background stays.
QColor readableOn(const QColor& designed, const QColor& background);

// Whether a designed colour is the ordinary text colour (black or nearly), which the editor
// font's own colour replaces.
bool isPlainTextColour(const QColor& designed);

// a with amount (0 to 1) of b mixed in.
QColor mixed(const QColor& a, const QColor& b, double amount);
