// The three authoring options of the HTML commands (attribute marks, end tags, common
// attributes) as read from the settings table, with the mark strings they imply.
#pragma once

#include <QString>

struct SettingsTable;

struct FormatOptions {
    enum Marks : int { None = 0, Speechmarks = 1, QuoteMarks = 2 };

    Marks marks = Speechmarks;
    bool endTags = true;
    bool commonAttributes = true;

    // Written around attribute values; markPair is what an empty value gets.
    QString mark() const;
    QString markPair() const { return mark() + mark(); }

    // Missing or unreadable values count as their defaults.
    static FormatOptions fromSettings(const SettingsTable& settings);

    // A stored attribute_marks: "0".."2" by binary comparison and a whole number in that
    // range gives that choice; anything else gives Speechmarks.
    static Marks marksChoice(const QString& stored);
};
