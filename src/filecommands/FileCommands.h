// The file commands: opening, saving, closing, new, reload and duplicate. Every opening road
// ends in openFiles and every saving road in saveDocuments.
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

class Document;
class QListWidget;
class QMenu;
class QAction;
class Shell;

namespace FileCommands {

// A new, empty document, active and shown maximised. A bulk open passes shown false: the
// document only becomes the active one, and the open shows the last one once, at its end.
Document* addDocument(Shell& shell, bool shown = true);

// Opening
int openFiles(Shell& shell, const QString& pathList);
// The same for roads that already have one path per entry.
int openFiles(Shell& shell, const QStringList& paths);
// Reads the file into the document, or into a new one when it is null; the document read, or
// null when the file cannot be read (a new document is then not made at all).
Document* loadFile(Shell& shell, const QString& path, Document* into = nullptr);
// The same, saying why a file was not opened: the system's reason, or no memory for it; empty
// when the user chose not to open a very large file.
Document* loadFile(Shell& shell, const QString& path, Document* into, QString& failure);
// Opens the selected items of a list whose item texts are paths.
void openListSelection(Shell& shell, const QListWidget& list);
// The five filters of the Open and Save dialogs, All Files last.
QStringList fileDialogFilters();
void addToRecentFiles(Shell& shell, const QString& path);
// The paths in the order they were opened: the last one ends first in the list.
void addToRecentFiles(Shell& shell, const QStringList& paths);

// Saving
// Whether the name is a file on disk. New and duplicated documents are named without a folder
// and have none, whatever the current folder holds.
bool documentFileExists(Shell& shell, const QString& name);
// The number of documents written.
int saveDocuments(Shell& shell, const std::vector<Document*>& documents);
bool saveDocumentAs(Shell& shell, Document& document);
void saveAllDocuments(Shell& shell);
// Saves the unsaved documents selected in a list whose items carry slots (Qt::UserRole).
void saveListSelection(Shell& shell, const QListWidget& list);

enum class Conflict { None, Skip, Stop };
// Whether another program changed the file since it was read or written, and if so what the
// user wants: overwrite it (None), skip this document or stop saving.
Conflict checkForConflicts(Shell& shell, const QString& path, Document& document);

// Closing: true when the window may close (the user was asked about unsaved changes).
bool queryUnload(Shell& shell, Document& document);
// After a window closed and its document went.
void unload(Shell& shell);

// Reloads the document from path; path follows a name given by Save As. False when the user
// cancelled or the file could not be read.
bool reloadDocument(Shell& shell, QString& path, Document& document);

// The commands of the File menu.
void newDocument(Shell& shell);
void open(Shell& shell);
void reload(Shell& shell);
void duplicate(Shell& shell);
void close(Shell& shell);
void closeAll(Shell& shell);
void save(Shell& shell);
void saveAs(Shell& shell);
void saveAll(Shell& shell);
// Opens the active document's file in the desktop's browser; an unsaved document is offered
// a save first, a new one goes through Save As.
void viewInBrowser(Shell& shell);

// Declares the file commands and puts them into the File menu before the item before.
void addFileMenu(Shell& shell, QMenu& menu, QAction* before);

} // namespace FileCommands

// Closes the document after its save question; false when it refused (the user cancelled).
bool closeDocument(Shell& shell, Document* document);
