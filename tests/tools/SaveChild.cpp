// A process that saves a large file through the program's own saving code, for a test to kill
// while it writes: inkwright_save_child PATH MEGABYTES
#include "platform/FileSystem.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 3) return 2;
    const QString text(QByteArray(argv[2]).toInt() * 1024 * 1024, QChar('n'));
    std::puts("writing");
    std::fflush(stdout);
    return FileSystem().writeFile(QString::fromLocal8Bit(argv[1]), text, TextEncoding::Utf8) ? 0
                                                                                             : 1;
}
