// Reading the authoring options from their settings entries.
#include "html/FormatOptions.h"

#include "app/SettingsTable.h"

// Turns stored option texts into a FormatOptions value, with defaults where a text is unusable,
// and gives the quote string for attribute values.
QString FormatOptions::mark() const {
    switch (marks) {
    case None:
        return QString();
    case QuoteMarks:
        return QStringLiteral("'");
    default:
        return QStringLiteral("\"");
    }
}

FormatOptions::Marks FormatOptions::marksChoice(const QString& stored) {
    // An empty text sorts before "0" and "3" sorts after "2", so both end here as Speechmarks.
    if (stored.compare(QLatin1String("0")) < 0 || stored.compare(QLatin1String("2")) > 0) {
        return Speechmarks;
    }
    // "10" or "1x" pass the text comparison but name no item.
    bool ok = false;
    // toInt reports failure for a text such as "1x", and ok then rules out its value.
    const int value = stored.toInt(&ok);
    return (ok && value >= None && value <= QuoteMarks) ? Marks(value) : Speechmarks;
}

FormatOptions FormatOptions::fromSettings(const SettingsTable& settings) {
    FormatOptions options;
    options.marks = marksChoice(settings[attribute_marks]);
    options.endTags = SettingText::toBool(settings[end_tags], true);
    options.commonAttributes = SettingText::toBool(settings[common_attributes], true);
    return options;
}
