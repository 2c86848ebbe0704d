// The HTML element commands: look the item up in its table and run the builder in the frame.
#include "html/HtmlElementCommands.h"

#include "html/FormatCommandFrame.h"
#include "html/HtmlElementBuilder.h"
#include "html/HtmlElementTables.h"
#include "html/ExpansionDictionary.h"

#include <span>

namespace {

void runItem(Shell& shell, std::span<const HtmlElementItem> items, int index) {
    if (index < 0 || index >= static_cast<int>(items.size())) return;
    const HtmlElementItem& item = items[static_cast<size_t>(index)];
    const ExpansionLookup lookup = [&shell](const QString& abbreviation) {
        return LookupExpansion(shell, abbreviation);
    };
    RunFormatCommand(shell, [&](const QString& selection, const FormatOptions& options) {
        return BuildElement(item, selection, options, lookup);
    });
}

} // namespace

void mnuFormatHtmlBlock_Click(Shell& shell, int index) {
    runItem(shell, HtmlElementTables::Block(), index);
}
void mnuFormatHtmlHeading_Click(Shell& shell, int index) {
    runItem(shell, HtmlElementTables::Heading(), index);
}
void mnuFormatHtmlForm_Click(Shell& shell, int index) {
    runItem(shell, HtmlElementTables::Form(), index);
}
void mnuFormatHtmlInput_Click(Shell& shell, int index) {
    runItem(shell, HtmlElementTables::Input(), index);
}
void mnuFormatHtmlSelect_Click(Shell& shell, int index) {
    runItem(shell, HtmlElementTables::Select(), index);
}
void mnuFormatHtmlLabel_Click(Shell& shell, int index) {
    runItem(shell, HtmlElementTables::Label(), index);
}
void mnuFormatHtmlInline_Click(Shell& shell, int index) {
    runItem(shell, HtmlElementTables::Inline(), index);
}
void mnuFormatHtmlList_Click(Shell& shell, int index) {
    runItem(shell, HtmlElementTables::List(), index);
}
void mnuFormatHtmlTable_Click(Shell& shell, int index) {
    runItem(shell, HtmlElementTables::Table(), index);
}
void mnuFormatHtmlTableSection_Click(Shell& shell, int index) {
    runItem(shell, HtmlElementTables::TableSection(), index);
}
void mnuFormatHtmlCustom_Click(Shell& shell, int index) {
    runItem(shell, HtmlElementTables::Custom(), index);
}
void mnuFormatHtmlTableAutomatic_Click(Shell& shell) {
    RunFormatCommand(shell, BuildAutomaticTable);
}
