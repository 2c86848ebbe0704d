// Click handlers of the HTML element menu arrays; each takes the item index, as the menus and
// the keyboard dispatcher pass it. An index outside the array does nothing.
#pragma once

class Shell;

void runBlockItem(Shell& shell, int index);
void runHeadingItem(Shell& shell, int index);
void runFormItem(Shell& shell, int index);
void runInputItem(Shell& shell, int index);
void runSelectItem(Shell& shell, int index);
void runLabelItem(Shell& shell, int index);
void runInlineItem(Shell& shell, int index);
void runListItem(Shell& shell, int index);
void runTableItem(Shell& shell, int index);
void runTableSectionItem(Shell& shell, int index);
void runCustomItem(Shell& shell, int index);
void runAutomaticTable(Shell& shell);
