// The cleaning rule of the recent list and of Open Many's folder history.
#include "app/UniqueItems.h"

#include <QSet>

QStringList uniqueItems(const QStringList& items) {
    if (items.isEmpty()) return {};
    QStringList result{QString()};
    QSet<QString> seen;
    for (const QString& item : items) {
        if (item.isEmpty() || seen.contains(item)) continue;
        seen.insert(item);
        result.append(item);
    }
    return result;
}
