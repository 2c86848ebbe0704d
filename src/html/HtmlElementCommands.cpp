// The HTML element commands: look the item up in its table and run the builder in the frame.
#include "html/HtmlElementCommands.h"

#include "app/ProgramState.h"
#include "app/Shell.h"
#include "html/ExpansionDictionary.h"
#include "html/FormatCommandFrame.h"
#include "html/HtmlElementBuilder.h"
#include "html/HtmlElementTables.h"

#include <span>

namespace {

// Shared by the handlers that take an index, so the range check here covers them all. The index
// counts separators too: in the inline table 14 is the separator and 15 is Bold.
void runItem(Shell& shell, std::span<const HtmlElementItem> items, int index) {
    if (index < 0 || index >= static_cast<int>(items.size())) return;
    const HtmlElementItem& item = items[static_cast<size_t>(index)];
    // Made anew for each command, so the dictionary path in force at that moment is the one used.
    const ExpansionDictionary dictionary(shell.state().dictionaryPath);
    // This lambda and the one below hold locals of this function by reference, so neither may be
    // stored or called after it returns.
    const ExpansionLookup lookup = [&shell, &dictionary](const QString& abbreviation) {
        return dictionary.lookupExpansion(shell, abbreviation);
    };
    runFormatCommand(shell, [&](const QString& selection, const FormatOptions& options) {
        return buildElement(item, selection, options, lookup);
    });
}

} // namespace

void runBlockItem(Shell& shell, int index) {
    runItem(shell, HtmlElementTables::blockItems(), index);
}
void runHeadingItem(Shell& shell, int index) {
    runItem(shell, HtmlElementTables::headingItems(), index);
}
void runFormItem(Shell& shell, int index) {
    runItem(shell, HtmlElementTables::formItems(), index);
}
void runInputItem(Shell& shell, int index) {
    runItem(shell, HtmlElementTables::inputItems(), index);
}
void runSelectItem(Shell& shell, int index) {
    runItem(shell, HtmlElementTables::selectItems(), index);
}
void runLabelItem(Shell& shell, int index) {
    runItem(shell, HtmlElementTables::labelItems(), index);
}
void runInlineItem(Shell& shell, int index) {
    runItem(shell, HtmlElementTables::inlineItems(), index);
}
void runListItem(Shell& shell, int index) {
    runItem(shell, HtmlElementTables::listItems(), index);
}
void runTableItem(Shell& shell, int index) {
    runItem(shell, HtmlElementTables::tableItems(), index);
}
void runTableSectionItem(Shell& shell, int index) {
    runItem(shell, HtmlElementTables::tableSectionItems(), index);
}
void runCustomItem(Shell& shell, int index) {
    runItem(shell, HtmlElementTables::customItems(), index);
}
// Takes no index because it has no table entry: its caption stands apart as
// kTableAutomaticCaption, and buildAutomaticTable already fits what the frame calls, so no lambda
// is needed.
void runAutomaticTable(Shell& shell) {
    runFormatCommand(shell, buildAutomaticTable);
}
