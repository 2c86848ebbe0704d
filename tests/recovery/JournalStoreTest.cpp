// The journal's folder is the user's alone, and its entries read back whole or are damaged:
// a write cut at any step leaves the previous entry as it was.
#include "recovery/JournalStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

// Gives the same values at each call, so a test can build an entry again and compare it with what
// was read. The fixture of the first format is compared with the name, encoding, line break and
// change time set here; changing one of them breaks that test.
JournalEntry sampleEntry(const QByteArray& text) {
    JournalEntry e;
    e.name = QStringLiteral("/home/u/caf\u00e9 page.html");
    e.boundToFile = true;
    e.encoding = TextEncoding::Utf16Le;
    e.lineBreak = LineBreak::CrLf;
    e.identity.device = 42;
    e.identity.inode = 4242;
    e.identity.size = 17;
    e.identity.hash = 0xfeedbeefULL;
    e.identity.linkTarget = QStringLiteral("/elsewhere");
    e.identity.statusChangeNs = 123456789;
    e.identity.recordedNs = 987654321;
    // The odd milliseconds matter: a format that kept whole seconds would read back a different
    // time.
    e.changed = QDateTime::fromMSecsSinceEpoch(1700000000123);
    e.lastAction = QDateTime::fromMSecsSinceEpoch(1690000000456);
    e.text = text;
    return e;
}

// Uses lstat, so a link is reported by its own mode and not by its target's. The mask keeps the
// permission bits and drops the file type. A path that cannot be read gives 0, which equals none
// of the modes expected here.
mode_t modeOf(const QString& path) {
    struct stat st {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode & 07777 : 0;
}

// A store whose chosen step fails.
class CutStore : public JournalStore {
  public:
    using JournalStore::JournalStore;
    // Empty at first, and a step never equals an empty optional, so a new store lets every step
    // through. Tests write their previous entry in that state and choose the cut afterwards.
    std::optional<Step> cut;

  protected:
    bool allowStep(Step s) const override { return s != cut; }
};

} // namespace

TEST(JournalStore, MakesItsFoldersForTheUserAloneAndEntriesOfMode0600) {
    QTemporaryDir dir;
    // None of the three folders exists yet, so prepare has to make the parents as well as the last
    // one.
    const QString folder = dir.filePath(QStringLiteral("state/inkwright/recovery"));
    const JournalStore store(folder);
    // The second prepare runs only when the first has failed, to fetch the reason for the message.
    ASSERT_TRUE(store.prepare()) << store.prepare().error().toStdString();
    EXPECT_EQ(modeOf(folder), 0700u);
    EXPECT_EQ(modeOf(dir.filePath(QStringLiteral("state/inkwright"))), 0700u);
    ASSERT_TRUE(store.write(QStringLiteral("a-1.entry"), sampleEntry("x")));
    EXPECT_EQ(modeOf(folder + QStringLiteral("/a-1.entry")), 0600u);
    EXPECT_EQ(store.entries(), QStringList{QStringLiteral("a-1.entry")});
}

TEST(JournalStore, ClosesAnOpenFolderOfItsOwnToOthers) {
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("inkwright/recovery"));
    ASSERT_TRUE(QDir().mkpath(folder));
    // Set with chmod because the mode of a newly made folder is narrowed by the umask, and the
    // test needs it wide open.
    ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0777), 0);
    ASSERT_TRUE(JournalStore(folder).prepare());
    EXPECT_EQ(modeOf(folder), 0700u);
}

TEST(JournalStore, RefusesAFolderPlantedAsALinkAndChangesNothingThroughIt) {
    QTemporaryDir dir, elsewhere;
    // 0755 differs from the 0700 that prepare gives its own folders, so a change made through the
    // link would show.
    ASSERT_EQ(::chmod(QFile::encodeName(elsewhere.path()).constData(), 0755), 0);
    // The link stands once in place of the parent and once in place of the last folder: checking
    // only the last part of the path would miss the first case.
    for (const char* planted : {"inkwright", "inkwright/recovery"}) {
        SCOPED_TRACE(planted);
        QTemporaryDir state;
        // For the link at the last folder, the parent has to be a real folder, or there would be
        // nowhere to put the link.
        if (QByteArray(planted) != "inkwright") {
            ASSERT_TRUE(QDir(state.path()).mkdir(QStringLiteral("inkwright")));
        }
        const QString link = state.filePath(QString::fromLatin1(planted));
        ASSERT_TRUE(QFile::link(elsewhere.path(), link));
        const Result<> ready =
            JournalStore(state.filePath(QStringLiteral("inkwright/recovery"))).prepare();
        ASSERT_FALSE(ready);
        EXPECT_TRUE(ready.error().contains(QStringLiteral("link"))) << ready.error().toStdString();
        EXPECT_EQ(modeOf(elsewhere.path()), 0755u);
        // With the parent planted as a link, following it would have made this folder inside the
        // target.
        EXPECT_FALSE(QFileInfo::exists(elsewhere.filePath(QStringLiteral("recovery"))));
    }
}

TEST(JournalStore, RefusesAFileWhereTheFolderShouldBe) {
    QTemporaryDir state;
    ASSERT_TRUE(QDir(state.path()).mkdir(QStringLiteral("inkwright")));
    QFile planted(state.filePath(QStringLiteral("inkwright/recovery")));
    ASSERT_TRUE(planted.open(QIODevice::WriteOnly));
    planted.close();
    EXPECT_FALSE(JournalStore(planted.fileName()).prepare());
}

TEST(JournalStore, AnEntryReadsBackWithEveryField) {
    QTemporaryDir dir;
    const JournalStore store(dir.path());
    // The lengths are given because a QByteArray made from a bare literal ends at the first NUL.
    // The last part begins with one, and the 15 of the first part takes in its literal's closing
    // NUL. The text is 15 + 70000 + 3 = 70018 bytes and must come back without being cut or
    // converted, although the entry's encoding says UTF-16.
    const QByteArray text = QByteArray("\xef\xbb\xbf<p>\r\nline\r\n", 15) + QByteArray(70000, 'z') +
                            QByteArray("\x00\xc2\x81", 3);
    const JournalEntry written = sampleEntry(text);
    ASSERT_TRUE(store.write(QStringLiteral("s-1.entry"), written));
    const EntryRead read = store.read(QStringLiteral("s-1.entry"));
    ASSERT_TRUE(read.entry);
    const JournalEntry& e = *read.entry;
    EXPECT_EQ(e.text, text);
    EXPECT_EQ(e.name, written.name);
    EXPECT_TRUE(e.boundToFile);
    EXPECT_EQ(e.encoding, TextEncoding::Utf16Le);
    EXPECT_EQ(e.lineBreak, LineBreak::CrLf);
    EXPECT_TRUE(e.identity.isSameFile(written.identity));
    EXPECT_TRUE(e.identity.hasSameContents(written.identity));
    EXPECT_EQ(e.identity.statusChangeNs, written.identity.statusChangeNs);
    EXPECT_EQ(e.identity.recordedNs, written.identity.recordedNs);
    EXPECT_EQ(e.changed, written.changed);
    EXPECT_EQ(e.lastAction, written.lastAction);
    // The size reported is that of the text alone, without header and trailer.
    EXPECT_EQ(read.size, text.size());
}

TEST(JournalStore, AnEntryWrittenInPiecesIsTheSameAsOneWrittenWhole) {
    QTemporaryDir dir;
    const JournalStore store(dir.path());
    const QByteArray text = QByteArray("before\r\n") + QByteArray(300000, 'x') + "after";
    const JournalEntry whole = sampleEntry(text);
    ASSERT_TRUE(store.write(QStringLiteral("s-1.entry"), whole));
    QFile wholeFile(dir.filePath(QStringLiteral("s-1.entry")));
    ASSERT_TRUE(wholeFile.open(QIODevice::ReadOnly));
    // Pieces of every size, an empty one among them, and no text at all.
    for (const qsizetype piece : {qsizetype(1000), qsizetype(7), text.size(), qsizetype(0)}) {
        SCOPED_TRACE(piece);
        const QByteArray header = entryHeader(whole);
        // The header goes in last but stands first in the file, so begin is told how much room to
        // keep for it; append then adds the text behind that room.
        Result<JournalStore::Piecewise> piecewise =
            store.begin(QStringLiteral("s-2.entry"), header.size());
        ASSERT_TRUE(piecewise);
        // A piece size of 0 skips the loop, which would otherwise never advance. The last piece is
        // shortened to what is left: the text has 8 + 300000 + 5 = 300013 bytes, so pieces of 1000
        // make 300 full ones and one of 13.
        for (qsizetype at = 0; piece && at < text.size(); at += piece)
            ASSERT_TRUE(store.append(*piecewise, QByteArrayView(text).sliced(at).first(
                                                     std::min(piece, text.size() - at))));
        // An empty piece must be accepted and add nothing; the comparison of the files below would
        // show a stray byte.
        ASSERT_TRUE(store.append(*piecewise, {}));
        if (piece == 0) {
            // The second argument gives the text's length in place of the entry's own text. The
            // header must still fill exactly the room kept for one that said 300013.
            ASSERT_TRUE(store.commit(*piecewise, entryHeader(whole, 0)));
            const EntryRead read = store.read(QStringLiteral("s-2.entry"));
            ASSERT_TRUE(read.entry);
            EXPECT_TRUE(read.entry->text.isEmpty());
            continue;
        }
        ASSERT_TRUE(store.commit(*piecewise, header));
        QFile pieces(dir.filePath(QStringLiteral("s-2.entry")));
        ASSERT_TRUE(pieces.open(QIODevice::ReadOnly));
        EXPECT_TRUE(pieces.readAll() == wholeFile.readAll());
        // Reading left the position at the end; without going back, the next round would compare
        // with an empty array.
        wholeFile.seek(0);
        EXPECT_EQ(modeOf(pieces.fileName()), 0600u);
    }
}

TEST(JournalStore, AnAbandonedOrMisfittingEntryLeavesThePreviousOneWhole) {
    QTemporaryDir dir;
    const JournalStore store(dir.path());
    const QString name = QStringLiteral("s-1.entry");
    ASSERT_TRUE(store.write(name, sampleEntry("the previous text")));
    for (const bool abandon : {true, false}) {
        SCOPED_TRACE(abandon);
        const JournalEntry next = sampleEntry("next");
        // The name is that of the existing entry, which must stay readable until a commit
        // succeeds.
        Result<JournalStore::Piecewise> piecewise = store.begin(name, entryHeader(next).size());
        ASSERT_TRUE(piecewise);
        ASSERT_TRUE(store.append(*piecewise, "next"));
        if (abandon) {
            store.abandon(*piecewise);
        } else {
            // A header that does not fit the room kept for it is refused.
            JournalEntry renamed = next;
            renamed.name += QStringLiteral(" (longer)");
            // No abandon follows here, so the refused commit has to remove the unfinished file
            // itself.
            EXPECT_FALSE(store.commit(*piecewise, entryHeader(renamed)));
        }
        const EntryRead read = store.read(name);
        ASSERT_TRUE(read.entry);
        EXPECT_EQ(read.entry->text, QByteArray("the previous text"));
        // Hidden files are listed too, so a leftover under a dot name would be found.
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{name});
    }
}

TEST(JournalStore, AnEntryCutShortOrChangedAnywhereIsDamaged) {
    const JournalEntry written = sampleEntry("<p>the unsaved text</p>\n");
    const QByteArray whole = entryHeader(written) + written.text + entryTrailer(written);
    ASSERT_TRUE(parseEntry(whole).entry);
    // Runs from the empty file to one that lacks only its last byte.
    for (qsizetype n = 0; n < whole.size(); ++n) {
        const EntryRead cut = parseEntry(whole.left(n));
        EXPECT_FALSE(cut.entry) << "cut at " << n;
        EXPECT_EQ(cut.problem, EntryProblem::Damaged);
        QByteArray flipped = whole;
        // The exclusive or flips one bit, so the byte is sure to differ. Only the missing entry is
        // checked, not the problem, since a change in the version may be told as a newer format.
        flipped[n] = char(flipped[n] ^ 0x10);
        EXPECT_FALSE(parseEntry(flipped).entry) << "changed at " << n;
    }
    // Bytes after the trailer are refused as well, so an entry has to end exactly where its
    // trailer does.
    EXPECT_FALSE(parseEntry(whole + "x").entry);
}

TEST(JournalStore, AnEntryOfANewerFormatIsToldApart) {
    const JournalEntry written = sampleEntry("text");
    QByteArray bytes = entryHeader(written) + written.text + entryTrailer(written);
    // The first line takes 19 bytes, so this is index 22, the fourth byte after it.
    const qsizetype version = QByteArray("INKWRIGHT RECOVERY\n").size() + 3;
    bytes[version] = char(bytes[version] + 1);
    // The trailer still belongs to the unchanged bytes, so the parser has to judge the version
    // before it calls the entry damaged.
    const EntryRead read = parseEntry(bytes);
    EXPECT_FALSE(read.entry);
    EXPECT_EQ(read.problem, EntryProblem::NewerFormat);
}

// Written by the first version of the format, whose hash was another.
TEST(JournalStore, AnEntryOfTheFirstFormatStillReads) {
    QFile fixture(QStringLiteral(INKWRIGHT_SOURCE_DIR "/tests/recovery/fixtures/version1.entry"));
    ASSERT_TRUE(fixture.open(QIODevice::ReadOnly));
    const QByteArray bytes = fixture.readAll();
    const EntryRead read = parseEntry(bytes);
    ASSERT_TRUE(read.entry);
    const JournalEntry expected = sampleEntry("<p>written by version 1</p>\r\n");
    EXPECT_EQ(read.entry->text, expected.text);
    EXPECT_EQ(read.entry->name, expected.name);
    EXPECT_EQ(read.entry->encoding, expected.encoding);
    EXPECT_EQ(read.entry->lineBreak, expected.lineBreak);
    EXPECT_EQ(read.entry->changed, expected.changed);
    QByteArray flipped = bytes;
    // The older format is still checked: one flipped bit in the twentieth byte from the end must
    // make the entry unreadable.
    flipped[flipped.size() - 20] = char(flipped[flipped.size() - 20] ^ 0x10);
    EXPECT_FALSE(parseEntry(flipped).entry);
}

TEST(JournalStore, AWriteCutAtAnyStepLeavesThePreviousEntryWhole) {
    using Step = JournalStore::Step;
    // These are the steps up to the rename that puts the new entry in place. SyncFolder comes
    // after it and has another outcome, so it is tested apart below.
    for (Step step : {Step::Open, Step::Write, Step::Sync, Step::Close, Step::Rename}) {
        SCOPED_TRACE(int(step));
        QTemporaryDir dir;
        CutStore store(dir.path());
        const QString name = QStringLiteral("s-1.entry");
        ASSERT_TRUE(store.write(name, sampleEntry("the previous text")));
        // Set only after the previous entry is written, which needs every step to succeed.
        store.cut = step;
        EXPECT_FALSE(store.write(name, sampleEntry(QByteArray(100000, 'n'))));
        // The same written in pieces, as a large text is.
        const JournalEntry next = sampleEntry({});
        Result<JournalStore::Piecewise> piecewise = store.begin(name, entryHeader(next).size());
        // Which call fails depends on the step, so the first failure ends the sequence: after a
        // failed begin there is no piecewise entry to append to or commit.
        bool whole = bool(piecewise);
        for (int piece = 0; whole && piece < 3; ++piece)
            whole = bool(store.append(*piecewise, QByteArray(1000, 'p')));
        // The entry's own text is empty, so the header is given the length appended, 3 pieces of
        // 1000 bytes.
        if (whole) whole = bool(store.commit(*piecewise, entryHeader(next, 3000)));
        EXPECT_FALSE(whole);
        const EntryRead read = store.read(name);
        ASSERT_TRUE(read.entry);
        EXPECT_EQ(read.entry->text, QByteArray("the previous text"));
        // Nothing half-written stays beside it.
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{name});
    }
    // Past the rename the new entry is whole; only its durability is reported as in doubt.
    QTemporaryDir dir;
    CutStore store(dir.path());
    store.cut = Step::SyncFolder;
    // A failed write therefore does not prove that the old entry is still there: here the new one
    // has already taken its place.
    EXPECT_FALSE(store.write(QStringLiteral("s-1.entry"), sampleEntry("new")));
    ASSERT_TRUE(store.read(QStringLiteral("s-1.entry")).entry);
    EXPECT_EQ(store.read(QStringLiteral("s-1.entry")).entry->text, QByteArray("new"));
}
