// The three authoring options of the HTML commands (attribute marks, end tags, common
// attributes) as read from the settings table, with the mark strings they imply.
#pragma once

#include <QString>

struct SettingsTable;

struct FormatOptions {
    enum Marks : int { None = 0, Speechmarks = 1, QuoteMarks = 2 };

    int marks = Speechmarks;
    bool endTags = true;
    bool commonAttributes = true;

    // Written around attribute values; strMarkPair is what an empty value gets.
    QString strMark() const;
    QString strMarkPair() const { return strMark() + strMark(); }

    // Missing or unreadable values count as their defaults.
    static FormatOptions FromSettings(const SettingsTable& settings);

    // A stored attribute_marks: "0".."2" by binary comparison and a whole number in that
    // range gives that choice; anything else gives Speechmarks.
    static int MarksChoice(const QString& stored);
};
