// The one shown dialog of a kind that a window owns: a dialog that has closed and only waits
// to be deleted does not count, so the next command makes a fresh one.
#pragma once

#include <QWidget>

template <typename Dialog> Dialog* shownDialog(const QWidget* owner) {
    for (Dialog* d : owner->findChildren<Dialog*>(QString(), Qt::FindDirectChildrenOnly))
        if (d->isVisible()) return d;
    return nullptr;
}
