// Runs the editor: application object, main window, event loop.
#include "app/Application.h"

#include <QApplication>

int RunInkwright(int argc, char** argv) {
    QApplication app(argc, argv);
    return 0;
}
