// The size text of the status bar's size panel.
#pragma once

#include <QString>

// "500 bytes", "1.5 kB", "121 kB", "1.18 MB": three significant digits above a kilobyte.
QString formatByteSize(double count);
// The size panel for a document of that many characters ("1 byte" for one), or "(No file)".
QString sizePanelText(bool anyDocumentOpen, qsizetype length);
