// The unsaved documents the journal kill test leaves behind and expects back: a mix of large
// texts, CR LF and CR texts, UTF-16 with a byte-order mark, Windows-1252, and documents bound
// to files.
#pragma once

#include "platform/LineBreaks.h"
#include "platform/TextEncoding.h"

#include <QByteArray>
#include <QString>

struct FixtureDocument {
    QString name; // a path under the folder when bound to a file, else an untitled name
    bool bound = false;
    QByteArray text; // UTF-8, as the document's box holds it
    TextEncoding encoding = TextEncoding::Utf8;
    LineBreak lineBreak = LineBreak::Lf;
};

constexpr int kFixtureCount = 300;

inline FixtureDocument fixtureDocument(const QString& folder, int k) {
    FixtureDocument d;
    d.bound = k % 4 == 0;
    d.name = d.bound ? QStringLiteral("%1/file-%2.html").arg(folder).arg(k)
                     : QStringLiteral("Untitled(%1).txt").arg(k + 1);
    d.lineBreak = k % 3 == 1 ? LineBreak::CrLf : k % 11 == 5 ? LineBreak::Cr : LineBreak::Lf;
    const QByteArray br = lineBreakText(d.lineBreak).toLatin1();
    QString start;
    if (k % 5 == 2) {
        d.encoding = TextEncoding::Utf16Le;
        start = QChar(0xFEFF) + QStringLiteral("\u00e9t\u00e9 \u4e2d\u6587 \U0001F600");
    } else if (k % 7 == 3) {
        d.encoding = TextEncoding::Windows1252;
        start = QStringLiteral("caf\u00e9 \u20ac \u0081");
    } else {
        start = QStringLiteral("<p>plain %1</p>").arg(k);
    }
    d.text = start.toUtf8() + br;
    const QByteArray line = QByteArray("line of document ") + QByteArray::number(k) + br;
    const qsizetype size = k % 50 == 7 ? 10 * 1024 * 1024 : 200 + k * 37;
    d.text.reserve(size + line.size());
    while (d.text.size() < size)
        d.text += line;
    return d;
}
