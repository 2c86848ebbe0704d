// Wildcard matching without a regular expression: one pass that backtracks to the last "*".
#include "platform/Wildcard.h"

Wildcard::Wildcard(const QString& pattern) : m_pattern(pattern.toCaseFolded()) {}

bool Wildcard::matches(QStringView name) const {
    const QStringView p(m_pattern);
    qsizetype i = 0, j = 0;        // positions in name and pattern
    qsizetype star = -1, mark = 0; // the last "*" and where its run ended
    while (i < name.size()) {
        if (j < p.size() && p[j] == QLatin1Char('*')) {
            star = j++;
            mark = i;
        } else if (j < p.size() && (p[j] == QLatin1Char('?') || p[j] == name[i].toCaseFolded())) {
            ++i;
            ++j;
        } else if (star >= 0) {
            j = star + 1;
            i = ++mark;
        } else {
            return false;
        }
    }
    while (j < p.size() && p[j] == QLatin1Char('*'))
        ++j;
    return j == p.size();
}
