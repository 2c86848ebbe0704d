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

FormatOptions Options(int marks = FormatOptions::Speechmarks, bool endTags = true,
                      bool common = true) {
    FormatOptions options;
    options.marks = marks;
    options.endTags = endTags;
    options.commonAttributes = common;
    return options;
}
const FormatOptions kDefaults = Options();
const FormatOptions kNoEndTags = Options(FormatOptions::Speechmarks, false);
const FormatOptions kNoMarks = Options(FormatOptions::None);
const FormatOptions kQuoteMarks = Options(FormatOptions::QuoteMarks);
const FormatOptions kNoCommon = Options(FormatOptions::Speechmarks, true, false);

struct ItemCase {
    const char* name;
    Items items;
    int index;
    FormatOptions options;
    const char* selection;
    const char* expected;
};

void ExpectCases(std::initializer_list<ItemCase> cases) {
    for (const ItemCase& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " on " + c.selection);
        const std::optional<QString> built =
            BuildElement(c.items()[static_cast<size_t>(c.index)], Pic(c.selection), c.options);
        ASSERT_TRUE(built.has_value());
        EXPECT_EQ(*built, Pic(c.expected));
    }
}

TEST(HtmlElementBuilder, ExampleTable) {
    ExpectCases({
        {"Paragraph", T::Block, 4, kDefaults, "one¶¶two", "<p>one</p>¶¶<p>two</p>¶¶"},
        {"Paragraph, End Tags off", T::Block, 4, kNoEndTags, "one¶¶two", "<p>one¶¶<p>two¶¶"},
        {"List Item", T::List, 2, kDefaults, "", "␣<li></li>"},
        {"List Item, End Tags off", T::List, 2, kNoEndTags, "", "␣<li>"},
        {"Blockquote", T::Block, 1, kDefaults, "", "<blockquote>¶</blockquote>"},
        {"Blockquote", T::Block, 1, kDefaults, "text", "<blockquote>¶text¶</blockquote>"},
        {"Row", T::Table, 2, kDefaults, "", "<tr>¶</tr>¶"},
        {"Row", T::Table, 2, kDefaults, "x", "<tr>¶x¶</tr>"},
        {"Row, End Tags off", T::Table, 2, kNoEndTags, "x", "<tr>¶x"},
        {"Ordered List", T::List, 0, kDefaults, "1.␣first¶2.␣second¶",
         "<ol>¶␣<li>first</li>¶␣<li>second</li>¶</ol>¶"},
        {"Definition List", T::List, 4, kDefaults, "", "<dl>¶␣<dt>¶␣<dd>¶</dl>"},
        {"Code (inline)", T::Inline, 3, kDefaults, "x␣<␣y", "<code>x␣&lt;␣y</code>"},
        {"Code (inline)", T::Inline, 3, kDefaults, "a¶b", "<code>a¶b</code>"},
        {"Code (inline)", T::Inline, 3, kDefaults, "ab¶cd", "<pre><code>ab¶cd</code></pre>"},
        {"Citation", T::Inline, 2, kDefaults, "␣“Title”␣", "␣<cite>Title</cite>␣"},
        {"Checkbox", T::Input, 0, kDefaults, "yes¶no",
         "<input␣type=\"checkbox\"␣id=\"\"␣name=\"\">yes¶<input␣type=\"checkbox\"␣id=\"\"␣name="
         "\"\">no¶"},
        {"Form, marks None", T::Form, 1, kNoMarks, "", "<form␣action=␣method=post>¶</form>"},
        {"Image (custom)", T::Custom, 0, kDefaults, "",
         "<div␣class=\"img\">¶<img␣width=\"\"␣height=\"\"␣src=\"\"␣alt=\"\">¶</div>"},
    });
}

TEST(HtmlElementBuilder, BlockHeadingAndFormItems) {
    ExpectCases({
        {"Address", T::Block, 0, kDefaults, "␣a␣", "␣<address>a</address>␣"},
        // Code samples escape without stripping quotes.
        {"Code Sample", T::Block, 2, kDefaults, "\"a&b\"", "<pre><code>\"a&amp;b\"</code></pre>"},
        {"Group", T::Block, 3, kDefaults, "x", "<div>¶x¶</div>"},
        {"Paragraph, empty", T::Block, 4, kDefaults, "", "<p></p>"},
        {"Paragraph, empty, End Tags off", T::Block, 4, kNoEndTags, "", "<p>"},
        {"Preformatted", T::Block, 5, kDefaults, "<b>", "<pre>&lt;b></pre>"},
        {"Heading 1", T::Heading, 0, kDefaults, "␣␣Title␣¶", "<h1>Title</h1>¶"},
        {"Heading 6", T::Heading, 5, kDefaults, "x", "<h6>x</h6>"},
        {"Fieldset", T::Form, 0, kDefaults, "", "<fieldset>¶</fieldset>"},
        {"Form", T::Form, 1, kDefaults, "x", "<form␣action=\"\"␣method=\"post\">¶x¶</form>"},
        {"Form, quote marks", T::Form, 1, kQuoteMarks, "",
         "<form␣action=''␣method='post'>¶</form>"},
        {"Form, Common Attributes off", T::Form, 1, kNoCommon, "", "<form>¶</form>"},
        {"Legend", T::Form, 2, kDefaults, "x", "<legend>x</legend>"},
        {"Textarea", T::Input, 1, kDefaults, "",
         "<textarea␣id=\"\"␣name=\"\"␣cols=\"\"␣rows=\"\">¶</textarea>"},
        {"Textarea, Common Attributes off", T::Input, 1, kNoCommon, "t",
         "<textarea>¶t¶</textarea>"},
        {"Radio", T::Input, 2, kDefaults, "",
         "<input␣type=\"radio\"␣id=\"\"␣name=\"\"␣value=\"\">"},
        {"Reset", T::Input, 3, kDefaults, "", "<input␣type=\"reset\"␣value=\"\">"},
        // No end tag: the selection stays after the element.
        {"Submit", T::Input, 4, kDefaults, "Go", "<input␣type=\"submit\"␣value=\"\">Go"},
        {"Submit, Common Attributes off", T::Input, 4, kNoCommon, "Go", "<input>Go"},
        {"Textbox", T::Input, 5, kNoMarks, "", "<input␣type=text␣id=␣name=␣size=>"},
        {"Checkbox, empty", T::Input, 0, kNoCommon, "", "<input>"},
        {"Dropdown", T::Select, 0, kDefaults, "", "<select␣id=\"\"␣name=\"\">¶</select>"},
        {"Option group", T::Select, 1, kDefaults, "o", "<optgroup␣label=\"\">¶o¶</optgroup>"},
        {"Option", T::Select, 2, kDefaults, "a¶b", "<option>a</option>¶<option>b</option>¶"},
        {"Option, End Tags off", T::Select, 2, kNoEndTags, "a", "<option>a¶"},
        {"Multiselect", T::Select, 3, kDefaults, "",
         "<select␣id=\"\"␣multiple=\"multiple\">¶</select>"},
        {"Label", T::Label, 0, kDefaults, "a¶b",
         "␣<label␣for=\"\">a</label>¶␣<label␣for=\"\">b</label>¶"},
        {"Label, empty", T::Label, 0, kDefaults, "", "␣<label␣for=\"\"></label>"},
    });
}

TEST(HtmlElementBuilder, InlineItems) {
    ExpectCases({
        {"Definition", T::Inline, 4, kDefaults, "'term'", "<dfn>term</dfn>"},
        {"Deletion keeps quotes", T::Inline, 5, kDefaults, "\"x\"", "<del>\"x\"</del>"},
        {"Emphasis", T::Inline, 6, kDefaults, "␣word␣", "␣<em>word</em>␣"},
        {"Code strips quotes", T::Inline, 3, kDefaults, "\"a&b\"", "<code>a&amp;b</code>"},
        {"Code, break at the start", T::Inline, 3, kDefaults, "¶ab", "␣<pre><code>ab</code></pre>"},
        {"Graphic", T::Inline, 8, kDefaults, "", "<img␣width=\"\"␣height=\"\"␣src=\"\"␣alt=\"\">"},
        {"Graphic, Common Attributes off", T::Inline, 8, kNoCommon, "x", "<img>x"},
        {"Insertion", T::Inline, 9, kDefaults, "‘a’", "<ins>a</ins>"},
        {"Keyboard", T::Inline, 10, kDefaults, "\"k\"", "<kbd>k</kbd>"},
        {"Sample", T::Inline, 11, kDefaults, "\"s\"", "<samp>s</samp>"},
        {"Strong", T::Inline, 12, kDefaults, "s", "<strong>s</strong>"},
        {"Variable", T::Inline, 13, kDefaults, "v", "<var>v</var>"},
        {"Bold", T::Inline, 15, kDefaults, "b", "<b>b</b>"},
        {"Span", T::Inline, 16, kDefaults, "s", "<span>s</span>"},
        {"Italic", T::Inline, 17, kDefaults, "i", "<i>i</i>"},
        {"Line Break, empty", T::Inline, 18, kDefaults, "", "<br>"},
        {"Line Break", T::Inline, 18, kDefaults, "a¶¶b", "a<br>¶b<br>¶"},
        {"Subscript", T::Inline, 19, kDefaults, "2", "<sub>2</sub>"},
        {"Superscript", T::Inline, 20, kDefaults, "2", "<sup>2</sup>"},
        {"Underline", T::Inline, 21, kDefaults, "u", "<u>u</u>"},
        {"Hyperlink", T::Inline, 7, kDefaults, "home", "<a␣href=\"\">home</a>"},
        {"Hyperlink, Common Attributes off", T::Inline, 7, kNoCommon, "home", "<a>home</a>"},
        {"Hyperlink, empty", T::Inline, 7, kDefaults, "", "<a␣href=\"\"></a>"},
        // Addresses: one empty link per line, no break at the end, whatever the options.
        {"Hyperlink, addresses", T::Inline, 7, kNoCommon, "http://a.example/¶ftp://b¶",
         "<a␣href=\"http://a.example/\"></a>¶<a␣href=\"ftp://b\"></a>"},
        {"Hyperlink, addresses, quote marks", T::Inline, 7, kQuoteMarks, "http://x",
         "<a␣href='http://x'></a>"},
        {"Hyperlink, address with a space", T::Inline, 7, kDefaults, "see␣http://x¶",
         "<a␣href=\"\">see␣http://x</a>¶"},
    });
}

TEST(HtmlElementBuilder, ListTableAndCustomItems) {
    ExpectCases({
        {"Ordered List, empty", T::List, 0, kDefaults, "", "<ol>¶</ol>"},
        {"Unordered List, End Tags off", T::List, 1, kNoEndTags, "*␣a¶-␣b",
         "<ul>¶␣<li>a¶␣<li>b¶</ul>¶"},
        {"List Item", T::List, 2, kDefaults, "a¶b", "␣<li>a</li>¶␣<li>b</li>¶"},
        {"Definition List", T::List, 4, kDefaults, "A¶¶B¶C",
         "<dl>¶␣<dt>A</dt>¶␣<dd>B</dd>¶␣<dt>C</dt>¶</dl>¶"},
        {"Definition List, End Tags off", T::List, 4, kNoEndTags, "A¶B",
         "<dl>¶␣<dt>A¶␣<dd>B¶</dl>¶"},
        {"Definition List, empty, End Tags off", T::List, 4, kNoEndTags, "",
         "<dl>¶␣<dt>¶␣<dd>¶</dl>"},
        {"Term", T::List, 5, kDefaults, "", "␣<dt></dt>"},
        {"Description", T::List, 6, kNoEndTags, "d", "␣<dd>d¶"},
        {"Table", T::Table, 0, kDefaults, "r", "<table>¶r¶</table>"},
        {"Table, empty", T::Table, 0, kDefaults, "", "<table>¶</table>"},
        {"Caption", T::Table, 1, kDefaults, "c", "<caption>c</caption>"},
        {"Row, empty, End Tags off", T::Table, 2, kNoEndTags, "", "<tr>"},
        {"Column Heading", T::Table, 3, kDefaults, "a¶b", "␣<th>a</th>¶␣<th>b</th>¶"},
        {"Row Heading", T::Table, 4, kDefaults, "", "␣<th></th>"},
        {"Data Cell, End Tags off", T::Table, 5, kNoEndTags, "a", "␣<td>a¶"},
        {"Header Section", T::TableSection, 0, kDefaults, "", "<thead>¶</thead>¶"},
        {"Body Section", T::TableSection, 1, kDefaults, "x", "<tbody>¶x¶</tbody>"},
        {"Footer Section, End Tags off", T::TableSection, 2, kNoEndTags, "x", "<tfoot>¶x"},
        // Custom items keep their attributes without Common Attributes; marks still apply.
        {"Image, marks None", T::Custom, 0, Options(FormatOptions::None, true, false), "x",
         "<div␣class=img>¶<img␣width=␣height=␣src=␣alt=>x¶</div>"},
        {"Photograph", T::Custom, 1, kQuoteMarks, "",
         "<div␣class='picture'>¶<img␣width=''␣height=''␣src=''␣alt=''>¶</div>"},
        {"Poetry", T::Custom, 2, kDefaults, "verse",
         "<blockquote␣class=\"poem\">¶<p>verse</p>¶</blockquote>"},
        {"Poetry, End Tags off", T::Custom, 2, kNoEndTags, "verse",
         "<blockquote␣class=\"poem\">¶<p>verse¶</blockquote>"},
        {"Navigation List", T::Custom, 3, kNoCommon, "Home¶About¶",
         "<ul>¶␣<li><a␣href=\"\">Home</a></li>¶␣<li><a␣href=\"\">About</a></li>¶</ul>¶"},
        {"Navigation List, End Tags off", T::Custom, 3, kNoEndTags, "Home",
         "<ul>¶␣<li><a␣href=\"\">Home</a>¶</ul>¶"},
        {"Navigation List, empty", T::Custom, 3, kDefaults, "", "<ul>¶</ul>"},
    });
}

TEST(HtmlElementBuilder, AbbreviationTakesItsTitleFromTheDictionary) {
    const HtmlElementItem& abbr = T::Inline()[0];
    const HtmlElementItem& acronym = T::Inline()[1];
    QStringList asked;
    const ExpansionLookup lookup = [&](const QString& key) {
        asked << key;
        return key == "HTML" ? QStringLiteral("HyperText Markup Language") : QString();
    };
    EXPECT_EQ(BuildElement(abbr, Pic("␣\"HTML\"␣"), kDefaults, lookup),
              Pic("␣<abbr␣title=\"HyperText␣Markup␣Language\">HTML</abbr>␣"));
    EXPECT_EQ(BuildElement(acronym, "HTML", kQuoteMarks, lookup),
              "<acronym title='HyperText Markup Language'>HTML</acronym>");
    // No expansion: no title. The key never carries the selection's line break.
    EXPECT_EQ(BuildElement(abbr, Pic("XYZ¶"), kDefaults, lookup), Pic("<abbr>XYZ</abbr>¶"));
    EXPECT_EQ(asked, QStringList({"HTML", "HTML", "XYZ"}));
    // An empty selection, or Common Attributes off, never consults the dictionary.
    asked.clear();
    EXPECT_EQ(BuildElement(abbr, "", kDefaults, lookup), "<abbr></abbr>");
    EXPECT_EQ(BuildElement(abbr, "\"HTML\"", kNoCommon, lookup), "<abbr>\"HTML\"</abbr>");
    EXPECT_TRUE(asked.isEmpty());
}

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
        EXPECT_EQ(BuildAutomaticTable(Pic(c.selection), c.options), Pic(c.expected));
    }
    EXPECT_FALSE(BuildAutomaticTable(QString(), kDefaults).has_value());
}

TEST(HtmlElementTables, EveryArrayIsWellFormed) {
    const struct {
        const char* name;
        Items items;
        size_t count;
    } arrays[] = {
        {"Block", T::Block, 6},    {"Heading", T::Heading, 6},
        {"Form", T::Form, 3},      {"Input", T::Input, 6},
        {"Select", T::Select, 4},  {"Label", T::Label, 1},
        {"Inline", T::Inline, 22}, {"List", T::List, 7},
        {"Table", T::Table, 6},    {"TableSection", T::TableSection, 3},
        {"Custom", T::Custom, 6},
    };
    for (const auto& a : arrays) {
        SCOPED_TRACE(a.name);
        EXPECT_EQ(a.items().size(), a.count);
        for (const HtmlElementItem& item : a.items()) {
            const QString caption = QString::fromUtf8(item.caption);
            SCOPED_TRACE(item.caption);
            const bool acts =
                item.build != ElementBuild::Separator && item.build != ElementBuild::Inactive;
            EXPECT_EQ(caption == "-", item.build == ElementBuild::Separator);
            if (acts) {
                EXPECT_TRUE(BuildElement(item, "x", kDefaults).has_value());
            } else {
                EXPECT_FALSE(BuildElement(item, "x", kDefaults).has_value());
            }
            // Every brace opens and closes an optional end tag.
            for (const char* text : {item.start, item.end, item.innerEnd, item.innerEnd2}) {
                const QString t = QString::fromUtf8(text);
                EXPECT_EQ(t.count(u'{'), t.count(u'}'));
            }
        }
    }
}

} // namespace
