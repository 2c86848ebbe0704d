// The status line of the list dialogs.
#include "dialogs/SelectionStatus.h"

#include <QCoreApplication>

// Chooses the text by count: zero gives the idle word, one its own singular, and larger numbers
// fill %n.
QString selectionStatus(int selected) {
    if (selected == 0) return QCoreApplication::translate("ListBox", "Ready");
    if (selected == 1) return QCoreApplication::translate("ListBox", "1 item selected");
    return QCoreApplication::translate("ListBox", "%n items selected", nullptr, selected);
}
