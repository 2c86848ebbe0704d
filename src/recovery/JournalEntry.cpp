// The entry format: a magic line, a version, the header's length, the header, the text and a
// trailer with the hashes of header and text.
#include "recovery/JournalEntry.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QIODevice>

namespace {

const QByteArray kMagic("INKWRIGHT RECOVERY\n");
constexpr quint32 kVersion = 1;
const QByteArray kEnd("\nEND\n");

// The toolkit's own hash is seeded anew in every process; an entry is read by another one.
quint64 digest(QByteArrayView bytes) {
    const QByteArray d = QCryptographicHash::hash(bytes, QCryptographicHash::Md5);
    quint64 value = 0;
    for (int i = 0; i < 8; ++i)
        value = value << 8 | quint8(d[i]);
    return value;
}

QByteArray headerBody(const JournalEntry& entry) {
    QByteArray body;
    QDataStream out(&body, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_6_0);
    out << entry.name << entry.boundToFile << qint32(entry.encoding) << qint32(entry.lineBreak)
        << entry.identity.device << entry.identity.inode << entry.identity.size
        << entry.identity.hash << entry.identity.linkTarget << entry.identity.statusChangeNs
        << entry.identity.recordedNs << entry.changed << qint64(entry.text.size());
    return body;
}

} // namespace

QByteArray entryHeader(const JournalEntry& entry) {
    const QByteArray body = headerBody(entry);
    QByteArray header = kMagic;
    QDataStream out(&header, QIODevice::WriteOnly | QIODevice::Append);
    out << kVersion << quint64(digest(body));
    out.writeRawData(body.constData(), int(body.size()));
    return header;
}

QByteArray entryTrailer(const JournalEntry& entry) {
    QByteArray trailer;
    QDataStream out(&trailer, QIODevice::WriteOnly);
    out << quint64(digest(entry.text));
    trailer.append(kEnd);
    return trailer;
}

EntryRead parseEntry(const QByteArray& bytes) {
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
    if (version != kVersion) return read;

    const qsizetype bodyStart = kMagic.size() + 12;
    QDataStream body(bytes.mid(bodyStart));
    body.setVersion(QDataStream::Qt_6_0);
    JournalEntry entry;
    qint32 encoding = 0, lineBreak = 0;
    qint64 textSize = -1;
    body >> entry.name >> entry.boundToFile >> encoding >> lineBreak >> entry.identity.device >>
        entry.identity.inode >> entry.identity.size >> entry.identity.hash >>
        entry.identity.linkTarget >> entry.identity.statusChangeNs >> entry.identity.recordedNs >>
        entry.changed >> textSize;
    if (body.status() != QDataStream::Ok || textSize < 0) return read;
    const qsizetype bodySize = qsizetype(body.device()->pos());
    if (digest(QByteArrayView(bytes).sliced(bodyStart, bodySize)) != headerHash) return read;
    read.name = entry.name;
    read.size = textSize;
    read.changed = entry.changed;
    if (encoding < 0 || encoding > qint32(TextEncoding::Utf16Be) || lineBreak < 0 ||
        lineBreak > qint32(LineBreak::Cr))
        return read;
    entry.encoding = TextEncoding(encoding);
    entry.lineBreak = LineBreak(lineBreak);

    const qsizetype textStart = bodyStart + bodySize;
    const qsizetype trailerSize = 8 + kEnd.size();
    if (bytes.size() != textStart + textSize + trailerSize) return read;
    entry.text = bytes.mid(textStart, textSize);
    QDataStream trailer(bytes.mid(textStart + textSize, 8));
    quint64 textHash = 0;
    trailer >> textHash;
    if (textHash != digest(entry.text) || !bytes.endsWith(kEnd)) return read;
    read.problem = EntryProblem::None;
    read.entry = std::move(entry);
    return read;
}
