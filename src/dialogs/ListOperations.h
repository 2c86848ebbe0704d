// The list operations shared by the list dialogs, on an item model and its selection: copy
// text, remove, move up and down, select or deselect all, invert. Moves exchange every role of
// two rows, so the item data (a document's slot) travels with its text.
#pragma once

#include <QList>
#include <QString>

class QItemSelectionModel;

namespace ListOperations {
// Rows in list order.
QList<int> selectedRows(const QItemSelectionModel& selection);
int rowCount(const QItemSelectionModel& selection);
// The selected items' texts joined with CR LF.
QString selectedText(const QItemSelectionModel& selection);
// Removes the selected rows; the row now where the topmost removed one stood (or the last row)
// becomes current and selected. The number removed.
int removeSelected(QItemSelectionModel& selection);
void moveUp(QItemSelectionModel& selection);
void moveDown(QItemSelectionModel& selection);
// Selects every row, or deselects them all when all are selected; the current row stays.
void selectAll(QItemSelectionModel& selection);
void invertSelection(QItemSelectionModel& selection);
} // namespace ListOperations
