// Runs the editor: application object, main window, event loop.
#pragma once

// The program's name and version for the platform; no display name, which the Linux platforms
// would append to every window caption that does not end with it.
void setApplicationInfo();

int runInkwright(int argc, char** argv);
