// The editor font as the seven font settings hold it.
#pragma once

#include "app/state/SettingsTable.h"
#include "platform/EditorFont.h"

// Unreadable values fall back to the design font's.
EditorFont EditorFontFromSettings(const SettingsTable& t);
void StoreEditorFont(SettingsTable& t, const EditorFont& font);
