// The documents open at the last exit, kept in the state folder ("inkwright/session" beside
// the recovery journal, not in the settings file): each file's path in slot order with its
// caret, selection anchor and the line at the top of its window.
#pragma once

#include <QString>

class DocumentManager;
class Shell;

namespace LastSession {

// "$XDG_STATE_HOME/inkwright/session".
QString filePath();
// Writes the open documents that name files, leaving the last session as it is when none
// does; false when the file cannot be written.
bool record(const DocumentManager& documents);
// Opens the recorded files that are not open already in their order and puts their carets and
// scroll positions back; the number opened.
int reopen(Shell& shell);

} // namespace LastSession
