// The designed placement of the dialogs that keep their geometry in the settings.
// Where they open while the settings are incomplete, and what an incomplete file is filled with.
#pragma once

#include "app/SettingsTable.h"

struct DialogDesign {
    SettingKey firstKey;          // first of its five keys: top, left, width, height, state
    int top, left, width, height; // twips
};

inline constexpr DialogDesign kDialogDesigns[] = {
    {date_top, 1200, 1200, 7200, 5100},      // Date and Time
    {multiopen_top, 1200, 1200, 7575, 5655}, // Open Many
    {multisave_top, 1200, 1200, 7575, 5655}, // All Windows
    {recent_top, 1200, 1200, 7575, 5655},    // All Recent Files
};
