// Reading files in one pass: every fixture read block by block, cut so that each multi-byte
// sequence and each CR LF falls across a block's edge somewhere, comes out as decodeBytes reads
// it whole and saves back byte for byte; the line index built on the way is the one inserting
// the text builds, long-line pieces and the UTF-16 index included.
#include "platform/TextLoad.h"
#include "platform/DocumentText.h"
#include "platform/FileIdentity.h"
#include "platform/FileSystem.h"
#include "platform/QsciHeaders.h"
#include "platform/TextEngine.h"

#include "support/FileBytes.h"

#include <QTemporaryDir>
#include <cstring>
#include <gtest/gtest.h>
#include <random>
#include <vector>

namespace {

using Base = QsciScintillaBase;

// Blocks of 1 cut inside every multi-byte sequence and every CR LF. Blocks of 7 leave a cut at
// shifting places. With 4096 most fixtures arrive in one block, and the 5000-byte ones are cut
// once.
constexpr qsizetype kBlockSizes[] = {1, 7, 4096};

QByteArray allByteValues() {
    QByteArray bytes;
    for (int b = 0; b < 256; ++b)
        bytes += char(b);
    return bytes;
}

// Writes the mark and then each QChar as two bytes, so a surrogate pair goes out as two units in
// order. The euro sign U+20AC becomes 20 AC in big-endian order and AC 20 in little-endian order.
QByteArray utf16(const QString& text, bool bigEndian) {
    QByteArray bytes = bigEndian ? QByteArray("\xFE\xFF") : QByteArray("\xFF\xFE");
    for (const QChar c : text) {
        const char high = char(c.unicode() >> 8);
        const char low = char(c.unicode() & 0xFF);
        bytes += bigEndian ? high : low;
        bytes += bigEndian ? low : high;
    }
    return bytes;
}

struct Fixture {
    const char* picture;
    QByteArray bytes;
};

std::vector<Fixture> fixtures() {
    // Holds characters of two, three and four UTF-8 bytes next to CR LF, a lone CR and a lone LF,
    // so small blocks cut through each kind.
    const QString mixed = QString::fromUtf8("caf\u00E9\r\n\u20AC 5\r\n\U0001F600\rend\n");
    QByteArray longValid(5000, 'a');
    longValid += "\xC3\xA9\r\n";
    // The invalid byte comes after 5004 valid ones, so with every block size the loader has taken
    // in a block of good UTF-8 before it learns otherwise. The early part must then be read again
    // as Windows-1252: its é, one character as UTF-8, turns into two.
    QByteArray lateInvalid = longValid;
    lateInvalid += "\xE9 late";
    return {
        {"empty", QByteArray()},
        {"mixed CR, LF, CR LF", "a\rb\nc\r\nd\n\r"},
        {"CR LF first, then LF and CR", "a\r\nb\nc\r"},
        {"no break", "abc"},
        {"lone CR at the end", "abc\r"},
        {"NUL bytes", QByteArray("a\0b\r\n\0", 6)},
        {"UTF-8 of every length", mixed.toUtf8()},
        {"UTF-8 with BOM", "\xEF\xBB\xBFhi \xC3\xA9\r\n"},
        {"UTF-8 with two BOMs", "\xEF\xBB\xBF\xEF\xBB\xBFx"},
        {"UTF-8 BOM alone", "\xEF\xBB\xBF"},
        {"UTF-8 BOM and invalid bytes", "\xEF\xBB\xBF\xE9\r\n"},
        {"invalid UTF-8", "caf\xE9 \xC3"},
        {"a sequence cut short at the end", "ok \xE2\x82"},
        {"overlong UTF-8", "\xC0\xAF"},
        {"encoded surrogate", "\xED\xA0\x80"},
        {"past U+10FFFF", "\xF4\x90\x80\x80"},
        {"undefined 1252 bytes", "\x81\x8D\x8F\x90\x9D\r\n"},
        {"all 256 byte values", allByteValues()},
        {"valid for 5000 bytes, then not", lateInvalid},
        {"5000 bytes of valid UTF-8", longValid},
        {"UTF-16 LE with BOM", utf16(mixed, false)},
        {"UTF-16 BE with BOM", utf16(mixed, true)},
        {"UTF-16 LE with NUL and lone CR", QByteArray("\xFF\xFE\0\0\r\0", 6)},
        {"UTF-16 LE BOM alone", "\xFF\xFE"},
        {"UTF-16 LE of an odd size", QByteArray("\xFF\xFEh\0i", 5)},
        {"UTF-16 LE with an unpaired high surrogate", QByteArray("\xFF\xFE\x3D\xD8h\0", 6)},
        {"UTF-16 BE with a lone low surrogate", QByteArray("\xFE\xFF\xDE\x00", 4)},
        {"UTF-16 BE ending in a high surrogate", QByteArray("\xFE\xFF\0h\xD8\x3D", 6)},
        {"UTF-16 without a BOM", QByteArray("h\0i\0\xE9\0", 6)},
    };
}

// The engine is shared by the DocumentText objects a test makes. As a fixture member it outlives
// them, since they are locals of the test body.
class TextLoadTest : public ::testing::Test {
  protected:
    // A failed ASSERT in SetUp keeps the test body from running without a usable folder.
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }

    QTemporaryDir dir;
    TextEngine engine;
    FileSystem fs;
};

TEST_F(TextLoadTest, EveryFixtureReadBlockByBlockIsWhatDecodingItWholeGives) {
    for (const Fixture& f : fixtures()) {
        // decodeBytes on the whole array is the reference: the tests state no expected text of
        // their own, so the block reader and decodeBytes have to agree.
        const DecodedText whole = decodeBytes(f.bytes);
        const QString path = dir.filePath(QStringLiteral("fixture"));
        put(path, f.bytes);
        for (const qsizetype block : kBlockSizes) {
            SCOPED_TRACE(std::string(f.picture) + ", blocks of " + std::to_string(block));
            DocumentText text(engine);
            // TextLoad is given a function that returns the document, not the document itself, so
            // it can put off asking for one until there is something to load.
            TextLoad load([&]() -> DocumentText& { return text; });
            const Result<FileIdentity> read = fs.readInto(path, load, block);
            ASSERT_TRUE(read) << read.error().toStdString();
            // The load counts as complete only after finish. A TextLoad destroyed before that puts
            // the document back, as the failure test below shows.
            ASSERT_TRUE(load.finish());
            EXPECT_EQ(load.encoding(), whole.encoding);
            EXPECT_EQ(text.text(), whole.text);
            EXPECT_EQ(text.length(), whole.text.size());
            EXPECT_EQ(load.lineBreak(), firstLineBreak(QStringView(whole.text)));
            // Size and hash describe the bytes in the file, with the mark and before any decoding,
            // so they are compared with the fixture and not with the text.
            EXPECT_EQ(read->size, f.bytes.size());
            EXPECT_EQ(read->hash, contentsHash(f.bytes));
            // Loading is not an edit: the document starts unmodified, and there is no step that
            // could undo the load.
            EXPECT_FALSE(text.isModified());
            EXPECT_FALSE(text.canUndo());
            // Each character where the index says, and the bytes back as they were read.
            for (int i = 0; i < whole.text.size(); ++i) {
                // A surrogate pair is compared as a whole from its high half, so its low half is
                // passed over. For the emoji that means one range of 2 units.
                if (whole.text[i].isLowSurrogate()) continue;
                const int units = whole.text[i].isHighSurrogate() ? 2 : 1;
                ASSERT_EQ(text.textRange(i, units), whole.text.mid(i, units)) << "at " << i;
            }
            EXPECT_EQ(encodeText(text.text(), load.encoding()).bytes, f.bytes);
        }
    }
}

TEST_F(TextLoadTest, BytesHeldInMemoryLoadAsAFileOfThemDoes) {
    for (const Fixture& f : fixtures()) {
        for (const qsizetype block : kBlockSizes) {
            SCOPED_TRACE(std::string(f.picture) + ", blocks of " + std::to_string(block));
            DocumentText text(engine);
            TextLoad load([&]() -> DocumentText& { return text; });
            // feed drives the loader from an array, with no file involved, and leaves finish to
            // the caller just as readInto does.
            TextLoad::feed(load, f.bytes, block);
            ASSERT_TRUE(load.finish());
            const DecodedText whole = decodeBytes(f.bytes);
            EXPECT_EQ(load.encoding(), whole.encoding);
            EXPECT_EQ(text.text(), whole.text);
        }
    }
}

// Covers a load that never starts and one that stops halfway, the second over a document with text
// and over one that never had any.
TEST_F(TextLoadTest, AReadThatFailsKeepsTheOldTextAndMakesNoDocument) {
    DocumentText text(engine);
    text.loadText(QStringLiteral("old text"));
    text.setSelStart(4);
    bool asked = false;
    {
        TextLoad load([&]() -> DocumentText& {
            asked = true;
            return text;
        });
        EXPECT_FALSE(fs.readInto(dir.filePath(QStringLiteral("missing")), load));
        // A directory exists but cannot be read as a file, so it has to fail as the absent name
        // does.
        EXPECT_FALSE(fs.readInto(dir.path(), load));
        // Even finish must not ask for the document when no read succeeded; the flag is checked
        // after the loader is gone.
        EXPECT_FALSE(load.finish());
    }
    EXPECT_FALSE(asked) << "nothing was there to read";
    // Halfway through: the text stays as it was, caret and all.
    put(dir.filePath(QStringLiteral("new")), "new text");
    {
        TextLoad load([&]() -> DocumentText& { return text; });
        // The protocol by hand: expect announces the total size, room gives space to write into,
        // and take hands over the bytes written there. Only 3 of the 8 bytes arrive and finish is
        // not called, so the end of the block abandons the load.
        load.expect(8);
        std::memcpy(load.room(3), "new", 3);
        load.take(3);
    }
    EXPECT_EQ(text.text(), QStringLiteral("old text"));
    EXPECT_EQ(text.selStart(), 4);
    // A text that never held anything is loaded where it is, and left empty again.
    DocumentText fresh(engine);
    {
        TextLoad load([&]() -> DocumentText& { return fresh; });
        load.expect(8);
        // These are 7 of the 8 announced bytes, with a two-byte character and a line break among
        // them, so bytes, characters and lines all have something to be rolled back.
        std::memcpy(load.room(7), "\xC3\xA9\r\nnew", 7);
        load.take(7);
    }
    EXPECT_EQ(fresh.text(), QString());
    EXPECT_EQ(fresh.length(), 0);
    EXPECT_FALSE(fresh.isModified());
    EXPECT_FALSE(fresh.canUndo());
    // Typing afterwards shows that the emptied document still works, and the length of 5 shows
    // that its count of positions starts from zero again.
    fresh.setSelText(QStringLiteral("typed"));
    EXPECT_EQ(fresh.text(), QStringLiteral("typed"));
    EXPECT_EQ(fresh.length(), 5);
}

// A follower hears byte counts, not characters: "café!" has five characters but six bytes in
// UTF-8. An empty text gives a single notice {0, 6}, and a text of four bytes gives its removal
// {4, 0} first.
TEST_F(TextLoadTest, WhoFollowsTheTextHearsTheOldBytesGoAndTheNewCome) {
    for (const bool empty : {true, false}) {
        SCOPED_TRACE(empty ? "into an empty text" : "over a text");
        DocumentText text(engine);
        if (!empty) text.loadText(QStringLiteral("four"));
        std::vector<std::pair<qsizetype, qsizetype>> heard;
        text.onAboutToChange = [&](qsizetype offset, qsizetype removed, qsizetype inserted) {
            EXPECT_EQ(offset, 0);
            heard.push_back({removed, inserted});
        };
        TextLoad load([&]() -> DocumentText& { return text; });
        // Blocks of 4 cut the é between its two bytes. The follower must still hear of one
        // insertion of 6, not of one for each block.
        TextLoad::feed(load, "caf\xC3\xA9!", 4);
        ASSERT_TRUE(load.finish());
        using Heard = std::vector<std::pair<qsizetype, qsizetype>>;
        const Heard expected = empty ? Heard{{0, 6}} : Heard{{4, 0}, {0, 6}};
        EXPECT_EQ(heard, expected);
    }
}

TEST(ContentsHash, CutAnywhereItIsTheHashOfTheWhole) {
    QByteArray bytes;
    for (int i = 0; i < 1000; ++i)
        bytes += char(i * 7 + i / 13);
    // Sizes and pieces lie at and around 32, and the pieces of 1 and 5 cut at many other places.
    // For example 100 bytes in pieces of 33 arrive as 33, 33, 33 and 1. Size 0 adds nothing at all
    // and must give the hash of an empty array.
    for (const int size : {0, 1, 3, 8, 31, 32, 33, 64, 100, 1000}) {
        const QByteArray whole = bytes.left(size);
        for (const int piece : {1, 5, 32, 33}) {
            SCOPED_TRACE(std::to_string(size) + " bytes in pieces of " + std::to_string(piece));
            ContentsHash hash;
            for (int at = 0; at < size; at += piece)
                hash.add(QByteArrayView(whole).sliced(at, qMin(piece, size - at)));
            EXPECT_EQ(hash.value(), contentsHash(whole));
        }
    }
    EXPECT_NE(contentsHash("a"), contentsHash("b"));
    // Runs of the same byte that differ only in length must not share a hash.
    EXPECT_NE(contentsHash(QByteArray(64, 'x')), contentsHash(QByteArray(65, 'x')));
}

TEST(ExactUtf8Length, AgreesWithTheWholeCheckOnEverySequenceOfUpToThreeBytes) {
    // Every prefix of a valid sequence waits; everything else is whole or invalid exactly as
    // isExactUtf8 says.
    for (quint32 n = 0; n < (1u << 24); n += (n < (1u << 16) ? 1 : 7)) {
        // The number n supplies the bytes, highest first. Below 65536 it steps by 1, so every
        // sequence of one or two bytes is tried; above that it steps by 7, which samples the
        // three-byte ones while the last byte still passes through all its values.
        for (const int size : {1, 2, 3}) {
            // Leaves out numbers too large for the size: 0xC3A9 is tried as two bytes and as 00 C3
            // A9, but not as one byte.
            if (size < 3 && n >= (1u << (8 * size))) continue;
            char bytes[3] = {char(n >> 16), char(n >> 8), char(n)};
            const QByteArray sequence(bytes + 3 - size, size);
            // Three kinds of answer: the full size when all is valid, a negative number when no
            // further bytes could help, and a smaller count when the sequence ends in an
            // unfinished character. For E2 82 after nothing else that count is 0.
            const qsizetype whole = exactUtf8Length(sequence);
            if (whole == size) {
                ASSERT_TRUE(isExactUtf8(sequence)) << sequence.toHex().toStdString();
            } else if (whole < 0) {
                ASSERT_FALSE(isExactUtf8(sequence)) << sequence.toHex().toStdString();
                // Nothing completes an invalid sequence.
                ASSERT_FALSE(isExactUtf8(sequence + "\x80\x80\x80"));
                ASSERT_FALSE(isExactUtf8(sequence + "a"));
            } else {
                // A valid prefix: some continuation completes it.
                ASSERT_FALSE(isExactUtf8(sequence));
                bool completes = false;
                // Plain 80 bytes do not complete every prefix. E0 needs A0 or higher next, and F0
                // needs 90 or higher, as lower bytes would make an overlong form. One tail that
                // fits is enough.
                for (const char* tail : {"\x80", "\x80\x80", "\x80\x80\x80", "\x90\x80\x80",
                                         "\xA0\x80", "\x8F\x80\x80", "\x9F\x80"})
                    completes =
                        completes || isExactUtf8(sequence.left(whole) + sequence.mid(whole) + tail);
                ASSERT_TRUE(completes) << sequence.toHex().toStdString();
            }
        }
    }
}

// The component's line index after a load in blocks against the one inserting builds.
class LoadedLineIndexTest : public ::testing::TestWithParam<std::pair<long, long>> {
  protected:
    void SetUp() override {
        const auto [threshold, piece] = GetParam();
        sci(inserted, Base::SCI_SETLONGLINEPIECES, static_cast<unsigned long>(threshold), piece);
        sci(inserted, Base::SCI_SETCODEPAGE, Base::SC_CP_UTF8);
        // The inserting box is told to keep the UTF-16 index from the start. The loading box is
        // not, since it has to create the index by itself at the first character beyond ASCII.
        inserted.SendScintilla(Base::SCI_ALLOCATELINECHARACTERINDEX,
                               Base::SC_LINECHARACTERINDEX_UTF16);
    }
    static long sci(QsciScintillaBase& box, unsigned int message, unsigned long w = 0, long l = 0) {
        return box.SendScintilla(message, w, l);
    }
    // Replaces an empty target at 0 in the cleared box. The length is passed explicitly, so NUL
    // bytes go in like any others.
    void insert(const QByteArray& bytes) {
        sci(inserted, Base::SCI_CLEARALL);
        sci(inserted, Base::SCI_SETTARGETRANGE, 0, 0);
        inserted.SendScintilla(Base::SCI_REPLACETARGET, static_cast<unsigned long>(bytes.size()),
                               bytes.constData());
    }
    void load(const QByteArray& bytes, qsizetype block) {
        // A new document each time, as a file is read into one.
        const long document = sci(loaded, Base::SCI_CREATEDOCUMENT);
        // The view takes its own reference to the document here, and the next call gives up the
        // one from its creation. In the other order the document would be destroyed before the
        // view held it.
        sci(loaded, Base::SCI_SETDOCPOINTER, 0, document);
        sci(loaded, Base::SCI_RELEASEDOCUMENT, 0, document);
        const auto [threshold, piece] = GetParam();
        // These settings follow the switch so that they reach the new document, and they come
        // before the first byte so that the index is built under them.
        sci(loaded, Base::SCI_SETLONGLINEPIECES, static_cast<unsigned long>(threshold), piece);
        sci(loaded, Base::SCI_SETCODEPAGE, Base::SC_CP_UTF8);
        ASSERT_TRUE(sci(loaded, Base::SCI_LOADBEGIN, static_cast<unsigned long>(bytes.size()), 1));
        for (qsizetype at = 0; at < bytes.size(); at += block) {
            const qsizetype n = qMin(block, bytes.size() - at);
            // Each round asks for room for n bytes, fills it and then appends the same n. The
            // address comes back as a plain long, hence the cast. For empty input the loop does
            // not run, and the load goes straight from its beginning to its end.
            auto* room = reinterpret_cast<char*>(
                sci(loaded, Base::SCI_LOADROOM, static_cast<unsigned long>(n)));
            std::memcpy(room, bytes.constData() + at, size_t(n));
            sci(loaded, Base::SCI_LOADAPPEND, static_cast<unsigned long>(n));
        }
        sci(loaded, Base::SCI_LOADEND);
    }
    void expectSameIndex(const QByteArray& bytes) {
        // The inserting box is the reference, so its line count bounds the loop below. The counts
        // are asserted first, because comparing line by line means nothing if they differ.
        const long lines = sci(inserted, Base::SCI_GETLINECOUNT);
        ASSERT_EQ(sci(loaded, Base::SCI_GETLENGTH), bytes.size());
        ASSERT_EQ(sci(loaded, Base::SCI_GETLINECOUNT), lines);
        ASSERT_EQ(sci(loaded, Base::SCI_GETHARDLINECOUNT),
                  sci(inserted, Base::SCI_GETHARDLINECOUNT));
        const bool indexed = sci(loaded, Base::SCI_GETLINECHARACTERINDEX) != 0;
        bool ascii = true;
        for (const char c : bytes)
            ascii = ascii && static_cast<unsigned char>(c) < 0x80;
        EXPECT_EQ(indexed, !ascii)
            << "the UTF-16 index comes with the first character beyond ASCII";
        // Runs one step past the last line, number lines - 1, so the answers of both boxes at that
        // edge are compared too.
        for (long line = 0; line <= lines; ++line) {
            const auto w = static_cast<unsigned long>(line);
            ASSERT_EQ(sci(loaded, Base::SCI_POSITIONFROMLINE, w),
                      sci(inserted, Base::SCI_POSITIONFROMLINE, w))
                << "line " << line;
            ASSERT_EQ(sci(loaded, Base::SCI_ISSOFTLINESTART, w),
                      sci(inserted, Base::SCI_ISSOFTLINESTART, w))
                << "line " << line;
            // Past the last line the answer depends on whether hard lines were ever kept.
            if (line < lines) {
                ASSERT_EQ(sci(loaded, Base::SCI_HARDLINEFROMLINE, w),
                          sci(inserted, Base::SCI_HARDLINEFROMLINE, w))
                    << "line " << line;
            }
            const long units = sci(inserted, Base::SCI_INDEXPOSITIONFROMLINE, w,
                                   Base::SC_LINECHARACTERINDEX_UTF16);
            // Without an index the text is all ASCII, where each byte is one UTF-16 unit, so the
            // byte position of the line has to equal the unit position in the other box.
            ASSERT_EQ(indexed ? sci(loaded, Base::SCI_INDEXPOSITIONFROMLINE, w,
                                    Base::SC_LINECHARACTERINDEX_UTF16)
                              : sci(loaded, Base::SCI_POSITIONFROMLINE, w),
                      units)
                << "line " << line;
        }
    }

    QsciScintillaBase inserted;
    QsciScintillaBase loaded;
};

// Lines of every kind: breaks of every style, NULs, characters of one to four bytes, a few
// lines long enough for pieces, ASCII for a while before the first character beyond it.
QByteArray mixedText(unsigned seed, bool asciiFirst) {
    // mt19937 gives the same sequence for a seed on every platform, so a failing text can be built
    // again from its seed.
    std::mt19937 random(seed);
    const char* const characters[] = {"a",
                                      "b",
                                      " ",
                                      "\xC3\xA9",
                                      "\xE2\x82\xAC",
                                      "\xF0\x9F\x98\x80",
                                      QByteArray(1, '\0').constData()};
    const char* const breaks[] = {"\n", "\r\n", "\r"};
    QByteArray text;
    for (int line = 0; line < 60; ++line) {
        const int length = line % 9 == 4 ? 3000 : int(random() % 40);
        for (int i = 0; i < length; ++i) {
            const unsigned pick = random() % 7;
            const bool plain = asciiFirst && line < 30;
            // A NUL is added as a char, because as a C string it would be empty and add nothing.
            if (pick == 6)
                text += '\0';
            else
                text += characters[plain ? pick % 3 : pick];
        }
        // Lines may be empty, so a CR from one line can be followed at once by the LF of the next,
        // and the two then read as one CR LF.
        text += breaks[random() % 3];
    }
    return text;
}

TEST_P(LoadedLineIndexTest, BlocksBuildTheIndexThatInsertingTheTextBuilds) {
    // Beside the random texts: two long lines that a block of 4096 cuts in the middle, breaks with
    // nothing between them, an empty text, and 6000 ASCII bytes before a single é, so that the
    // UTF-16 index is needed only at the very end.
    const QByteArray texts[] = {
        mixedText(1, false),
        mixedText(2, true),
        QByteArray(5000, 'x') + "\r\n" + QByteArray(4000, 'y') + "\r",
        "\r\n\r\n\r\r\n\n",
        "",
        QByteArray(6000, 'z') + "\xC3\xA9",
    };
    // The text is inserted once and then serves as the reference for all block sizes, since load
    // touches only the other box.
    for (const QByteArray& text : texts) {
        insert(text);
        for (const qsizetype block : kBlockSizes) {
            SCOPED_TRACE(std::to_string(text.size()) + " bytes in blocks of " +
                         std::to_string(block));
            load(text, block);
            expectSameIndex(text);
        }
    }
}

// Each pair is the threshold and the piece size, in the order SetUp and load unpack them. The
// values are long because they go straight into the message arguments.
INSTANTIATE_TEST_SUITE_P(Pieces, LoadedLineIndexTest,
                         ::testing::Values(std::pair{0L, 0L}, std::pair{64L, 16L},
                                           std::pair{1024L, 256L}));

} // namespace
