// The two date commands and their menu items.
#include "datetime/DateCommands.h"

#include "app/CommandIds.h"
#include "app/CommandTable.h"
#include "app/ProgramState.h"
#include "app/Shell.h"
#include "app/ShownDialog.h"
#include "datetime/DateFormats.h"
#include "datetime/DateTimeDialog.h"
#include "platform/TextBox.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>

// Writes the date text into the edit target and hooks the two date commands into the menus.
// insertDate hands buildDateText an empty choice, which stands for the saved one; without a target
// it does nothing. The menu actions keep the shell by reference, so it must outlive them.
void DateCommands::insertDate(Shell& shell) {
    TextBox* target = shell.editTarget();
    if (!target) return;
    target->setSelText(
        DateFormats::buildDateText({}, shell.state().settings, QDateTime::currentDateTime()));
    // Handles the events queued so far first, so a status text they set does not replace the one
    // below.
    QCoreApplication::processEvents();
    shell.setStatusText(QCoreApplication::translate("DateCommands", "Date inserted."));
}

void DateCommands::showDateAndTime(Shell& shell) {
    QWidget* owner = shell.mainWidget();
    auto* dialog = shownDialog<DateTimeDialog>(owner);
    // The dialog deletes itself on close, so a missing one is made anew and loads the saved choice
    // again.
    if (!dialog) dialog = new DateTimeDialog(shell, owner);
    dialog->present();
}

void DateCommands::addInsertDate(Shell& shell, QMenu& editMenu) {
    Command c;
    c.id = CommandId::EditDate;
    c.caption = QCoreApplication::translate("DateCommands", "&Insert Date");
    c.shortcut = QKeySequence(Qt::Key_F5);
    c.availability = Availability::EditTarget;
    c.run = [&shell] { insertDate(shell); };
    editMenu.addAction(shell.commands().add(c));
}

void DateCommands::addDateAndTime(Shell& shell, QMenu& formatMenu, QAction* after) {
    Command c;
    c.id = CommandId::FormatDateandTime;
    c.caption = QCoreApplication::translate("DateCommands", "&Date And Time...");
    c.run = [&shell] { showDateAndTime(shell); };
    insertActionAfter(formatMenu, after, shell.commands().add(c));
}
