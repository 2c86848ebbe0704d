// IniFile's operations on real files in a temporary folder.
#include "app/IniFile.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Runs IniFile against a real file and compares both what it reads back and the exact bytes on
// disk. The fixture binds ini to a path in a fresh temporary folder without creating the file, so
// a test either starts from nothing or calls writeFile first. The members depend on their order:
// path is built from dir, which must be declared before it.
class IniFileTest : public ::testing::Test {
  protected:
    QTemporaryDir dir;
    QString path = dir.filePath("dictionary.ini");
    IniFile ini;

    void SetUp() override { ini.useIni(path); }
    void writeFile(const QByteArray& bytes) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    // A missing file gives the same empty result as an empty one; tests that care ask
    // QFile::exists.
    QByteArray fileBytes() {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

} // namespace

TEST_F(IniFileTest, MissingFileReadsEmptyAndFirstWriteCreatesIt) {
    EXPECT_EQ(ini.getString("Expansions", "WWW"), QString());
    EXPECT_TRUE(ini.getSections().isEmpty());
    EXPECT_TRUE(ini.getSectionStrings("Expansions").isEmpty());
    EXPECT_FALSE(QFile::exists(path));
    ini.writeString("Expansions", "WWW", "World Wide Web");
    EXPECT_EQ(fileBytes(), "[Expansions]\r\nWWW=World Wide Web\r\n");
    // Section and key names are found regardless of case.
    EXPECT_EQ(ini.getString("expansions", "www"), "World Wide Web");
}

TEST_F(IniFileTest, UnboundInstanceTouchesNothing) {
    IniFile unbound;
    unbound.writeString("A", "k", "v");
    EXPECT_EQ(unbound.getString("A", "k"), QString());
    EXPECT_TRUE(unbound.getSections().isEmpty());
}

TEST_F(IniFileTest, SectionStringsInFileOrder) {
    writeFile("[A]\r\na=1\r\nb=2\r\n[Empty]\r\n[C]\r\nc=3\r\n");
    EXPECT_EQ(ini.getSectionStrings("A"), QStringList({"a=1", "b=2"}));
    // A section with no lines and a section that does not exist look the same to the caller.
    EXPECT_TRUE(ini.getSectionStrings("Empty").isEmpty());
    EXPECT_TRUE(ini.getSectionStrings("Missing").isEmpty());
}

TEST_F(IniFileTest, SectionsEndWithOneEmptyElement) {
    writeFile("[A]\r\na=1\r\n[B]\r\n");
    // Code that loops over the result must expect the empty last element. A missing file gives a
    // list without it.
    EXPECT_EQ(ini.getSections(), QStringList({"A", "B", ""}));
}

TEST_F(IniFileTest, GetStringIsBoundedAndDeleteStringRemovesTheKey) {
    writeFile("[A]\r\nlong=" + QByteArray(5000, 'x') + "\r\nb=2\r\n");
    // The value is cut to its first 4095 of 5000 characters without any sign of it, so writing
    // back what was read would lose the rest.
    EXPECT_EQ(ini.getString("A", "long"), QString(4095, 'x'));
    ini.deleteString("a", "LONG");
    EXPECT_EQ(fileBytes(), "[A]\r\nb=2\r\n");
}

TEST_F(IniFileTest, MakeAndDeleteSection) {
    writeFile("[A]\r\na=1\r\nb=2\r\n[B]\r\nc=3\r\n");
    // Making a section that exists empties it: a=1 and b=2 go, while the header keeps its place
    // and its spelling from the file.
    ini.makeSection("a");
    EXPECT_EQ(fileBytes(), "[A]\r\n[B]\r\nc=3\r\n");
    ini.makeSection("New");
    EXPECT_EQ(ini.getSections(), QStringList({"A", "B", "New", ""}));
    ini.deleteSection("B");
    EXPECT_EQ(fileBytes(), "[A]\r\n[New]\r\n");
}

TEST_F(IniFileTest, CopyAndCutSection) {
    writeFile("[A]\r\na=1\r\nb=2\r\n[B]\r\nold=0\r\n");
    ini.copySection("A", "C");
    EXPECT_EQ(ini.getSectionStrings("C"), QStringList({"a=1", "b=2"}));
    // The target's old lines are replaced, not added to, so old=0 is gone; the source section then
    // disappears with its header.
    ini.cutSection("A", "B");
    EXPECT_EQ(ini.getSectionStrings("B"), QStringList({"a=1", "b=2"}));
    EXPECT_EQ(ini.getSections(), QStringList({"B", "C", ""}));
}

TEST_F(IniFileTest, CutNeverDropsLinesItDidNotCopy) {
    // A section longer than the copy buffer is copied cut short, so its original stays.
    QByteArray big = "[Big]\r\n";
    for (int i = 0; i < 500; ++i)
        big += "key" + QByteArray::number(i) + "=value\r\n";
    writeFile(big);
    ini.cutSection("Big", "Copy");
    const QStringList copied = ini.getSectionStrings("Copy");
    EXPECT_GT(copied.size(), 100);
    EXPECT_LT(copied.size(), 500);
    // Lines are numbered from 0, so with n lines copied the last must be key n-1, and complete.
    EXPECT_EQ(copied.last(), QString("key%1=value").arg(copied.size() - 1));
    EXPECT_EQ(ini.getSectionStrings("Big").size(), 500);

    // Same section under another spelling, or a name that cannot be written: nothing is lost.
    writeFile("[A]\r\na=1\r\n");
    // The two names mean one section, so copying and then deleting would remove the only copy.
    ini.cutSection("A", "a");
    ini.cutSection("A", "bad]name");
    EXPECT_EQ(ini.getSectionStrings("A"), QStringList({"a=1"}));
}

TEST_F(IniFileTest, LargeSectionsReadUpToTheBufferInWholeLines) {
    // Past 32767 characters the count no longer fits 16 bits; the section still reads whole.
    QByteArray text = "[Expansions]\r\n";
    // The lines come to 50890 characters, or 52890 with one separator each, which lies between the
    // two limits.
    for (int i = 0; i < 2000; ++i)
        text += "abbreviation" + QByteArray::number(i) + "=expansion\r\n";
    writeFile(text);
    const QStringList lines = ini.getSectionStrings("Expansions");
    ASSERT_EQ(lines.size(), 2000);
    EXPECT_EQ(lines.last(), "abbreviation1999=expansion");

    // Beyond the 65535-character buffer only whole lines come back, none cut short.
    text = "[Big]\r\n";
    // The text alone is 63890 characters and would fit; one separator for each line brings it to
    // 68890, past the buffer.
    for (int i = 0; i < 5000; ++i)
        text += "key" + QByteArray::number(i) + "=value\r\n";
    writeFile(text);
    const QStringList big = ini.getSectionStrings("Big");
    EXPECT_GT(big.size(), 4000);
    EXPECT_LT(big.size(), 5000);
    EXPECT_EQ(big.last(), QString("key%1=value").arg(big.size() - 1));
}
