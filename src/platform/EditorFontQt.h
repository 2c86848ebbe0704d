// The editor font as a QFont and back; the colour is not part of a QFont and travels apart.
#pragma once

#include "platform/EditorFont.h"

#include <QFont>

// The font as the screen shows it: while the family is not installed, the desktop's fixed-width
// font at the desktop's size stands in for it (the settings keep the stored family and size).
EditorFont shownEditorFont(const EditorFont& font);
// The shown font as a QFont.
QFont toQFont(const EditorFont& font);
// The font's six other values with the given colour number.
EditorFont fromQFont(const QFont& font, std::int32_t color);
