// Reading the authoring options from their settings entries.
#include "html/FormatOptions.h"

#include "app/SettingsTable.h"

QString FormatOptions::strMark() const {
    switch (marks) {
    case None:
        return QString();
    case QuoteMarks:
        return QStringLiteral("'");
    default:
        return QStringLiteral("\"");
    }
}

int FormatOptions::MarksChoice(const QString& stored) {
    if (stored.compare(QLatin1String("0")) < 0 || stored.compare(QLatin1String("2")) > 0) {
        return Speechmarks;
    }
    // "10" or "1x" pass the text comparison but name no item.
    bool ok = false;
    const int value = stored.toInt(&ok);
    return (ok && value >= None && value <= QuoteMarks) ? value : Speechmarks;
}

FormatOptions FormatOptions::FromSettings(const SettingsTable& settings) {
    FormatOptions options;
    options.marks = MarksChoice(settings[attribute_marks]);
    options.endTags = SettingText::toBool(settings[end_tags], true);
    options.commonAttributes = SettingText::toBool(settings[common_attributes], true);
    return options;
}
