// A menu caption as the user sees it: Qt drops each mnemonic '&' and shows "&&" as one '&'.
#pragma once

#include <QString>

inline QString shownCaption(const QString& caption) {
    QString shown;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == u'&' && i + 1 < caption.size()) ++i;
        shown += caption[i];
    }
    return shown;
}
