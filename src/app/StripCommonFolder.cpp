// The sidebar's short names.
#include "app/StripCommonFolder.h"

#include "platform/PathNames.h"

// Collects the indexes of names that hold a "/", then shortens a candidate prefix against each
// further path and cuts what is left off them all; names without a "/" are never touched.
void stripCommonFolder(QStringList& names) {
    QList<int> paths;
    for (int i = 0; i < int(names.size()); ++i)
        if (names[i].contains(QLatin1Char('/'))) paths.append(i);
    if (paths.isEmpty()) return;
    if (paths.size() == 1) {
        names[paths[0]] = fileNameOf(names[paths[0]]);
        return;
    }
    const QString& first = names[paths[0]];
    // Keeps the closing slash: "/a/b.txt" gives "/a/", so the first path retains its file name.
    QString common = first.left(first.lastIndexOf(QLatin1Char('/')) + 1);
    for (int k = 1; k < int(paths.size()); ++k) {
        const QString& name = names[paths[k]];
        qsizetype n = 0;
        while (n < common.size() && n < name.size() &&
               common[n].toCaseFolded() == name[n].toCaseFolded())
            ++n;
        common.truncate(n);
    }
    // Every absolute path shares the root; that alone is no common folder.
    if (common.size() <= 1) return;
    for (int i : paths)
        names[i].remove(0, common.size());
}
