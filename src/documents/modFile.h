// The file commands: opening, saving, closing, new, reload and duplicate. Every opening road
// ends in OpenFiles and every saving road in SaveDocuments.
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

class QListWidget;
class Shell;
class frmFile;

namespace modFile {

// Opening
int OpenFiles(Shell& shell, const QString& pathList);
// The same for roads that already have one path per entry.
int OpenFiles(Shell& shell, const QStringList& paths);
// Reads the file into the window of slot, or into a new window when slot names none (slot is
// then set to it). A file that cannot be read leaves no window behind.
bool LoadFile(Shell& shell, const QString& path, int& slot);
// Opens the selected items of a list whose item texts are paths.
void OpenListSelection(Shell& shell, const QListWidget& list);
// The five filters of the Open and Save dialogs, All Files last.
QStringList FileDialogFilters();
void AddToRecentFiles(Shell& shell, const QString& path);

// Saving
// Whether the document named caption has its file on disk. New and duplicated documents are
// named without a folder and have none, whatever the current folder holds.
bool DocumentFileExists(Shell& shell, const QString& caption);
void SaveDocuments(Shell& shell, const std::vector<int>& slots);
bool SaveDocumentAs(Shell& shell, int slot);
void SaveAllDocuments(Shell& shell);
// Saves the unsaved documents selected in a list whose items carry slots (Qt::UserRole).
void SaveListSelection(Shell& shell, const QListWidget& list);
// 0 go ahead, 1 skip this document, 2 stop saving.
int CheckForConflicts(Shell& shell, const QString& path, int slot);

// Closing: true when the window may close (the user was asked about unsaved changes).
bool QueryUnload(Shell& shell, frmFile& form);
// After the window closed and its slot was freed.
void Unload(Shell& shell);
// The main window without documents.
void EnterEmptyState(Shell& shell);

// Reloads slot from path; path follows a name given by Save As. Sets blnReloadCancelled.
void ReloadDocument(Shell& shell, QString& path, int slot);

// Commands
void mnuFileNew_Click(Shell& shell);
void mnuFileOpen_Click(Shell& shell);
void mnuFileReload_Click(Shell& shell);
void mnuFileDuplicate_Click(Shell& shell);
void mnuFileClose_Click(Shell& shell);
void mnuFileCloseAll_Click(Shell& shell);
void mnuFileSave_Click(Shell& shell);
void mnuFileSaveAs_Click(Shell& shell);
void mnuFileSaveAll_Click(Shell& shell);

} // namespace modFile
