// The find/replace engine on real document windows: the order of the search through the find
// set, the wrap, Replace and Replace All with their messages, and undoing a Replace All.
#include "find/FindReplace.h"
#include "filecommands/FileCommands.h"
#include "support/FileCommandsHelpers.h"

#include <gtest/gtest.h>

namespace {

// Documents with the given texts in slots 1..n; the listed slots are in the find set.
struct Texts {
    // Declared before the engine because members are destroyed in reverse order: the engine goes
    // first, while the window it was built on still exists.
    TestWorkspace ws;
    std::unique_ptr<FindReplace> engine;
    FindRequest request;
    // A number in the set is the position of a text in the list, counted from 1, since the
    // documents are created in that order in a fresh workspace. Every caret starts at 0.
    Texts(std::initializer_list<QString> texts, std::initializer_list<int> set = {}) {
        ws.start();
        for (const QString& t : texts) {
            Document* d = ws.newDocument();
            d->textBox()->setText(t);
            d->textBox()->setSelStart(0);
        }
        for (int slot : set)
            ws.document(slot)->setInFindSet(true);
        // The engine is built after the documents exist and the set is marked. Events still queued
        // from creating them are handled before the test body runs.
        engine = std::make_unique<FindReplace>(ws.window());
        QCoreApplication::processEvents();
    }
    // The mode is a sum written as text: 1 matches case, 2 wants whole words, 4 reads the find
    // text as a regular expression. The default "0" is a plain search that ignores case.
    void find(const QString& text, const QString& replace = {}, const char* mode = "0") {
        request = {text, replace, SearchOptions::fromMode(QString::fromLatin1(mode))};
    }
    void activate(int slot, int caret) {
        // The document becomes active before its caret is set, and pending events are handled
        // last, so a search made next starts from a settled state.
        ws.document(slot)->activate();
        ws.document(slot)->textBox()->setSelStart(caret);
        QCoreApplication::processEvents();
    }
    // "slot:start+length" of the active document's selection.
    std::string at() {
        Document* d = ws.active();
        return QString("%1:%2+%3")
            .arg(d->slot())
            .arg(d->textBox()->selStart())
            .arg(d->textBox()->selLength())
            .toStdString();
    }
    QString text(int slot) { return ws.document(slot)->textBox()->text(); }
    QString status() { return ws.window().statusText(); }
};

TEST(FindReplace, FindNextVisitsEachMatchThenWraps) {
    Texts t({"Cat cat CAT"});
    t.find("cat");
    t.activate(1, 0);
    // A search forward starts at the caret or after the current selection. Caret 0 therefore still
    // finds the match at 0, and the fourth call has nothing after 8+3 and wraps to 0.
    std::vector<std::string> seen;
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(t.engine->findNext(t.request));
        seen.push_back(t.at());
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"1:0+3", "1:4+3", "1:8+3", "1:0+3"}));
}

TEST(FindReplace, SearchOrderThroughTheFindSet) {
    // Active slot 2 with slots 1 and 3 in the set; slot 4 is outside it.
    Texts t({"x one", "one x one", "one", "one"}, {1, 3});
    t.find("one");
    // Caret 1 lies inside the first "one" of slot 2, so the first hit is at 6. The walk then goes
    // to slot 3 and round to slot 1. It returns to slot 3 and not to slot 2, because slot 2 was
    // searched only as the active document and is not in the set.
    t.activate(2, 1);
    std::vector<std::string> next;
    for (int i = 0; i < 4; ++i) {
        t.engine->findNext(t.request);
        next.push_back(t.at());
    }
    // Each match makes its document the active one, and the walk goes on from there.
    EXPECT_EQ(next, (std::vector<std::string>{"2:6+3", "3:0+3", "1:2+3", "3:0+3"}));

    // Backward from caret 5, the match at 0 ends at 3 and counts. The other documents then follow
    // in the opposite order, slot 1 before slot 3.
    t.activate(2, 5);
    std::vector<std::string> previous;
    for (int i = 0; i < 4; ++i) {
        t.engine->findPrevious(t.request);
        previous.push_back(t.at());
    }
    EXPECT_EQ(previous, (std::vector<std::string>{"2:0+3", "1:2+3", "3:0+3", "1:2+3"}));
    // With nothing in the other documents: the wrap to the part before the caret.
    t.ws.document(1)->textBox()->setText("x");
    t.ws.document(3)->textBox()->setText("x");
    // Caret 7 is inside the match at 6..9, so nothing is left ahead of it. Slot 4 holds "one" but
    // is outside the set, which leaves the wrap to 0. Backward from caret 0 wraps the other way,
    // to 6.
    t.activate(2, 7);
    t.engine->findNext(t.request);
    EXPECT_EQ(t.at(), "2:0+3");
    t.activate(2, 0);
    t.engine->findPrevious(t.request);
    EXPECT_EQ(t.at(), "2:6+3");
    // The list starts after the given slot and goes round, so slot 2 gives 3, then 1, without slot
    // 2 itself. With no other document in the set the result is a single -1, not an empty list.
    EXPECT_EQ(FindReplace::otherTargets(t.ws.documents(), 2), (std::vector<int>{3, 1}));
    t.ws.document(1)->setInFindSet(false);
    t.ws.document(3)->setInFindSet(false);
    EXPECT_EQ(FindReplace::otherTargets(t.ws.documents(), 2), (std::vector<int>{-1}));
}

TEST(FindReplace, MatchAcrossTheCaretIsFoundOnlyAfterTheCaretMoves) {
    Texts t({"abcd"});
    t.find("bc");
    t.activate(1, 2);
    // "bc" covers 1..3 and the caret stands at 2. The part after the caret begins too late, and
    // the wrapped part must end at the caret, so neither holds the whole match. A failed search
    // leaves the caret where it was.
    EXPECT_FALSE(t.engine->findNext(t.request));
    EXPECT_EQ(t.status(), "Text was not found");
    EXPECT_EQ(t.at(), "1:2+0");
    // With the caret at 3, the wrapped part 0..3 contains the match completely.
    t.activate(1, 3);
    EXPECT_TRUE(t.engine->findNext(t.request));
    EXPECT_EQ(t.at(), "1:1+2");
}

TEST(FindReplace, FindPreviousAtTheStartSkipsTheMatchThere) {
    Texts t({"cat and cat", "a cat"}, {2});
    t.find("cat");
    t.activate(1, 0);
    // Nothing ends before caret 0, so the search moves on to slot 2 although this document has
    // matches of its own.
    t.engine->findPrevious(t.request);
    EXPECT_EQ(t.at(), "2:2+3");
    t.activate(1, 0);
    t.ws.document(2)->setInFindSet(false);
    // With no other document to visit, the wrap begins at the end of the same text and reaches the
    // match at 8 before the one at 0.
    t.engine->findPrevious(t.request);
    EXPECT_EQ(t.at(), "1:8+3");
}

TEST(FindReplace, ReplaceFindsReplacesAndSelectsOrReplacesTheSelection) {
    Texts t({"x CAT y cat"});
    t.find("cat", "dog");
    t.activate(1, 0);
    EXPECT_TRUE(
        t.engine->replace(t.request)); // nothing selected: finds and replaces, selects the new
    EXPECT_EQ(t.text(1), "x dog y cat");
    EXPECT_EQ(t.at(), "1:2+3");
    // The new text "dog" is still selected at 2+3, so the search goes on after it.
    t.engine->findNext(t.request);
    EXPECT_EQ(t.at(), "1:8+3");
    EXPECT_TRUE(t.engine->replace(t.request)); // the match selected: replaced, caret after it
    EXPECT_EQ(t.text(1), "x dog y dog");
    EXPECT_EQ(t.at(), "1:11+0");
    // No "cat" is left anywhere in "x dog y dog", so the step that looks for a match fails and
    // reports it.
    EXPECT_FALSE(t.engine->replace(t.request));
    EXPECT_EQ(t.status(), "Text was not found");
}

TEST(FindReplace, ReplaceAllCountsFilesAndMarksThemUnsaved) {
    Texts t({"banana", "no", "an ant", "ANA"}, {2, 3, 4});
    t.find("a", "A");
    t.activate(1, 2);
    // The result counts changed documents, not matches. "banana" has three matches and "an ant"
    // two, yet each adds one. "ANA" counts as well: its letters match without regard to case and
    // are replaced by the same letters. "no" has no match and is left out.
    EXPECT_EQ(t.engine->replaceAll(t.request), 3);
    EXPECT_EQ(t.status(), "3 files changed");
    EXPECT_EQ(t.text(1), "bAnAnA");
    EXPECT_EQ(t.text(2), "no");
    EXPECT_EQ(t.text(3), "An Ant");
    EXPECT_EQ(t.text(4), "ANA");
    EXPECT_EQ(t.at(), "1:2+0");
    // Slot 4 is marked unsaved although its text reads the same as before, because its matches
    // were replaced.
    for (int slot : {1, 3, 4})
        EXPECT_FALSE(t.ws.document(slot)->isSaved()) << slot;
    EXPECT_TRUE(Enabled(t.ws.window(), "mnuFileSaveAll"));

    // Replacing text by itself still counts as a change. Slot 2 remains in the set but has no
    // match, so the message takes its singular form.
    t.find("A", "A");
    t.ws.document(3)->setInFindSet(false);
    t.ws.document(4)->setInFindSet(false);
    EXPECT_EQ(t.engine->replaceAll(t.request), 1);
    EXPECT_EQ(t.status(), "1 file changed");
    t.find("zzz", "y");
    EXPECT_EQ(t.engine->replaceAll(t.request), 0);
    EXPECT_EQ(t.status(), "No files changed");
}

TEST(FindReplace, ReplaceAllIsOneUndoStepPerDocument) {
    Texts t({"a a a\nb a"});
    t.find("a", "xyz");
    t.activate(1, 0);
    t.engine->replaceAll(t.request);
    EXPECT_EQ(t.text(1), "xyz xyz xyz\nb xyz");
    // Four replacements on two lines go back with a single undo call.
    t.ws.document(1)->textBox()->undoEdit();
    EXPECT_EQ(t.text(1), "a a a\nb a");
}

TEST(FindReplace, UndoReplaceAllRestoresEveryDocumentUntilOneIsTouched) {
    Texts t({"one", "one one", "one"}, {2, 3});
    t.find("one", "two");
    t.activate(1, 0);
    // Four matches in three documents: this result and the one of the undo below both count
    // documents.
    EXPECT_EQ(t.engine->replaceAll(t.request), 3);
    EXPECT_TRUE(t.engine->canUndoReplaceAll());
    EXPECT_EQ(t.engine->undoReplaceAll(), 3);
    EXPECT_EQ(t.status(), "3 files restored");
    EXPECT_EQ(t.text(1), "one");
    EXPECT_EQ(t.text(2), "one one");
    // The undo can be used once; after it there is nothing left to restore.
    EXPECT_FALSE(t.engine->canUndoReplaceAll());

    // Edited, closed: no longer possible.
    t.engine->replaceAll(t.request);
    // An edit in one document withdraws the undo for the whole group, including the two documents
    // nobody touched.
    t.ws.document(2)->textBox()->setSelStart(0);
    t.ws.document(2)->textBox()->setSelText("x");
    EXPECT_FALSE(t.engine->canUndoReplaceAll());
    // A new Replace All makes the undo available again, whatever happened to the previous one.
    t.find("two", "one");
    t.engine->replaceAll(t.request);
    EXPECT_TRUE(t.engine->canUndoReplaceAll());
    // The document is marked unsaved and the scripted answer No is queued before the close, so
    // that a question about saving is answered without a user.
    t.ws.document(3)->markUnsaved();
    t.ws.prompts.answers.push_back(Answer::No);
    closeDocument(t.ws.window(), t.ws.document(3));
    QCoreApplication::processEvents();
    EXPECT_FALSE(t.engine->canUndoReplaceAll());
    // When the undo is no longer possible, calling it anyway restores nothing and returns 0.
    EXPECT_EQ(t.engine->undoReplaceAll(), 0);
}

TEST(FindReplace, BadInputEndsWithAMessage) {
    Texts t({"abc\r\nabc"});
    t.activate(1, 0);
    // An unclosed group is not a valid regular expression. Finding and replacing both stop before
    // touching the text.
    t.find("(", "x", "4");
    EXPECT_FALSE(t.engine->findNext(t.request));
    EXPECT_TRUE(t.status().startsWith("Invalid pattern: ")) << t.status().toStdString();
    EXPECT_EQ(t.engine->replaceAll(t.request), 0);
    EXPECT_EQ(t.text(1), "abc\r\nabc");

    t.find("$", "!", "4"); // empty matches: Replace All ends and reports
    EXPECT_EQ(t.engine->replaceAll(t.request), 1);
    EXPECT_EQ(t.text(1), "abc!\r\nabc!");
    // Replace All accepts empty matches, here one at each line end, but Find skips them because
    // there would be nothing to select.
    EXPECT_FALSE(t.engine->findNext(t.request));

    t.find("!\r\na", "-"); // a find text with a line break
    t.activate(1, 0);
    EXPECT_TRUE(t.engine->findNext(t.request));
    // In "abc!\r\nabc!" the match runs from "!" at 3 over CR and LF to "a" at 6, four characters.
    EXPECT_EQ(t.at(), "1:3+4");
    // A find text far longer than the document must simply come back as not found.
    t.find(QString(100000, 'a'));
    EXPECT_FALSE(t.engine->findNext(t.request));
}

TEST(FindReplace, NoDocumentDoesNothing) {
    TestWorkspace ws;
    ws.start();
    FindReplace engine(ws.window());
    const FindRequest request{"a", {}, {}};
    // The status text is set first to show that these calls leave it alone: without a document
    // there is not even a "not found" message.
    ws.window().setStatusText("Ready");
    EXPECT_FALSE(engine.findNext(request));
    EXPECT_FALSE(engine.findPrevious(request));
    EXPECT_FALSE(engine.replace(request));
    EXPECT_EQ(engine.replaceAll(request), 0);
    EXPECT_EQ(ws.window().statusText(), "Ready");
}

} // namespace

namespace {

// Positions after characters that take several bytes or two code units in the widget.
TEST(FindReplace, PositionsAfterWideCharactersInTheDocument) {
    Texts t({QString::fromUtf8("\u00E9\xF0\x9F\x98\x80 \u0130 Word\r\n\u212A word"), "x"});
    t.activate(1, 0);
    t.find("WORD");
    EXPECT_TRUE(t.engine->findNext(t.request));
    EXPECT_EQ(t.at(), "1:6+4");
    EXPECT_TRUE(t.engine->findNext(t.request));
    EXPECT_EQ(t.at(), "1:14+4");
    t.find("k"); // the Kelvin sign folds to k
    t.activate(1, 0);
    EXPECT_TRUE(t.engine->findNext(t.request));
    EXPECT_EQ(t.at(), "1:12+1");
}

} // namespace

// The panel's replace text has CR LF breaks; each document receives its own style.
TEST(FindReplace, ReplacementsTakeEachDocumentsLineBreaks) {
    Texts t({"a-a", "a"}, {2});
    // The two documents get different line break styles, so one replace text has to produce two
    // different results.
    t.ws.document(1)->setLineBreak(LineBreak::Lf);
    t.ws.document(2)->setLineBreak(LineBreak::CrLf);
    t.activate(1, 0);
    // The replacement is nothing but a CR LF break, and the LF document must receive a single LF.
    t.find("-", "\r\n");
    t.engine->replace(t.request);
    EXPECT_EQ(t.text(1), "a\na");
    t.find("a", "x\r\ny");
    t.engine->replaceAll(t.request);
    EXPECT_EQ(t.text(1), "x\ny\nx\ny");
    EXPECT_EQ(t.text(2), "x\r\ny");
}
