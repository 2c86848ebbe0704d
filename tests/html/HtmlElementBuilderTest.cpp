// What every HTML element item builds from a selection under the three options.
#include "html/HtmlElementBuilder.h"
#include "TextPicture.h"
#include "html/HtmlElementTables.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <span>

namespace {

namespace T = HtmlElementTables;
using Items = std::span<const HtmlElementItem> (*)();

// Feeds selections to the element builder without a window and compares the HTML it returns. Most
// tests are tables of ItemCase rows that expectCases runs: it fetches the item from its array,
// turns the pictured selection into real text, builds the element under the row's options and
// compares it with the pictured result. Separate tests cover the dictionary lookup, the automatic
// table and the form of the item arrays. makeOptions supplies the option sets, its defaults being
// speech marks, end tags and common attributes on.
FormatOptions makeOptions(FormatOptions::Marks marks = FormatOptions::Speechmarks,
                          bool endTags = true, bool common = true) {
    FormatOptions options;
    options.marks = marks;
    options.endTags = endTags;
    options.commonAttributes = common;
    return options;
}
const FormatOptions kDefaults = makeOptions();
// This set and the three after it differ from the defaults in one option each, so a different
// result can be laid to that option.
const FormatOptions kNoEndTags = makeOptions(FormatOptions::Speechmarks, false);
// The marks choice decides what encloses an attribute value. An empty action is written as
// action="" with speech marks, action='' with quote marks and action= with none.
const FormatOptions kNoMarks = makeOptions(FormatOptions::None);
const FormatOptions kQuoteMarks = makeOptions(FormatOptions::QuoteMarks);
const FormatOptions kNoCommon = makeOptions(FormatOptions::Speechmarks, true, false);

// One row of a case table. items is a function that is called when the row runs, and index is a
// position in the array it returns, so reordering an array means changing the indices here.
// selection and expected are pictures in which ¶ is a line break, ␣ a space and ⇥ a tab; name only
// labels a failure.
struct ItemCase {
    const char* name;
    Items items;
    int index;
    FormatOptions options;
    const char* selection;
    const char* expected;
};

// The optional has to be checked before it is read, so an item that builds nothing ends the helper
// and leaves the later rows unrun. A mere difference in text is reported and the loop goes on.
void expectCases(std::initializer_list<ItemCase> cases) {
    for (const ItemCase& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " on " + c.selection);
        const std::optional<QString> built =
            buildElement(c.items()[static_cast<size_t>(c.index)], pic(c.selection), c.options);
        ASSERT_TRUE(built.has_value());
        EXPECT_EQ(*built, pic(c.expected));
    }
}

// Paragraphs are split at a double break, and each is followed by one, so one¶¶two gives two
// elements. Container elements such as blockquote put their content on lines of its own. A row
// ends with a break when it is empty but not when it encloses text. With End Tags off only
// optional end tags go, and with them the break in front of a row's. List markers such as 1. are
// stripped from the lines of an ordered list.
TEST(HtmlElementBuilder, ExampleTable) {
    expectCases({
        {"Paragraph", T::blockItems, 4, kDefaults, "one¶¶two", "<p>one</p>¶¶<p>two</p>¶¶"},
        {"Paragraph, End Tags off", T::blockItems, 4, kNoEndTags, "one¶¶two", "<p>one¶¶<p>two¶¶"},
        {"List Item", T::listItems, 2, kDefaults, "", "␣<li></li>"},
        {"List Item, End Tags off", T::listItems, 2, kNoEndTags, "", "␣<li>"},
        {"Blockquote", T::blockItems, 1, kDefaults, "", "<blockquote>¶</blockquote>"},
        {"Blockquote", T::blockItems, 1, kDefaults, "text", "<blockquote>¶text¶</blockquote>"},
        {"Row", T::tableItems, 2, kDefaults, "", "<tr>¶</tr>¶"},
        {"Row", T::tableItems, 2, kDefaults, "x", "<tr>¶x¶</tr>"},
        {"Row, End Tags off", T::tableItems, 2, kNoEndTags, "x", "<tr>¶x"},
        {"Ordered List", T::listItems, 0, kDefaults, "1.␣first¶2.␣second¶",
         "<ol>¶␣<li>first</li>¶␣<li>second</li>¶</ol>¶"},
        {"Definition List", T::listItems, 4, kDefaults, "", "<dl>¶␣<dt>¶␣<dd>¶</dl>"},
        {"Code (inline)", T::inlineItems, 3, kDefaults, "x␣<␣y", "<code>x␣&lt;␣y</code>"},
        {"Code (inline)", T::inlineItems, 3, kDefaults, "a¶b", "<code>a¶b</code>"},
        {"Code (inline)", T::inlineItems, 3, kDefaults, "ab¶cd", "<pre><code>ab¶cd</code></pre>"},
        {"Citation", T::inlineItems, 2, kDefaults, "␣“Title”␣", "␣<cite>Title</cite>␣"},
        {"Checkbox", T::inputItems, 0, kDefaults, "yes¶no",
         "<input␣type=\"checkbox\"␣id=\"\"␣name=\"\">yes¶<input␣type=\"checkbox\"␣id=\"\"␣name="
         "\"\">no¶"},
        {"Form, marks None", T::formItems, 1, kNoMarks, "", "<form␣action=␣method=post>¶</form>"},
        {"Image (custom)", T::customItems, 0, kDefaults, "",
         "<div␣class=\"img\">¶<img␣width=\"\"␣height=\"\"␣src=\"\"␣alt=\"\">¶</div>"},
    });
}

// Blanks around a selection are treated by item: the address keeps them outside its tags, while a
// heading drops them but keeps the line break. Option and label items make one element per line
// and end each with a break, yet an empty selection gives a single element without one. An input
// element has no end tag, so selected text simply follows it. Turning Common Attributes off
// removes even the type of an input.
TEST(HtmlElementBuilder, BlockHeadingAndFormItems) {
    expectCases({
        {"Address", T::blockItems, 0, kDefaults, "␣a␣", "␣<address>a</address>␣"},
        // Code samples escape without stripping quotes.
        {"Code Sample", T::blockItems, 2, kDefaults, "\"a&b\"",
         "<pre><code>\"a&amp;b\"</code></pre>"},
        {"Group", T::blockItems, 3, kDefaults, "x", "<div>¶x¶</div>"},
        {"Paragraph, empty", T::blockItems, 4, kDefaults, "", "<p></p>"},
        {"Paragraph, empty, End Tags off", T::blockItems, 4, kNoEndTags, "", "<p>"},
        {"Preformatted", T::blockItems, 5, kDefaults, "<b>", "<pre>&lt;b></pre>"},
        {"Heading 1", T::headingItems, 0, kDefaults, "␣␣Title␣¶", "<h1>Title</h1>¶"},
        {"Heading 6", T::headingItems, 5, kDefaults, "x", "<h6>x</h6>"},
        {"Fieldset", T::formItems, 0, kDefaults, "", "<fieldset>¶</fieldset>"},
        {"Form", T::formItems, 1, kDefaults, "x", "<form␣action=\"\"␣method=\"post\">¶x¶</form>"},
        {"Form, quote marks", T::formItems, 1, kQuoteMarks, "",
         "<form␣action=''␣method='post'>¶</form>"},
        {"Form, Common Attributes off", T::formItems, 1, kNoCommon, "", "<form>¶</form>"},
        {"Legend", T::formItems, 2, kDefaults, "x", "<legend>x</legend>"},
        {"Textarea", T::inputItems, 1, kDefaults, "",
         "<textarea␣id=\"\"␣name=\"\"␣cols=\"\"␣rows=\"\">¶</textarea>"},
        {"Textarea, Common Attributes off", T::inputItems, 1, kNoCommon, "t",
         "<textarea>¶t¶</textarea>"},
        {"Radio", T::inputItems, 2, kDefaults, "",
         "<input␣type=\"radio\"␣id=\"\"␣name=\"\"␣value=\"\">"},
        {"Reset", T::inputItems, 3, kDefaults, "", "<input␣type=\"reset\"␣value=\"\">"},
        // No end tag: the selection stays after the element.
        {"Submit", T::inputItems, 4, kDefaults, "Go", "<input␣type=\"submit\"␣value=\"\">Go"},
        {"Submit, Common Attributes off", T::inputItems, 4, kNoCommon, "Go", "<input>Go"},
        {"Textbox", T::inputItems, 5, kNoMarks, "", "<input␣type=text␣id=␣name=␣size=>"},
        {"Checkbox, empty", T::inputItems, 0, kNoCommon, "", "<input>"},
        {"Dropdown", T::selectItems, 0, kDefaults, "", "<select␣id=\"\"␣name=\"\">¶</select>"},
        {"Option group", T::selectItems, 1, kDefaults, "o", "<optgroup␣label=\"\">¶o¶</optgroup>"},
        {"Option", T::selectItems, 2, kDefaults, "a¶b", "<option>a</option>¶<option>b</option>¶"},
        {"Option, End Tags off", T::selectItems, 2, kNoEndTags, "a", "<option>a¶"},
        {"Multiselect", T::selectItems, 3, kDefaults, "",
         "<select␣id=\"\"␣multiple=\"multiple\">¶</select>"},
        {"Label", T::labelItems, 0, kDefaults, "a¶b",
         "␣<label␣for=\"\">a</label>¶␣<label␣for=\"\">b</label>¶"},
        {"Label, empty", T::labelItems, 0, kDefaults, "", "␣<label␣for=\"\"></label>"},
    });
}

// Most phrase elements drop quotes around the selection, straight or curly, but a deletion keeps
// them. Inline code changes form with the lines it holds: ab¶cd becomes preformatted, ab¶c with a
// single character after the break does not, and a break at the start turns into a space before
// the element. A hyperlink takes selected addresses as its targets, but one line with a space in
// it makes the selection ordinary link text.
TEST(HtmlElementBuilder, InlineItems) {
    expectCases({
        {"Definition", T::inlineItems, 4, kDefaults, "'term'", "<dfn>term</dfn>"},
        {"Deletion keeps quotes", T::inlineItems, 5, kDefaults, "\"x\"", "<del>\"x\"</del>"},
        {"Emphasis", T::inlineItems, 6, kDefaults, "␣word␣", "␣<em>word</em>␣"},
        {"Code strips quotes", T::inlineItems, 3, kDefaults, "\"a&b\"", "<code>a&amp;b</code>"},
        {"Code, break at the start", T::inlineItems, 3, kDefaults, "¶ab",
         "␣<pre><code>ab</code></pre>"},
        {"Code, two short lines", T::inlineItems, 3, kDefaults, "ab¶cd",
         "<pre><code>ab¶cd</code></pre>"},
        {"Code, one character after the break", T::inlineItems, 3, kDefaults, "ab¶c",
         "<code>ab¶c</code>"},
        {"Graphic", T::inlineItems, 8, kDefaults, "",
         "<img␣width=\"\"␣height=\"\"␣src=\"\"␣alt=\"\">"},
        {"Graphic, Common Attributes off", T::inlineItems, 8, kNoCommon, "x", "<img>x"},
        {"Insertion", T::inlineItems, 9, kDefaults, "‘a’", "<ins>a</ins>"},
        {"Keyboard", T::inlineItems, 10, kDefaults, "\"k\"", "<kbd>k</kbd>"},
        {"Sample", T::inlineItems, 11, kDefaults, "\"s\"", "<samp>s</samp>"},
        {"Strong", T::inlineItems, 12, kDefaults, "s", "<strong>s</strong>"},
        {"Variable", T::inlineItems, 13, kDefaults, "v", "<var>v</var>"},
        {"Bold", T::inlineItems, 15, kDefaults, "b", "<b>b</b>"},
        {"Span", T::inlineItems, 16, kDefaults, "s", "<span>s</span>"},
        {"Italic", T::inlineItems, 17, kDefaults, "i", "<i>i</i>"},
        {"Line Break, empty", T::inlineItems, 18, kDefaults, "", "<br>"},
        {"Line Break", T::inlineItems, 18, kDefaults, "a¶¶b", "a<br>¶b<br>¶"},
        {"Subscript", T::inlineItems, 19, kDefaults, "2", "<sub>2</sub>"},
        {"Superscript", T::inlineItems, 20, kDefaults, "2", "<sup>2</sup>"},
        {"Underline", T::inlineItems, 21, kDefaults, "u", "<u>u</u>"},
        {"Hyperlink", T::inlineItems, 7, kDefaults, "home", "<a␣href=\"\">home</a>"},
        {"Hyperlink, Common Attributes off", T::inlineItems, 7, kNoCommon, "home", "<a>home</a>"},
        {"Hyperlink, empty", T::inlineItems, 7, kDefaults, "", "<a␣href=\"\"></a>"},
        // Addresses: one empty link per line, no break at the end, whatever the options.
        {"Hyperlink, addresses", T::inlineItems, 7, kNoCommon, "http://a.example/¶ftp://b¶",
         "<a␣href=\"http://a.example/\"></a>¶<a␣href=\"ftp://b\"></a>"},
        {"Hyperlink, addresses, quote marks", T::inlineItems, 7, kQuoteMarks, "http://x",
         "<a␣href='http://x'></a>"},
        {"Hyperlink, address with a space", T::inlineItems, 7, kDefaults, "see␣http://x¶",
         "<a␣href=\"\">see␣http://x</a>¶"},
    });
}

// Lists keep their own end tags with End Tags off; only those of their entries are left out. A
// definition list alternates terms and descriptions and skips blank lines, so A¶¶B¶C gives term A,
// description B and term C. A table section behaves like a row: the break after its end tag
// appears only when it is empty. In the navigation list the link stays closed although the list
// entry around it does not.
TEST(HtmlElementBuilder, ListTableAndCustomItems) {
    expectCases({
        {"Ordered List, empty", T::listItems, 0, kDefaults, "", "<ol>¶</ol>"},
        {"Unordered List, End Tags off", T::listItems, 1, kNoEndTags, "*␣a¶-␣b",
         "<ul>¶␣<li>a¶␣<li>b¶</ul>¶"},
        {"List Item", T::listItems, 2, kDefaults, "a¶b", "␣<li>a</li>¶␣<li>b</li>¶"},
        {"Definition List", T::listItems, 4, kDefaults, "A¶¶B¶C",
         "<dl>¶␣<dt>A</dt>¶␣<dd>B</dd>¶␣<dt>C</dt>¶</dl>¶"},
        {"Definition List, End Tags off", T::listItems, 4, kNoEndTags, "A¶B",
         "<dl>¶␣<dt>A¶␣<dd>B¶</dl>¶"},
        {"Definition List, empty, End Tags off", T::listItems, 4, kNoEndTags, "",
         "<dl>¶␣<dt>¶␣<dd>¶</dl>"},
        {"Term", T::listItems, 5, kDefaults, "", "␣<dt></dt>"},
        {"Description", T::listItems, 6, kNoEndTags, "d", "␣<dd>d¶"},
        {"Table", T::tableItems, 0, kDefaults, "r", "<table>¶r¶</table>"},
        {"Table, empty", T::tableItems, 0, kDefaults, "", "<table>¶</table>"},
        {"Caption", T::tableItems, 1, kDefaults, "c", "<caption>c</caption>"},
        {"Row, empty, End Tags off", T::tableItems, 2, kNoEndTags, "", "<tr>"},
        {"Column Heading", T::tableItems, 3, kDefaults, "a¶b", "␣<th>a</th>¶␣<th>b</th>¶"},
        {"Row Heading", T::tableItems, 4, kDefaults, "", "␣<th></th>"},
        {"Data Cell, End Tags off", T::tableItems, 5, kNoEndTags, "a", "␣<td>a¶"},
        {"Header Section", T::tableSectionItems, 0, kDefaults, "", "<thead>¶</thead>¶"},
        {"Body Section", T::tableSectionItems, 1, kDefaults, "x", "<tbody>¶x¶</tbody>"},
        {"Footer Section, End Tags off", T::tableSectionItems, 2, kNoEndTags, "x", "<tfoot>¶x"},
        // Custom items keep their attributes without Common Attributes; marks still apply.
        {"Image, marks None", T::customItems, 0, makeOptions(FormatOptions::None, true, false), "x",
         "<div␣class=img>¶<img␣width=␣height=␣src=␣alt=>x¶</div>"},
        {"Photograph", T::customItems, 1, kQuoteMarks, "",
         "<div␣class='picture'>¶<img␣width=''␣height=''␣src=''␣alt=''>¶</div>"},
        {"Poetry", T::customItems, 2, kDefaults, "verse",
         "<blockquote␣class=\"poem\">¶<p>verse</p>¶</blockquote>"},
        {"Poetry, End Tags off", T::customItems, 2, kNoEndTags, "verse",
         "<blockquote␣class=\"poem\">¶<p>verse¶</blockquote>"},
        {"Navigation List", T::customItems, 3, kNoCommon, "Home¶About¶",
         "<ul>¶␣<li><a␣href=\"\">Home</a></li>¶␣<li><a␣href=\"\">About</a></li>¶</ul>¶"},
        {"Navigation List, End Tags off", T::customItems, 3, kNoEndTags, "Home",
         "<ul>¶␣<li><a␣href=\"\">Home</a>¶</ul>¶"},
        {"Navigation List, empty", T::customItems, 3, kDefaults, "", "<ul>¶</ul>"},
    });
}

TEST(HtmlElementBuilder, InlineCodeSeesLinesInEveryStyle) {
    const HtmlElementItem& code = T::inlineItems()[3];
    // Each text has two characters after its break, which is enough for the preformatted form, so
    // what is tested is whether LF, CR and CR LF are all seen as a break.
    for (const char* lines : {"ab\ncd", "ab\rcd", "ab\r\ncd"}) {
        SCOPED_TRACE(lines);
        EXPECT_TRUE(buildElement(code, QString::fromLatin1(lines), kDefaults)
                        ->startsWith(QLatin1String("<pre><code>")));
    }
    // A single character after the break keeps the short form. The lone LF comes back as CR LF, so
    // the builder returns its breaks in that one style whatever the selection had.
    EXPECT_EQ(buildElement(code, "ab\nc", kDefaults), "<code>ab\r\nc</code>");
}

TEST(HtmlElementBuilder, AbbreviationTakesItsTitleFromTheDictionary) {
    const HtmlElementItem& abbr = T::inlineItems()[0];
    const HtmlElementItem& acronym = T::inlineItems()[1];
    QStringList asked;
    // Records each key and knows only HTML. An empty string means that there is no expansion, and
    // the recorded keys show both what was looked up and how often.
    const ExpansionLookup lookup = [&](const QString& key) {
        asked << key;
        return key == "HTML" ? QStringLiteral("HyperText Markup Language") : QString();
    };
    // The key is HTML without blanks or quotes. The quotes vanish from the element too, while the
    // blanks stay outside it.
    EXPECT_EQ(buildElement(abbr, pic("␣\"HTML\"␣"), kDefaults, lookup),
              pic("␣<abbr␣title=\"HyperText␣Markup␣Language\">HTML</abbr>␣"));
    // The title's marks follow the marks option like those of other attributes.
    EXPECT_EQ(buildElement(acronym, "HTML", kQuoteMarks, lookup),
              "<acronym title='HyperText Markup Language'>HTML</acronym>");
    // No expansion: no title. The key never carries the selection's line break.
    EXPECT_EQ(buildElement(abbr, pic("XYZ¶"), kDefaults, lookup), pic("<abbr>XYZ</abbr>¶"));
    // One lookup per build: a second one for the same element would show up here as an additional
    // key.
    EXPECT_EQ(asked, QStringList({"HTML", "HTML", "XYZ"}));
    // An empty selection, or Common Attributes off, never consults the dictionary.
    asked.clear();
    EXPECT_EQ(buildElement(abbr, "", kDefaults, lookup), "<abbr></abbr>");
    // With Common Attributes off the quotes also stay in the element, since they are stripped only
    // on the way to a title.
    EXPECT_EQ(buildElement(abbr, "\"HTML\"", kNoCommon, lookup), "<abbr>\"HTML\"</abbr>");
    EXPECT_TRUE(asked.isEmpty());
}

// Line breaks separate rows and tabs separate cells. Empty cells are dropped, not kept as gaps, so
// in c⇥⇥d the d becomes the second cell of its row. With End Tags off the cells and rows lose
// theirs, but the table keeps its own.
TEST(HtmlElementBuilder, AutomaticTable) {
    const struct {
        FormatOptions options;
        const char* selection;
        const char* expected;
    } cases[] = {
        {kDefaults, "a⇥b¶c⇥⇥d",
         "<table>¶<tr>¶␣<td>a</td>¶␣<td>b</td>¶</tr>¶<tr>¶␣<td>c</td>¶␣<td>d</td>¶</tr>¶</table>¶"},
        {kNoEndTags, "a⇥b¶c", "<table>¶<tr>¶␣<td>a¶␣<td>b¶<tr>¶␣<td>c¶</table>¶"},
        // Blank rows and whitespace-only cells vanish; lone LFs split rows too.
        {kDefaults, "␣x␣⇥␣⇥y¶¶\nz¶",
         "<table>¶<tr>¶␣<td>x</td>¶␣<td>y</td>¶</tr>¶<tr>¶␣<td>z</td>¶</tr>¶</table>¶"},
        {kDefaults, "¶", "<table>¶</table>¶"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.selection);
        EXPECT_EQ(buildAutomaticTable(pic(c.selection), c.options), pic(c.expected));
    }
    // An empty selection builds nothing at all, in contrast to a selection of one line break,
    // which gives a table without rows.
    EXPECT_FALSE(buildAutomaticTable(QString(), kDefaults).has_value());
}

// Checks rules that the arrays must keep whatever their items are: a fixed size, a dash as the
// caption of separators and of nothing else, a result from each item that acts and none from the
// others, and balanced braces in the texts.
TEST(HtmlElementTables, EveryArrayIsWellFormed) {
    const struct {
        const char* name;
        Items items;
        size_t count;
    } arrays[] = {
        {"Block", T::blockItems, 6},    {"Heading", T::headingItems, 6},
        {"Form", T::formItems, 3},      {"Input", T::inputItems, 6},
        {"Select", T::selectItems, 4},  {"Label", T::labelItems, 1},
        {"Inline", T::inlineItems, 22}, {"List", T::listItems, 7},
        {"Table", T::tableItems, 6},    {"TableSection", T::tableSectionItems, 3},
        {"Custom", T::customItems, 6},
    };
    for (const auto& a : arrays) {
        SCOPED_TRACE(a.name);
        // The rows above and the menu actions address items by position, so an entry added or
        // removed in the middle shifts those behind it. A changed size is a sign to go through the
        // indices.
        EXPECT_EQ(a.items().size(), a.count);
        for (const HtmlElementItem& item : a.items()) {
            const QString caption = QString::fromUtf8(item.caption);
            SCOPED_TRACE(item.caption);
            // Separators and inactive entries fill a position in the array but build nothing, and
            // a caller has to expect an empty optional from them.
            const bool acts =
                item.build != ElementBuild::Separator && item.build != ElementBuild::Inactive;
            EXPECT_EQ(caption == "-", item.build == ElementBuild::Separator);
            if (acts) {
                // No lookup is passed here, so the abbreviation items also have to build without a
                // dictionary.
                EXPECT_TRUE(buildElement(item, "x", kDefaults).has_value());
            } else {
                EXPECT_FALSE(buildElement(item, "x", kDefaults).has_value());
            }
            // Every brace opens and closes an optional end tag.
            for (const char* text : {item.start, item.end, item.innerEnd, item.innerEnd2}) {
                // Braces are markers inside the item's text and do not reach the result. An
                // unmatched one would leave open where the optional part begins or ends.
                const QString t = QString::fromUtf8(text);
                EXPECT_EQ(t.count(u'{'), t.count(u'}'));
            }
        }
    }
}

} // namespace
