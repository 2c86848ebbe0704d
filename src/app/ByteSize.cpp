// Byte counts as short size texts.
#include "app/ByteSize.h"

#include <cmath>

#include <QCoreApplication>

namespace {

// Shortest decimal form with up to 15 significant digits.
QString numberText(double x) {
    return QString::number(x, 'g', 15);
}

// Half-to-even, like the rest of the program's rounding (nearbyint under the default mode).
double roundTo(double x, int places) {
    const double scale = std::pow(10.0, places);
    return std::nearbyint(x * scale) / scale;
}

} // namespace

QString formatByteSize(double x) {
    // A byte count is whole; the larger units take a number with up to three digits.
    if (x < 1024.0) return QCoreApplication::translate("ByteSize", "%n bytes", nullptr, int(x));
    const char* unit = nullptr;
    double number = x;
    if (x < 1048576.0) {
        unit = QT_TRANSLATE_NOOP("ByteSize", "%1 kB");
        number = roundTo(x / 1024.0, 2);
    } else if (x < 1073741824.0) {
        unit = QT_TRANSLATE_NOOP("ByteSize", "%1 MB");
        number = x / 1048576.0;
    } else {
        unit = QT_TRANSLATE_NOOP("ByteSize", "%1 GB");
        number = x / 1073741824.0;
    }
    QString text = numberText(number);
    const qsizetype point = text.indexOf(QChar('.')) + 1; // 1-based, 0 when there is none
    if (point == 0) {
        if (text.size() == 1)
            text += QStringLiteral(".00");
        else if (text.size() == 2)
            text += QStringLiteral(".0");
    } else if (point == 2) {
        text = numberText(roundTo(number, 2));
    } else if (point == 3) {
        text = numberText(roundTo(number, 1));
    } else {
        text = numberText(roundTo(number, 0));
    }
    return QCoreApplication::translate("ByteSize", unit).arg(text);
}

QString sizePanelText(bool anyDocumentOpen, qsizetype length) {
    if (!anyDocumentOpen) return QCoreApplication::translate("ByteSize", "(No file)");
    if (length == 1) return QCoreApplication::translate("ByteSize", "1 byte");
    return formatByteSize(double(length));
}
