// The status bar's size panel and the enabling of the Edit and Save commands.
#pragma once

class QLabel;
class Shell;

namespace modToolsCode {
// Panel 2: the active document's size, or "(No file)".
void UpdateSizePanel(Shell& shell, QLabel& sizePanel);
// Cut, Copy, Paste, Delete, Delete Line, Insert Date, Select All and their toolbar buttons,
// for the Edit target. clipboardHasText is tracked by the caller, never asked of the clipboard.
void UpdateEditCommands(Shell& shell, bool clipboardHasText);
// Save and Save All and their toolbar buttons.
void UpdateSaveCommands(Shell& shell);
// The empty workspace: Save and Save All off with their buttons.
void DisableSaveCommands(Shell& shell);
} // namespace modToolsCode
