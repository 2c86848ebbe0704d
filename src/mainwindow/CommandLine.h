// The command line: the few options Linux users expect; every other argument names a file.
#pragma once

#include <QString>
#include <QStringList>

struct CommandLine {
    enum class Action { Run, Help, Version };

    Action action = Action::Run;
    // Start a window of its own instead of handing the files to a running one.
    bool newWindow = false;
    // The file arguments in their order; "--" ends the options.
    QStringList paths;

    // Reads the arguments after the program's name. The first of --help and --version wins.
    static CommandLine parse(const QStringList& arguments);
    static QString helpText();
    static QString versionText();
};
