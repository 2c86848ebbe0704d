// The three authoring option items of the Format menu, kept in the settings table, and their
// start-up application.
#pragma once

#include "app/CommandIds.h"

#include <QString>

class Shell;

namespace FormatOptionNames {
// Control names of the option items; the marks items are "mnuFormatAttributeMarks(k)".
inline const QString kAttributeMarksMenu = CommandId::FormatAttributeMarksMenu;
inline QString attributeMarks(int k) {
    return CommandId::item(CommandId::FormatAttributeMarks, k);
}
inline const QString kEndTags = CommandId::FormatEndTags;
inline const QString kCommonAttributes = CommandId::FormatCommonAttributes;
} // namespace FormatOptionNames

// Checks marks item k (0 none, 1 speechmarks, 2 quote marks) and stores k in attribute_marks.
void chooseAttributeMarks(Shell& shell, int k);
// Turn the option over, keep it in end_tags ("-1"/"0") or common_attributes ("True"/"False").
void toggleEndTags(Shell& shell);
void toggleCommonAttributes(Shell& shell);

// Start-up: the check marks follow the stored values and the stored marks choice (speechmarks
// for an unusable one) is applied as if chosen. The first run calls it after its values.
void applyFormatOptions(Shell& shell);
