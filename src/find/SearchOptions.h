// The search options kept in find_mode as a sum of 1 (match case), 2 (whole word) and 4
// (regular expression); any other value means none of them.
#pragma once

#include <QString>

struct SearchOptions {
    bool matchCase = false;
    bool wholeWord = false;
    bool regularExpression = false;

    static SearchOptions fromMode(const QString& mode);
    QString toMode() const;
    bool operator==(const SearchOptions&) const = default;
};
