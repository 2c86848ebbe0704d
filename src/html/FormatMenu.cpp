// The Format menu layout as data: which menu arrays each HTML submenu holds, and the options.
#include "html/FormatMenu.h"

#include "html/EntitiesMenu.h"

#include "app/CommandIds.h"
#include "app/CommandTable.h"
#include "app/Shell.h"
#include "html/CaseMenu.h"
#include "html/EditorFontCommand.h"
#include "html/FormatOptionCommands.h"
#include "html/HtmlElementCommands.h"
#include "html/HtmlElementTables.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QMenu>
#include <initializer_list>
#include <span>

namespace {

namespace T = HtmlElementTables;

using Click = void (*)(Shell&, int);

// One menu array, or a single item when items is null.
struct MenuPart {
    // For an array this is the base name, and each command is registered under it with its row
    // number; a single item is registered under the bare name.
    const char* name;
    // Called when the menu is built. Null marks a single item, which then needs singleCaption.
    std::span<const HtmlElementItem> (*items)();
    // Receives the row number in the array, or 0 for a single item.
    Click click;
    const char* singleCaption = nullptr;
};

// A submenu's position in kHtmlSubmenus becomes its number in the control name. The
// initializer_list does not own its parts; they last because the table is a namespace-scope
// constant, so a row built in a local scope must not be kept.
struct HtmlSubmenu {
    const char* caption;
    std::initializer_list<MenuPart> parts; // separated from each other in the submenu
};

// Gives the automatic table the Click signature. It has a single item, so the index says nothing.
void automaticClick(Shell& shell, int) {
    runAutomaticTable(shell);
}

// "mnuFormatHTML" items 0..5; item 6, the entities, has its own owner.
const HtmlSubmenu kHtmlSubmenus[] = {
    {QT_TRANSLATE_NOOP("FormatMenu", "&Block HTML"),
     {{CommandId::FormatHtmlBlock, T::blockItems, runBlockItem},
      {CommandId::FormatHtmlHeading, T::headingItems, runHeadingItem}}},
    {QT_TRANSLATE_NOOP("FormatMenu", "&Form HTML"),
     {{CommandId::FormatHtmlForm, T::formItems, runFormItem},
      {CommandId::FormatHtmlInput, T::inputItems, runInputItem},
      {CommandId::FormatHtmlSelect, T::selectItems, runSelectItem},
      {CommandId::FormatHtmlLabel, T::labelItems, runLabelItem}}},
    {QT_TRANSLATE_NOOP("FormatMenu", "&Inline HTML"),
     {{CommandId::FormatHtmlInline, T::inlineItems, runInlineItem}}},
    {QT_TRANSLATE_NOOP("FormatMenu", "&List HTML"),
     {{CommandId::FormatHtmlList, T::listItems, runListItem}}},
    {QT_TRANSLATE_NOOP("FormatMenu", "&Table HTML"),
     {{CommandId::FormatHtmlTable, T::tableItems, runTableItem},
      {CommandId::FormatHtmlTableSection, T::tableSectionItems, runTableSectionItem},
      {CommandId::FormatHtmlTableAutomatic, nullptr, automaticClick, T::kTableAutomaticCaption}}},
    {QT_TRANSLATE_NOOP("FormatMenu", "Custo&m HTML"),
     {{CommandId::FormatHtmlCustom, T::customItems, runCustomItem}}},
};

// Item k is FormatOptions::Marks k.
const char* const kMarksCaptions[] = {QT_TRANSLATE_NOOP("FormatMenu", "(&None)"),
                                      QT_TRANSLATE_NOOP("FormatMenu", "&Speechmarks"),
                                      QT_TRANSLATE_NOOP("FormatMenu", "&Quote Marks")};

// Creates, connects and registers one item, so that its click handler and its control name cannot
// drift apart.
QAction* addCommand(QMenu* menu, Shell& shell, const QString& name, const char* caption,
                    Click click, int index, Availability availability = Availability::Always) {
    // The tables hold untranslated captions; the translation is looked up here, in the
    // "FormatMenu" context.
    QAction* action = menu->addAction(QCoreApplication::translate("FormatMenu", caption));
    // With the action as context the connection ends when the action is destroyed. The shell is
    // captured by reference and must outlive the action, while click and index are copied.
    QObject::connect(action, &QAction::triggered, action,
                     [&shell, click, index] { click(shell, index); });
    shell.commands().addAction(name, action, availability);
    return action;
}

void addPart(QMenu* menu, Shell& shell, const MenuPart& part) {
    const QString name = QString::fromUtf8(part.name);
    if (!part.items) {
        addCommand(menu, shell, name, part.singleCaption, part.click, 0);
        return;
    }
    const std::span<const HtmlElementItem> items = part.items();
    // The counter runs over separators as well, so a command's number is its row in the table.
    // With a separator at row 3 the next item is 4, not 3. The click handler gets the same number,
    // so counting commands only would run the wrong row.
    for (int i = 0; i < static_cast<int>(items.size()); ++i) {
        const HtmlElementItem& item = items[static_cast<size_t>(i)];
        if (item.build == ElementBuild::Separator) {
            menu->addSeparator();
            continue;
        }
        // Inactive rows keep their place and number but are registered as never available;
        // buildElement returns nothing for them either.
        addCommand(menu, shell, CommandId::item(part.name, i), item.caption, part.click, i,
                   item.build == ElementBuild::Inactive ? Availability::Never
                                                        : Availability::Always);
    }
}

void addHtmlSubmenus(QMenu* format, Shell& shell) {
    int index = 0;
    for (const HtmlSubmenu& submenu : kHtmlSubmenus) {
        QMenu* menu = format->addMenu(QCoreApplication::translate("FormatMenu", submenu.caption));
        bool first = true;
        for (const MenuPart& part : submenu.parts) {
            // Separators stand between parts only: the three parts of Table HTML get two.
            if (!first) menu->addSeparator();
            first = false;
            addPart(menu, shell, part);
        }
        // The need for an open document is registered here, on the submenu; its items are
        // registered as Always or Never. The number follows the table order, so Table HTML is 4.
        shell.commands().addSubmenu(CommandId::item(CommandId::FormatHTML, index++), menu,
                                    Availability::Document);
    }
}

void addOptions(QMenu* format, Shell& shell) {
    QMenu* marks = format->addMenu(QCoreApplication::translate("FormatMenu", "Attribute Mar&ks"));
    shell.commands().addSubmenu(FormatOptionNames::kAttributeMarksMenu, marks,
                                Availability::Always);
    // An action group is exclusive by default, so checking one of the marks items unchecks the
    // others.
    auto* group = new QActionGroup(marks);
    // k is both the caption's position and the Marks value handed to chooseAttributeMarks, so the
    // captions must keep the enum's order.
    for (int k = 0; k < 3; ++k) {
        QAction* item =
            marks->addAction(QCoreApplication::translate("FormatMenu", kMarksCaptions[k]));
        item->setCheckable(true);
        // Item 1 is Speechmarks, the default in FormatOptions. It is shown until
        // applyFormatOptions sets the stored choice.
        item->setChecked(k == 1);
        group->addAction(item);
        // Bound to triggered, which setChecked does not emit, so setting the check marks from code
        // does not run the command again.
        QObject::connect(item, &QAction::triggered, item,
                         [&shell, k] { chooseAttributeMarks(shell, k); });
        shell.commands().addAction(FormatOptionNames::attributeMarks(k), item,
                                   Availability::Always);
    }

    // The names are references to the constants in FormatOptionNames, which outlive this local
    // table.
    const struct {
        const QString& name;
        const char* caption;
        void (*click)(Shell&);
    } toggles[] = {
        {FormatOptionNames::kEndTags, QT_TRANSLATE_NOOP("FormatMenu", "End Ta&gs"), toggleEndTags},
        {FormatOptionNames::kCommonAttributes,
         QT_TRANSLATE_NOOP("FormatMenu", "&Common Attributes"), toggleCommonAttributes},
    };
    for (const auto& toggle : toggles) {
        QAction* item =
            format->addAction(QCoreApplication::translate("FormatMenu", toggle.caption));
        item->setCheckable(true);
        // Both options default to on in FormatOptions, and the check marks start the same way.
        item->setChecked(true);
        // The function pointer is copied into the handler because the table is gone once this
        // function returns.
        QObject::connect(item, &QAction::triggered, item,
                         [&shell, click = toggle.click] { click(shell); });
        shell.commands().addAction(toggle.name, item, Availability::Always);
    }
}

} // namespace

// The entities menu is added straight after the six HTML submenus, which gives it place 6 among
// them. The option items must be registered here before applyFormatOptions or an option command
// runs, since those find them by control name.
void buildFormatMenu(QMenu* format, Shell& shell) {
    addEditorFontItem(format, shell);
    format->addSeparator();
    addCaseConversionItems(format, shell);
    addHtmlSubmenus(format, shell);
    format->addMenu(buildEntitiesMenu(format, shell));
    format->addSeparator();
    addOptions(format, shell);
}
