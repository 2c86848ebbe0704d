// Runs the editor: command line, application object, main window, event loop.
#include "mainwindow/Application.h"

#include "app/ProductInfo.h"
#include "mainwindow/CommandLine.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/SingleInstance.h"
#include "mainwindow/Translations.h"
#include "platform/QtPrompts.h"
#include "platform/TerminationSignals.h"

#include <QApplication>
#include <QFile>
#include <QIcon>

#include <cstdio>

void setApplicationInfo() {
    QApplication::setApplicationName(QStringLiteral("inkwright"));
    QApplication::setApplicationVersion(ProductInfo::versionText());
    // The desktop entry's name, which Wayland and the task bars match the window to.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.Inkwright"));
    QApplication::setWindowIcon(programIcon());
}

QIcon programIcon() {
    QIcon icon;
    // One arg call fills both %1 places: 16 gives the folder "16x16".
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/icons/%1x%1/org.example.Inkwright.png").arg(size));
    return icon;
}

// The handler keeps a reference to window, so the returned object must not outlive it. The work is
// kept before endAs, which ends the program.
std::unique_ptr<TerminationSignals> endWhenTerminated(MainWindow& window) {
    return std::make_unique<TerminationSignals>([&window](int signal) {
        window.keepUnsavedWork();
        TerminationSignals::endAs(signal);
    });
}

// The command line is parsed twice: first as given, only for the action, then again once Qt has
// taken its own options out, for the paths and the window choice.
int runInkwright(int argc, char** argv) {
    // --help and --version need no display.
    QStringList given;
    for (int i = 1; i < argc; ++i)
        given.append(QFile::decodeName(argv[i]));
    const CommandLine asked = CommandLine::parse(given);
    if (asked.action != CommandLine::Action::Run) {
        const QString text = asked.action == CommandLine::Action::Help ? CommandLine::helpText()
                                                                       : CommandLine::versionText();
        std::fputs(text.toLocal8Bit().constData(), stdout);
        return 0;
    }

    // Qt takes its own options (-platform, -style ...) out of its arguments; the names after
    // "--" are kept from it.
    const qsizetype endOfOptions = given.indexOf(QStringLiteral("--"));
    // Index i in given is argv[i + 1], so this count covers the program name and all before "--".
    // For "-style fusion -- a" the index is 2 and Qt sees three arguments. QApplication keeps a
    // reference to the count, so the variable must live as long as app.
    int qtArgc = endOfOptions < 0 ? argc : int(endOfOptions) + 1;
    QApplication app(qtArgc, argv);
    setApplicationInfo();
    installTranslations(app, QLocale::system(),
                        translationFolders(QApplication::applicationDirPath()));
    QStringList arguments = QApplication::arguments().mid(1);
    // The part put back starts with "--" itself, so the second parse still takes what follows as
    // files, even a name like "--help".
    if (endOfOptions >= 0) arguments += given.mid(endOfOptions);
    const CommandLine line = CommandLine::parse(arguments);

    SingleInstance instance(SingleInstance::defaultFolder());
    // Leaves before any window is made when another instance has taken the paths.
    if (instance.start(line.paths, line.newWindow) == SingleInstance::Start::HandedOver) return 0;

    // Declared before window, which is given a reference to it, so it is destroyed after window.
    QtPrompts prompts;
    MainWindow window(QApplication::applicationDirPath(), prompts);
    prompts.setParentWidget(&window);
    window.start(line.paths);
    instance.setOpener([&window](const QStringList& paths) {
        return SingleInstance::openInWindow(window, paths);
    });
    // Held in a variable until exec returns; a discarded result would be destroyed at once. Being
    // declared after window, it also goes first.
    const auto ending = endWhenTerminated(window);
    return QApplication::exec();
}
