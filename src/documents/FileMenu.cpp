// File menu layout: caption, control name, shortcut and enabling of each document command.
#include "documents/FileMenu.h"

#include "app/state/Shell.h"
#include "documents/modFile.h"

#include <QAction>
#include <QMenu>

namespace {

// Turns a constant table into File menu items. The rows are handled in order and each is inserted
// in front of the same given action, so table order is menu order. Triggering an item calls its
// row's handler with the shell, and the item is registered under its row's name. An item that
// needs a document starts disabled, just like a plainly disabled one, but also carries a property
// that tells the two apart.
enum class Starts { Enabled, NeedsDocument, Disabled };

struct FileCommand {
    const char* name; // null: a separator
    const char* caption;
    const char* shortcut;
    Starts starts;
    void (*run)(Shell&);
};

const FileCommand kFileCommands[] = {
    {"mnuFileNew", "&New", "Ctrl+N", Starts::Enabled, modFile::mnuFileNew_Click},
    {"mnuFileOpen", "&Open...", "Ctrl+O", Starts::Enabled, modFile::mnuFileOpen_Click},
    {"mnuFileReload", "&Reload", "Ctrl+R", Starts::NeedsDocument, modFile::mnuFileReload_Click},
    {"mnuFileDuplicate", "&Duplicate", "Ctrl+D", Starts::NeedsDocument,
     modFile::mnuFileDuplicate_Click},
    {nullptr, nullptr, nullptr, Starts::Enabled, nullptr},
    {"mnuFileClose", "&Close", "Ctrl+W", Starts::NeedsDocument, modFile::mnuFileClose_Click},
    {"mnuFileCloseAll", "Clos&e All", "Shift+F4", Starts::NeedsDocument,
     modFile::mnuFileCloseAll_Click},
    {nullptr, nullptr, nullptr, Starts::Enabled, nullptr},
    {"mnuFileSave", "&Save", "Ctrl+S", Starts::Disabled, modFile::mnuFileSave_Click},
    {"mnuFileSaveAs", "Save &As...", "", Starts::NeedsDocument, modFile::mnuFileSaveAs_Click},
    {"mnuFileSaveAll", "Sa&ve All", "", Starts::Disabled, modFile::mnuFileSaveAll_Click},
    {nullptr, nullptr, nullptr, Starts::Enabled, nullptr},
};

} // namespace

void BuildFileMenu(Shell& shell, QMenu& menu, QAction* before) {
    for (const FileCommand& c : kFileCommands) {
        if (!c.name) {
            menu.insertSeparator(before);
            continue;
        }
        auto* item = new QAction(QString::fromLatin1(c.caption), &menu);
        // An empty string means no shortcut; a null pointer is allowed only in separator rows,
        // which have been skipped by now.
        if (*c.shortcut) item->setShortcut(QKeySequence(QString::fromLatin1(c.shortcut)));
        item->setEnabled(c.starts == Starts::Enabled);
        if (c.starts == Starts::NeedsDocument) item->setProperty("needsDocument", true);
        void (*run)(Shell&) = c.run;
        // The menu is the connection's context, so the connection ends with it. The shell is
        // captured by reference and must outlive the menu.
        QObject::connect(item, &QAction::triggered, &menu, [&shell, run] { run(shell); });
        menu.insertAction(before, item);
        shell.registerAction(QString::fromLatin1(c.name), item);
    }
}
