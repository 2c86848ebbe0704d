// The editor with text typed into new documents and not yet journalled, for the termination
// test to end with a signal well before the journal's delay has passed:
// inkwright_ending_child FOLDER. It prints "typed" and waits.
#include "documents/Document.h"
#include "filecommands/FileCommands.h"
#include "mainwindow/Application.h"
#include "mainwindow/MainWindow.h"
#include "platform/DocumentText.h"
#include "platform/TerminationSignals.h"
#include "support/ScriptedPrompts.h"

#include <QApplication>
#include <cstdio>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc != 2) return 2;
    ScriptedPrompts prompts;
    MainWindow window(QString::fromLocal8Bit(argv[1]), prompts);
    window.start({});
    for (int k = 1; k <= 3; ++k) {
        Document* document = FileCommands::addDocument(window);
        document->text()->setSelText(QStringLiteral("typed %1\n").arg(k));
    }
    const auto ending = endWhenTerminated(window);
    std::puts("typed");
    std::fflush(stdout);
    return app.exec();
}
