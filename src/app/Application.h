// Runs the editor: application object, main window, event loop.
#pragma once

int RunInkwright(int argc, char** argv);
