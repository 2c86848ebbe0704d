// The Format menu's HTML items and options on a real main window with a real document.
#include "ShownCaption.h"
#include "TextPicture.h"
#include "app/SettingsTable.h"
#include "documents/Document.h"
#include "html/HtmlElementCommands.h"
#include "platform/DocumentBox.h"
#include "support/TestWorkspace.h"
#include "windows/DocumentWindow.h"

#include <QAction>
#include <QMenu>
#include <gtest/gtest.h>

namespace {

// Drives the Format menu's HTML items in a real main window and checks the text they leave in a
// document. A test finds an action by name with actionNamed, prepares a bracketed selection with
// documentWithSelection, triggers the action and compares the whole text. Others check menu
// layout, enabling, and the way the option items pass from menu to settings, to the next command
// and to the settings file. Most need the workspace started first, and scripted prompt answers
// must be queued before the command that asks.
QAction* actionNamed(TestWorkspace& ws, const QString& name) {
    QAction* action = ws.window().commands().action(name);
    EXPECT_NE(action, nullptr) << name.toStdString();
    return action;
}

// A CR LF document holding "[" + selection + "]" with the selection selected.
DocumentBox* documentWithSelection(TestWorkspace& ws, const QString& selection) {
    DocumentBox* box = ws.newDocument()->box();
    box->setLineBreak(LineBreak::CrLf); // what the pictures' breaks stand for
    box->loadText("[" + selection + "]");
    // Offset 1 skips the opening bracket. The brackets left outside the selection show whether a
    // command touched its surroundings.
    box->setSelStart(1);
    box->setSelLength(static_cast<int>(selection.size()));
    return box;
}

// The cases cover each item array at least once, and the automatic table. Thirteen cases in three
// line break styles make 39 edits, each in a document of its own within one workspace.
TEST(FormatMenuGui, EveryArrayWritesOverTheSelectionInOneUndoableEdit) {
    const struct {
        const char* action;
        const char* selection;
        const char* expected;
    } cases[] = {
        {"mnuFormatHtmlBlock(4)", "one¶¶two", "<p>one</p>¶¶<p>two</p>¶¶"},
        {"mnuFormatHtmlHeading(1)", "␣Title¶", "<h2>Title</h2>¶"},
        {"mnuFormatHtmlForm(1)", "", "<form␣action=\"\"␣method=\"post\">¶</form>"},
        {"mnuFormatHtmlInput(4)", "Go", "<input␣type=\"submit\"␣value=\"\">Go"},
        {"mnuFormatHtmlSelect(2)", "a¶b", "<option>a</option>¶<option>b</option>¶"},
        {"mnuFormatHtmlLabel(0)", "x", "␣<label␣for=\"\">x</label>¶"},
        {"mnuFormatHtmlInline(6)", "␣word␣", "␣<em>word</em>␣"},
        {"mnuFormatHtmlInline(3)", "ab¶cd", "<pre><code>ab¶cd</code></pre>"},
        {"mnuFormatHtmlList(0)", "1.␣first¶2.␣second¶",
         "<ol>¶␣<li>first</li>¶␣<li>second</li>¶</ol>¶"},
        {"mnuFormatHtmlTable(2)", "x", "<tr>¶x¶</tr>"},
        {"mnuFormatHtmlTableSection(1)", "", "<tbody>¶</tbody>¶"},
        {"mnuFormatHtmlTableAutomatic", "a⇥b",
         "<table>¶<tr>¶␣<td>a</td>¶␣<td>b</td>¶</tr>¶</table>¶"},
        {"mnuFormatHtmlCustom(0)", "",
         "<div␣class=\"img\">¶<img␣width=\"\"␣height=\"\"␣src=\"\"␣alt=\"\">¶</div>"},
    };
    TestWorkspace ws;
    ws.start();
    // The pictures' breaks stand for the document's own style, in the selection and the result.
    for (const LineBreak style : {LineBreak::CrLf, LineBreak::Lf, LineBreak::Cr}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(c.action + (" in " + lineBreakName(style)).toStdString());
            const QString selection = withLineBreaks(pic(c.selection), style);
            DocumentBox* box = documentWithSelection(ws, selection);
            // documentWithSelection sets CR LF, so the style under test has to be set after it.
            // The text read next is what undo must bring back.
            box->setLineBreak(style);
            const QString original = box->text();
            QAction* item = actionNamed(ws, c.action);
            ASSERT_NE(item, nullptr);
            item->trigger();
            const QString expected = withLineBreaks(pic(c.expected), style);
            EXPECT_EQ(box->text(), "[" + expected + "]");
            // The caret lands behind the inserted text, one further on for the opening bracket. A
            // break adds two characters to expected in CR LF and one in the other styles.
            EXPECT_EQ(box->selStart(), 1 + expected.size());
            EXPECT_EQ(box->selLength(), 0);
            // A single undo must restore the original, so a command has to replace the selection
            // in one step and not as several edits.
            box->undo();
            EXPECT_EQ(box->text(), original);
        }
    }
    EXPECT_FALSE(ws.prompts.anyUnexpected());
}

TEST(FormatMenuGui, LayoutOfTheFormatMenu) {
    TestWorkspace ws;
    ws.start();
    QMenu* format = actionNamed(ws, "mnuFormat")->menu();
    ASSERT_NE(format, nullptr);
    QStringList captions;
    for (QAction* a : format->actions())
        captions << (a->isSeparator() ? "-" : a->text());
    const QStringList tail = {"&Block HTML",      "&Form HTML",   "&Inline HTML",      "&List HTML",
                              "&Table HTML",      "Custo&m HTML", "HTML &Entities",    "-",
                              "Attribute Mar&ks", "End Ta&gs",    "&Common Attributes"};
    const QStringList head = {"To L&owercase", "To &Uppercase", "To Title C&ase"};
    ASSERT_GE(captions.size(), head.size() + tail.size());
    // Each run of captions is compared from its first entry on, so other items may stand before,
    // between or after the two runs without failing the test.
    EXPECT_EQ(captions.mid(captions.indexOf(head[0]), head.size()), head);
    EXPECT_EQ(captions.mid(captions.indexOf(tail[0]), tail.size()), tail);

    QStringList marks;
    for (QAction* a : actionNamed(ws, "mnuFormatAttributeMarksMenu")->menu()->actions())
        marks << a->text();
    EXPECT_EQ(marks, QStringList({"(&None)", "&Speechmarks", "&Quote Marks"}));
    // The Table submenu: its array, the sections, then the automatic table.
    QStringList table;
    for (QAction* a : actionNamed(ws, "mnuFormatHTML(4)")->menu()->actions()) {
        table << (a->isSeparator() ? "-" : a->text());
    }
    // Six table items, three sections and the automatic table, with a separator after each of the
    // first two groups: 12 entries.
    EXPECT_EQ(table.size(), 6 + 1 + 3 + 1 + 1);
    EXPECT_EQ(table.last(), "&Automatic (<table><tr><td>)\tCtrl+Shift+T");
}

// The element items write tags, so none of them shows an ampersand: each '&' is a mnemonic.
TEST(FormatMenuGui, ElementCaptionsShowNoAmpersand) {
    TestWorkspace ws;
    ws.start();
    int items = 0;
    // Submenus 0 to 5 hold the element items. Number 6 is the entities submenu, whose captions do
    // show ampersands, so it is left out.
    for (int i = 0; i <= 5; ++i) {
        QMenu* submenu = actionNamed(ws, QStringLiteral("mnuFormatHTML(%1)").arg(i))->menu();
        for (QAction* a : submenu->actions()) {
            if (a->isSeparator()) continue;
            EXPECT_FALSE(shownCaption(a->text()).contains(u'&')) << qPrintable(a->text());
            ++items;
        }
    }
    // The eleven arrays hold 70 entries, 6 + 6 + 3 + 6 + 4 + 1 + 22 + 7 + 6 + 3 + 6; without three
    // separators that leaves 67.
    EXPECT_EQ(items, 67 + 1); // the arrays without separators, and the automatic table
}

TEST(FormatMenuGui, HtmlSubmenusNeedAnOpenDocument) {
    TestWorkspace ws;
    ws.start();
    for (int i = 0; i <= 5; ++i) {
        EXPECT_FALSE(actionNamed(ws, QStringLiteral("mnuFormatHTML(%1)").arg(i))->isEnabled()) << i;
    }
    // Without a document the handlers do nothing, shortcut or not.
    runBlockItem(ws.window(), 4);
    runAutomaticTable(ws.window());
    ws.newDocument();
    for (int i = 0; i <= 5; ++i) {
        EXPECT_TRUE(actionNamed(ws, QStringLiteral("mnuFormatHTML(%1)").arg(i))->isEnabled()) << i;
    }
    EXPECT_FALSE(
        actionNamed(ws, "mnuFormatHtmlCustom(5)")->isEnabled()); // "&Custom..." has no action
    // An index outside an array does nothing.
    DocumentBox* box = documentWithSelection(ws, "x");
    // The inline array has 22 items, so 99 lies past its end and -1 before its start.
    runInlineItem(ws.window(), 99);
    runInlineItem(ws.window(), -1);
    EXPECT_EQ(box->text(), "[x]");
}

// An option is followed through its check mark, its stored value and the output of the next
// command. Each step builds on the options left by the one before, so their order matters.
TEST(FormatMenuGui, OptionItemsChangeTheNextCommandAndLandInTheSettingsFile) {
    TestWorkspace ws;
    ws.start();
    // A reference to the live table, so the reads below see what the menu items write.
    SettingsTable& settings = ws.state().settings.rawTable();
    QAction* endTags = actionNamed(ws, "mnuFormatEndTags");
    QAction* common = actionNamed(ws, "mnuFormatCommonAttributes");
    QAction* none = actionNamed(ws, "mnuFormatAttributeMarks(0)");
    QAction* speech = actionNamed(ws, "mnuFormatAttributeMarks(1)");
    EXPECT_TRUE(endTags->isChecked());
    EXPECT_TRUE(common->isChecked());
    EXPECT_TRUE(speech->isChecked());

    endTags->trigger();
    EXPECT_FALSE(endTags->isChecked());
    // Off is stored as 0 and on, further down, as -1, unlike the word False that Common Attributes
    // writes.
    EXPECT_EQ(settings[end_tags], "0");
    DocumentBox* box = documentWithSelection(ws, "x");
    // Without its end tag the paragraph still keeps the two breaks that follow it.
    actionNamed(ws, "mnuFormatHtmlBlock(4)")->trigger();
    EXPECT_EQ(box->text(), pic("[<p>x¶¶]"));
    // End tags go back on before the marks are changed, so the form below is closed and differs
    // from the default only in its bare attribute values.
    endTags->trigger();
    EXPECT_TRUE(endTags->isChecked());
    EXPECT_EQ(settings[end_tags], "-1");

    none->trigger();
    EXPECT_TRUE(none->isChecked());
    EXPECT_FALSE(speech->isChecked());
    EXPECT_EQ(settings[attribute_marks], "0");
    box = documentWithSelection(ws, "");
    actionNamed(ws, "mnuFormatHtmlForm(1)")->trigger();
    EXPECT_EQ(box->text(), pic("[<form␣action=␣method=post>¶</form>]"));

    common->trigger();
    EXPECT_FALSE(common->isChecked());
    EXPECT_EQ(settings[common_attributes], "False");
    box = documentWithSelection(ws, "");
    // Inline item 8 is the image element. With Common Attributes off it loses width, height, src
    // and alt, and only the bare tag is left.
    actionNamed(ws, "mnuFormatHtmlInline(8)")->trigger();
    EXPECT_EQ(box->text(), "[<img>]");

    // Three unsaved documents: the exit question, answered No.
    ws.prompts.answers.push_back(Answer::No);
    ASSERT_TRUE(ws.exit());
    EXPECT_FALSE(ws.prompts.anyUnexpected());
    const QString written = QString::fromUtf8(ws.readFile("inkwright.ini"));
    // Matching through the CR LF compares the complete value, so -10 could not pass for -1.
    EXPECT_TRUE(written.contains("end_tags=-1\r\n"));
    EXPECT_TRUE(written.contains("attribute_marks=0\r\n"));
    EXPECT_TRUE(written.contains("common_attributes=False\r\n"));
}

TEST(FormatMenuGui, AbbreviationTitlesComeFromTheDictionary) {
    TestWorkspace ws;
    ws.writeFile("dictionary.ini", "[Expansions]\r\nHTML=HyperText Markup Language\r\n");
    ws.start();

    DocumentBox* box = documentWithSelection(ws, "\"html\"");
    // The quotes around the selection are dropped, and html finds the entry HTML, so the lookup
    // ignores case. The element keeps the spelling of the selection.
    actionNamed(ws, "mnuFormatHtmlInline(0)")->trigger();
    EXPECT_EQ(box->text(), "[<abbr title=\"HyperText Markup Language\">html</abbr>]");

    // Unknown: asked for once, stored, and used as typed.
    ws.prompts.inputs.push_back(QStringLiteral("Cascading Style Sheets"));
    box = documentWithSelection(ws, "CSS");
    actionNamed(ws, "mnuFormatHtmlInline(1)")->trigger();
    EXPECT_EQ(box->text(), "[<acronym title=\"Cascading Style Sheets\">CSS</acronym>]");
    // Only the unknown word led to a question; html was answered from the file.
    EXPECT_EQ(ws.prompts.texts(ScriptedPrompts::Kind::Input).size(), 1);
    EXPECT_TRUE(ws.readFile("dictionary.ini").contains("Cascading Style Sheets"));

    // A cancelled question leaves the element without a title.
    ws.prompts.inputs.push_back(std::nullopt);
    box = documentWithSelection(ws, "XYZ");
    actionNamed(ws, "mnuFormatHtmlInline(0)")->trigger();
    EXPECT_EQ(box->text(), "[<abbr>XYZ</abbr>]");

    // Common Attributes off: no stripping, no lookup, no question.
    actionNamed(ws, "mnuFormatCommonAttributes")->trigger();
    // NEW is not in the dictionary, so a lookup would lead to a question. An unchanged number of
    // calls shows that none took place.
    const size_t asked = ws.prompts.calls.size();
    box = documentWithSelection(ws, "\"NEW\"");
    actionNamed(ws, "mnuFormatHtmlInline(0)")->trigger();
    EXPECT_EQ(box->text(), "[<abbr>\"NEW\"</abbr>]");
    EXPECT_EQ(ws.prompts.calls.size(), asked);
    EXPECT_FALSE(ws.prompts.anyUnexpected());
}

// An unusable marks value is replaced in the settings as well as in the menu: a stored 7 checks
// item 1 and leaves 1 in the table. Empty values for the two switches count as on.
TEST(FormatMenuGui, StartUpAppliesTheStoredOptions) {
    const struct {
        const char* file;
        bool endTags;
        int marks;
        bool common;
        const char* storedMarks;
    } cases[] = {
        {nullptr, true, 1, true, "1"}, // first run
        {"end_tags=0\r\nattribute_marks=7\r\ncommon_attributes=False\r\n", false, 1, false, "1"},
        {"end_tags=-1\r\nattribute_marks=0\r\ncommon_attributes=True\r\n", true, 0, true, "0"},
        {"end_tags=\r\nattribute_marks=2\r\ncommon_attributes=\r\n", true, 2, true, "2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file ? c.file : "no settings file");
        TestWorkspace ws;
        // A null entry writes no file at all, which makes it a first run. The others get a heading
        // line before their settings.
        if (c.file) ws.writeFile("inkwright.ini", QByteArray("Inkwright Settings\r\n") + c.file);
        ws.start();
        EXPECT_EQ(actionNamed(ws, "mnuFormatEndTags")->isChecked(), c.endTags);
        EXPECT_EQ(actionNamed(ws, "mnuFormatCommonAttributes")->isChecked(), c.common);
        // All three mark items are looked at, so a second checked item would fail as surely as a
        // missing one.
        for (int k = 0; k < 3; ++k) {
            EXPECT_EQ(
                actionNamed(ws, QStringLiteral("mnuFormatAttributeMarks(%1)").arg(k))->isChecked(),
                k == c.marks)
                << k;
        }
        EXPECT_EQ(ws.state().settings[attribute_marks], c.storedMarks);
    }
}

} // namespace
