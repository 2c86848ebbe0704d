// The editor started on a command line of many files, for the bulk-open test to watch under
// strace: inkwright_bulk_open_child COUNT opens bulk-000.html... from the current folder, lets
// the looks that follow a start run, and prints how many documents it has.
#include "mainwindow/DiskWatch.h"
#include "support/TestWorkspace.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <cstdio>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home;
    if (!home.isValid()) return 3;
    qputenv("HOME", QFile::encodeName(home.path()));
    qputenv("XDG_STATE_HOME", QFile::encodeName(home.path() + QStringLiteral("/state")));
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    if (argc != 2) return 2;
    const int count = QByteArray(argv[1]).toInt();
    // Relative names, as a shell's wildcard gives them.
    QStringList names;
    for (int k = 0; k < count; ++k)
        names << QStringLiteral("bulk-%1.html").arg(k, 3, 10, QLatin1Char('0'));
    int documents = 0;
    {
        TestWorkspace ws;
        ws.start(names);
        QElapsedTimer settling;
        settling.start();
        while (settling.elapsed() < 3 * DiskWatch::kSettleMs)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        documents = int(ws.documents().all().size());
    }
    std::printf("%d\n", documents);
    return 0;
}
