// The INI reader/writer: names without regard to case, create and remove, buffer bounds, and
// files it must survive without losing a byte it did not mean to change.
#include "platform/ProfileFile.h"
#include "platform/ProfileLines.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Literal bytes, NULs included.
template <std::size_t N> QByteArray raw(const char (&s)[N]) {
    // N counts the literal's closing NUL, which is left off. Passing the size keeps inner NULs,
    // where a constructor given only a pointer would stop at the first.
    return QByteArray(s, N - 1);
}

// Every test has a temporary folder of its own, and the file doesn't exist until the test writes
// it. The helpers read and write raw bytes past ProfileFile, so that tests see exactly what is on
// disk.
class ProfileFileTest : public ::testing::Test {
  protected:
    QTemporaryDir dir;
    // Initialized from dir, so it must stay declared after it.
    QString path = dir.filePath("test.ini");

    void writeBytes(const QByteArray& bytes) {
        QFile f(path);
        // A failed ASSERT leaves only this helper; the test that called it goes on.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    QByteArray bytes() {
        QFile f(path);
        // A file that can't be opened gives the same empty result as an empty file.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Returns "(none)" when the file, section or key is missing. The count returned must equal the
    // length of the text, with no terminator in it.
    QString get(const QString& sec, const QString& key, int bufferSize = 4096) {
        QString buffer;
        const int n = ProfileFile::getString(sec, key, "(none)", buffer, bufferSize, path);
        EXPECT_EQ(n, buffer.size());
        return buffer;
    }
    QString section(const QString& sec, int bufferSize = 65535) {
        QString buffer;
        const int n = ProfileFile::getSection(sec, buffer, bufferSize, path);
        // The count leaves out the NUL that ends the whole list, so cutting there keeps just the
        // lines, each with its own NUL: "c\0" for a section with the one line c.
        return buffer.left(n);
    }
};

} // namespace

TEST_F(ProfileFileTest, WriteCreatesFileSectionAndKeyWithCrLf) {
    EXPECT_EQ(get("Expansions", "WWW"), "(none)");
    EXPECT_TRUE(
        ProfileFile::writeString("Expansions", QString("WWW"), QString("World Wide Web"), path));
    // A new file gets CR LF. Later keys go at the end of their section, and a new section goes at
    // the end of the file with no blank line before it.
    EXPECT_EQ(bytes(), "[Expansions]\r\nWWW=World Wide Web\r\n");
    EXPECT_TRUE(ProfileFile::writeString("Expansions", QString("CSS"), QString("Style"), path));
    EXPECT_TRUE(ProfileFile::writeString("Other", QString("k"), QString("v"), path));
    EXPECT_EQ(bytes(), "[Expansions]\r\nWWW=World Wide Web\r\nCSS=Style\r\n[Other]\r\nk=v\r\n");
}

TEST_F(ProfileFileTest, NamesMatchWithoutRegardToCase) {
    writeBytes("[Expansions]\nWWW = World Wide Web\n[other]\nx=1\n");
    EXPECT_EQ(get("EXPANSIONS", "www"), "World Wide Web");
    EXPECT_EQ(get("Other", "X"), "1");
    EXPECT_TRUE(ProfileFile::writeString("expansions", QString("Www"), QString("Web"), path));
    // The key's line is written anew with the caller's spelling and without the spaces around the
    // equals sign. The header keeps its spelling and the file its LF breaks.
    EXPECT_EQ(bytes(), "[Expansions]\nWww=Web\n[other]\nx=1\n");
    EXPECT_EQ(get("Expansions", "missing"), "(none)");
    EXPECT_EQ(get("Missing", "x"), "(none)");
}

TEST_F(ProfileFileTest, NoValueRemovesKeyAndNoKeyRemovesSection) {
    writeBytes("[A]\r\na=1\r\nb=2\r\n[B]\r\nc=3\r\n");
    // A missing value removes the key; a missing key, as in the next call, removes the header and
    // all lines under it.
    EXPECT_TRUE(ProfileFile::writeString("a", QString("A"), std::nullopt, path));
    EXPECT_EQ(bytes(), "[A]\r\nb=2\r\n[B]\r\nc=3\r\n");
    EXPECT_TRUE(ProfileFile::writeString("a", std::nullopt, std::nullopt, path));
    EXPECT_EQ(bytes(), "[B]\r\nc=3\r\n");
    // Removing what is not there writes nothing and creates no file.
    const QString other = dir.filePath("none.ini");
    EXPECT_FALSE(ProfileFile::writeString("A", QString("a"), std::nullopt, other));
    EXPECT_FALSE(ProfileFile::writeString("A", std::nullopt, std::nullopt, other));
    EXPECT_FALSE(QFile::exists(other));
}

TEST_F(ProfileFileTest, SectionTextAndNamesAreNulSeparated) {
    writeBytes("top=ignored\r\n[A]\r\na=1\r\n\r\nb=x=y\r\n  \r\n[B]\r\n[C]\r\nc\r\n");
    QString buffer;
    // "a=1" and "b=x=y" with a NUL each make 4 + 6 = 10; the buffer has one more NUL to end the
    // list. The line before the first header and the blank lines are left out.
    EXPECT_EQ(ProfileFile::getSection("A", buffer, 65535, path), 10);
    EXPECT_EQ(buffer, QString::fromLatin1("a=1\0b=x=y\0\0", 11));
    EXPECT_EQ(ProfileFile::getSection("B", buffer, 65535, path), 0);
    // A line without an equals sign still counts as a line of its section.
    EXPECT_EQ(section("C"), QString::fromLatin1("c\0", 2));
    EXPECT_EQ(ProfileFile::getSectionNames(buffer, 4096, path), 6);
    EXPECT_EQ(buffer, QString::fromLatin1("A\0B\0C\0\0", 7));
}

TEST_F(ProfileFileTest, WriteSectionReplacesItsLines) {
    writeBytes("[A]\r\nold=1\r\nstray line\r\n\r\n[B]\r\nb=2\r\n");
    // The old lines go, the one without an equals sign too, but the blank line before the next
    // header stays.
    EXPECT_TRUE(ProfileFile::writeSection("a", QString::fromLatin1("x=1\0y=2\0\0", 9), path));
    EXPECT_EQ(bytes(), "[A]\r\nx=1\r\ny=2\r\n\r\n[B]\r\nb=2\r\n");
    // Empty text clears the section and leaves its header, unlike removal through writeString.
    EXPECT_TRUE(ProfileFile::writeSection("B", QString(), path));
    EXPECT_EQ(bytes(), "[A]\r\nx=1\r\ny=2\r\n\r\n[B]\r\n");
    EXPECT_TRUE(ProfileFile::writeSection("New", QString::fromLatin1("n=1\0\0", 5), path));
    EXPECT_EQ(bytes(), "[A]\r\nx=1\r\ny=2\r\n\r\n[B]\r\n[New]\r\nn=1\r\n");
}

TEST_F(ProfileFileTest, ReadsAreBoundedByTheBuffer) {
    writeBytes("[A]\r\nlong=" + QByteArray(5000, 'v') + "\r\none=" + QByteArray(10, 'x') +
               "\r\ntwo=2\r\n");
    // The buffer size includes room for the terminator: 4096 gives 4095 characters, and 5 gives 4.
    // A single value is cut to fit, while a section is not cut inside a line.
    EXPECT_EQ(get("A", "long").size(), 4095);
    EXPECT_EQ(get("A", "one", 5), "xxxx");
    // Only whole lines come back, so no full form is ever cut short.
    EXPECT_EQ(section("A", 5025), QString("long=") + QString(5000, 'v') + QChar(0) +
                                      QString("one=xxxxxxxxxx") + QChar(0));
    // Reading stops at the first line that doesn't fit, though the shorter ones after it would.
    EXPECT_EQ(section("A", 20), QString());
}

TEST_F(ProfileFileTest, UnwritableNamesAndValuesChangeNothing) {
    writeBytes("[A]\na=1\n");
    // Each of these would break the line format. Key "k=x" with value "v", for one, would put
    // k=x=v in the file, where the key's end is no longer clear, and a line break would start a
    // new line.
    const struct {
        const char* sec;
        const char* key;
        const char* value;
    } cases[] = {{"A", "k=x", "v"}, {"A", "k", "two\nlines"}, {"A", "k", "cr\rv"},
                 {"A", "", "v"},    {"A", "[B]", "v"},        {"x]y", "k", "v"},
                 {"", "k", "v"},    {"A\nB", "k", "v"}};
    for (const auto& c : cases) {
        EXPECT_FALSE(ProfileFile::writeString(c.sec, QString(c.key), QString(c.value), path))
            << c.sec << " " << c.key;
    }
    EXPECT_FALSE(ProfileFile::writeString("A", QString("k"), QString("nul") + QChar(0), path));
    // A line that looks like a header would open a new section in the middle of this one.
    EXPECT_FALSE(ProfileFile::writeSection("A", QString::fromLatin1("[B]\0\0", 5), path));
    EXPECT_EQ(bytes(), "[A]\na=1\n");
}

TEST_F(ProfileFileTest, GarbageIsKeptByteForByteAroundAWrite) {
    // The byte order mark stands right before the header, which must still be found. "[unclosed"
    // doesn't begin a section, so the last line still belongs to Expansions.
    const QByteArray garbage = raw("\xEF\xBB\xBF[Expansions]\nno equals sign\n\xff\xfe\x80 bad "
                                   "utf-8=\xc3\nnul\0inside=1\n[unclosed\n=empty key\n"
                                   "last=no break");
    writeBytes(garbage);
    EXPECT_EQ(get("Expansions", "last"), "no break");
    // The key on that line has a NUL inside, and a name must match whole, not just up to the NUL.
    EXPECT_EQ(get("Expansions", "nul"), "(none)");
    EXPECT_TRUE(ProfileFile::writeString("Expansions", QString("HTML"), QString("Markup"), path));
    // The last line had no break, so it gets one before the new line is added; both are LF, as in
    // the rest of the file.
    EXPECT_EQ(bytes(), garbage + "\nHTML=Markup\n");
    EXPECT_TRUE(ProfileFile::writeString("Expansions", QString("LAST"), QString("x"), path));
    // "last=no break" is 13 bytes long. Its line is replaced where it stands, and the bytes before
    // it don't change.
    EXPECT_EQ(bytes(), garbage.left(garbage.size() - 13) + "LAST=x\nHTML=Markup\n");
}

TEST_F(ProfileFileTest, UnicodeRoundTripsInUtf8) {
    EXPECT_TRUE(ProfileFile::writeString("Expansions", QString("Ünï"), QString("ça — 中文"), path));
    EXPECT_EQ(bytes(), QString("[Expansions]\r\nÜnï=ça — 中文\r\n").toUtf8());
    // Case is ignored beyond ASCII too: ü finds Ü.
    EXPECT_EQ(get("expansions", "ünï"), "ça — 中文");
}

TEST_F(ProfileFileTest, FilesItCannotReadAreLeftAlone) {
    // Over the size limit (sparse, so the test stays small on disk).
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[A]\na=1\n");
        // One byte over the limit. The key at the start is well formed, so only the size can keep
        // it from being read.
        ASSERT_TRUE(f.resize(ProfileLines::kMaxFileBytes + 1));
    }
    EXPECT_EQ(get("A", "a"), "(none)");
    EXPECT_EQ(section("A"), QString());
    // Writing has to refuse as well: a file that could not be read can't be written back whole.
    EXPECT_FALSE(ProfileFile::writeString("A", QString("b"), QString("2"), path));
    EXPECT_EQ(QFileInfo(path).size(), ProfileLines::kMaxFileBytes + 1);

    // A folder where the file should be.
    const QString folder = dir.filePath("folder.ini");
    ASSERT_TRUE(QDir().mkdir(folder));
    QString buffer;
    EXPECT_EQ(ProfileFile::getSectionNames(buffer, 4096, folder), 0);
    // Both reading and writing fail on a folder, and it must still be there afterwards.
    EXPECT_FALSE(ProfileFile::writeString("A", QString("b"), QString("2"), folder));
    EXPECT_TRUE(QFileInfo(folder).isDir());
}

TEST_F(ProfileFileTest, WriteKeepsPermissions) {
    writeBytes("[A]\na=1\n");
    // Group may read and others may not, so a file put in place with common default permissions
    // would show up here.
    const auto perms = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup;
    ASSERT_TRUE(QFile::setPermissions(path, perms));
    EXPECT_TRUE(ProfileFile::writeString("A", QString("a"), QString("2"), path));
    // The mask keeps the owner, group and other bits. Qt also reports what the current user may
    // do, in bits of their own that perms doesn't have.
    EXPECT_EQ(QFile::permissions(path) & 0x7077, perms);
    EXPECT_EQ(bytes(), "[A]\na=2\n");
}
