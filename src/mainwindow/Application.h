// Runs the editor: command line, application object, main window, event loop.
#pragma once

#include <memory>

class MainWindow;
class QIcon;
class TerminationSignals;

// The program's name, version, desktop entry and icon for the platform; no display name,
// which the Linux platforms would append to every window caption that does not end with it.
void setApplicationInfo();

// The program's icon in every size it is drawn at.
QIcon programIcon();

// A logout, a closed terminal or Ctrl+C end the program as they would have, but only once the
// unsaved documents are in the journal and the open ones in the last session.
std::unique_ptr<TerminationSignals> endWhenTerminated(MainWindow& window);

int runInkwright(int argc, char** argv);
