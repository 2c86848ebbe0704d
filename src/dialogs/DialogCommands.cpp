// Showing the multi-file dialogs.
#include "dialogs/DialogCommands.h"

#include "app/BusyState.h"
#include "app/CommandIds.h"
#include "app/CommandTable.h"
#include "app/ProgramState.h"
#include "app/Shell.h"
#include "app/ShownDialog.h"
#include "dialogs/AllRecentFilesDialog.h"
#include "dialogs/AllWindowsDialog.h"
#include "dialogs/OpenManyDialog.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>

namespace {

// Runs each show command through one template: it asks for an instance of the dialog already shown
// under the main window, makes a new one owned by that window when there is none, and calls
// present() on it either way. addOpenMany() registers its command with the shell first, because
// the action it inserts into the File menu is what that registration returns.
template <typename Dialog> void present(Shell& shell) {
    QWidget* owner = shell.mainWidget();
    auto* dialog = shownDialog<Dialog>(owner);
    if (!dialog) dialog = new Dialog(shell, owner);
    dialog->present();
}

} // namespace

void DialogCommands::showOpenMany(Shell& shell) {
    BusyGuard busy(shell.busy());
    present<OpenManyDialog>(shell);
}

void DialogCommands::showAllWindows(Shell& shell) {
    present<AllWindowsDialog>(shell);
}

void DialogCommands::showAllRecentFiles(Shell& shell) {
    present<AllRecentFilesDialog>(shell);
}

void DialogCommands::addOpenMany(Shell& shell, QMenu& fileMenu, QAction* after) {
    Command c;
    c.id = CommandId::FileOpenMany;
    c.caption = QCoreApplication::translate("DialogCommands", "Open &Many...");
    // The shell is captured by reference, so it must outlive the command.
    c.run = [&shell] { showOpenMany(shell); };
    insertActionAfter(fileMenu, after, shell.commands().add(c));
}
