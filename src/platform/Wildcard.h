// File-name patterns: "*" any run of characters, "?" one character, every other character
// itself, in any letter case. Brackets and the rest have no meaning.
#pragma once

#include <QString>

class Wildcard {
  public:
    explicit Wildcard(const QString& pattern);

    bool matches(QStringView name) const;
    bool isEmpty() const { return m_pattern.isEmpty(); }

  private:
    QString m_pattern; // case-folded
};
