// Format > Font: the font dialog, the seven settings and the restyling of every document.
#include "html/EditorFontCommand.h"

#include "app/BusyState.h"
#include "app/CommandIds.h"
#include "app/CommandTable.h"
#include "app/EditorFontSettings.h"
#include "app/ProgramState.h"
#include "app/Shell.h"
#include "platform/Prompts.h"
#include "platform/TextBox.h"
#include "platform/WaitCursor.h"

#include <QCoreApplication>
#include <QMenu>

// A cancelled dialog returns before the settings or any document are touched.
void applyEditorFont(Shell& shell) {
    ProgramState& s = shell.state();
    const std::optional<EditorFont> chosen =
        shell.prompts().chooseFont(editorFontFromSettings(s.settings));
    if (!chosen) {
        shell.setStatusText(QCoreApplication::translate("EditorFont", "Ready"));
        return;
    }
    // Held until the function returns, so that change events raised by the restyling are ignored
    // for every document.
    ChangingTextGuard changing(shell.busy());
    WaitCursor wait;
    // The font is written into a copy of the whole table and stored in one call, which leaves the
    // other settings as they were.
    SettingsTable chosenFont = s.settings.table();
    storeEditorFont(chosenFont, *chosen);
    s.settings.setAll(chosenFont);
    // Read back from the settings, so the documents show the font as it was stored, not as the
    // dialog returned it.
    const EditorFont font = editorFontFromSettings(s.settings);
    for (TextBox* box : shell.documentTextBoxes()) {
        // The selection is noted before the font changes and put back afterwards, so the user's
        // place in each document is kept.
        const int start = box->selStart();
        const int length = box->selLength();
        box->setEditorFont(font);
        box->setSelStart(start);
        box->setSelLength(length);
    }
}

void addEditorFontItem(QMenu* menu, Shell& shell) {
    Command font;
    font.id = CommandId::FormatFont;
    font.caption = QCoreApplication::translate("EditorFont", "Fo&nt...");
    font.run = [&shell] { applyEditorFont(shell); };
    menu->addAction(shell.commands().add(font));
}
