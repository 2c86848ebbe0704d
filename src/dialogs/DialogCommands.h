// The commands that show the multi-file dialogs: File > Open Many..., Window > All Windows...
// and File > Recent Files > All Recent Files.... Each dialog is made on first use and owned by
// the main window; a command while it is shown brings it forward.
#pragma once

class QMenu;
class QAction;
class Shell;

namespace DialogCommands {
void showOpenMany(Shell& shell);
void showAllWindows(Shell& shell);
void showAllRecentFiles(Shell& shell);

// Puts "Open &Many..." into the File menu after the item after.
void addOpenMany(Shell& shell, QMenu& fileMenu, QAction* after);
} // namespace DialogCommands
