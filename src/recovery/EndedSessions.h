// What sessions that no longer run left in the journal's folder: their entries, read and checked
// on a few threads, and their locks, held until the choice about them is carried out so that no
// other instance takes the same entries.
#pragma once

#include "recovery/JournalEntry.h"
#include "recovery/SessionLock.h"

#include <QSet>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

class JournalStore;

struct EndedEntry {
    QString file; // the entry's file name in the folder
    EntryRead read;
};

struct EndedSessions {
    std::vector<std::unique_ptr<SessionLock>> locks;
    QStringList sessions;
    std::vector<EndedEntry> entries;
};

// The sessions whose lock is free, but for those in skip (this one, those put off). Safe to run
// beside the UI thread: it touches the folder's files only.
EndedSessions findEndedSessions(const JournalStore& store, const QSet<QString>& skip);
