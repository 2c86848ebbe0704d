// Captions, tags, attributes and wrap rules of every HTML element menu item. Templates: '"' is
// the attribute mark, braces hold what End Tags leaves out.
#include "html/HtmlElementTables.h"

namespace {

using B = ElementBuild;
using P = Prepare;

// Non-empty selection / empty selection.
constexpr ElementFlags kAroundBlock{6, 2};
constexpr ElementFlags kAroundContainer{6, 4};
constexpr ElementFlags kHeadingFlags{16, 16};
constexpr ElementFlags kRow{6, 10};
constexpr ElementFlags kRowWithoutEndTags{2, 0};

const HtmlElementItem kBlock[] = {
    {.caption = "&Address (<address>)", .start = "<address", .end = "</address>"},
    {.caption = "&Blockquote (<blockquote>)",
     .start = "<blockquote",
     .end = "</blockquote>",
     .flags = kAroundBlock},
    {.caption = "&Code Sample (<pre><code>)",
     .start = "<pre><code",
     .end = "</code></pre>",
     .prepare = P::Escape},
    {.caption = "&Group (<div>)", .start = "<div", .end = "</div>", .flags = kAroundBlock},
    {.caption = "&Paragraph (<p>)",
     .build = B::LinesOrInline,
     .start = "<p",
     .end = "{</p>}",
     .linesFlags = 8},
    {.caption = "Pre&formatted Text (<pre>)",
     .start = "<pre",
     .end = "</pre>",
     .prepare = P::Escape},
};

const HtmlElementItem kHeading[] = {
    {.caption = "Heading Level &1 (<h1>)", .start = "<h1", .end = "</h1>", .flags = kHeadingFlags},
    {.caption = "Heading Level &2 (<h2>)", .start = "<h2", .end = "</h2>", .flags = kHeadingFlags},
    {.caption = "Heading Level &3 (<h3>)", .start = "<h3", .end = "</h3>", .flags = kHeadingFlags},
    {.caption = "Heading Level &4 (<h4>)", .start = "<h4", .end = "</h4>", .flags = kHeadingFlags},
    {.caption = "Heading Level &5 (<h5>)", .start = "<h5", .end = "</h5>", .flags = kHeadingFlags},
    {.caption = "Heading Level &6 (<h6>)", .start = "<h6", .end = "</h6>", .flags = kHeadingFlags},
};

const HtmlElementItem kForm[] = {
    {.caption = "F&ieldset (<fieldset>)",
     .start = "<fieldset",
     .end = "</fieldset>",
     .flags = kAroundContainer},
    {.caption = "&Form (<form>)",
     .start = "<form",
     .end = "</form>",
     .attributes = " action=\"\" method=\"post\"",
     .flags = kAroundContainer},
    {.caption = "Lege&nd (<legend>)", .start = "<legend", .end = "</legend>"},
};

// Input elements have no end tag: a selected text stays after the element.
const HtmlElementItem kInput[] = {
    {.caption = "&Checkbox (<input type=\"checkbox\">)",
     .build = B::LinesOrInline,
     .start = "<input",
     .attributes = " type=\"checkbox\" id=\"\" name=\"\""},
    {.caption = "&Multiline Textbox (<textarea>)",
     .start = "<textarea",
     .end = "</textarea>",
     .attributes = " id=\"\" name=\"\" cols=\"\" rows=\"\"",
     .flags = kAroundContainer},
    {.caption = "&Radio Button (<input type=\"radio\">)",
     .build = B::LinesOrInline,
     .start = "<input",
     .attributes = " type=\"radio\" id=\"\" name=\"\" value=\"\""},
    {.caption = "Reset &Button (<submit type=\"reset\">)",
     .start = "<input",
     .attributes = " type=\"reset\" value=\"\""},
    {.caption = "&Submit Button (<input type=\"submit\">)",
     .start = "<input",
     .attributes = " type=\"submit\" value=\"\""},
    {.caption = "&Textbox (<input type=\"text\">)",
     .start = "<input",
     .attributes = " type=\"text\" id=\"\" name=\"\" size=\"\""},
};

const HtmlElementItem kSelect[] = {
    {.caption = "&Dropdown List (<select>)",
     .start = "<select",
     .end = "</select>",
     .attributes = " id=\"\" name=\"\"",
     .flags = kAroundContainer},
    {.caption = "&Group of  Items (<optgroup>)",
     .start = "<optgroup",
     .end = "</optgroup>",
     .attributes = " label=\"\"",
     .flags = kAroundContainer},
    {.caption = "&Option (<option>)",
     .build = B::LinesOrInline,
     .start = "<option",
     .end = "{</option>}"},
    {.caption = "M&ultiselect List (<select multiple>)",
     .start = "<select",
     .end = "</select>",
     .attributes = " id=\"\" multiple=\"multiple\"",
     .flags = kAroundContainer},
};

const HtmlElementItem kLabel[] = {
    {.caption = "&Label  (<label for=\"\">)",
     .build = B::LinesOrInline,
     .start = " <label",
     .end = "</label>",
     .attributes = " for=\"\""},
};

const HtmlElementItem kInline[] = {
    {.caption = "&Abbreviation (<abbr>)",
     .build = B::Abbreviation,
     .start = "<abbr",
     .end = "</abbr>"},
    {.caption = "Acrony&m (<acronym>)",
     .build = B::Abbreviation,
     .start = "<acronym",
     .end = "</acronym>"},
    {.caption = "Citatio&n (<cite>)",
     .start = "<cite",
     .end = "</cite>",
     .prepare = P::StripQuotes},
    {.caption = "&Code (<code>)",
     .build = B::InlineCode,
     .start = "<code",
     .end = "</code>",
     .prepare = P::StripQuotesThenEscape},
    {.caption = "&Definition (<dfn>)", .start = "<dfn", .end = "</dfn>", .prepare = P::StripQuotes},
    {.caption = "Deletion or Iron&y (<del>)", .start = "<del", .end = "</del>"},
    {.caption = "&Emphasis (<em>)", .start = "<em", .end = "</em>"},
    {.caption = "&Hyperlink (<a href>)",
     .build = B::Hyperlink,
     .start = "<a",
     .end = "</a>",
     .attributes = " href=\"\""},
    {.caption = "G&raphic (<img>)",
     .start = "<img",
     .attributes = " width=\"\" height=\"\" src=\"\" alt=\"\""},
    {.caption = "Insertion or A&fterthought (<ins>)",
     .start = "<ins",
     .end = "</ins>",
     .prepare = P::StripQuotes},
    {.caption = "&Keyboard Input (<kbd>)",
     .start = "<kbd",
     .end = "</kbd>",
     .prepare = P::StripQuotes},
    {.caption = "Sample of &Output (<samp>)",
     .start = "<samp",
     .end = "</samp>",
     .prepare = P::StripQuotes},
    {.caption = "&Strong Emphasis (<strong>)", .start = "<strong", .end = "</strong>"},
    {.caption = "&Variable (<var>)", .start = "<var", .end = "</var>"},
    {.caption = "-", .build = B::Separator},
    {.caption = "&Bold (<b>)", .start = "<b", .end = "</b>"},
    {.caption = "&Group (<span>)", .start = "<span", .end = "</span>"},
    {.caption = "&Italic (<i>)", .start = "<i", .end = "</i>"},
    {.caption = "&Line Break (<br>)", .build = B::LinesOrInline, .end = "<br>"},
    {.caption = "Subscrip&t (<sub>)", .start = "<sub", .end = "</sub>"},
    {.caption = "Su&perscipt (<sup>)", .start = "<sup", .end = "</sup>"},
    {.caption = "&Underline (<u>)", .start = "<u", .end = "</u>"},
};

const HtmlElementItem kList[] = {
    {.caption = "&Ordered List (<ol>)",
     .build = B::List,
     .start = "<ol",
     .end = "</ol>",
     .innerStart = " <li",
     .innerEnd = "{</li>}"},
    {.caption = "&Unordered List (<ul>)",
     .build = B::List,
     .start = "<ul",
     .end = "</ul>",
     .innerStart = " <li",
     .innerEnd = "{</li>}"},
    {.caption = "List &Item (<li>)", .build = B::LinesOrInline, .start = " <li", .end = "{</li>}"},
    {.caption = "-", .build = B::Separator},
    {.caption = "&Definition List (<dl>)",
     .build = B::DefinitionList,
     .start = "<dl",
     .end = "</dl>",
     .innerStart = " <dt",
     .innerEnd = "{</dt>}",
     .innerStart2 = " <dd",
     .innerEnd2 = "{</dd>}"},
    {.caption = "&Term (<dt>)", .build = B::LinesOrInline, .start = " <dt", .end = "{</dt>}"},
    {.caption = "D&escription (<dd>)",
     .build = B::LinesOrInline,
     .start = " <dd",
     .end = "{</dd>}"},
};

// The heading cells carry no scope attribute, whatever their captions show.
const HtmlElementItem kTable[] = {
    {.caption = "&Table (<table>)",
     .start = "<table",
     .end = "</table>",
     .flags = kAroundContainer},
    {.caption = "&Caption (<caption>)", .start = "<caption", .end = "</caption>"},
    {.caption = "&Row (<tr>)",
     .start = "<tr",
     .end = "{</tr>}",
     .flags = kRow,
     .flagsWithoutEndTags = kRowWithoutEndTags},
    {.caption = "Column &Heading (<th scope=\"col\">)",
     .build = B::LinesOrInline,
     .start = " <th",
     .end = "{</th>}"},
    {.caption = "R&ow Heading (<th scope=\"row\">)",
     .build = B::LinesOrInline,
     .start = " <th",
     .end = "{</th>}"},
    {.caption = "&Data Cell (<td>)", .build = B::LinesOrInline, .start = " <td", .end = "{</td>}"},
};

const HtmlElementItem kTableSection[] = {
    {.caption = "Header &Section (thead)",
     .start = "<thead",
     .end = "{</thead>}",
     .flags = kRow,
     .flagsWithoutEndTags = kRowWithoutEndTags},
    {.caption = "&Body Section (<tbody>)",
     .start = "<tbody",
     .end = "{</tbody>}",
     .flags = kRow,
     .flagsWithoutEndTags = kRowWithoutEndTags},
    {.caption = "&Footer Section (<tfoot>)",
     .start = "<tfoot",
     .end = "{</tfoot>}",
     .flags = kRow,
     .flagsWithoutEndTags = kRowWithoutEndTags},
};

// These write their attributes whatever Common Attributes says: they are part of the tags.
const HtmlElementItem kCustom[] = {
    {.caption = "&Image (<div class=\"img\">)",
     .start = "<div class=\"img\">\r\n<img width=\"\" height=\"\" src=\"\" alt=\"\"",
     .end = "\r\n</div>"},
    {.caption = "&Photograph (<div class=\"picture\">)",
     .start = "<div class=\"picture\">\r\n<img width=\"\" height=\"\" src=\"\" alt=\"\"",
     .end = "\r\n</div>"},
    {.caption = "P&oetry (<blockquote class=\"poem\">)",
     .start = "<blockquote class=\"poem\">\r\n<p",
     .end = "{</p>}\r\n</blockquote>"},
    {.caption = "Navigation List (<ul><li><a href>)",
     .build = B::List,
     .start = "<ul",
     .end = "</ul>",
     .innerStart = " <li><a href=\"\"",
     .innerEnd = "</a>{</li>}"},
    {.caption = "-", .build = B::Separator},
    {.caption = "&Custom...", .build = B::Inactive},
};

} // namespace

namespace HtmlElementTables {
std::span<const HtmlElementItem> Block() {
    return kBlock;
}
std::span<const HtmlElementItem> Heading() {
    return kHeading;
}
std::span<const HtmlElementItem> Form() {
    return kForm;
}
std::span<const HtmlElementItem> Input() {
    return kInput;
}
std::span<const HtmlElementItem> Select() {
    return kSelect;
}
std::span<const HtmlElementItem> Label() {
    return kLabel;
}
std::span<const HtmlElementItem> Inline() {
    return kInline;
}
std::span<const HtmlElementItem> List() {
    return kList;
}
std::span<const HtmlElementItem> Table() {
    return kTable;
}
std::span<const HtmlElementItem> TableSection() {
    return kTableSection;
}
std::span<const HtmlElementItem> Custom() {
    return kCustom;
}
} // namespace HtmlElementTables
