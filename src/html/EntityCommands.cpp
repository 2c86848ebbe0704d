// Entity command handlers: each acts on the active document, the escapes also on every document.
#include "html/EntityCommands.h"

#include "app/state/ProgramState.h"
#include "app/state/Shell.h"
#include "documents/frmFile.h"
#include "html/EntityEscape.h"
#include "html/EntityMenuTables.h"
#include "html/EntitySurround.h"
#include "html/EscapeDocument.h"
#include "html/FormatCommandFrame.h"
#include "html/modFormatting.h"
#include "platform/DocumentBox.h"
#include "platform/WaitCursor.h"

#include <QApplication>

namespace {

const QString kEscaped = QStringLiteral("Escaped non-ASCII characters in active file");
const QString kNoneFound = QStringLiteral("No non-ASCII characters found in active file");

// Document windows ignore their change events while the program rewrites several texts.
struct ChangingText {
    explicit ChangingText(ProgramState& s) : state(s), before(s.blnChangingText) {
        state.blnChangingText = true;
    }
    ~ChangingText() { state.blnChangingText = before; }
    ChangingText(const ChangingText&) = delete;
    ChangingText& operator=(const ChangingText&) = delete;
    ProgramState& state;
    bool before;
};

bool EscapeAllDocuments(Shell& shell) {
    ProgramState& s = shell.state();
    bool escaped = false;
    {
        ChangingText changing(s);
        for (int slot = 1; slot < int(s.udtDocuments.size()); ++slot) {
            if (!s.udtDocuments[size_t(slot)].blnFree)
                escaped = EscapeNonAscii(shell, slot) || escaped;
        }
    }
    shell.UpdateSaveCommands();
    return escaped;
}

} // namespace

bool EscapeNonAscii(Shell& shell, int slot) {
    ProgramState& s = shell.state();
    if (slot <= 0 || slot >= int(s.frmDocuments.size()) || s.udtDocuments[size_t(slot)].blnFree)
        return false;
    frmFile* window = s.frmDocuments[size_t(slot)];
    if (!window || !window->rtfBox) return false;
    const bool escaped = EscapeNonAsciiInBox(s.strEntity, *window->rtfBox);
    if (escaped) s.udtDocuments[size_t(slot)].blnSaved = false;
    return escaped;
}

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
        escaped = EscapeNonAscii(shell, shell.activeSlot());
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
    shell.UpdateEditCommands();
    shell.UpdateSizePanel();
    box->setFocus();
}
