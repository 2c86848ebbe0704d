// Escape of one text box, in selection mode or whole-text mode.
#include "html/EscapeDocument.h"

#include "html/EntityEscape.h"
#include "platform/TextBox.h"

bool escapeNonAsciiInBox(TextBox& box) {
    const bool selectionMode = box.selLength() != 0;
    const QString work = selectionMode ? box.selText() : box.text();
    if (work.isEmpty()) return false;
    bool escaped = false;
    const QString result = escapeNonAsciiText(work, escaped);
    if (!escaped) return false;
    if (selectionMode) {
        box.setSelText(result);
        return true;
    }
    const int start = box.selStart();
    const int length = box.selLength();
    box.setSelStart(0);
    box.setSelLength(box.length());
    box.setSelText(result);
    // The old positions, as they were before the escape lengthened the text.
    box.setSelStart(start);
    box.setSelLength(length);
    return true;
}
