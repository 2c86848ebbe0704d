// Runs the editor: application object, main window, event loop.
#include "mainwindow/Application.h"

#include "app/ProductInfo.h"
#include "mainwindow/MainWindow.h"
#include "platform/QtPrompts.h"

#include <QApplication>

void setApplicationInfo() {
    QApplication::setApplicationName(QStringLiteral("inkwright"));
    QApplication::setApplicationVersion(ProductInfo::versionText());
}

int runInkwright(int argc, char** argv) {
    QApplication app(argc, argv);
    setApplicationInfo();

    QtPrompts prompts;
    MainWindow window(QApplication::applicationDirPath(), prompts);
    prompts.setParentWidget(&window);
    window.start(QApplication::arguments().mid(1));
    return QApplication::exec();
}
