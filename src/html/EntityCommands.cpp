// Entity command handlers: each acts on the active document, the escapes also on every document.
#include "html/EntityCommands.h"

#include "app/BusyState.h"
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

#include <QCoreApplication>

namespace {

// Tells whether at least one document had something escaped. The guard's block ends before the
// return, so change events count again by then.
bool escapeAllDocuments(Shell& shell) {
    bool escaped = false;
    {
        // Document windows ignore their change events while the program rewrites several texts.
        ChangingTextGuard changing(shell.busy());
        // The call stands to the left of ||, so each box is processed even after an earlier one
        // has set the flag.
        for (TextBox* box : shell.documentTextBoxes())
            escaped = escapeNonAsciiInBox(*box) || escaped;
    }
    return escaped;
}

} // namespace

// An index that is not in the entity table inserts nothing. Otherwise the entity's text replaces
// the selection.
void insertEntity(Shell& shell, int index) {
    TextBox* box = shell.activeTextBox();
    const EntityItem* item = EntityMenuTables::entityByIndex(index);
    if (!box || !item) return;
    box->setSelText(QString::fromLatin1(item->text));
}

// The index is checked here, before the frame runs, so surroundSelection gets only indexes that
// have a caption. The options passed by the frame are not used.
void runSurroundItem(Shell& shell, int index) {
    if (index < 0 || index >= int(EntityMenuTables::surroundCaptions().size())) return;
    runFormatCommand(shell, [index](const QString& selection, const FormatOptions&) {
        return std::optional<QString>(surroundSelection(index, selection));
    });
}

void runEscapeItem(Shell& shell, int index) {
    TextBox* box = shell.activeTextBox();
    if (!box || index < 0 || index >= int(EntityMenuTables::escapeCaptions().size())) return;
    WaitCursor wait;
    const QString selection = box->selText();
    // The cast relies on the range check above and on the captions standing in the order of
    // EscapeItem's values.
    const EscapeItem item = EscapeItem(index);
    bool escaped = false;
    switch (item) {
    case EscapeItem::HtmlTokens:
        if (!selection.isEmpty()) {
            // escapeHtmlTokens changes its argument in place, so it works on a copy of the
            // selection.
            QString text = selection;
            escapeHtmlTokens(text);
            box->setSelText(text);
        }
        break;
    case EscapeItem::NonAscii:
        shell.setStatusText(QCoreApplication::translate("EntityCommands", "Checking file..."));
        escaped = escapeNonAsciiInBox(*box);
        break;
    case EscapeItem::NonAsciiAllFiles:
        shell.setStatusText(QCoreApplication::translate("EntityCommands", "Checking files..."));
        escaped = escapeAllDocuments(shell);
        break;
    case EscapeItem::SelectedCharacters:
        if (!selection.isEmpty()) {
            box->setSelText(escapeSelectedCharacters(selection));
            // Set for any selection, even one of plain ASCII, since every selected character is
            // escaped. With nothing selected the flag stays false and the status reports that none
            // were found.
            escaped = true;
        }
        break;
    }
    // Escape HTML Tokens writes no message of its own.
    if (item != EscapeItem::HtmlTokens) {
        shell.setStatusText(
            escaped ? QCoreApplication::translate("EntityCommands",
                                                  "Escaped non-ASCII characters in active file")
                    : QCoreApplication::translate("EntityCommands",
                                                  "No non-ASCII characters found in active file"));
    }
    // Reached by every item, so typing can go on in the document after the menu command.
    box->setFocus();
}
