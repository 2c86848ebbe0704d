// The file commands as data: id, caption, shortcut, toolbar picture and enabling of each.
#include "filecommands/FileCommands.h"

#include "app/CommandIds.h"
#include "app/CommandTable.h"
#include "app/Shell.h"
#include "filecommands/EncodingCommands.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>

namespace {

// Builds the File menu from a constant table: addFileMenu walks the rows in order, makes a Command
// of each and inserts its action before the given item, so row order is menu order. Captions stay
// untranslated in the table and are translated when the menu is built. The encoding commands come
// last, because they are placed relative to actions the table has just created.
struct FileCommand {
    const char* id; // null: a separator
    const char* caption;
    const char* shortcut; // a key the dispatcher serves comes from its table instead
    Availability availability;
    void (*run)(Shell&);
    const char* icon = "";
    QStyle::StandardPixmap fallbackIcon = QStyle::SP_CustomBase;
};

using namespace FileCommands;

// A separator row leaves caption, shortcut and run null, so the loop must test id before it
// touches them. The closing separator sets the block off from the item it is inserted before.
const FileCommand kFileCommands[] = {
    {CommandId::FileNew, QT_TRANSLATE_NOOP("FileMenu", "&New"), "Ctrl+N", Availability::Always,
     newDocument, "document-new", QStyle::SP_FileIcon},
    {CommandId::FileOpen, QT_TRANSLATE_NOOP("FileMenu", "&Open..."), "Ctrl+O", Availability::Always,
     open, "document-open", QStyle::SP_DialogOpenButton},
    {CommandId::FileReload, QT_TRANSLATE_NOOP("FileMenu", "&Reload"), "", Availability::Document,
     reload},
    {CommandId::FileDuplicate, QT_TRANSLATE_NOOP("FileMenu", "&Duplicate"), "",
     Availability::Document, duplicate},
    {nullptr, nullptr, nullptr, Availability::Always, nullptr},
    {CommandId::FileClose, QT_TRANSLATE_NOOP("FileMenu", "&Close"), "", Availability::Document,
     close},
    {CommandId::FileCloseAll, QT_TRANSLATE_NOOP("FileMenu", "Clos&e All"), "Shift+F4",
     Availability::Document, closeAll},
    {nullptr, nullptr, nullptr, Availability::Always, nullptr},
    {CommandId::FileSave, QT_TRANSLATE_NOOP("FileMenu", "&Save"), "Ctrl+S",
     Availability::ActiveUnsaved, save, "document-save", QStyle::SP_DialogSaveButton},
    {CommandId::FileSaveAs, QT_TRANSLATE_NOOP("FileMenu", "Save &As..."), "",
     Availability::Document, saveAs},
    {CommandId::FileSaveAll, QT_TRANSLATE_NOOP("FileMenu", "Sa&ve All"), "",
     Availability::AnyUnsaved, saveAll, "document-save-all", QStyle::SP_DriveHDIcon},
    {nullptr, nullptr, nullptr, Availability::Always, nullptr},
    {CommandId::FileViewInBrowser, QT_TRANSLATE_NOOP("FileMenu", "View in &Browser"), "F12",
     Availability::Document, viewInBrowser},
    {nullptr, nullptr, nullptr, Availability::Always, nullptr},
};

// The context "FileMenu" must match the one in the table's QT_TRANSLATE_NOOP marks, or the lookup
// finds no translation. The text must not be null, as its first character is read.
QString translated(const char* text) {
    return *text ? QCoreApplication::translate("FileMenu", text) : QString();
}

} // namespace

void FileCommands::addFileMenu(Shell& shell, QMenu& menu, QAction* before) {
    for (const FileCommand& c : kFileCommands) {
        if (!c.id) {
            menu.insertSeparator(before);
            continue;
        }
        Command command;
        command.id = QString::fromLatin1(c.id);
        command.caption = translated(c.caption);
        command.shortcut = QKeySequence(QString::fromLatin1(c.shortcut));
        command.availability = c.availability;
        // The row's function pointer is copied, but the shell is held by reference and must
        // outlive the command.
        command.run = [&shell, run = c.run] { run(shell); };
        command.icon = QString::fromLatin1(c.icon);
        command.fallbackIcon = c.fallbackIcon;
        // Inserting before the same action each time keeps the order: New lands before it, then
        // Open between New and it.
        menu.insertAction(before, shell.commands().add(command));
    }
    CommandTable& commands = shell.commands();
    // Both actions looked up here exist only after the loop. Reopen with Encoding lands between
    // Reload and Duplicate, Save with Encoding between Save As and Save All.
    EncodingCommands::addEncodingCommands(shell, menu, commands.action(CommandId::FileDuplicate),
                                          commands.action(CommandId::FileSaveAll));
}
