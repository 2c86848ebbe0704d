// The three authoring option items of the Format menu, kept in the settings table, and their
// start-up application.
#pragma once

#include <QString>

class Shell;

namespace FormatOptionNames {
// Control names of the option items; the marks items are "mnuFormatAttributeMarks(k)".
inline const QString kAttributeMarksMenu = QStringLiteral("mnuFormatAttributeMarksMenu");
inline QString AttributeMarks(int k) { return QStringLiteral("mnuFormatAttributeMarks(%1)").arg(k); }
inline const QString kEndTags = QStringLiteral("mnuFormatEndTags");
inline const QString kCommonAttributes = QStringLiteral("mnuFormatCommonAttributes");
} // namespace FormatOptionNames

// Checks marks item k (0 none, 1 speechmarks, 2 quote marks) and stores k in attribute_marks.
void mnuFormatAttributeMarks_Click(Shell& shell, int k);
// Turn the option over, keep it in end_tags ("-1"/"0") or common_attributes ("True"/"False").
void mnuFormatEndTags_Click(Shell& shell);
void mnuFormatCommonAttributes_Click(Shell& shell);

// Start-up with a settings file: the check marks follow the stored values and the stored
// marks choice (or speechmarks for an unusable one) is applied as if chosen.
void ApplyFormatOptions(Shell& shell);
// Start-up without a settings file: end_tags and attribute_marks become "1", speechmarks.
void ApplyFirstRunFormatOptions(Shell& shell);
