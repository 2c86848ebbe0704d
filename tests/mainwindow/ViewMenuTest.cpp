// View > Syntax Colouring, Line Numbers and Word Wrap on the real window: every document
// follows them, the settings keep them, and a document's language follows its name.
#include "filecommands/FileCommands.h"
#include "support/FileCommandsHelpers.h"
#include "syntax/ViewOptions.h"

#define signals Q_SIGNALS
#define slots Q_SLOTS
#include <Qsci/qscilexer.h>
#undef signals
#undef slots

#include <QMdiArea>
#include <QSet>
#include <gtest/gtest.h>

namespace {

using Base = QsciScintillaBase;

// The document brought forward and painted, as the user would look at it.
void Show(Document* document) {
    document->activate();
    document->box()->viewport()->repaint();
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

// Which lexer colours the document's box once it is shown ("" for none).
std::string Colouring(Document* document) {
    Show(document);
    const QsciLexer* lexer = colouringLexer(*document->box());
    return lexer ? lexer->language() : "";
}

long MarginWidth(Document* document) {
    Show(document);
    return document->box()->SendScintilla(Base::SCI_GETMARGINWIDTHN, 0);
}

bool Checked(MainWindow& w, const char* id) {
    return w.commands().action(QLatin1String(id))->isChecked();
}

QString StoredValue(TestWorkspace& ws, const QString& key) {
    const QString text = QString::fromUtf8(ws.readFile("inkwright.ini"));
    const qsizetype at = text.indexOf("\r\n" + key + "=");
    if (at < 0) return QStringLiteral("<missing>");
    const qsizetype start = at + 2 + key.size() + 1;
    return text.mid(start, text.indexOf("\r\n", start) - start);
}

} // namespace

TEST(ViewMenu, TheOptionsSwitchEveryDocumentAndAreKept) {
    TestWorkspace ws;
    const QString page = ws.writeFile("page.html", "<p>words</p>\n");
    const QString style = ws.writeFile("site.css", "p { color: red; }\n");
    const QString notes = ws.writeFile("notes.txt", "<p>not markup</p>\n");
    MainWindow& w = ws.start({page, style, notes});
    EXPECT_TRUE(Checked(w, "mnuViewSyntaxColouring"));
    EXPECT_TRUE(Checked(w, "mnuViewLineNumbers"));
    EXPECT_FALSE(Checked(w, "mnuViewWordWrap"));
    EXPECT_EQ(Colouring(ws.document(1)), "HTML");
    EXPECT_EQ(Colouring(ws.document(2)), "CSS");
    EXPECT_EQ(Colouring(ws.document(3)), "") << "plain text stays uncoloured";
    EXPECT_GT(MarginWidth(ws.document(1)), 0);

    ASSERT_TRUE(Click(w, "mnuViewSyntaxColouring"));
    ASSERT_TRUE(Click(w, "mnuViewLineNumbers"));
    ASSERT_TRUE(Click(w, "mnuViewWordWrap"));
    for (int slot : {1, 2, 3}) {
        EXPECT_EQ(Colouring(ws.document(slot)), "") << slot;
        EXPECT_EQ(MarginWidth(ws.document(slot)), 0) << slot;
        EXPECT_EQ(ws.document(slot)->box()->wrapMode(), QsciScintilla::WrapWord) << slot;
    }
    // A document opened now follows the options too.
    const QString more = ws.writeFile("more.html", "<b>x</b>");
    FileCommands::openFiles(w, QStringList{more});
    EXPECT_EQ(Colouring(Active(ws)), "");
    EXPECT_EQ(Active(ws)->box()->wrapMode(), QsciScintilla::WrapWord);

    ASSERT_TRUE(ws.exit());
    EXPECT_EQ(StoredValue(ws, "syntax_colouring"), "False");
    EXPECT_EQ(StoredValue(ws, "line_numbers"), "False");
    EXPECT_EQ(StoredValue(ws, "file_wordwrap"), "1");
    EXPECT_EQ(StoredValue(ws, "tabbed_documents"), "False");

    // The next start comes up as it was left.
    MainWindow& again = ws.start({page});
    EXPECT_FALSE(Checked(again, "mnuViewSyntaxColouring"));
    EXPECT_FALSE(Checked(again, "mnuViewLineNumbers"));
    EXPECT_TRUE(Checked(again, "mnuViewWordWrap"));
    EXPECT_EQ(Colouring(Active(ws)), "");
    EXPECT_EQ(Active(ws)->box()->wrapMode(), QsciScintilla::WrapWord);
    ASSERT_TRUE(Click(again, "mnuViewSyntaxColouring"));
    EXPECT_EQ(Colouring(Active(ws)), "HTML");
}

// A settings file from before the view options: colouring and line numbers on, wrap off,
// every other value as stored, and the file still complete.
TEST(ViewMenu, ASettingsFileWithoutTheNewKeysStartsWithTheDefaults) {
    TestWorkspace ws;
    ws.start();
    ASSERT_TRUE(Click(ws.window(), "mnuViewStatusBar"));
    ASSERT_TRUE(ws.exit());
    QString text = QString::fromUtf8(ws.readFile("inkwright.ini"));
    for (const char* key :
         {"syntax_colouring=", "line_numbers=", "tabbed_documents=", "reopen_session="}) {
        const qsizetype at = text.indexOf(QLatin1String(key));
        ASSERT_GE(at, 0);
        text.remove(at, text.indexOf("\r\n", at) + 2 - at);
    }
    ws.writeFile("inkwright.ini", text.toUtf8());
    MainWindow& w = ws.start();
    EXPECT_FALSE(ws.state().settings.table().incomplete);
    EXPECT_TRUE(Checked(w, "mnuViewSyntaxColouring"));
    EXPECT_TRUE(Checked(w, "mnuViewLineNumbers"));
    EXPECT_FALSE(Checked(w, "mnuViewWordWrap"));
    EXPECT_FALSE(Checked(w, "mnuViewStatusBar")) << "the old keys read as before";
}

TEST(ViewMenu, ADocumentIsColouredOnceSavedUnderAName) {
    TestWorkspace ws;
    MainWindow& w = ws.start();
    ASSERT_TRUE(Click(w, "mnuFileNew"));
    Type(Active(ws)->box(), "<p>new</p>");
    EXPECT_EQ(Colouring(Active(ws)), "");
    ws.prompts.saveNames.push_back(ws.path("new.html"));
    ASSERT_TRUE(Click(w, "mnuFileSaveAs"));
    EXPECT_EQ(Colouring(Active(ws)), "HTML");
    ws.prompts.saveNames.push_back(ws.path("new.css"));
    ASSERT_TRUE(Click(w, "mnuFileSaveAs"));
    EXPECT_EQ(Colouring(Active(ws)), "CSS");
    EXPECT_EQ(Active(ws)->box()->text(), "<p>new</p>") << "colouring leaves the text alone";
}

// A file whose name says nothing is known by its content, again at every reload.
TEST(ViewMenu, AReloadLooksAtTheContentAgain) {
    TestWorkspace ws;
    const QString path = ws.writeFile("build", "plain words\n");
    MainWindow& w = ws.start({path});
    EXPECT_EQ(Colouring(Active(ws)), "");
    ws.writeFile("build", "#!/bin/sh\necho hi\n");
    ASSERT_TRUE(Click(w, "mnuFileReload"));
    EXPECT_EQ(Colouring(Active(ws)), "Bash");
    ws.writeFile("build", "<!DOCTYPE html>\n<p>now a page</p>\n");
    ASSERT_TRUE(Click(w, "mnuFileReload"));
    EXPECT_EQ(Colouring(Active(ws)), "HTML");
}

// The options are the same in the tabbed mode: each document brought forward into the one
// window shows its own colouring, the margin and the wrapping.
TEST(ViewMenu, TheOptionsHoldInTheTabbedMode) {
    TestWorkspace ws;
    MainWindow& w = ws.start({ws.writeFile("page.html", "<html><body>x</body></html>\n"),
                              ws.writeFile("notes.txt", "plain\n")});
    w.resize(900, 600);
    ASSERT_TRUE(Click(w, "mnuViewTabbedDocuments"));
    ASSERT_TRUE(Click(w, "mnuViewWordWrap"));
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(Colouring(ws.document(1)), "HTML");
        EXPECT_GT(MarginWidth(ws.document(1)), 0);
        EXPECT_EQ(ws.document(1)->box()->wrapMode(), QsciScintilla::WrapWord);
        EXPECT_EQ(Colouring(ws.document(2)), "");
        EXPECT_GT(MarginWidth(ws.document(2)), 0);
        EXPECT_EQ(ws.document(2)->box()->wrapMode(), QsciScintilla::WrapWord);
        EXPECT_EQ(w.documentArea()->subWindowList().size(), 1);
    }
    ASSERT_TRUE(ws.exit());
    EXPECT_EQ(StoredValue(ws, "tabbed_documents"), "True");
}

namespace {

// Every style the box can show a character in: colours, paper, weight and slant.
std::vector<long> StyleTable(Document* document) {
    Show(document);
    std::vector<long> table;
    for (unsigned long style = 0; style < 256; ++style)
        for (unsigned int message : {Base::SCI_STYLEGETFORE, Base::SCI_STYLEGETBACK,
                                     Base::SCI_STYLEGETBOLD, Base::SCI_STYLEGETITALIC})
            table.push_back(document->box()->SendScintilla(message, style, 0L));
    return table;
}

} // namespace

// While documents take turns in one box, each looks the same whatever was shown before it:
// no colour of another document's lexer stays behind, in plain text or in another language.
TEST(ViewMenu, NoStyleSurvivesAChangeOfDocument) {
    TestWorkspace ws;
    const QStringList paths = {
        ws.writeFile("notes.txt", "plain words\n"),
        ws.writeFile("app.js", "// note\nvar x = 'a';\n"),
        ws.writeFile("page.html", "<p class=\"a\">words</p>\n<style>p { color: red; }</style>\n"),
        ws.writeFile("site.css", "p { color: red; }\n"),
    };
    ws.start(paths);
    std::vector<Document*> documents;
    for (int slot = 1; slot <= 4; ++slot)
        documents.push_back(ws.document(slot));
    QSet<DocumentBox*> boxes;
    for (Document* d : documents) {
        Show(d);
        boxes.insert(d->box());
    }
    ASSERT_EQ(boxes.size(), 1) << "the documents take turns in one box";

    for (Document* shown : documents) {
        const std::vector<long> first = StyleTable(shown);
        for (Document* before : documents) {
            Show(before);
            EXPECT_EQ(StyleTable(shown), first)
                << shown->fileName().toStdString() << " after " << before->fileName().toStdString();
        }
    }
    // Plain text is in the text colour, after a coloured document as after another.
    Show(documents[1]);
    const std::vector<long> plain = StyleTable(documents[0]);
    const long text =
        documents[0]->box()->SendScintilla(Base::SCI_STYLEGETFORE, Base::STYLE_DEFAULT, 0L);
    EXPECT_EQ(plain[0], text) << "style 0 of the plain text";
}
