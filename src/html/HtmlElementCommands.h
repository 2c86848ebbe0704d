// Click handlers of the HTML element menu arrays; each takes the item index, as the menus and
// the keyboard dispatcher pass it. An index outside the array does nothing.
#pragma once

class Shell;

void mnuFormatHtmlBlock_Click(Shell& shell, int index);
void mnuFormatHtmlHeading_Click(Shell& shell, int index);
void mnuFormatHtmlForm_Click(Shell& shell, int index);
void mnuFormatHtmlInput_Click(Shell& shell, int index);
void mnuFormatHtmlSelect_Click(Shell& shell, int index);
void mnuFormatHtmlLabel_Click(Shell& shell, int index);
void mnuFormatHtmlInline_Click(Shell& shell, int index);
void mnuFormatHtmlList_Click(Shell& shell, int index);
void mnuFormatHtmlTable_Click(Shell& shell, int index);
void mnuFormatHtmlTableSection_Click(Shell& shell, int index);
void mnuFormatHtmlCustom_Click(Shell& shell, int index);
void mnuFormatHtmlTableAutomatic_Click(Shell& shell);
