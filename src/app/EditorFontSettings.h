// The editor font as the seven font settings hold it.
#pragma once

#include "app/SettingsTable.h"
#include "platform/EditorFont.h"

// Unreadable values fall back to the design font's.
EditorFont editorFontFromSettings(const SettingsTable& t);
void storeEditorFont(SettingsTable& t, const EditorFont& font);
