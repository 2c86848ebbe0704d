// Format > Font on the real window: every document restyled, nothing marked unsaved, the choice
// kept in the seven font settings.
#include "app/SettingsFile.h"
#include "find/FindPanel.h"
#include "platform/PlainTextBox.h"
#include "support/FileCommandsHelpers.h"

#include <gtest/gtest.h>

namespace {

// Picks a font through Format > Font with scripted prompts in a real main window and checks what
// follows: open documents and the find panel's boxes restyled, selections and saved states kept,
// and the choice written to the settings file on exit. Chosen is both the scripted answer and the
// expected value. The cancel test takes the same path with no font and expects nothing to move.
EditorFont Chosen() {
    EditorFont f;
    f.name = QStringLiteral("DejaVu Serif");
    f.size = 10;
    f.bold = true;
    f.underline = true;
    f.color = 0x0000FF; // red, as 0x00BBGGRR
    return f;
}

} // namespace

TEST(EditorFont, RestylesEveryDocumentAndKeepsSelectionsAndSavedStates) {
    TestWorkspace ws;
    MainWindow& w = ws.start({ws.writeFile("a.txt", "alpha"), ws.writeFile("b.txt", "beta")});
    Document* a = ws.document(1);
    Document* b = ws.document(2);
    // Typing makes b unsaved while a stays saved, so the restyle has to preserve one state of each
    // kind.
    Type(b->box(), "+");
    a->textBox()->setSelStart(1);
    a->textBox()->setSelLength(3);
    ws.prompts.fonts.push_back(Chosen());
    ASSERT_TRUE(Click(w, "mnuFormatFont"));
    for (Document* d : {a, b})
        EXPECT_EQ(d->textBox()->editorFont(), Chosen()) << d->fileName().toStdString();
    EXPECT_EQ(a->textBox()->selStart(), 1);
    EXPECT_EQ(a->textBox()->selLength(), 3);
    EXPECT_TRUE(a->isSaved());
    EXPECT_FALSE(b->isSaved());
    EXPECT_EQ(ws.prompts.calls.back().text, "Microsoft Sans Serif") << "starts from the settings";
    EXPECT_EQ(w.findPanel()->findBox()->editorFont(), Chosen());
    EXPECT_EQ(w.findPanel()->replaceBox()->editorFont(), Chosen());

    // A document opened afterwards takes the new font; the settings file keeps it.
    ASSERT_TRUE(Click(w, "mnuFileNew"));
    EXPECT_EQ(Active(ws)->box()->editorFont(), Chosen());
    // b still has its typed change, so leaving raises a question; No lets the exit go on without
    // saving.
    ws.prompts.answers.push_back(Answer::No);
    ASSERT_TRUE(ws.exit());
    SettingsTable t;
    t.fillKeys();
    parseSettings(t, QString::fromUtf8(ws.readFile("inkwright.ini")));
    EXPECT_EQ(t[font_name], "DejaVu Serif");
    EXPECT_EQ(t[font_size], "10");
    EXPECT_EQ(t[font_bold], "True");
    EXPECT_EQ(t[font_underline], "True");
    // The colour is stored as a decimal number: 0x0000FF is 255.
    EXPECT_EQ(t[font_color], "255");
}

TEST(EditorFont, CancelLeavesEverythingAsItWas) {
    TestWorkspace ws;
    MainWindow& w = ws.start({ws.writeFile("a.txt", "alpha")});
    const EditorFont before = Active(ws)->box()->editorFont();
    const QString stored = ws.state().settings[font_name];
    // An empty optional is the scripted form of Cancel.
    ws.prompts.fonts.push_back(std::nullopt);
    ASSERT_TRUE(Click(w, "mnuFormatFont"));
    EXPECT_EQ(w.statusText(), "Ready");
    EXPECT_EQ(Active(ws)->box()->editorFont(), before);
    EXPECT_EQ(ws.state().settings[font_name], stored);
}
