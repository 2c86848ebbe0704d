// Timing, resident memory and test data for the benchmark figures.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace Bench {
// Resident set size of this process in kB.
qint64 residentKb();
// The highest resident set size since the last resetPeak(), in kB.
qint64 peakResidentKb();
void resetPeak();
double nowMs();
// HTML-like text of about the given size, with CR LF line ends.
QByteArray htmlText(qint64 bytes, int seed);
// Writes count files of the given size into folder; their paths.
QStringList writeFiles(const QString& folder, int count, qint64 bytes);
// Lets pending events run so that what was shown is laid out and painted.
void settle();
} // namespace Bench

// One side of one figure: elapsed milliseconds and resident memory added.
struct Measurement {
    double ms = 0;
    qint64 rssKb = 0;
};

// Runs the side ("inkwright" or "bare") of a figure with its data in folder.
Measurement RunFigure(const QString& figure, const QString& side, const QString& folder);
