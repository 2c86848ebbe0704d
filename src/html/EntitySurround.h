// The text of the entity surround commands.
#pragma once

#include <QString>

// The selection with its quotes stripped, between the opening and closing texts of Surround
// item 0, 1 or 2; outer whitespace moves outside as one space and trailing line breaks follow.
QString surroundSelection(int item, const QString& selection);
