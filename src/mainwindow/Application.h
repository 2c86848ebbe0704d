// Runs the editor: command line, application object, main window, event loop.
#pragma once

class QIcon;

// The program's name, version, desktop entry and icon for the platform; no display name,
// which the Linux platforms would append to every window caption that does not end with it.
void setApplicationInfo();

// The program's icon in every size it is drawn at.
QIcon programIcon();

int runInkwright(int argc, char** argv);
