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
    QDateTime lastAction;  // when the document last read or wrote its file
    QByteArray text;       // UTF-8; a byte-order mark stays as U+FEFF
};

// The entry's bytes, in the order they go to disk: everything before the text, and after it.
// The header needs only the text's size.
QByteArray entryHeader(const JournalEntry& entry, qint64 textSize = -1);
QByteArray entryTrailer(const JournalEntry& entry);
// The trailer from the digest of the text, into kEntryTrailerSize bytes, taking no memory.
constexpr int kEntryTrailerSize = 13;
void fillEntryTrailer(quint64 digest, char* out);
// The digest the trailer holds; parts of a text chain through the second argument.
constexpr quint64 kDigestStart = 0;
quint64 textDigest(QByteArrayView bytes, quint64 digest = kDigestStart);

enum class EntryProblem { None, Damaged, NewerFormat };

struct EntryRead {
    std::optional<JournalEntry> entry; // only when the whole entry read back
    EntryProblem problem = EntryProblem::None;
    // What the header said, when it read: the list shows a damaged entry by these.
    QString name;
    qint64 size = -1;
    QDateTime changed;
};

// The text is taken out of the bytes where they lie, so a large entry is never held twice.
EntryRead parseEntry(QByteArray bytes);
