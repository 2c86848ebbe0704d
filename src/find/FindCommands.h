// The Edit menu's find commands: "Undo Replace A&ll" and "&Find/Replace..." (Ctrl+F).
#pragma once

class FindPanel;
class FindReplace;
class QMenu;
class Shell;

void addFindCommands(Shell& shell, QMenu& editMenu, FindPanel& panel, FindReplace& engine);
// Undo Replace All is enabled exactly while it can run.
void updateUndoReplaceAll(Shell& shell, const FindReplace& engine);
