// IniFile's operations on real files in a temporary folder.
#include "app/IniFile.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class ClassIniTest : public ::testing::Test {
  protected:
    QTemporaryDir dir;
    QString path = dir.filePath("dictionary.ini");
    IniFile ini;

    void SetUp() override { ini.ic_UseINI(path); }
    void writeFile(const QByteArray& bytes) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    QByteArray fileBytes() {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

} // namespace

TEST_F(ClassIniTest, MissingFileReadsEmptyAndFirstWriteCreatesIt) {
    EXPECT_EQ(ini.ic_GetString("Expansions", "WWW"), QString());
    EXPECT_TRUE(ini.ic_GetSections().isEmpty());
    EXPECT_TRUE(ini.ic_GetSectionStrings("Expansions").isEmpty());
    EXPECT_FALSE(QFile::exists(path));
    ini.ic_WriteString("Expansions", "WWW", "World Wide Web");
    EXPECT_EQ(fileBytes(), "[Expansions]\r\nWWW=World Wide Web\r\n");
    EXPECT_EQ(ini.ic_GetString("expansions", "www"), "World Wide Web");
}

TEST_F(ClassIniTest, UnboundInstanceTouchesNothing) {
    IniFile unbound;
    unbound.ic_WriteString("A", "k", "v");
    EXPECT_EQ(unbound.ic_GetString("A", "k"), QString());
    EXPECT_TRUE(unbound.ic_GetSections().isEmpty());
}

TEST_F(ClassIniTest, SectionStringsInFileOrder) {
    writeFile("[A]\r\na=1\r\nb=2\r\n[Empty]\r\n[C]\r\nc=3\r\n");
    EXPECT_EQ(ini.ic_GetSectionStrings("A"), QStringList({"a=1", "b=2"}));
    EXPECT_TRUE(ini.ic_GetSectionStrings("Empty").isEmpty());
    EXPECT_TRUE(ini.ic_GetSectionStrings("Missing").isEmpty());
}

TEST_F(ClassIniTest, SectionsEndWithOneEmptyElement) {
    writeFile("[A]\r\na=1\r\n[B]\r\n");
    EXPECT_EQ(ini.ic_GetSections(), QStringList({"A", "B", ""}));
}

TEST_F(ClassIniTest, GetStringIsBoundedAndDeleteStringRemovesTheKey) {
    writeFile("[A]\r\nlong=" + QByteArray(5000, 'x') + "\r\nb=2\r\n");
    EXPECT_EQ(ini.ic_GetString("A", "long"), QString(4095, 'x'));
    ini.ic_DeleteString("a", "LONG");
    EXPECT_EQ(fileBytes(), "[A]\r\nb=2\r\n");
}

TEST_F(ClassIniTest, MakeAndDeleteSection) {
    writeFile("[A]\r\na=1\r\nb=2\r\n[B]\r\nc=3\r\n");
    ini.ic_MakeSection("a");
    EXPECT_EQ(fileBytes(), "[A]\r\n[B]\r\nc=3\r\n");
    ini.ic_MakeSection("New");
    EXPECT_EQ(ini.ic_GetSections(), QStringList({"A", "B", "New", ""}));
    ini.ic_DeleteSection("B");
    EXPECT_EQ(fileBytes(), "[A]\r\n[New]\r\n");
}

TEST_F(ClassIniTest, CopyAndCutSection) {
    writeFile("[A]\r\na=1\r\nb=2\r\n[B]\r\nold=0\r\n");
    EXPECT_EQ(ini.ic_CopySection("A", "C"), QString());
    EXPECT_EQ(ini.ic_GetSectionStrings("C"), QStringList({"a=1", "b=2"}));
    EXPECT_EQ(ini.ic_CutSection("A", "B"), QString());
    EXPECT_EQ(ini.ic_GetSectionStrings("B"), QStringList({"a=1", "b=2"}));
    EXPECT_EQ(ini.ic_GetSections(), QStringList({"B", "C", ""}));
}

TEST_F(ClassIniTest, CutNeverDropsLinesItDidNotCopy) {
    // A section longer than the copy buffer is copied cut short, so its original stays.
    QByteArray big = "[Big]\r\n";
    for (int i = 0; i < 500; ++i)
        big += "key" + QByteArray::number(i) + "=value\r\n";
    writeFile(big);
    ini.ic_CutSection("Big", "Copy");
    const QStringList copied = ini.ic_GetSectionStrings("Copy");
    EXPECT_GT(copied.size(), 100);
    EXPECT_LT(copied.size(), 500);
    EXPECT_EQ(copied.last(), QString("key%1=value").arg(copied.size() - 1));
    EXPECT_EQ(ini.ic_GetSectionStrings("Big").size(), 500);

    // Same section under another spelling, or a name that cannot be written: nothing is lost.
    writeFile("[A]\r\na=1\r\n");
    ini.ic_CutSection("A", "a");
    ini.ic_CutSection("A", "bad]name");
    EXPECT_EQ(ini.ic_GetSectionStrings("A"), QStringList({"a=1"}));
}

TEST_F(ClassIniTest, LargeSectionsReadUpToTheBufferInWholeLines) {
    // Past 32767 characters the count no longer fits 16 bits; the section still reads whole.
    QByteArray text = "[Expansions]\r\n";
    for (int i = 0; i < 2000; ++i)
        text += "abbreviation" + QByteArray::number(i) + "=expansion\r\n";
    writeFile(text);
    const QStringList lines = ini.ic_GetSectionStrings("Expansions");
    ASSERT_EQ(lines.size(), 2000);
    EXPECT_EQ(lines.last(), "abbreviation1999=expansion");

    // Beyond the 65535-character buffer only whole lines come back, none cut short.
    text = "[Big]\r\n";
    for (int i = 0; i < 5000; ++i)
        text += "key" + QByteArray::number(i) + "=value\r\n";
    writeFile(text);
    const QStringList big = ini.ic_GetSectionStrings("Big");
    EXPECT_GT(big.size(), 4000);
    EXPECT_LT(big.size(), 5000);
    EXPECT_EQ(big.last(), QString("key%1=value").arg(big.size() - 1));
}
