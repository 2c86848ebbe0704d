// The cleaning rule of the recent list and of Open Many's folder history.
#pragma once

#include <QStringList>

// Empty for an empty list; otherwise an empty first element, then every non-empty element
// that no earlier one equals (exactly, case-sensitive), in order.
QStringList uniqueItems(const QStringList& items);
