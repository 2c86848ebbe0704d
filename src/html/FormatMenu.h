// Lays out the Format menu's case items, HTML submenus and authoring options.
#pragma once

class QMenu;
class Shell;

// Appends to format, whose font and date items (owned elsewhere) come first; registers every
// item under its control name ("mnuFormatHTML(0)", "mnuFormatHtmlBlock(4)", ...).
void BuildFormatMenu(QMenu* format, Shell& shell);
