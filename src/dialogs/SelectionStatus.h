// The status line of the list dialogs: "Ready", "1 item selected", "N items selected".
#pragma once

#include <QString>

QString selectionStatus(int selected);
