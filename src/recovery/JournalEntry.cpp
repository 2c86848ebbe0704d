// The entry format: a magic line, a version, the header's length, the header, the text and a
// trailer with the hashes of header and text.
#include "recovery/JournalEntry.h"

#include <QDataStream>
#include <QIODevice>
#include <cstring>
#include <zlib.h>

namespace {

// Turns a journal entry into bytes and back. The writing side puts out the magic, the version, a
// hash of the header body and the body itself; the text follows, then the trailer with the text's
// hash. parseEntry() walks the same layout and stops at the first check that fails, so it hands
// over a text only when all of them pass. headerBody() and parseEntry() have to name the same
// fields in the same order under the same stream version.
const QByteArray kMagic("INKWRIGHT RECOVERY\n");
// Version 1 hashed with FNV-1a a byte at a time; its entries still read.
constexpr quint32 kVersion = 2;
const QByteArray kEnd("\nEND\n");

} // namespace

quint64 textDigest(QByteArrayView bytes, quint64 digest) {
    // CRC-32: the same in every process (the toolkit's hash is seeded anew in each one), taken
    // piece by piece as the text is written, and several times faster than a byte-wise hash.
    // No bytes at all would ask zlib for its start value instead.
    if (bytes.isEmpty()) return digest;
    return crc32_z(uLong(digest), reinterpret_cast<const Bytef*>(bytes.data()),
                   size_t(bytes.size()));
}

namespace {

quint64 version1Digest(QByteArrayView bytes) {
    quint64 digest = 0xcbf29ce484222325ULL;
    for (const char c : bytes) {
        digest ^= quint8(c);
        digest *= 0x100000001b3ULL;
    }
    return digest;
}

} // namespace

namespace {

QByteArray headerBody(const JournalEntry& entry, qint64 textSize) {
    QByteArray body;
    QDataStream out(&body, QIODevice::WriteOnly);
    // Pinned so that strings and dates keep one byte layout whichever Qt builds the program;
    // parseEntry() pins the same one.
    out.setVersion(QDataStream::Qt_6_0);
    // textSize is a qint64 and takes eight bytes whatever its value, so the header's length does
    // not depend on the text.
    out << entry.name << entry.boundToFile << qint32(entry.encoding) << qint32(entry.lineBreak)
        << entry.identity.device << entry.identity.inode << entry.identity.size
        << entry.identity.hash << entry.identity.linkTarget << entry.identity.statusChangeNs
        << entry.identity.recordedNs << entry.changed << entry.lastAction << textSize;
    return body;
}

} // namespace

QByteArray entryHeader(const JournalEntry& entry, qint64 textSize) {
    const QByteArray body = headerBody(entry, textSize < 0 ? entry.text.size() : textSize);
    QByteArray header = kMagic;
    QDataStream out(&header, QIODevice::WriteOnly | QIODevice::Append);
    out << kVersion << quint64(textDigest(body));
    // Raw, without the length that << would put before a byte array: the reader finds the body's
    // end by reading its fields.
    out.writeRawData(body.constData(), int(body.size()));
    return header;
}

QByteArray entryTrailer(const JournalEntry& entry) {
    QByteArray trailer(kEntryTrailerSize, Qt::Uninitialized);
    fillEntryTrailer(textDigest(entry.text), trailer.data());
    return trailer;
}

// Highest byte first, as QDataStream reads it back: 0x12345678 is stored as 00 00 00 00 12 34 56
// 78.
void fillEntryTrailer(quint64 digest, char* out) {
    for (int i = 0; i < 8; ++i)
        out[i] = char(digest >> (56 - 8 * i));
    std::memcpy(out + 8, "\nEND\n", 5);
}

EntryRead parseEntry(QByteArray bytes) {
    EntryRead read;
    read.problem = EntryProblem::Damaged;
    if (!bytes.startsWith(kMagic)) return read;
    QDataStream in(bytes.mid(kMagic.size(), 12));
    quint32 version = 0;
    quint64 headerHash = 0;
    in >> version >> headerHash;
    if (in.status() != QDataStream::Ok) return read;
    if (version > kVersion) {
        read.problem = EntryProblem::NewerFormat;
        return read;
    }
    if (version != kVersion && version != 1) return read;
    const auto digestOf = [version](QByteArrayView part) {
        return version == 1 ? version1Digest(part) : textDigest(part);
    };

    const qsizetype bodyStart = kMagic.size() + 12;
    // Shares the memory of bytes instead of copying it, so it must not be read once bytes is cut
    // down below.
    const QByteArray rest =
        QByteArray::fromRawData(bytes.constData() + bodyStart, bytes.size() - bodyStart);
    QDataStream body(rest);
    body.setVersion(QDataStream::Qt_6_0);
    JournalEntry entry;
    qint32 encoding = 0, lineBreak = 0;
    qint64 textSize = -1;
    body >> entry.name >> entry.boundToFile >> encoding >> lineBreak >> entry.identity.device >>
        entry.identity.inode >> entry.identity.size >> entry.identity.hash >>
        entry.identity.linkTarget >> entry.identity.statusChangeNs >> entry.identity.recordedNs >>
        entry.changed >> entry.lastAction >> textSize;
    if (body.status() != QDataStream::Ok || textSize < 0) return read;
    // Where the stream stands after the last field is the body's size, and that is the stretch the
    // header's hash covers.
    const qsizetype bodySize = qsizetype(body.device()->pos());
    if (digestOf(QByteArrayView(bytes).sliced(bodyStart, bodySize)) != headerHash) return read;
    // Set as soon as the header's hash agrees, so an entry with a bad text can still be listed by
    // name, size and date.
    read.name = entry.name;
    read.size = textSize;
    read.changed = entry.changed;
    if (encoding < 0 || encoding > qint32(TextEncoding::Utf16Be) || lineBreak < 0 ||
        lineBreak > qint32(LineBreak::Cr))
        return read;
    entry.encoding = TextEncoding(encoding);
    entry.lineBreak = LineBreak(lineBreak);

    const qsizetype textStart = bodyStart + bodySize;
    const qsizetype trailerSize = kEntryTrailerSize;
    // The size must fit exactly: a text of 50 bytes starting at 200 needs a file of 263, and a cut
    // or lengthened one is damaged.
    if (bytes.size() != textStart + textSize + trailerSize) return read;
    QDataStream trailer(bytes.mid(textStart + textSize, 8));
    quint64 textHash = 0;
    trailer >> textHash;
    if (textHash != digestOf(QByteArrayView(bytes).sliced(textStart, textSize)) ||
        !bytes.endsWith(kEnd))
        return read;
    bytes.truncate(textStart + textSize);
    bytes.remove(0, textStart);
    entry.text = std::move(bytes);
    read.problem = EntryProblem::None;
    read.entry = std::move(entry);
    return read;
}
