// Letter-case conversion of a selection: lower, upper and a title case for headings and
// tab-separated rows. Pure functions over QString; every Unicode letter converts.
#pragma once

#include <QString>

enum class CaseConversion { Lower = 0, Upper = 1, Title = 2 };

// Words (split at spaces) get a capital, except inner words under four characters, which go
// lower case; then the first word of every tab-separated field gets a capital.
QString toTitleCase(const QString& text);

QString convertCase(CaseConversion conversion, const QString& text);
