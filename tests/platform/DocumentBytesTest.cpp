// A document's text encoded a piece at a time for a save: in every encoding, with the
// component's gap in the middle of the text and characters cut at the pieces' edges, the bytes
// are those encoding the whole text gives, in memory and written into a file each way a file is
// written; a write that fails halfway through leaves the old file whole.
#include "platform/DocumentBytes.h"
#include "platform/DocumentText.h"
#include "platform/FileSystem.h"
#include "platform/TextEngine.h"

#include "support/FileBytes.h"
#include "support/FillingDisk.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <unistd.h>

namespace {

QByteArray allPieces(const DocumentBytes& source) {
    QByteArray bytes;
    EXPECT_TRUE(source.write([&](QByteArrayView piece) {
        bytes += piece;
        return true;
    }));
    return bytes;
}

TEST(DocumentBytes, EveryEncodingGivesTheBytesOfTheWholeTextEncoded) {
    // Long enough for several pieces, so that characters of two and three bytes fall across
    // their edges; typed into in the middle, so that the gap cuts one too.
    QString longer;
    while (longer.size() < 200 * 1024)
        longer += QString::fromUtf8("caf\u00E9 \u20AC\r\n");
    const struct {
        const char* picture;
        QString text;
    } texts[] = {
        {"empty", QString()},
        {"ASCII", QStringLiteral("plain\r\ntext\n")},
        {"long, beyond ASCII", longer},
        {"a character only UTF-8 and UTF-16 hold", longer + QString::fromUtf8("\U0001F600")},
        {"a byte-order mark as its first character", QString::fromUtf8("\uFEFFx\u00E9")},
    };
    TextEngine engine;
    for (const auto& t : texts) {
        DocumentText text(engine);
        text.loadText(t.text);
        text.setSelStart(int(t.text.size() / 2) + 1);
        text.setSelText(QString::fromUtf8("\u00E9"));
        const QString now = text.text();
        for (const TextEncoding encoding :
             {TextEncoding::Utf8, TextEncoding::Utf8Bom, TextEncoding::Utf16Le,
              TextEncoding::Utf16Be, TextEncoding::Windows1252, TextEncoding::Iso8859_15}) {
            SCOPED_TRACE(std::string(t.picture) + " in " + encodingName(encoding).toStdString());
            const EncodedText whole = encodeText(now, encoding);
            const DocumentBytes bytes(text, encoding);
            EXPECT_EQ(bytes.encoding(), whole.encoding);
            const QByteArray written = allPieces(bytes);
            EXPECT_EQ(written, whole.bytes);
            EXPECT_EQ(bytes.size(), whole.bytes.size());
        }
    }
}

constexpr TextEncoding kEncodings[] = {TextEncoding::Utf8,        TextEncoding::Utf8Bom,
                                       TextEncoding::Utf16Le,     TextEncoding::Utf16Be,
                                       TextEncoding::Windows1252, TextEncoding::Iso8859_15};

// The ways a file is written: replaced through a new file beside it, the same in steps as Save
// All writes many, and over its own bytes (a file with a second name).
enum class Way { Replaced, Staged, InPlace };
constexpr Way kWays[] = {Way::Replaced, Way::Staged, Way::InPlace};

const char* wayName(Way way) {
    return way == Way::Replaced ? "replaced" : way == Way::Staged ? "staged" : "in place";
}

Result<FileIdentity> writeTo(const FileSystem& fs, const QString& path, const ByteSource& bytes,
                             Way way) {
    if (way != Way::Staged) return fs.writeBytes(path, bytes);
    Result<std::unique_ptr<FileSystem::PendingWrite>> begun = fs.beginWrite(path, bytes);
    if (!begun) return ResultError(begun.error());
    if (!*begun) return ResultError(QStringLiteral("not staged"));
    FileSystem::syncWrites({begun->get()});
    return fs.finishWrite(**begun);
}

class StreamedWrite : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        // A text of characters of every length and CR LF breaks, over several pieces of 4096
        // bytes, typed into in its middle so that the gap cuts it there too.
        for (int line = 0; text.size() < 6000; ++line)
            text += QString::fromUtf8("caf\u00E9 \u20AC%1 \u00FF\r\n").arg(line);
        box.loadText(text);
        box.setSelStart(int(text.size() / 2) + 1);
        box.setSelText(QString::fromUtf8("\u00E9\r\n"));
        text = box.text();
    }
    // The old file, with a second name for a write in place.
    QString oldFile(Way way) {
        const QString path = dir.filePath(QStringLiteral("page.txt"));
        const QString other = dir.filePath(QStringLiteral("other name"));
        QFile::remove(path);
        QFile::remove(other);
        put(path, old);
        const QByteArray name = QFile::encodeName(path);
        if (way == Way::InPlace) {
            EXPECT_EQ(::link(name.constData(), QFile::encodeName(other).constData()), 0);
        }
        return path;
    }

    QTemporaryDir dir;
    TextEngine engine;
    DocumentText box{engine};
    QString text;
    const QByteArray old = QByteArray("the old text\r\n").repeated(20);
};

TEST_F(StreamedWrite, EveryEncodingInPiecesOfAnySizeWritesTheWholeTextEncoded) {
    const FileSystem fs;
    for (const TextEncoding encoding : kEncodings) {
        const EncodedText whole = encodeText(text, encoding);
        for (const qsizetype piece : {1, 7, 4096}) {
            for (const Way way : kWays) {
                SCOPED_TRACE(encodingName(encoding).toStdString() + ", pieces of " +
                             std::to_string(piece) + ", " + wayName(way));
                const QString path = oldFile(way);
                const DocumentBytes bytes(box, encoding, piece);
                ASSERT_EQ(bytes.encoding(), encoding);
                const Result<FileIdentity> written = writeTo(fs, path, bytes, way);
                ASSERT_TRUE(written) << written.error().toStdString();
                EXPECT_EQ(bytesOf(path), whole.bytes);
                if (way == Way::InPlace) {
                    EXPECT_EQ(bytesOf(dir.filePath(QStringLiteral("other name"))), whole.bytes)
                        << "the file itself was written";
                }
                EXPECT_EQ(written->size, whole.bytes.size());
                EXPECT_EQ(written->hash, contentsHash(whole.bytes));
            }
        }
    }
}

TEST_F(StreamedWrite, ACharacterTheEncodingCannotHoldWritesUtf8FromTheFirstByte) {
    // Far beyond the first piece, so that the first pieces would hold.
    box.setSelStart(box.length() - 2);
    box.setSelText(QString::fromUtf8("\u2192"));
    const QByteArray utf8 = box.text().toUtf8();
    const FileSystem fs;
    for (const TextEncoding encoding : {TextEncoding::Windows1252, TextEncoding::Iso8859_15}) {
        SCOPED_TRACE(encodingName(encoding).toStdString());
        const QString path = oldFile(Way::Replaced);
        const DocumentBytes bytes(box, encoding, 7);
        EXPECT_EQ(bytes.encoding(), TextEncoding::Utf8);
        ASSERT_TRUE(fs.writeBytes(path, bytes));
        EXPECT_EQ(bytesOf(path), utf8);
    }
}

// Counts the writes of a disk that fills up, to show that many pieces went before one failed.
class CountedFillingDisk : public FillingDisk {
  public:
    using FillingDisk::FillingDisk;
    mutable int writes = 0;

  protected:
    qint64 writeToDescriptor(int fd, const char* data, qint64 size) const override {
        ++writes;
        return FillingDisk::writeToDescriptor(fd, data, size);
    }
};

TEST_F(StreamedWrite, ADiskThatFillsUpHalfwayThroughKeepsTheOldFileWhole) {
    for (const TextEncoding encoding : kEncodings) {
        const qint64 size = encodeText(text, encoding).bytes.size();
        for (const Way way : kWays) {
            SCOPED_TRACE(encodingName(encoding).toStdString() + ", " + wayName(way));
            const QString path = oldFile(way);
            // Room for the backup of an in-place write and half of the new bytes.
            const CountedFillingDisk fs(old.size() + size / 2);
            const DocumentBytes bytes(box, encoding, 7);
            const Result<FileIdentity> written = writeTo(fs, path, bytes, way);
            ASSERT_FALSE(written);
            EXPECT_EQ(written.error().toStdString(), "No space left on device");
            // UTF-8 goes in one write for each side of the gap, any other a piece at a time.
            if (encoding != TextEncoding::Utf8 && encoding != TextEncoding::Utf8Bom) {
                EXPECT_GT(fs.writes, 10) << "the failure came in the middle of the stream";
            }
            EXPECT_EQ(bytesOf(path), old);
            QStringList left = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
            left.removeAll(QStringLiteral("other name"));
            EXPECT_EQ(left, QStringList{QStringLiteral("page.txt")}) << "no new file is left";
            EXPECT_TRUE(QDir(FileSystem::backupFolder()).isEmpty());
        }
    }
}

} // namespace
