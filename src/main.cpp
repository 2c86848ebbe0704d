// Entry point: the program folder, the main window and the event loop.
#include "mainwindow/Application.h"

int main(int argc, char** argv) {
    return runInkwright(argc, argv);
}
