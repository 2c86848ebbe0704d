// Benchmark driver: inkwright_bench FIGURE SIDE DATA_FOLDER prints "ms rss_kb" for one side.
#include "BenchSupport.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>

int main(int argc, char** argv) {
    // Offscreen unless bench/run asks for X: the many-document figures run there too.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc != 4) {
        std::fprintf(stderr, "usage: inkwright_bench FIGURE inkwright|bare DATA_FOLDER\n");
        return 2;
    }
    // A state folder of its own: the user's journal and session must neither shape a figure
    // nor be touched by one.
    const QTemporaryDir state;
    qputenv("XDG_STATE_HOME", QFile::encodeName(state.path()));
    const Measurement m =
        RunFigure(QString::fromLocal8Bit(argv[1]), QString::fromLocal8Bit(argv[2]),
                  QString::fromLocal8Bit(argv[3]));
    std::printf("%.3f %lld\n", m.ms, static_cast<long long>(m.rssKb));
    return 0;
}
