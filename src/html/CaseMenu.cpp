// Case conversion commands: menu items and the handler over the active selection.
#include "html/CaseMenu.h"

#include "app/CommandIds.h"
#include "app/CommandTable.h"
#include "app/Shell.h"
#include "html/CaseConversion.h"
#include "platform/TextBox.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>

namespace {

// Item i converts to CaseConversion(i).
const char* const kCaptions[] = {QT_TRANSLATE_NOOP("CaseMenu", "To L&owercase"),
                                 QT_TRANSLATE_NOOP("CaseMenu", "To &Uppercase"),
                                 QT_TRANSLATE_NOOP("CaseMenu", "To Title C&ase")};
constexpr int kItems = int(std::size(kCaptions));

} // namespace

// Does nothing without an active text box or with an index outside the captions; the cast to
// CaseConversion below relies on that check.
void runCaseItem(Shell& shell, int index) {
    TextBox* box = shell.activeTextBox();
    if (!box || index < 0 || index >= kItems) return;
    const QString selection = box->selText();
    if (selection.isEmpty()) {
        shell.setStatusText(QCoreApplication::translate("CaseMenu", "No text selected"));
        return;
    }
    // The conversion sees CR LF breaks whatever the box uses, and the result gets the box's own
    // break style before it replaces the selection.
    box->setSelText(
        withLineBreaks(convertCase(CaseConversion(index), toCrLf(selection)), box->lineBreak()));
}

void addCaseConversionItems(QMenu* menu, Shell& shell) {
    for (int i = 0; i < kItems; ++i) {
        QAction* action = menu->addAction(QCoreApplication::translate("CaseMenu", kCaptions[i]));
        // The action is also the context object, so the connection ends with it. The index is
        // captured by value, but the shell by reference, so the shell must outlive the action.
        QObject::connect(action, &QAction::triggered, action,
                         [&shell, i] { runCaseItem(shell, i); });
        shell.commands().addAction(CommandId::item(CommandId::FormatCaseTo, i), action,
                                   Availability::Document);
    }
}
