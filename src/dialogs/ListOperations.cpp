// The list operations shared by the list dialogs.
#include "dialogs/ListOperations.h"

#include <QAbstractItemModel>
#include <QItemSelectionModel>

#include <algorithm>

namespace {

// Changes the rows and selection of a list through its selection model alone, so no widget is
// needed. Moving a row means exchanging the data of two neighbours and then setting their
// selection to match, since selection stays with the position. selectedRows() gives the sorted
// order that removal and the callers' end checks rely on.
QModelIndex rowIndex(const QItemSelectionModel& s, int row) {
    return s.model()->index(row, 0);
}

void exchange(QItemSelectionModel& s, int a, int b) {
    QAbstractItemModel* m = s.model();
    const QModelIndex ia = rowIndex(s, a);
    const QModelIndex ib = rowIndex(s, b);
    // Both are read before either is written, or the first write would lose one of them.
    const auto da = m->itemData(ia);
    const auto db = m->itemData(ib);
    m->setItemData(ia, db);
    m->setItemData(ib, da);
}

void setSelected(QItemSelectionModel& s, int row, bool on) {
    s.select(rowIndex(s, row), on ? QItemSelectionModel::Select : QItemSelectionModel::Deselect);
}

} // namespace

QList<int> ListOperations::selectedRows(const QItemSelectionModel& s) {
    QList<int> rows;
    for (const QModelIndex& i : s.selectedIndexes())
        if (i.column() == 0) rows << i.row();
    // The selection model promises no order for its indexes.
    std::sort(rows.begin(), rows.end());
    return rows;
}

int ListOperations::rowCount(const QItemSelectionModel& s) {
    return s.model() ? s.model()->rowCount() : 0;
}

QString ListOperations::selectedText(const QItemSelectionModel& s) {
    QStringList texts;
    for (int row : selectedRows(s))
        texts << rowIndex(s, row).data().toString();
    return texts.join(QStringLiteral("\r\n"));
}

int ListOperations::removeSelected(QItemSelectionModel& s) {
    QAbstractItemModel* m = s.model();
    const QList<int> rows = selectedRows(s);
    if (rows.isEmpty()) return 0;
    // From the bottom up, so the row numbers still to be removed stay valid.
    for (auto it = rows.crbegin(); it != rows.crend(); ++it)
        m->removeRow(*it);
    const int p = rows.front();
    const int left = m->rowCount();
    if (left > 0) {
        // Selects what moved into the first gap, or else the last row. Of 5 rows, removing 1 and 3
        // leaves 3 and selects row 1; removing 3 and 4 selects row 2.
        const int row = p < left ? p : left - 1;
        s.clearSelection();
        s.setCurrentIndex(rowIndex(s, row), QItemSelectionModel::NoUpdate);
        setSelected(s, row, true);
    }
    return int(rows.size());
}

void ListOperations::moveUp(QItemSelectionModel& s) {
    const int n = rowCount(s);
    if (n < 2 || !s.hasSelection()) return;
    // Top down, so a block moves together: A B C D with B and C selected becomes B A C D, then B C
    // A D. Row 0 has nothing above it.
    for (int i = 1; i < n; ++i) {
        if (!s.isSelected(rowIndex(s, i))) continue;
        exchange(s, i - 1, i);
        setSelected(s, i - 1, true);
        setSelected(s, i, false);
    }
}

void ListOperations::moveDown(QItemSelectionModel& s) {
    const int n = rowCount(s);
    if (n < 2 || !s.hasSelection()) return;
    // Bottom up, because going down the list would meet the row just moved, still selected, and
    // carry it on to the end.
    for (int i = n - 2; i >= 0; --i) {
        if (!s.isSelected(rowIndex(s, i))) continue;
        exchange(s, i, i + 1);
        setSelected(s, i + 1, true);
        setSelected(s, i, false);
    }
}

void ListOperations::selectAll(QItemSelectionModel& s) {
    const int n = rowCount(s);
    if (n == 0) return;
    const bool all = selectedRows(s).size() == n;
    const QModelIndex current = s.currentIndex();
    // One range makes one change of the selection, not one for each row.
    const QItemSelection rows(rowIndex(s, 0), rowIndex(s, n - 1));
    s.select(rows, all ? QItemSelectionModel::Deselect : QItemSelectionModel::Select);
    // NoUpdate sets the current item without touching the selection just made.
    s.setCurrentIndex(current, QItemSelectionModel::NoUpdate);
}

void ListOperations::invertSelection(QItemSelectionModel& s) {
    const int n = rowCount(s);
    if (n == 0) return;
    const QModelIndex current = s.currentIndex();
    s.select(QItemSelection(rowIndex(s, 0), rowIndex(s, n - 1)), QItemSelectionModel::Toggle);
    s.setCurrentIndex(current, QItemSelectionModel::NoUpdate);
}
