// Copy names and the patterns that find existing copies.
#include "filecommands/CopyName.h"

#include "platform/PathNames.h"

namespace {

const QString kCopyOf = QStringLiteral("Copy of ");
const QString kCopyOpen = QStringLiteral("Copy (");
const QString kCopyWords = QStringLiteral("(?:Copy of|Copy \\([0-9]*\\) of) ");

} // namespace

int copyNumber(const QString& name) {
    if (name.startsWith(kCopyOf)) return 1;
    if (!name.startsWith(kCopyOpen)) return 0;
    const qsizetype close = name.indexOf(QChar(')'), kCopyOpen.size());
    if (close < 0) return 0;
    const QString digits = name.mid(kCopyOpen.size(), close - kCopyOpen.size());
    if (digits.isEmpty()) return 0;
    for (QChar c : digits) {
        if (c < QChar('0') || c > QChar('9')) return 0;
    }
    bool ok = false;
    const int n = digits.toInt(&ok);
    return ok ? n : 0;
}

QString stripCopyPrefix(const QString& name) {
    if (!name.startsWith(QStringLiteral("Copy "))) return name;
    if (name.startsWith(kCopyOf)) return name.mid(kCopyOf.size());
    if (name.startsWith(kCopyOpen)) {
        const qsizetype close = name.indexOf(QChar(')'), kCopyOpen.size());
        // Only a real copy name loses its prefix: "Copy (3).txt" is a name of its own.
        if (close >= 0 && name.mid(close, 5) == QStringLiteral(") of ")) return name.mid(close + 5);
    }
    return name;
}

QString escapePattern(const QString& text) {
    // Beyond "^$*+()" the brackets, braces, "?" and "|" are escaped too, so that no file name
    // can make a pattern invalid or widen what it matches.
    static const QString special = QStringLiteral("\\^$*+()[]{}?|");
    QString out;
    out.reserve(text.size() * 2);
    for (QChar c : text) {
        if (special.contains(c)) out += QChar('\\');
        out += c;
    }
    return out;
}

QRegularExpression openCopiesPattern(const QString& folder, const QString& baseName) {
    return QRegularExpression(QChar('^') + escapePattern(folder) + kCopyWords +
                                  escapePattern(baseName),
                              QRegularExpression::CaseInsensitiveOption);
}

QRegularExpression folderCopiesPattern(const QString& baseName) {
    return QRegularExpression(QChar('^') + kCopyWords + escapePattern(baseName),
                              QRegularExpression::CaseInsensitiveOption);
}

QString copyName(const QString& caption, const QStringList& openCaptions,
                 const QStringList& folderFiles) {
    QString name = fileNameOf(caption);
    const QString folder =
        caption.size() > name.size() ? caption.left(caption.size() - name.size()) : QString();
    int n = copyNumber(name);
    if (n > 0) {
        const QString base = stripCopyPrefix(name);
        if (base == name) n = 0; // a number in brackets, but no " of ": not a copy name
        name = base;
    }

    const QRegularExpression open = openCopiesPattern(folder, name);
    for (const QString& c : openCaptions) {
        if (open.match(c).hasMatch()) n = std::max(n, copyNumber(fileNameOf(c)));
    }
    if (!folder.isEmpty()) {
        const QRegularExpression inFolder = folderCopiesPattern(name);
        for (const QString& f : folderFiles) {
            if (inFolder.match(f).hasMatch()) n = std::max(n, copyNumber(f));
        }
    }
    if (n > 0) return folder + QStringLiteral("Copy (%1) of ").arg(qint64(n) + 1) + name;
    return folder + kCopyOf + name;
}
