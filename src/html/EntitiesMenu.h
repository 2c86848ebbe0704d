// The "HTML &Entities" submenu of the Format menu.
#pragma once

class QMenu;
class QWidget;
class Shell;

// The entity items, a separator, the surround items, a separator and the escape items, each
// registered under its control name; the submenu itself is "mnuFormatHTML(6)" and needs a
// document.
QMenu* buildEntitiesMenu(QWidget* parent, Shell& shell);
