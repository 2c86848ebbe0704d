// Line start positions found by counting line feeds.
#include "app/LineStart.h"

#include "platform/TextBox.h"

int lineStartPosition(const TextBox& box, int line) {
    if (box.isEmpty()) return 1;
    if (line <= 1) return 0;
    const QString text = box.text();
    int found = 0;
    qsizetype start = 0; // just after the last line feed found
    while (true) {
        const qsizetype lf = text.indexOf(QChar('\n'), start);
        if (lf < 0) return int(start);
        start = lf + 1;
        if (++found >= line - 1) return int(start);
    }
}
