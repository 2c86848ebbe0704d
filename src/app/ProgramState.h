// The program-wide state the subsystems share: the settings table, the expansion dictionary's
// place and the keyboard's two flags.
#pragma once

#include "app/Settings.h"

#include <QString>

class ProgramState {
  public:
    Settings settings;

    QString dictionaryPath; // the expansion dictionary file

    // The character of the key just pressed must not be typed (Ctrl+H, the find panel's keys).
    bool swallowKeyPress = false;
    // Delete or Delete Line is removing text: the keyboard dispatcher stays out.
    bool deletePending = false;
};
