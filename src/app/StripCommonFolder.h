// The sidebar's short names: the folder that all open paths share, taken off their front.
#pragma once

#include <QStringList>

// Names with a "/" are paths; others (new, unsaved documents) never change. One path alone
// becomes its file name; two or more lose the leading part they share, compared character by
// character without regard to case, unless that part is only the root "/".
void stripCommonFolder(QStringList& names);
