// The document commands of the File menu, built from one table.
#pragma once

class QAction;
class QMenu;
class Shell;

// Adds the File commands to menu in front of before (Exit) and registers them by name.
void BuildFileMenu(Shell& shell, QMenu& menu, QAction* before);
