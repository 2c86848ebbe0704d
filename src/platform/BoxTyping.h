// What the typing aids ask of a document box: the character just typed, several carets and
// the completion list, over QScintilla's multiple selection and autocompletion.
#pragma once

#include <QStringList>
#include <functional>

class DocumentBox;
class QObject;

namespace BoxTyping {

// Runs typed with each character typed into the box (keys and input methods, not pastes or
// the program's own edits), once the character is in the text, while context lives.
void watchTypedCharacters(DocumentBox& box, QObject* context, std::function<void(char32_t)> typed);

// Ctrl+click adds a caret, Alt+drag selects a rectangle; typing and Backspace act at every
// caret.
void allowSeveralCarets(DocumentBox& box);
// How many carets (or selections) there are; a rectangle counts one per line.
int caretCount(const DocumentBox& box);
// Back to the main caret alone, its selection kept.
void keepOneCaret(DocumentBox& box);

// Lists words at the caret for the prefix typed before it; Enter or Tab puts the chosen word
// in place of the prefix, Escape closes the list, typing narrows it.
void showCompletionList(DocumentBox& box, const QString& prefix, const QStringList& words);
bool isCompletionListShown(const DocumentBox& box);
void closeCompletionList(DocumentBox& box);

} // namespace BoxTyping
