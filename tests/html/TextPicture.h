// Test texts written as the tables picture them: ¶ is CR LF, ␣ a space, ⇥ a tab.
#pragma once

#include <QString>
#include <ostream>

inline QString pic(const char* picture) {
    QString text = QString::fromUtf8(picture);
    text.replace(QChar(0x00B6), QLatin1String("\r\n"));
    text.replace(QChar(0x2423), QLatin1String(" "));
    text.replace(QChar(0x21E5), QLatin1String("\t"));
    return text;
}

// Failure messages show texts readably, with their line breaks visible.
inline void PrintTo(const QString& text, std::ostream* os) {
    QString shown = text;
    shown.replace(QLatin1String("\r"), QLatin1String("\\r"))
        .replace(QLatin1String("\n"), QLatin1String("\\n"));
    *os << '"' << shown.toStdString() << '"';
}
