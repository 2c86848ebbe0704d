// The expansion dictionary's flows: asked once, stored, found again without regard to case, and
// hostile dictionary files that must lose nothing.
#include "html/modDic.h"

#include "app/state/ProgramState.h"
#include "app/state/Shell.h"
#include "platform/Prompts.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <deque>
#include <gtest/gtest.h>

namespace {

// Records each input prompt and answers from a queue; kCancel cancels the prompt.
class InputScript : public Prompts {
public:
    struct Asked {
        QString prompt, title, defaultText;
    };
    static inline const QString kCancel = QStringLiteral("\x01cancel");
    std::deque<QString> answers;
    std::vector<Asked> asked;

    std::optional<QString> input(const QString& prompt, const QString& title,
                                 const QString& defaultText) override {
        asked.push_back({prompt, title, defaultText});
        const QString a = answers.empty() ? kCancel : answers.front();
        if (!answers.empty())
            answers.pop_front();
        if (a == kCancel)
            return std::nullopt;
        return a;
    }
    Answer question(const QString&) override { return Answer::Cancel; }
    void information(const QString&, const QString&) override {}
    void error(const QString&) override {}
    QStringList openFiles(const FileDialogRequest&) override { return {}; }
    std::optional<QString> saveFile(const FileDialogRequest&) override { return std::nullopt; }
    std::optional<EditorFont> chooseFont(const EditorFont&) override { return std::nullopt; }
    std::optional<QString> chooseFolder(const QString&, const QString&) override {
        return std::nullopt;
    }
};

// A shell without windows: the dictionary needs only the state and the prompts.
class BareShell : public Shell {
public:
    ProgramState programState;
    InputScript script;
    QString status;

    ProgramState& state() override { return programState; }
    Prompts& prompts() override { return script; }
    FileSystem& fileSystem() override { std::abort(); }
    QWidget* mainWidget() override { return nullptr; }
    QMdiArea* mdiArea() override { return nullptr; }
    void setStatusText(const QString& text) override { status = text; }
    QString statusText() const override { return status; }
    QAction* action(const QString&) override { return nullptr; }
    void registerAction(const QString&, QAction*) override {}
    int activeSlot() override { return 0; }
    TextBox* activeTextBox() override { return nullptr; }
    TextBox* editTarget() override { return nullptr; }
    void UpdateSizePanel() override {}
    void UpdateEditCommands() override {}
    void UpdateSaveCommands() override {}
    void UpdateWindowList() override {}
    void MarkActiveWindow() override {}
    void ApplyCaptionRule() override {}
    void SetDocumentCommandsEnabled(bool) override {}
    bool isSidebarShown() const override { return false; }
    bool isFindPanelShown() const override { return false; }
    bool isStatusBarShown() const override { return true; }
    QString programFolder() const override { return {}; }
};

class DictionaryTest : public ::testing::Test {
protected:
    QTemporaryDir programFolder;
    BareShell shell;

    void SetUp() override { InitDictionary(shell.programState, programFolder.path()); }
    QString file() const { return shell.programState.dictionaryFile; }
    void writeFile(const QByteArray& bytes) {
        QFile f(file());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    QByteArray fileBytes() const {
        QFile f(file());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

} // namespace

TEST_F(DictionaryTest, FileLivesBesideAWritableProgram) {
    EXPECT_EQ(file(), programFolder.filePath("dictionary.ini"));
    EXPECT_EQ(shell.programState.dictionarySection, "Expansions");

    ProgramState elsewhere;
    InitDictionary(elsewhere, programFolder.filePath("no/such/folder"));
    EXPECT_EQ(elsewhere.dictionaryFile,
              QDir(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation))
                  .filePath("dictionary.ini"));
}

TEST_F(DictionaryTest, FirstLookupAsksAndStoresTheAnswer) {
    shell.script.answers = {QString("HyperText Markup Language")};
    EXPECT_EQ(LookupExpansion(shell, "HTML"), "HyperText Markup Language");
    ASSERT_EQ(shell.script.asked.size(), 1u);
    EXPECT_EQ(shell.script.asked[0].prompt, "Enter full version of 'HTML':");
    EXPECT_EQ(shell.script.asked[0].title, "Expansion");
    EXPECT_EQ(shell.script.asked[0].defaultText, "");
    EXPECT_EQ(fileBytes(), "[Expansions]\r\nHTML=HyperText Markup Language\r\n");

    // Found again without a question, letter case and surrounding spaces ignored.
    EXPECT_EQ(LookupExpansion(shell, "html"), "HyperText Markup Language");
    EXPECT_EQ(LookupExpansion(shell, "  Html "), "HyperText Markup Language");
    EXPECT_EQ(shell.script.asked.size(), 1u);
}

TEST_F(DictionaryTest, SpacesAroundTheSelectionAreNotPartOfTheKey) {
    shell.script.answers = {QString("  kept as typed = too ")};
    EXPECT_EQ(LookupExpansion(shell, " CSS "), "  kept as typed = too ");
    EXPECT_EQ(shell.script.asked.at(0).prompt, "Enter full version of 'CSS':");
    EXPECT_EQ(fileBytes(), "[Expansions]\r\nCSS=  kept as typed = too \r\n");
    EXPECT_EQ(LookupExpansion(shell, "css"), "  kept as typed = too ");
}

TEST_F(DictionaryTest, CancelOrEmptyAnswerStoresNothing) {
    shell.script.answers = {InputScript::kCancel, QString()};
    EXPECT_EQ(LookupExpansion(shell, "HTML"), QString());
    EXPECT_EQ(LookupExpansion(shell, "HTML"), QString());
    EXPECT_EQ(shell.script.asked.size(), 2u);
    EXPECT_FALSE(QFile::exists(file()));
}

TEST_F(DictionaryTest, FileChangesApplyToTheNextLookup) {
    writeFile("[Expansions]\r\nWWW=World Wide Web\r\nwww=the second wins\r\n");
    EXPECT_EQ(LookupExpansion(shell, "WWW"), "the second wins");
    writeFile("[Expansions]\r\nWWW=edited outside\r\n");
    EXPECT_EQ(LookupExpansion(shell, "WWW"), "edited outside");
    EXPECT_TRUE(shell.script.asked.empty());
}

TEST_F(DictionaryTest, FillExpansionsSplitsAtTheFirstEquals) {
    ExpansionMap map;
    FillExpansions(map, {"a=1", "B=x=y", "no equals", "=empty key", "A=2"});
    EXPECT_EQ(map.value(QString("a").toCaseFolded()), "2");
    EXPECT_EQ(map.value(QString("b").toCaseFolded()), "x=y");
    EXPECT_EQ(map.size(), 3);
}

TEST_F(DictionaryTest, UnicodeAbbreviationsMatchWithoutRegardToCase) {
    shell.script.answers = {QString("Straße")};
    EXPECT_EQ(LookupExpansion(shell, "STR"), "Straße");
    shell.script.answers = {QString("Ökonomie")};
    EXPECT_EQ(LookupExpansion(shell, "ÖK"), "Ökonomie");
    EXPECT_EQ(LookupExpansion(shell, "ök"), "Ökonomie");
    EXPECT_EQ(shell.script.asked.size(), 2u);
}

TEST_F(DictionaryTest, NewAnswerKeepsEverythingAGarbageFileHeld) {
    const char bytes[] = "\xff\xfe junk\n[Expansions]\nWWW=World Wide Web\nno equals\n"
                         "bin\0ary\x80\n[Other]\nkeep=me\n";
    const QByteArray garbage(bytes, sizeof bytes - 1);
    ASSERT_TRUE(garbage.endsWith("keep=me\n"));
    writeFile(garbage);
    shell.script.answers = {QString("Cascading Style Sheets")};
    EXPECT_EQ(LookupExpansion(shell, "CSS"), "Cascading Style Sheets");
    QByteArray expected = garbage;
    expected.insert(expected.indexOf("[Other]"), "CSS=Cascading Style Sheets\n");
    EXPECT_EQ(fileBytes(), expected);
    EXPECT_EQ(LookupExpansion(shell, "www"), "World Wide Web");
    EXPECT_EQ(shell.script.asked.size(), 1u);
}

TEST_F(DictionaryTest, AbbreviationThatCannotBeAKeyIsAnsweredButNotStored) {
    writeFile("[Expansions]\r\nWWW=World Wide Web\r\n");
    shell.script.answers = {QString("two lines"), QString("equation")};
    EXPECT_EQ(LookupExpansion(shell, "A\r\n[Other]"), "two lines");
    EXPECT_EQ(LookupExpansion(shell, "E=mc2"), "equation");
    EXPECT_EQ(fileBytes(), "[Expansions]\r\nWWW=World Wide Web\r\n");
}

TEST_F(DictionaryTest, UnreadableFileAsksAndLeavesItAlone) {
    {
        QFile f(file());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[Expansions]\nWWW=World Wide Web\n");
        ASSERT_TRUE(f.resize(64 * 1024 * 1024));
    }
    shell.script.answers = {QString("World Wide Web")};
    EXPECT_EQ(LookupExpansion(shell, "WWW"), "World Wide Web");
    EXPECT_EQ(shell.script.asked.size(), 1u);
    EXPECT_EQ(QFileInfo(file()).size(), 64 * 1024 * 1024);
}
