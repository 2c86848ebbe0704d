// The entity and escape commands on real documents in a real main window.
#include "support/TestWorkspace.h"

#include "ShownCaption.h"
#include "TextPicture.h"

#include "app/ProgramState.h"
#include "documents/Document.h"
#include "html/EntityCommands.h"
#include "platform/DocumentBox.h"
#include "windows/DocumentWindow.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <gtest/gtest.h>

namespace {

// Fires the entity commands, mostly through their menu actions, on real documents and compares the
// resulting text, selection, saved state and status line. The fixture opens one document; a test
// puts text and a selection into it with load and then triggers a command by name with run. These
// two messages are the outcomes a non-ASCII escape reports, depending on whether something was
// replaced. The last tests read the submenu itself and hold its captions against what the items
// write.
const QString kEscaped = QStringLiteral("Escaped non-ASCII characters in active file");
const QString kNoneFound = QStringLiteral("No non-ASCII characters found in active file");

// A started workspace with one document holding text, start..start+length selected.
class EntityCommands : public ::testing::Test {
  protected:
    TestWorkspace ws;
    int slot = 0;
    // Points at the text of the fixture's first document and stays there when a test opens more.
    DocumentText* box = nullptr;

    void SetUp() override {
        ws.start();
        slot = ws.newDocument()->slot();
        box = ws.document(slot)->text();
        box->setLineBreak(LineBreak::CrLf); // the cases picture a CR LF document
    }
    // The text goes in before the selection, which is measured in it. markSaved follows the edits,
    // so a later isSaved tells only of the command, and the cleared status line keeps an earlier
    // case's message from passing for this one's.
    void load(const QString& text, int start = 0, int length = 0) {
        box->setText(text);
        box->setSelStart(start);
        box->setSelLength(length);
        ws.document(slot)->markSaved();
        ws.window().setStatusText(QString());
    }
    // The null check has to end the helper before the action is used. A failed assertion returns
    // from run alone, so the caller's own checks still execute.
    void run(const QString& name) {
        QAction* action = ws.window().commands().action(name);
        ASSERT_NE(action, nullptr) << qPrintable(name);
        ASSERT_TRUE(action->isEnabled()) << qPrintable(name);
        action->trigger();
    }
};

} // namespace

TEST_F(EntityCommands, InsertItemsReplaceTheSelection) {
    const struct {
        int index;
        const char* inserts;
    } items[] = {{0, "&amp;"},      {1, "&lt;"},       {2, "&gt;"},        {163, "&pound;"},
                 {166, "&brvbar;"}, {169, "&copy;"},   {172, "&not;"},     {176, "&deg;"},
                 {215, "&times;"},  {247, "&divide;"}, {960, "&pi;"},      {8211, "&ndash;"},
                 {8212, "&mdash;"}, {8217, "&rsquo;"}, {8230, "&hellip;"}, {8364, "&euro;"}};
    for (const auto& item : items) {
        // Offset 2 and length 5 select [sel] with its brackets; the entity must replace all five
        // characters and leave no selection.
        load("a [sel] b", 2, 5);
        // Greater Than is hidden, so only the keyboard reaches it, through the handler.
        if (item.index == 2)
            insertEntity(ws.window(), 2);
        else
            run(QStringLiteral("mnuFormatHtmlEntities(%1)").arg(item.index));
        EXPECT_EQ(box->text(), "a " + QString::fromLatin1(item.inserts) + " b") << item.index;
        EXPECT_EQ(box->selLength(), 0);
    }
    // With nothing selected the entity goes in at the caret.
    load("ab", 1, 0);
    run("mnuFormatHtmlEntities(169)");
    EXPECT_EQ(box->text(), "a&copy;b");
    EXPECT_FALSE(ws.document(slot)->isSaved());
}

// Item 0 writes angle brackets, item 1 single and item 2 double curly quotes. For item 1 the
// selection decides: none inserts a right quote, a lone straight quote turns into one, a single
// other character gets one in front, and a longer selection is wrapped with its own straight
// quotes dropped. Outer blanks and line breaks stay outside the pair.
TEST_F(EntityCommands, SurroundCases) {
    const struct {
        int item;
        QString text;
        int start, length;
        QString result;
    } cases[] = {
        {1, "xy", 1, 0, "x&rsquo;y"},
        {1, "'", 0, 1, "&rsquo;"},
        {1, "cat s", 4, 1, "cat &rsquo;s"},
        {1, "'quote'", 0, 7, "&lsquo;quote&rsquo;"},
        {0, "b", 0, 1, "&lt;b>"},
        {2, "\"x\"", 0, 3, "&ldquo;x&rdquo;"},
        {2, " word \r\n", 0, 8, " &ldquo;word&rdquo; \r\n"},
    };
    for (const auto& c : cases) {
        load(c.text, c.start, c.length);
        run(QStringLiteral("mnuFormatHtmlEntitiesSurround(%1)").arg(c.item));
        EXPECT_EQ(box->text(), c.result) << qPrintable(c.text);
    }
}

// Item 1 works on the selection, or on the whole text when nothing is selected. Item 3 turns each
// selected character into a number and does nothing without a selection. Item 0 replaces & and <
// in the selection but leaves > as it is.
TEST_F(EntityCommands, EscapeCases) {
    // Offset 3, length 2 selects just the first CR LF pair here. Item 1 finds nothing to escape in
    // it, whereas item 3 writes such a pair as two numbers.
    const QString tabs = "a\tb\r\nc\r\n";
    const struct {
        int item;
        QString text;
        int start, length;
        QString result;
        QString status;
    } cases[] = {
        {1, u"café"_qs, 0, 0, "caf&eacute;", kEscaped},
        {1, u"€"_qs, 0, 0, "&euro;", kEscaped},
        {1, u"\u201C"_qs, 0, 0, "&ldquo;", kEscaped},
        {1, QString("a") + QChar(1) + "b", 0, 0, "a&#1;b", kEscaped},
        {1, tabs, 3, 2, tabs, kNoneFound},
        {1, u"é [é] é"_qs, 2, 3, u"é [&eacute;] é"_qs, kEscaped},
        {1, QString(), 0, 0, QString(), kNoneFound},
        {3, "a b", 0, 3, "&#97;&#32;&#98;", kEscaped},
        {3, "\r\n", 0, 2, "&#13;&#10;", kEscaped},
        {3, "abc", 1, 0, "abc", kNoneFound},
        {0, "a&b<c>", 0, 6, "a&amp;b&lt;c>", QString()},
        {0, "a&b", 1, 0, "a&b", QString()},
    };
    for (const auto& c : cases) {
        load(c.text, c.start, c.length);
        run(QStringLiteral("mnuFormatHtmlEntitiesEscape(%1)").arg(c.item));
        EXPECT_EQ(box->text(), c.result) << c.item << " " << qPrintable(c.text);
        // Escape HTML Tokens writes no message of its own.
        if (c.item != 0) {
            EXPECT_EQ(ws.window().statusText(), c.status) << c.item << " " << qPrintable(c.text);
        }
    }
}

TEST_F(EntityCommands, WholeTextEscapeKeepsTheCaretAndMarksOnlyAChange) {
    // Offset 3 lies between CR and LF, and the caret must stay even there when nothing is escaped.
    load("ab\r\ncd", 3, 0);
    run("mnuFormatHtmlEntitiesEscape(1)");
    EXPECT_EQ(box->selStart(), 3);
    EXPECT_TRUE(ws.document(slot)->isSaved());

    load(u"é and caret"_qs, 6, 0);
    // Focus is taken away first, so the last check shows that the command gives it back.
    ws.document(slot)->box()->clearFocus();
    run("mnuFormatHtmlEntitiesEscape(1)");
    EXPECT_EQ(box->text(), "&eacute; and caret");
    // The caret keeps its number, not its place among the words: é grows from one character to
    // eight, so offset 6 now falls inside the entity.
    EXPECT_EQ(box->selStart(), 6);
    EXPECT_EQ(box->selLength(), 0);
    EXPECT_FALSE(ws.document(slot)->isSaved());
    EXPECT_TRUE(box->hasFocus());
}

TEST_F(EntityCommands, EscapeAllFilesWorksThroughEveryOpenDocument) {
    load("plain ascii");
    const int second = ws.newDocument()->slot();
    DocumentText* other = ws.document(second)->text();
    other->setText(u"ü [ü] ü"_qs);
    other->setSelStart(2);
    other->setSelLength(3);
    const int third = ws.newDocument()->slot();
    DocumentText* whole = ws.document(third)->text();
    whole->setText(u"€ ü"_qs);
    for (int s : {slot, second, third})
        ws.document(s)->markSaved();
    // The first document is the active one and has nothing to escape.
    ws.document(slot)->activate();
    run("mnuFormatHtmlEntitiesEscape(2)");
    EXPECT_EQ(box->text(), "plain ascii");
    EXPECT_EQ(other->text(), u"ü [&uuml;] ü"_qs);
    EXPECT_EQ(whole->text(), "&euro; &uuml;");
    // The message sums up all the documents: the active one had nothing to escape, the other two
    // did.
    EXPECT_EQ(ws.window().statusText(), kEscaped);
    EXPECT_TRUE(ws.document(slot)->isSaved());
    EXPECT_FALSE(ws.document(second)->isSaved());
    EXPECT_FALSE(ws.document(third)->isSaved());
    EXPECT_FALSE(ws.busy().isChangingText());

    // The selections are gone now, so the second run escapes the rest of each whole text.
    run("mnuFormatHtmlEntitiesEscape(2)");
    EXPECT_EQ(other->text(), "&uuml; [&uuml;] &uuml;");
    // The entities written by the earlier runs are plain ASCII, so they are not escaped a second
    // time.
    run("mnuFormatHtmlEntitiesEscape(2)");
    EXPECT_EQ(ws.window().statusText(), kNoneFound);
}

TEST_F(EntityCommands, SubmenuLayout) {
    QAction* submenu = ws.window().commands().action("mnuFormatHTML(6)");
    ASSERT_NE(submenu, nullptr);
    ASSERT_NE(submenu->menu(), nullptr);
    EXPECT_EQ(submenu->text(), "HTML &Entities");
    EXPECT_TRUE(submenu->isEnabled());
    QStringList captions;
    for (QAction* a : submenu->menu()->actions())
        captions << (a->isSeparator() ? QString("-") : a->text() + (a->isVisible() ? "" : "*"));
    // Sixteen insert, three surround and four escape items with a separator between the groups
    // make 25 entries, which puts the separators at 16 and 20.
    EXPECT_EQ(captions.size(), 16 + 1 + 3 + 1 + 4);
    EXPECT_EQ(captions.at(2), "&Greater Than (&&gt;)*");
    EXPECT_EQ(captions.at(16), "-");
    EXPECT_EQ(captions.at(17), "Angle &Brackets (&&lt; ... >)\tCtrl+Shift+>");
    EXPECT_EQ(captions.at(20), "-");
    EXPECT_EQ(captions.at(24), "Escape Selecte&d Characters");
}

// Each item shows, between its brackets, the text it writes; the surround items show theirs
// around " ... ", which stands for a selection of two or more characters.
TEST_F(EntityCommands, CaptionsShowWhatTheItemsWrite) {
    QMenu* submenu = ws.window().commands().action("mnuFormatHTML(6)")->menu();
    ASSERT_NE(submenu, nullptr);
    int checked = 0;
    int separators = 0;
    for (QAction* a : submenu->actions()) {
        // The escape items, after the second separator, write no fixed text.
        if (a->isSeparator() && ++separators == 2) break;
        if (a->isSeparator()) continue;
        const QString shown = shownCaption(a->text());
        const qsizetype open = shown.indexOf(u'(');
        // Takes what stands between the first ( and the last ). In "Pounds Sterling (&pound;)"
        // these are at 16 and 24, which leaves 24 - 16 - 1 = 7 characters, the entity itself.
        const QString between = shown.mid(open + 1, shown.lastIndexOf(u')') - open - 1);
        SCOPED_TRACE(qPrintable(shown));
        load("[ab]", 1, 2);
        a->trigger();
        // A surround caption has its dots replaced by the selected ab, so the shown "&lt; ... >"
        // becomes "&lt;ab>". An insert caption has no dots, and its entity alone must stand
        // between the brackets.
        EXPECT_EQ(box->text(), "[" + QString(between).replace(" ... ", "ab") + "]");
        ++checked;
    }
    // Without this count a loop that compared nothing would pass. The hidden Greater Than is among
    // the sixteen.
    EXPECT_EQ(checked, 16 + 3);
    EXPECT_EQ(shownCaption(ws.window().commands().action("mnuFormatHtmlEntities(163)")->text()),
              "Pounds Sterling (&pound;)\tShift+Alt+\u00a3");
}
