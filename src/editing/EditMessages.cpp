// The byte-count messages, word for word.
#include "editing/EditMessages.h"

#include <QCoreApplication>

// The verb's numeric value picks the row in both tables, so their order must match the enum.
// Verb::Pasted is 2: a count of 1 gives "1 byte pasted", and 3 takes the plural row, where %n
// becomes 3.
QString EditMessages::moved(Verb verb, qint64 count) {
    static const char* const kOne[] = {
        QT_TRANSLATE_NOOP("EditMessages", "1 byte cut"),
        QT_TRANSLATE_NOOP("EditMessages", "1 byte copied"),
        QT_TRANSLATE_NOOP("EditMessages", "1 byte pasted"),
        QT_TRANSLATE_NOOP("EditMessages", "1 byte deleted"),
    };
    static const char* const kMany[] = {
        QT_TRANSLATE_N_NOOP("EditMessages", "%n bytes cut"),
        QT_TRANSLATE_N_NOOP("EditMessages", "%n bytes copied"),
        QT_TRANSLATE_N_NOOP("EditMessages", "%n bytes pasted"),
        QT_TRANSLATE_N_NOOP("EditMessages", "%n bytes deleted"),
    };
    const auto i = static_cast<size_t>(verb);
    // Zero comes first because it ignores the verb: an action that moved nothing shows the idle
    // text.
    if (count == 0) return QCoreApplication::translate("EditMessages", "Ready");
    if (count == 1) return QCoreApplication::translate("EditMessages", kOne[i]);
    // QScintilla's positions are ints, so a count fits.
    return QCoreApplication::translate("EditMessages", kMany[i], nullptr, int(count));
}
