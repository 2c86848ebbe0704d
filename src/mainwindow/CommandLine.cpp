// The command line: the few options Linux users expect; every other argument names a file.
#include "mainwindow/CommandLine.h"

#include "app/ProductInfo.h"

#include <QCoreApplication>

// Anything unrecognised becomes a path, so Qt's own options land there in runInkwright's first
// pass, which reads only the action. After "--" no argument is an option, and a second "--" is
// itself a path.
CommandLine CommandLine::parse(const QStringList& arguments) {
    CommandLine line;
    bool options = true;
    for (const QString& argument : arguments) {
        if (options && argument == QLatin1String("--")) {
            options = false;
        } else if (options && argument == QLatin1String("--help")) {
            // Set only while the action is still Run, so "--version --help" stays with Version.
            if (line.action == Action::Run) line.action = Action::Help;
        } else if (options && argument == QLatin1String("--version")) {
            if (line.action == Action::Run) line.action = Action::Version;
        } else if (options && argument == QLatin1String("--new-window")) {
            line.newWindow = true;
        } else {
            line.paths.append(argument);
        }
    }
    return line;
}

// Without an installed translator translate returns the English source, as when runInkwright
// prints this before it creates the application object.
QString CommandLine::helpText() {
    return QCoreApplication::translate(
        "CommandLine",
        "Usage: inkwright [--new-window] [--] [FILE...]\n"
        "Edit many HTML, script and configuration files at once.\n"
        "\n"
        "Each FILE opens in a document window of its own. When Inkwright is already\n"
        "running, the files open in its window.\n"
        "\n"
        "  --new-window  start a separate window\n"
        "  --            end the options; every later argument is a file\n"
        "  --help        print this text and exit\n"
        "  --version     print the version and exit\n");
}

// Ends with its own line feed, as the help text does, because fputs adds none.
QString CommandLine::versionText() {
    return ProductInfo::kTitle + QLatin1Char(' ') + ProductInfo::versionText() + QLatin1Char('\n');
}
