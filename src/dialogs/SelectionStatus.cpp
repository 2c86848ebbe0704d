// The status line of the list dialogs.
#include "dialogs/SelectionStatus.h"

#include <QCoreApplication>

QString selectionStatus(int selected) {
    if (selected == 0) return QCoreApplication::translate("ListBox", "Ready");
    if (selected == 1) return QCoreApplication::translate("ListBox", "1 item selected");
    return QString::number(selected) + QCoreApplication::translate("ListBox", " items selected");
}
