// Path list parsing and building.
#include "filecommands/PathList.h"

bool PathList::isDelimiter(QChar c) {
    switch (c.unicode()) {
    case ';':
    case '"':
    case ' ':
    case '\'':
    case 0:
    case '\r':
    case '\n':
    case '\t':
        return true;
    default:
        return false;
    }
}

QStringList PathList::split(const QString& text) {
    // The LF makes the last path end at a delimiter. An unclosed quote swallows it, so a path
    // whose closing quote is missing is not taken.
    const QString scan = text + QChar('\n');
    QStringList tokens;
    qsizetype length = 0;
    bool inQuotes = false;
    for (qsizetype i = 0; i < scan.size(); ++i) {
        const QChar c = scan.at(i);
        if (!isDelimiter(c)) {
            ++length;
        } else if (length > 0) {
            if (inQuotes && c != QChar('"')) {
                ++length;
            } else {
                // A quote in the middle of an unquoted token ends it; what follows is unquoted.
                tokens.append(scan.mid(i - length, length));
                length = 0;
                inQuotes = false;
            }
        } else if (c == QChar('"')) {
            inQuotes = true;
        }
    }
    return tokens;
}

QString PathList::entry(const QString& path) {
    for (QChar c : path) {
        if (isDelimiter(c)) return QChar('"') + path + QStringLiteral("\";");
    }
    return path + QChar(';');
}

QString PathList::join(const QStringList& paths) {
    QString list;
    for (const QString& p : paths)
        list += entry(p);
    return list;
}
