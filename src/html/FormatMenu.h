// Lays out the Format menu's case items, HTML submenus and authoring options.
#pragma once

class QMenu;
class Shell;

// Appends the case items, the HTML submenus "mnuFormatHTML(0..6)", a separator and the options to
// format, after its font and date items; registers every item under its control name
// ("mnuFormatHTML(0)", "mnuFormatHtmlBlock(4)", ...).
void buildFormatMenu(QMenu* format, Shell& shell);
