// One problem a page check found: how bad it is, where in the text (UTF-8 bytes) and what.
#pragma once

#include <QList>
#include <QString>

struct PageFinding {
    enum class Severity { Error, Warning, Info };

    Severity severity = Severity::Error;
    bool positioned = true; // false: the whole page (it sorts first, at no line)
    qsizetype offset = 0;   // where the problem starts, a byte of the UTF-8 text
    qsizetype length = 0;   // the bytes underlined, 0 for none
    QString message;

    bool operator==(const PageFinding&) const = default;
};

using PageFindings = QList<PageFinding>;

// The positionless findings first, then by offset; findings at one offset keep their order.
void sortFindings(PageFindings& findings);
