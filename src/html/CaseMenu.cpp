// Case conversion commands: menu items and the handler over the active selection.
#include "html/CaseMenu.h"

#include "app/CommandTable.h"
#include "app/Shell.h"
#include "html/CaseConversion.h"
#include "platform/TextBox.h"

#include <QAction>
#include <QMenu>

namespace {

const char* const kCaptions[] = {"To L&owercase", "To &Uppercase", "To Title C&ase"};
constexpr int kItems = int(std::size(kCaptions));

} // namespace

void mnuFormatCaseTo_Click(Shell& shell, int index) {
    TextBox* box = shell.activeTextBox();
    if (!box || index < 0 || index >= kItems) return;
    const QString selection = box->selText();
    if (selection.isEmpty()) {
        shell.setStatusText(QStringLiteral("No text selected"));
        return;
    }
    box->setSelText(ConvertCase(CaseConversion(index), selection));
}

void AddCaseConversionItems(QMenu* menu, Shell& shell) {
    for (int i = 0; i < kItems; ++i) {
        QAction* action = menu->addAction(QString::fromUtf8(kCaptions[i]));
        QObject::connect(action, &QAction::triggered, action,
                         [&shell, i] { mnuFormatCaseTo_Click(shell, i); });
        shell.commands().addAction(QStringLiteral("mnuFormatCaseTo(%1)").arg(i), action,
                                   Availability::Document);
    }
}
