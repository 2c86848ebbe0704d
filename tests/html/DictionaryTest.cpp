// The expansion dictionary's flows: asked once, stored, found again without regard to case, and
// hostile dictionary files that must lose nothing.
#include "html/ExpansionDictionary.h"

#include "app/ProgramState.h"
#include "documents/Document.h"
#include "platform/DocumentBox.h"
#include "support/TestWorkspace.h"
#include "windows/DocumentWindow.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A real main window in a temporary program folder; the dictionary sits beside the program.
class DictionaryTest : public ::testing::Test {
  protected:
    TestWorkspace ws;

    void SetUp() override { ws.start(); }
    Shell& shell() { return ws.window(); }
    QString file() { return ws.state().dictionaryPath; }
    // The file is closed when the function returns, so the bytes are on hand for the next lookup.
    // A failed ASSERT_TRUE ends only this helper, not the test that called it.
    void writeFile(const QByteArray& bytes) {
        QFile f(file());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    // A missing file and an empty one both give an empty array, so a test that cares about the
    // difference has to ask for the file itself.
    QByteArray fileBytes() {
        QFile f(file());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Looks at input questions only; the size of the list tells how often the user was asked.
    QStringList asked() const { return ws.prompts.texts(ScriptedPrompts::Kind::Input); }
    // Builds a new dictionary object for each call. An answer that is found again has therefore
    // come from the file, not from the memory of an earlier object.
    QString lookup(const QString& abbreviation) {
        return ExpansionDictionary(file()).lookupExpansion(shell(), abbreviation);
    }
};

} // namespace

TEST_F(DictionaryTest, FileLivesBesideAWritableProgram) {
    EXPECT_EQ(file(), ws.path("dictionary.ini"));
    // A program folder that does not exist cannot hold the file, so the user's configuration
    // folder is used instead.
    EXPECT_EQ(ExpansionDictionary::locate(ws.path("no/such/folder")),
              QDir(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation))
                  .filePath("dictionary.ini"));
}

TEST_F(DictionaryTest, FirstLookupAsksAndStoresTheAnswer) {
    ws.prompts.inputs = {QString("HyperText Markup Language")};
    EXPECT_EQ(lookup("HTML"), "HyperText Markup Language");
    ASSERT_EQ(ws.prompts.calls.size(), 1u);
    EXPECT_EQ(ws.prompts.calls[0].kind, ScriptedPrompts::Kind::Input);
    EXPECT_EQ(ws.prompts.calls[0].text, "Enter full version of 'HTML':");
    EXPECT_EQ(ws.prompts.calls[0].title, "Expansion");
    // The first answer creates the file together with its section line. The key keeps the letter
    // case in which it was looked up.
    EXPECT_EQ(fileBytes(), "[Expansions]\r\nHTML=HyperText Markup Language\r\n");

    // Found again without a question, letter case and surrounding spaces ignored.
    EXPECT_EQ(lookup("html"), "HyperText Markup Language");
    EXPECT_EQ(lookup("  Html "), "HyperText Markup Language");
    EXPECT_EQ(asked().size(), 1);
}

TEST_F(DictionaryTest, SpacesAroundTheSelectionAreNotPartOfTheKey) {
    // The key is trimmed but the answer is not. Its equals sign survives as well, because a line
    // is split at the first one.
    ws.prompts.inputs = {QString("  kept as typed = too ")};
    EXPECT_EQ(lookup(" CSS "), "  kept as typed = too ");
    EXPECT_EQ(asked().at(0), "Enter full version of 'CSS':");
    EXPECT_EQ(fileBytes(), "[Expansions]\r\nCSS=  kept as typed = too \r\n");
    EXPECT_EQ(lookup("css"), "  kept as typed = too ");
}

TEST_F(DictionaryTest, CancelOrEmptyAnswerStoresNothing) {
    // The first input is a cancelled prompt, the second an empty answer. Both give an empty
    // result, and the second lookup asks again because nothing was stored.
    ws.prompts.inputs = {std::nullopt, QString()};
    EXPECT_EQ(lookup("HTML"), QString());
    EXPECT_EQ(lookup("HTML"), QString());
    EXPECT_EQ(asked().size(), 2);
    EXPECT_FALSE(QFile::exists(file()));
}

TEST_F(DictionaryTest, FileChangesApplyToTheNextLookup) {
    // Both lines have the same key once case is ignored, and the later line wins.
    writeFile("[Expansions]\r\nWWW=World Wide Web\r\nwww=the second wins\r\n");
    EXPECT_EQ(lookup("WWW"), "the second wins");
    writeFile("[Expansions]\r\nWWW=edited outside\r\n");
    EXPECT_EQ(lookup("WWW"), "edited outside");
    EXPECT_TRUE(asked().isEmpty());
}

TEST_F(DictionaryTest, FillExpansionsSplitsAtTheFirstEquals) {
    ExpansionDictionary::Expansions map;
    // "a=1" and "A=2" share one entry, which keeps the later value. "B=x=y" keeps everything after
    // its first equals sign.
    ExpansionDictionary::fillExpansions(map, {"a=1", "B=x=y", "no equals", "=empty key", "A=2"});
    EXPECT_EQ(map.value(QString("a").toCaseFolded()), "2");
    EXPECT_EQ(map.value(QString("b").toCaseFolded()), "x=y");
    EXPECT_EQ(map.size(), 3);
}

TEST_F(DictionaryTest, UnicodeAbbreviationsMatchWithoutRegardToCase) {
    ws.prompts.inputs = {QString("Straße")};
    EXPECT_EQ(lookup("STR"), "Straße");
    ws.prompts.inputs = {QString("Ökonomie")};
    EXPECT_EQ(lookup("ÖK"), "Ökonomie");
    EXPECT_EQ(lookup("ök"), "Ökonomie");
    // Three lookups but two questions: "ök" finds the entry stored under "ÖK".
    EXPECT_EQ(asked().size(), 2);
}

TEST_F(DictionaryTest, NewAnswerKeepsEverythingAGarbageFileHeld) {
    const char bytes[] = "\xff\xfe junk\n[Expansions]\nWWW=World Wide Web\nno equals\n"
                         "bin\0ary\x80\n[Other]\nkeep=me\n";
    // The length is given explicitly because the data has a zero byte in the middle, where a plain
    // C string would end. Subtracting one drops the terminator.
    const QByteArray garbage(bytes, sizeof bytes - 1);
    ASSERT_TRUE(garbage.endsWith("keep=me\n"));
    writeFile(garbage);
    ws.prompts.inputs = {QString("Cascading Style Sheets")};
    EXPECT_EQ(lookup("CSS"), "Cascading Style Sheets");
    // The new line belongs at the end of its own section, just before "[Other]", and ends in LF
    // like the rest of this file. All other bytes must stay as they were, including those that are
    // not valid text.
    QByteArray expected = garbage;
    expected.insert(expected.indexOf("[Other]"), "CSS=Cascading Style Sheets\n");
    EXPECT_EQ(fileBytes(), expected);
    EXPECT_EQ(lookup("www"), "World Wide Web");
    EXPECT_EQ(asked().size(), 1);
}

TEST_F(DictionaryTest, AbbreviationThatCannotBeAKeyIsAnsweredButNotStored) {
    writeFile("[Expansions]\r\nWWW=World Wide Web\r\n");
    // The first abbreviation contains a line break and would write a section line of its own. The
    // second contains an equals sign and would be read back as the key "E". The user still gets
    // the answers, but the file stays unchanged.
    ws.prompts.inputs = {QString("two lines"), QString("equation")};
    EXPECT_EQ(lookup("A\r\n[Other]"), "two lines");
    EXPECT_EQ(lookup("E=mc2"), "equation");
    EXPECT_EQ(fileBytes(), "[Expansions]\r\nWWW=World Wide Web\r\n");
}

TEST_F(DictionaryTest, UnreadableFileAsksAndLeavesItAlone) {
    {
        // The inner block closes the file before the lookup opens it.
        QFile f(file());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[Expansions]\nWWW=World Wide Web\n");
        // Grows the file to 64 MiB. The entry for WWW is still at its start, so the question asked
        // below shows that the content was not used.
        ASSERT_TRUE(f.resize(64 * 1024 * 1024));
    }
    ws.prompts.inputs = {QString("World Wide Web")};
    EXPECT_EQ(lookup("WWW"), "World Wide Web");
    EXPECT_EQ(asked().size(), 1);
    // An unchanged size shows that the answer was neither appended nor written over the file.
    EXPECT_EQ(QFileInfo(file()).size(), 64 * 1024 * 1024);
}

TEST_F(DictionaryTest, PromptGivesTheFocusBackToTheDocument) {
    const int slot = ws.newDocument()->slot();
    DocumentBox* box = ws.document(slot)->box();
    // The focus is taken away first, so finding it on the box afterwards is the work of the
    // lookup. A cancelled prompt must give it back too.
    box->clearFocus();
    ws.prompts.inputs = {std::nullopt};
    EXPECT_EQ(lookup("W3C"), QString());
    EXPECT_TRUE(box->hasFocus());
}

TEST_F(DictionaryTest, AnAnswerThatCannotBeStoredSaysSoAndWhy) {
    // An ordinary file takes the place of a folder, so no dictionary can be created below it.
    QFile plain(ws.path("plain.txt"));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    const QString unwritable = ws.path("plain.txt/dictionary.ini");
    ws.prompts.inputs = {QString("World Wide Web")};
    // The answer is returned even though storing it fails; the failure appears in the status text,
    // with the abbreviation, the path and the system's reason.
    EXPECT_EQ(ExpansionDictionary(unwritable).lookupExpansion(shell(), "WWW"), "World Wide Web");
    EXPECT_EQ(ws.window().statusText(),
              "Could not store 'WWW' in '" + unwritable + "': Not a directory");
}
