// Attribute Marks, End Tags and Common Attributes: the settings entries are the truth, the
// menu check marks follow them.
#include "html/FormatOptionCommands.h"

#include "app/CommandTable.h"
#include "app/ProgramState.h"
#include "app/Shell.h"
#include "html/FormatOptions.h"

#include <QAction>

namespace {

// Changes the authoring options by writing the settings table and setting the check marks of menu
// items found by name. The toggles take the current state from the settings, not from the menu, so
// the check mark that the click itself flipped is overwritten with the stored state. The items
// must already be registered by buildFormatMenu.
void setChecked(Shell& shell, const QString& name, bool checked) {
    shell.commands().action(name)->setChecked(checked);
}

} // namespace

void chooseAttributeMarks(Shell& shell, int k) {
    // Any other number leaves both the menu and the setting as they were.
    if (k < FormatOptions::None || k > FormatOptions::QuoteMarks) return;
    for (int i = FormatOptions::None; i <= FormatOptions::QuoteMarks; ++i) {
        setChecked(shell, FormatOptionNames::attributeMarks(i), i == k);
    }
    shell.state().settings.set(attribute_marks, QString::number(k));
}

void toggleEndTags(Shell& shell) {
    Settings& settings = shell.state().settings;
    // A missing or unreadable entry counts as on, so the first toggle turns the option off.
    const bool on = !FormatOptions::fromSettings(settings).endTags;
    settings.set(end_tags, on ? QStringLiteral("-1") : QStringLiteral("0"));
    setChecked(shell, FormatOptionNames::kEndTags, on);
}

void toggleCommonAttributes(Shell& shell) {
    Settings& settings = shell.state().settings;
    const bool on = !FormatOptions::fromSettings(settings).commonAttributes;
    settings.set(common_attributes, SettingText::fromBool(on));
    setChecked(shell, FormatOptionNames::kCommonAttributes, on);
}

void applyFormatOptions(Shell& shell) {
    const SettingsTable& settings = shell.state().settings;
    const FormatOptions options = FormatOptions::fromSettings(settings);
    setChecked(shell, FormatOptionNames::kEndTags, options.endTags);
    // marksChoice yields 0 to 2 only, so the range check passes and the setting is rewritten: a
    // stored "7" becomes "1".
    chooseAttributeMarks(shell, FormatOptions::marksChoice(settings[attribute_marks]));
    setChecked(shell, FormatOptionNames::kCommonAttributes, options.commonAttributes);
}
