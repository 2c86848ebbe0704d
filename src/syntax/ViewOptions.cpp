// The view options from the settings, and their application to a box.
#include "syntax/ViewOptions.h"

#include "app/SettingsTable.h"
#include "syntax/ViewState.h"

ViewOptions viewOptionsFromSettings(const SettingsTable& settings) {
    ViewOptions options;
    // The second arguments repeat the member defaults in ViewOptions; keep the two in step.
    options.syntaxColouring = SettingText::toBool(settings[syntax_colouring], true);
    options.lineNumbers = SettingText::toBool(settings[line_numbers], true);
    options.wordWrap = SettingText::toBool(settings[file_wordwrap], false);
    return options;
}

// Wrapping and margin change at once, but a new lexer waits for the box's next paint.
void applyViewOptions(DocumentBox& box, Language language, const ViewOptions& options) {
    ViewState::of(box).apply(language, options);
}

// Still null between applyViewOptions and that first paint. Don't keep the pointer: ViewState
// deletes the lexer when the language or document changes.
const QsciLexer* colouringLexer(DocumentBox& box) {
    return ViewState::of(box).lexer();
}
