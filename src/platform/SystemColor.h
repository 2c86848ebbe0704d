// Colour numbers as the settings keep them: 0x800000nn names a palette role, others are 0x00BBGGRR.
#pragma once

#include <QColor>
#include <cstdint>

class QPalette;

QColor colorFromNumber(std::int32_t number, const QPalette& palette);
// Always an explicit 0x00BBGGRR number.
std::int32_t numberFromColor(const QColor& color);
