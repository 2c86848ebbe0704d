// At start-up, and while the program runs: the journals of sessions that no longer run (their
// lock is free) are offered in one dialog. A session still running keeps its entries; a damaged
// entry is listed and never applied in part.
#pragma once

class RecoveryJournal;
class Shell;

namespace JournalRecovery {

// Shows the dialog when there is anything to recover, and does what the user chose. The
// number of documents opened from the journal.
int offer(Shell& shell, RecoveryJournal& journal);
// The same while the program runs, each time another instance ends leaving entries whose lock
// is free.
void offerWhenOthersEnd(Shell& shell, RecoveryJournal& journal);

} // namespace JournalRecovery
