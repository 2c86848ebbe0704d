// What the last look at a document's file on disk found.
#pragma once

#include "platform/FileIdentity.h"

enum class DiskState {
    Unchanged, // what the program last read or wrote, or nothing to compare (no file yet)
    Changed,   // other contents than the program last read or wrote
    Deleted,   // no file under the document's name any more (or a folder in its place)
};

struct DiskStatus {
    DiskState state = DiskState::Unchanged;
    // The user chose to keep the text as it is: changes are not shown again until the program
    // next reads or writes the file. A deletion still is.
    bool ignoring = false;
    // The file as the last look found it, so the next look reads it only when it changed.
    FileIdentity seen;

    // The user should hear of it.
    bool needsTelling() const {
        return state == DiskState::Deleted || (state == DiskState::Changed && !ignoring);
    }
};
