// What the journal keeps of one unsaved document, and the bytes of its entry file: a header
// with the document's state and the hash of both parts, then the text as UTF-8. An entry that
// does not read back whole is damaged and is never applied in part.
#pragma once

#include "platform/FileIdentity.h"
#include "platform/LineBreaks.h"
#include "platform/TextEncoding.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <optional>

struct JournalEntry {
    QString name;             // the document's name: a file's path or an untitled name
    bool boundToFile = false; // the name names the file it was read from or saved to
    TextEncoding encoding = TextEncoding::Utf8;
    LineBreak lineBreak = LineBreak::Lf;
    FileIdentity identity; // the file as the document last read or wrote it
    QDateTime changed;     // when the text last changed
    QByteArray text;       // UTF-8; a byte-order mark stays as U+FEFF
};

// The entry's bytes, in the order they go to disk: everything before the text, and after it.
QByteArray entryHeader(const JournalEntry& entry);
QByteArray entryTrailer(const JournalEntry& entry);

enum class EntryProblem { None, Damaged, NewerFormat };

struct EntryRead {
    std::optional<JournalEntry> entry; // only when the whole entry read back
    EntryProblem problem = EntryProblem::None;
    // What the header said, when it read: the list shows a damaged entry by these.
    QString name;
    qint64 size = -1;
    QDateTime changed;
};

EntryRead parseEntry(const QByteArray& bytes);
