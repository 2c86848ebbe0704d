// The parts of a "/"-separated path, as plain text operations.
#pragma once

#include <QString>

// The last component: "b.txt" of "/a/b.txt", the whole text of a name without a folder.
inline QString fileNameOf(const QString& path) {
    return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
}
