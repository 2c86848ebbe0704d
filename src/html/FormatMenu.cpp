// The Format menu layout as data: which menu arrays each HTML submenu holds, and the options.
#include "html/FormatMenu.h"

#include "html/EntitiesMenu.h"

#include "app/CommandTable.h"
#include "app/Shell.h"
#include "html/CaseMenu.h"
#include "html/FormatOptionCommands.h"
#include "html/HtmlElementCommands.h"
#include "html/HtmlElementTables.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <initializer_list>
#include <span>

namespace {

namespace T = HtmlElementTables;

using Click = void (*)(Shell&, int);

// One menu array, or a single item when items is null.
struct MenuPart {
    const char* name;
    std::span<const HtmlElementItem> (*items)();
    Click click;
    const char* singleCaption = nullptr;
};

struct HtmlSubmenu {
    const char* caption;
    std::initializer_list<MenuPart> parts; // separated from each other in the submenu
};

void automaticClick(Shell& shell, int) {
    mnuFormatHtmlTableAutomatic_Click(shell);
}

// mnuFormatHTML items 0..5; item 6, the entities, has its own owner.
const HtmlSubmenu kHtmlSubmenus[] = {
    {"&Block HTML",
     {{"mnuFormatHtmlBlock", T::Block, mnuFormatHtmlBlock_Click},
      {"mnuFormatHtmlHeading", T::Heading, mnuFormatHtmlHeading_Click}}},
    {"&Form HTML",
     {{"mnuFormatHtmlForm", T::Form, mnuFormatHtmlForm_Click},
      {"mnuFormatHtmlInput", T::Input, mnuFormatHtmlInput_Click},
      {"mnuFormatHtmlSelect", T::Select, mnuFormatHtmlSelect_Click},
      {"mnuFormatHtmlLabel", T::Label, mnuFormatHtmlLabel_Click}}},
    {"&Inline HTML", {{"mnuFormatHtmlInline", T::Inline, mnuFormatHtmlInline_Click}}},
    {"&List HTML", {{"mnuFormatHtmlList", T::List, mnuFormatHtmlList_Click}}},
    {"&Table HTML",
     {{"mnuFormatHtmlTable", T::Table, mnuFormatHtmlTable_Click},
      {"mnuFormatHtmlTableSection", T::TableSection, mnuFormatHtmlTableSection_Click},
      {"mnuFormatHtmlTableAutomatic", nullptr, automaticClick, T::kTableAutomaticCaption}}},
    {"Custo&m HTML", {{"mnuFormatHtmlCustom", T::Custom, mnuFormatHtmlCustom_Click}}},
};

const char* const kMarksCaptions[] = {"(&None)", "&Speechmarks", "&Quote Marks"};

QAction* addCommand(QMenu* menu, Shell& shell, const QString& name, const char* caption,
                    Click click, int index, Availability availability = Availability::Always) {
    QAction* action = menu->addAction(QString::fromUtf8(caption));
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
    for (int i = 0; i < static_cast<int>(items.size()); ++i) {
        const HtmlElementItem& item = items[static_cast<size_t>(i)];
        if (item.build == ElementBuild::Separator) {
            menu->addSeparator();
            continue;
        }
        addCommand(menu, shell, QStringLiteral("%1(%2)").arg(name).arg(i), item.caption,
                   part.click, i,
                   item.build == ElementBuild::Inactive ? Availability::Never
                                                        : Availability::Always);
    }
}

void addHtmlSubmenus(QMenu* format, Shell& shell) {
    int index = 0;
    for (const HtmlSubmenu& submenu : kHtmlSubmenus) {
        QMenu* menu = format->addMenu(QString::fromUtf8(submenu.caption));
        bool first = true;
        for (const MenuPart& part : submenu.parts) {
            if (!first) menu->addSeparator();
            first = false;
            addPart(menu, shell, part);
        }
        shell.commands().addSubmenu(QStringLiteral("mnuFormatHTML(%1)").arg(index++), menu,
                                    Availability::Document);
    }
}

void addOptions(QMenu* format, Shell& shell) {
    QMenu* marks = format->addMenu(QStringLiteral("Attribute Mar&ks"));
    shell.commands().addSubmenu(FormatOptionNames::kAttributeMarksMenu, marks, Availability::Always);
    auto* group = new QActionGroup(marks);
    for (int k = 0; k < 3; ++k) {
        QAction* item = marks->addAction(QString::fromUtf8(kMarksCaptions[k]));
        item->setCheckable(true);
        item->setChecked(k == 1);
        group->addAction(item);
        QObject::connect(item, &QAction::triggered, item,
                         [&shell, k] { mnuFormatAttributeMarks_Click(shell, k); });
        shell.commands().addAction(FormatOptionNames::AttributeMarks(k), item, Availability::Always);
    }

    const struct {
        const QString& name;
        const char* caption;
        void (*click)(Shell&);
    } toggles[] = {
        {FormatOptionNames::kEndTags, "End Ta&gs", mnuFormatEndTags_Click},
        {FormatOptionNames::kCommonAttributes, "&Common Attributes",
         mnuFormatCommonAttributes_Click},
    };
    for (const auto& toggle : toggles) {
        QAction* item = format->addAction(QString::fromUtf8(toggle.caption));
        item->setCheckable(true);
        item->setChecked(true);
        QObject::connect(item, &QAction::triggered, item,
                         [&shell, click = toggle.click] { click(shell); });
        shell.commands().addAction(toggle.name, item, Availability::Always);
    }
}

} // namespace

void BuildFormatMenu(QMenu* format, Shell& shell) {
    AddCaseConversionItems(format, shell);
    addHtmlSubmenus(format, shell);
    format->addMenu(BuildEntitiesMenu(format, shell));
    format->addSeparator();
    addOptions(format, shell);
}
