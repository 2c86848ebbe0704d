// Line start positions found by counting line breaks of every style.
#include "app/LineStart.h"

#include "platform/TextBox.h"

#include <QRegularExpression>

int lineStartPosition(const TextBox& box, int line) {
    if (box.isEmpty()) return 1;
    if (line <= 1) return 0;
    const QString text = box.text();
    static const QRegularExpression lineBreak(QStringLiteral("\\r\\n|\\r|\\n"));
    int found = 0;
    qsizetype start = 0; // just after the last line break found, of any style
    while (true) {
        const QRegularExpressionMatch match = lineBreak.match(text, start);
        if (!match.hasMatch()) return int(start);
        start = match.capturedEnd();
        if (++found >= line - 1) return int(start);
    }
}
