// The search options kept in find_mode.
#include "find/SearchOptions.h"

// Surrounding spaces are ignored, and "5" splits as 1 + 4: match case and regular expression. An
// empty mode fails toInt and gives no options.
SearchOptions SearchOptions::fromMode(const QString& mode) {
    bool ok = false;
    const int value = mode.trimmed().toInt(&ok);
    if (!ok || value < 0 || value > 7) return {};
    return {(value & 1) != 0, (value & 2) != 0, (value & 4) != 0};
}

QString SearchOptions::toMode() const {
    return QString::number((matchCase ? 1 : 0) + (wholeWord ? 2 : 0) + (regularExpression ? 4 : 0));
}
