// Entity command handlers: each acts on the active document, the escapes also on every document.
#include "html/EntityCommands.h"

#include "app/ProgramState.h"
#include "app/Shell.h"
#include "html/EntityEscape.h"
#include "html/EntityMenuTables.h"
#include "html/EntitySurround.h"
#include "html/EscapeDocument.h"
#include "html/FormatCommandFrame.h"
#include "html/TagWrapping.h"
#include "platform/DocumentBox.h"
#include "platform/WaitCursor.h"

#include <QApplication>

namespace {

const QString kEscaped = QStringLiteral("Escaped non-ASCII characters in active file");
const QString kNoneFound = QStringLiteral("No non-ASCII characters found in active file");

bool EscapeAllDocuments(Shell& shell) {
    bool escaped = false;
    {
        ChangingTextGuard changing(shell.state());
        for (TextBox* box : shell.documentTextBoxes())
            escaped = EscapeNonAsciiInBox(shell.state().strEntity, *box) || escaped;
    }
    shell.updateSaveCommands();
    return escaped;
}

} // namespace

void mnuFormatHtmlEntities_Click(Shell& shell, int index) {
    TextBox* box = shell.activeTextBox();
    const EntityItem* item = EntityMenuTables::EntityByIndex(index);
    if (!box || !item) return;
    box->setSelText(QString::fromLatin1(item->text));
}

void mnuFormatHtmlEntitiesSurround_Click(Shell& shell, int index) {
    if (index < 0 || index >= int(EntityMenuTables::SurroundCaptions().size())) return;
    RunFormatCommand(shell, [index](const QString& selection, const FormatOptions&) {
        return std::optional<QString>(SurroundSelection(index, selection));
    });
}

void mnuFormatHtmlEntitiesEscape_Click(Shell& shell, int index) {
    TextBox* box = shell.activeTextBox();
    if (!box || index < 0 || index >= int(EntityMenuTables::EscapeCaptions().size())) return;
    WaitCursor wait;
    const QString selection = box->selText();
    bool escaped = false;
    switch (index) {
    case 0:
        if (!selection.isEmpty()) {
            QString text = selection;
            EscapeHtmlTokens(text);
            box->setSelText(text);
        }
        break;
    case 1:
        shell.setStatusText(QStringLiteral("Checking file..."));
        escaped = EscapeNonAsciiInBox(shell.state().strEntity, *box);
        break;
    case 2:
        shell.setStatusText(QStringLiteral("Checking files..."));
        escaped = EscapeAllDocuments(shell);
        break;
    case 3:
        if (!selection.isEmpty()) {
            box->setSelText(EscapeSelectedCharacters(selection));
            escaped = true;
        }
        break;
    }
    if (index != 0) shell.setStatusText(escaped ? kEscaped : kNoneFound);
    shell.updateEditCommands();
    shell.updateSizePanel();
    box->setFocus();
}
