// The byte-count messages, word for word.
#include "editing/EditMessages.h"

#include <QCoreApplication>

QString EditMessages::moved(Verb verb, qint64 count) {
    static const char* const kOne[] = {
        QT_TRANSLATE_NOOP("EditMessages", "1 byte cut"),
        QT_TRANSLATE_NOOP("EditMessages", "1 byte copied"),
        QT_TRANSLATE_NOOP("EditMessages", "1 byte pasted"),
        QT_TRANSLATE_NOOP("EditMessages", "1 byte deleted"),
    };
    static const char* const kMany[] = {
        QT_TRANSLATE_NOOP("EditMessages", "%1 bytes cut"),
        QT_TRANSLATE_NOOP("EditMessages", "%1 bytes copied"),
        QT_TRANSLATE_NOOP("EditMessages", "%1 bytes pasted"),
        QT_TRANSLATE_NOOP("EditMessages", "%1 bytes deleted"),
    };
    const auto i = static_cast<size_t>(verb);
    if (count == 0) return QCoreApplication::translate("EditMessages", "Ready");
    if (count == 1) return QCoreApplication::translate("EditMessages", kOne[i]);
    return QCoreApplication::translate("EditMessages", kMany[i]).arg(count);
}
