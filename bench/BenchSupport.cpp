// Timing, resident memory and test data for the benchmark figures.
#include "BenchSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>

namespace Bench {

qint64 residentKb() {
    QFile f(QStringLiteral("/proc/self/statm"));
    if (!f.open(QIODevice::ReadOnly)) return 0;
    const QList<QByteArray> fields = f.readAll().split(' ');
    // The second field of statm counts resident pages, taken here as 4 kB each: 2500 pages give
    // 10000 kB. An unreadable file gives 0.
    return fields.size() > 1 ? fields[1].toLongLong() * 4 : 0;
}

qint64 peakResidentKb() {
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    return 0;
}

void resetPeak() {
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    // Writing 5 makes the kernel lower the peak to the current resident size, so a later
    // peakResidentKb() covers only what came after.
    if (f.open(QIODevice::WriteOnly)) f.write("5");
}

double nowMs() {
    // The clock starts at the first call, so only the difference between two calls means anything.
    static QElapsedTimer timer = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return double(timer.nsecsElapsed()) / 1e6;
}

QByteArray htmlText(qint64 bytes, int seed) {
    static const char* words[] = {"lorem",  "ipsum",  "dolor",  "sit",   "amet",    "editor",
                                  "markup", "script", "config", "value", "section", "window"};
    // A fixed seed repeats the same text on every run, which keeps runs comparable.
    QRandomGenerator rng(seed);
    QByteArray out;
    out.reserve(bytes + 128);
    int line = 0;
    while (out.size() < bytes) {
        out += "<p class=\"item" + QByteArray::number(line++ % 17) + "\">";
        for (int w = 0, n = 4 + rng.bounded(8); w < n; ++w) {
            out += words[rng.bounded(12)];
            out += ' ';
        }
        out += "<a href=\"page.html\">link</a></p>\r\n";
    }
    // The last line usually overshoots; cutting it gives the exact size but may split a tag or a
    // CR LF pair.
    out.truncate(bytes);
    return out;
}

QStringList writeFiles(const QString& folder, int count, qint64 bytes) {
    QDir().mkpath(folder);
    QStringList paths;
    for (int i = 0; i < count; ++i) {
        const QString path =
            QDir(folder).filePath(QStringLiteral("page%1.html").arg(i, 4, 10, QChar('0')));
        // An existing file is kept whatever its size, so another size needs another folder.
        if (!QFile::exists(path)) {
            QFile f(path);
            if (f.open(QIODevice::WriteOnly)) f.write(htmlText(bytes, i));
        }
        paths << path;
    }
    return paths;
}

void settle() {
    // Handling events can post new ones, hence several passes.
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

} // namespace Bench
