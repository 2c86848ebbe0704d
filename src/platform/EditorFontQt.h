// The editor font as a QFont and back; the colour is not part of a QFont and travels apart.
#pragma once

#include "platform/EditorFont.h"

#include <QFont>

QFont toQFont(const EditorFont& font);
// The font's six other values with the given colour number.
EditorFont fromQFont(const QFont& font, std::int32_t color);
