// The shortcut caption table.
#include "editing/ShortcutCaptions.h"

#include "app/CommandIds.h"
#include "app/CommandTable.h"
#include "app/Shell.h"

#include <QAction>

namespace {

// The texts name keys by what a UK keyboard prints on them.
constexpr ShortcutCaption kCaptions[] = {
    {CommandId::FileSaveAs, "Ctrl+Shift+S"},
    {CommandId::FileSaveAll, "Shift+Alt+S"},
    {CommandId::FileExit, "Ctrl+Shift+W"},
    {CommandId::ViewSidebarFiles, "Ctrl+`"},
    {"mnuFormatHtmlInline(0)", "Ctrl+Shift+A"},
    {"mnuFormatHtmlInline(15)", "Ctrl+Shift+B"},
    // The key runs inline Code, which builds a code sample from a selection of several lines.
    {"mnuFormatHtmlBlock(2)", "Ctrl+Shift+C"},
    {"mnuFormatHtmlInline(3)", "Ctrl+Shift+C"},
    {"mnuFormatHtmlList(4)", "Ctrl+Shift+D"},
    {"mnuFormatHtmlInline(6)", "Ctrl+Shift+E"},
    {"mnuFormatHtmlInline(12)", "Ctrl+Shift+Alt+E"},
    {"mnuFormatHtmlInline(16)", "Ctrl+Shift+G"},
    {"mnuFormatHtmlInline(7)", "Ctrl+Shift+H"},
    {"mnuFormatHtmlInline(17)", "Ctrl+Shift+I"},
    {"mnuFormatHtmlInline(18)", "Ctrl+Shift+K"},
    {"mnuFormatHtmlList(2)", "Ctrl+Shift+L"},
    {"mnuFormatHtmlInline(1)", "Ctrl+Shift+M"},
    {"mnuFormatHtmlEntitiesEscape(1)", "Ctrl+Shift+N"},
    {"mnuFormatHtmlList(0)", "Ctrl+Shift+O"},
    {"mnuFormatHtmlBlock(4)", "Ctrl+Shift+P"},
    {"mnuFormatHtmlInline(8)", "Ctrl+Shift+R"},
    {CommandId::FormatHtmlTableAutomatic, "Ctrl+Shift+T"},
    {"mnuFormatHtmlList(1)", "Ctrl+Shift+U"},
    {"mnuFormatHtmlInline(13)", "Ctrl+Shift+V"},
    {"mnuFormatHtmlHeading(0)", "Ctrl+Shift+1"},
    {"mnuFormatHtmlHeading(1)", "Ctrl+Shift+2"},
    {"mnuFormatHtmlHeading(2)", "Ctrl+Shift+3"},
    {"mnuFormatHtmlHeading(3)", "Ctrl+Shift+4"},
    {"mnuFormatHtmlHeading(4)", "Ctrl+Shift+5"},
    {"mnuFormatHtmlHeading(5)", "Ctrl+Shift+6"},
    {"mnuFormatHtmlInline(20)", "Ctrl+Shift++"},
    {"mnuFormatHtmlEntities(0)", "Ctrl+Shift+&&"}, // a menu shows "&&" as one "&"
    {"mnuFormatHtmlEntities(1)", "Ctrl+Shift+<"},
    {"mnuFormatHtmlEntities(215)", "Ctrl+Shift+*"},
    {"mnuFormatHtmlEntities(247)", "Ctrl+Shift+/"},
    {"mnuFormatHtmlEntities(163)", "Shift+Alt+\u00a3"},
    {"mnuFormatHtmlEntities(8364)", "Ctrl+Alt+Shift+4"},
    {"mnuFormatHtmlEntitiesSurround(0)", "Ctrl+Shift+>"},
    {"mnuFormatHtmlEntitiesSurround(1)", "Ctrl+Shift+'"},
    {"mnuFormatHtmlEntitiesSurround(2)", "Shift+Alt\""},
    // The list dialogs' context menu, once those dialogs declare it.
    {"mnuListAction(0)", "Ctrl+C"},
    {"mnuListAction(1)", "Del"},
    {"mnuListAction(6)", "Ctrl+A"},
    {"mnuListAction(7)", "Ctrl+Shift+A"},
};

} // namespace

std::span<const ShortcutCaption> shortcutCaptions() {
    return kCaptions;
}

void writeShortcutCaptions(Shell& shell) {
    CommandTable& commands = shell.commands();
    for (const ShortcutCaption& c : kCaptions) {
        const QString id = QString::fromLatin1(c.command);
        if (!commands.contains(id)) continue;
        QAction* item = commands.action(id);
        item->setText(item->text() + QLatin1Char('\t') + QString::fromUtf8(c.text));
    }
}
