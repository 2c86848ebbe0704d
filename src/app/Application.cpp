// Runs the editor: application object, main window, event loop.
#include "app/Application.h"

#include "app/mdiMain.h"
#include "app/state/ProductInfo.h"
#include "platform/QtPrompts.h"

#include <QApplication>

void SetApplicationInfo() {
    QApplication::setApplicationName(QStringLiteral("inkwright"));
    QApplication::setApplicationVersion(ProductInfo::versionText());
}

int RunInkwright(int argc, char** argv) {
    QApplication app(argc, argv);
    SetApplicationInfo();

    QtPrompts prompts;
    // The window is given the prompts, so they are made first and, as locals, destroyed after it;
    // their parent widget can only be set once the window exists.
    mdiMain window(QApplication::applicationDirPath(), prompts);
    prompts.setParentWidget(&window);
    // The first argument is the program's own name.
    window.Load(QApplication::arguments().mid(1));
    return QApplication::exec();
}
