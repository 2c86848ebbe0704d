// Runs a selection builder against the active document.
#include "html/FormatCommandFrame.h"

#include "app/ProgramState.h"
#include "app/Shell.h"
#include "platform/TextBox.h"

void runFormatCommand(Shell& shell, const SelectionBuilder& build) {
    TextBox* box = shell.activeTextBox();
    if (!box) return;
    // Options are read on every run, so a changed option applies to the next command.
    const FormatOptions options = FormatOptions::fromSettings(shell.state().settings);
    // The builders see CR LF breaks only; the document gets its own style back.
    const std::optional<QString> replacement = build(toCrLf(box->selText()), options);
    if (replacement) box->setSelText(withLineBreaks(*replacement, box->lineBreak()));
}
