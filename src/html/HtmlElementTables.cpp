// Captions, tags, attributes and wrap rules of every HTML element menu item. Templates: '"' is
// the attribute mark, braces hold what End Tags leaves out. Captions are translated in the
// "FormatMenu" context when the menu is built.
#include "html/HtmlElementTables.h"

#include "html/TagWrapping.h"

#include <QtGlobal>

namespace {

using B = ElementBuild;
using P = Prepare;

// Non-empty selection / empty selection.
constexpr ElementFlags kAroundBlock{BreakAfterStart | BreakBeforeEnd, BreakAfterStart};
// With a selection this matches kAroundBlock. Without one the break goes before the end tag, where
// kAroundBlock puts it after the start tag.
constexpr ElementFlags kAroundContainer{BreakAfterStart | BreakBeforeEnd, BreakBeforeEnd};
// Both cases have to be named, since a value left out of ElementFlags is 0.
constexpr ElementFlags kHeadingFlags{DropOuterSpace, DropOuterSpace};
// The second break goes before the end tag when there is selected text, and after it when the
// element is empty.
constexpr ElementFlags kRow{BreakAfterStart | BreakBeforeEnd, BreakAfterStart | BreakAfterEnd};
// Used while End Tags is off: the braced end tag expands to nothing, so no flag for a break around
// it remains. The 0 means no flags; a -1 would fall back to kRow and bring its breaks back.
constexpr ElementFlags kRowWithoutEndTags{BreakAfterStart, 0};

// Designated initializers must follow the member order of HtmlElementItem, and members left out
// keep their defaults: Address is Inline with no flags and no preparation. Start templates stop
// before the closing bracket so that attributes can follow the tag name. Code Sample has to stay
// at index 2, the value of kBlockCodeSample. The two pre items set no flags, because a break added
// inside pre would become part of the text. Paragraph sets linesFlags instead of flags, which
// LinesOrInline does not use.
const HtmlElementItem kBlock[] = {
    {.caption = QT_TRANSLATE_NOOP("FormatMenu", "&Address (<address>)"),
     .start = "<address",
     .end = "</address>"},
    {.caption = QT_TRANSLATE_NOOP("FormatMenu", "&Blockquote (<blockquote>)"),
     .start = "<blockquote",
     .end = "</blockquote>",
     .flags = kAroundBlock},
    {.caption = QT_TRANSLATE_NOOP("FormatMenu", "&Code Sample (<pre><code>)"),
     .start = "<pre><code",
     .end = "</code></pre>",
     .prepare = P::Escape},
    {.caption = QT_TRANSLATE_NOOP("FormatMenu", "&Group (<div>)"),
     .start = "<div",
     .end = "</div>",
     .flags = kAroundBlock},
    {.caption = QT_TRANSLATE_NOOP("FormatMenu", "&Paragraph (<p>)"),
     .build = B::LinesOrInline,
     .start = "<p",
     .end = "{</p>}",
     .linesFlags = BreakAfterEnd},
    {.caption = QT_TRANSLATE_NOOP("FormatMenu", "Pre&formatted Text (<pre>)"),
     .start = "<pre",
     .end = "</pre>",
     .prepare = P::Escape},
};

// The index is the level minus one, so index 2 writes h3. The end tags stand outside braces
// because HTML requires them for headings. As Inline items these put a selection of several lines
// into one heading, not one heading per line.
const HtmlElementItem kHeading[] = {
    {.caption = QT_TRANSLATE_NOOP("FormatMenu", "Heading Level &1 (<h1>)"),
     .start = "<h1",
     .end = "</h1>",
     .flags = kHeadingFlags},
    {.caption = QT_TRANSLATE_NOOP("FormatMenu", "Heading Level &2 (<h2>)"),
     .start = "<h2",
     .end = "</h2>",
     .flags = kHeadingFlags},
    {.caption = QT_TRANSLATE_NOOP("FormatMenu", "Heading Level &3 (<h3>)"),
     .start = "<h3",
     .end = "</h3>",
     .flags = kHeadingFlags},
    {.caption = QT_TRANSLATE_NOOP("FormatMenu", "Heading Level &4 (<h4>)"),
     .start = "<h4",
     .end = "</h4>",
     .flags = kHeadingFlags},
    {.caption = QT_TRANSLATE_NOOP("FormatMenu", "Heading Level &5 (<h5>)"),
     .start = "<h5",
     .end = "</h5>",
     .flags = kHeadingFlags},
    {.caption = QT_TRANSLATE_NOOP("FormatMenu", "Heading Level &6 (<h6>)"),
     .start = "<h6",
     .end = "</h6>",
     .flags = kHeadingFlags},
};

// Form and Fieldset hold other elements and so use kAroundContainer; Legend keeps the default
// flags of 0, which add no breaks. The attribute text begins with a blank because it has to be
// kept apart from the tag name before it.
const HtmlElementItem kForm[] = {
    {.caption = QT_TRANSLATE_NOOP("FormatMenu", "F&ieldset (<fieldset>)"),
     .start = "<fieldset",
     .end = "</fieldset>",
     .flags = kAroundContainer},
    {.caption = QT_TRANSLATE_NOOP("FormatMenu", "&Form (<form>)"),
     .start = "<form",
     .end = "</form>",
     .attributes = " action=\"\" method=\"post\"",
     .flags = kAroundContainer},
    {.caption = QT_TRANSLATE_NOOP("FormatMenu", "Lege&nd (<legend>)"),
     .start = "<legend",
     .end = "</legend>"},
};

// Input elements have no end tag: a selected text stays after the element.
const HtmlElementItem kInput[] = {
    {.caption = QT_TRANSLATE_NOOP("FormatMenu", "&Checkbox (<input type=\"checkbox\">)"),
     .build = B::LinesOrInline,
     .start = "<input",
     .attributes = " type=\"checkbox\" id=\"\" name=\"\""},
    {.caption = QT_TRANSLATE_NOOP("FormatMenu", "&Multiline Textbox (<textarea>)"),
     .start = "<textarea",
     .end = "</textarea>",
     .attributes = " id=\"\" name=\"\" cols=\"\" rows=\"\"",
     .flags = kAroundContainer},
    {.caption = QT_TRANSLATE_NOOP("FormatMenu", "&Radio Button (<input type=\"radio\">)"),
     .build = B::LinesOrInline,
     .start = "<input",
     .attributes = " type=\"radio\" id=\"\" name=\"\" value=\"\""},
    {.caption = QT_TRANSLATE_NOOP("FormatMenu", "Reset &Button (<submit type=\"reset\">)"),
     .start = "<input",
     .attributes = " type=\"reset\" value=\"\""},
    {.caption = QT_TRANSLATE_NOOP("FormatMenu", "&Submit Button (<input type=\"submit\">)"),
     .start = "<input",
     .attributes = " type=\"submit\" value=\"\""},
    {.caption = QT_TRANSLATE_NOOP("FormatMenu", "&Textbox (<input type=\"text\">)"),
     .start = "<input",
     .attributes = " type=\"text\" id=\"\" name=\"\" size=\"\""},
};

// Option is the one item here that works line by line: three selected lines become three options,
// while the others put one element around the whole selection. Its end tag is in braces because
// HTML lets it be left out. The multiple attribute is written with a value, since XHTML does not
// accept the bare name.
const HtmlElementItem kSelect[] = {
    {.caption = QT_TRANSLATE_NOOP("FormatMenu", "&Dropdown List (<select>)"),
     .start = "<select",
     .end = "</select>",
     .attributes = " id=\"\" name=\"\"",
     .flags = kAroundContainer},
    {.caption = QT_TRANSLATE_NOOP("FormatMenu", "&Group of  Items (<optgroup>)"),
     .start = "<optgroup",
     .end = "</optgroup>",
     .attributes = " label=\"\"",
     .flags = kAroundContainer},
    {.caption = QT_TRANSLATE_NOOP("FormatMenu", "&Option (<option>)"),
     .build = B::LinesOrInline,
     .start = "<option",
     .end = "{</option>}"},
    {.caption = QT_TRANSLATE_NOOP("FormatMenu", "M&ultiselect List (<select multiple>)"),
     .start = "<select",
     .end = "</select>",
     .attributes = " id=\"\" multiple=\"multiple\"",
     .flags = kAroundContainer},
};

// LinesOrInline gives each selected line its own label. The blank before the tag is part of the
// template and is written with it. The for attribute starts empty, ready for the id of the control
// that the label belongs to.
const HtmlElementItem kLabel[] = {
    {.caption = QT_TRANSLATE_NOOP("FormatMenu", "&Label  (<label for=\"\">)"),
     .build = B::LinesOrInline,
     .start = " <label",
     .end = "</label>",
     .attributes = " for=\"\""},
};

// The separator takes index 14, and an item added or moved shifts the index of those after it. The
// mnemonic letters are all different, so a new caption needs a free one. Code is escaped so that
// selected markup is shown, not interpreted. Graphic has no end template because img is a void
// element. Line Break has only an end template, which places the break after the text of each
// selected line.
const HtmlElementItem kInline[] = {
    {.caption = QT_TRANSLATE_NOOP("FormatMenu", "&Abbreviation (<abbr>)"),
     .build = B::Abbreviation,
     .start = "<abbr",
     .end = "</abbr>"},
    {.caption = QT_TRANSLATE_NOOP("FormatMenu", "Acrony&m (<acronym>)"),
     .build = B::Abbreviation,
     .start = "<acronym",
     .end = "</acronym>"},
    {.caption = QT_TRANSLATE_NOOP("FormatMenu", "Citatio&n (<cite>)"),
     .start = "<cite",
     .end = "</cite>",
     .prepare = P::StripQuotes},
    {.caption = QT_TRANSLATE_NOOP("FormatMenu", "&Code (<code>)"),
     .build = B::InlineCode,
     .start = "<code",
     .end = "</code>",
     .prepare = P::StripQuotesThenEscape},
    {.caption = QT_TRANSLATE_NOOP("FormatMenu", "&Definition (<dfn>)"),
     .start = "<dfn",
     .end = "</dfn>",
     .prepare = P::StripQuotes},
    {.caption = QT_TRANSLATE_NOOP("FormatMenu", "Deletion or Iron&y (<del>)"),
     .start = "<del",
     .end = "</del>"},
    {.caption = QT_TRANSLATE_NOOP("FormatMenu", "&Emphasis (<em>)"),
     .start = "<em",
     .end = "</em>"},
    {.caption = QT_TRANSLATE_NOOP("FormatMenu", "&Hyperlink (<a href>)"),
     .build = B::Hyperlink,
     .start = "<a",
     .end = "</a>",
     .attributes = " href=\"\""},
    {.caption = QT_TRANSLATE_NOOP("FormatMenu", "G&raphic (<img>)"),
     .start = "<img",
     .attributes = " width=\"\" height=\"\" src=\"\" alt=\"\""},
    {.caption = QT_TRANSLATE_NOOP("FormatMenu", "Insertion or A&fterthought (<ins>)"),
     .start = "<ins",
     .end = "</ins>",
     .prepare = P::StripQuotes},
    {.caption = QT_TRANSLATE_NOOP("FormatMenu", "&Keyboard Input (<kbd>)"),
     .start = "<kbd",
     .end = "</kbd>",
     .prepare = P::StripQuotes},
    {.caption = QT_TRANSLATE_NOOP("FormatMenu", "Sample of &Output (<samp>)"),
     .start = "<samp",
     .end = "</samp>",
     .prepare = P::StripQuotes},
    {.caption = QT_TRANSLATE_NOOP("FormatMenu", "&Strong Emphasis (<strong>)"),
     .start = "<strong",
     .end = "</strong>"},
    {.caption = QT_TRANSLATE_NOOP("FormatMenu", "&Variable (<var>)"),
     .start = "<var",
     .end = "</var>"},
    {.caption = "-", .build = B::Separator},
    {.caption = QT_TRANSLATE_NOOP("FormatMenu", "&Bold (<b>)"), .start = "<b", .end = "</b>"},
    {.caption = QT_TRANSLATE_NOOP("FormatMenu", "&Group (<span>)"),
     .start = "<span",
     .end = "</span>"},
    {.caption = QT_TRANSLATE_NOOP("FormatMenu", "&Italic (<i>)"), .start = "<i", .end = "</i>"},
    {.caption = QT_TRANSLATE_NOOP("FormatMenu", "&Line Break (<br>)"),
     .build = B::LinesOrInline,
     .end = "<br>"},
    {.caption = QT_TRANSLATE_NOOP("FormatMenu", "Subscrip&t (<sub>)"),
     .start = "<sub",
     .end = "</sub>"},
    {.caption = QT_TRANSLATE_NOOP("FormatMenu", "Su&perscipt (<sup>)"),
     .start = "<sup",
     .end = "</sup>"},
    {.caption = QT_TRANSLATE_NOOP("FormatMenu", "&Underline (<u>)"), .start = "<u", .end = "</u>"},
};

// HTML lets the end tags of li, dt and dd be left out, hence the braces; ol, ul and dl must be
// closed. With End Tags off, two lines under Ordered List still get the end tag of ol but none for
// li. List Item, Term and Description repeat the inner templates of the lists exactly, so that
// single items match those written with a list; change both together. Definition List alternates
// dt and dd, so four lines give two terms with a description each.
const HtmlElementItem kList[] = {
    {.caption = QT_TRANSLATE_NOOP("FormatMenu", "&Ordered List (<ol>)"),
     .build = B::List,
     .start = "<ol",
     .end = "</ol>",
     .innerStart = " <li",
     .innerEnd = "{</li>}"},
    {.caption = QT_TRANSLATE_NOOP("FormatMenu", "&Unordered List (<ul>)"),
     .build = B::List,
     .start = "<ul",
     .end = "</ul>",
     .innerStart = " <li",
     .innerEnd = "{</li>}"},
    {.caption = QT_TRANSLATE_NOOP("FormatMenu", "List &Item (<li>)"),
     .build = B::LinesOrInline,
     .start = " <li",
     .end = "{</li>}"},
    {.caption = "-", .build = B::Separator},
    {.caption = QT_TRANSLATE_NOOP("FormatMenu", "&Definition List (<dl>)"),
     .build = B::DefinitionList,
     .start = "<dl",
     .end = "</dl>",
     .innerStart = " <dt",
     .innerEnd = "{</dt>}",
     .innerStart2 = " <dd",
     .innerEnd2 = "{</dd>}"},
    {.caption = QT_TRANSLATE_NOOP("FormatMenu", "&Term (<dt>)"),
     .build = B::LinesOrInline,
     .start = " <dt",
     .end = "{</dt>}"},
    {.caption = QT_TRANSLATE_NOOP("FormatMenu", "D&escription (<dd>)"),
     .build = B::LinesOrInline,
     .start = " <dd",
     .end = "{</dd>}"},
};

// The heading cells carry no scope attribute, whatever their captions show.
const HtmlElementItem kTable[] = {
    {.caption = QT_TRANSLATE_NOOP("FormatMenu", "&Table (<table>)"),
     .start = "<table",
     .end = "</table>",
     .flags = kAroundContainer},
    {.caption = QT_TRANSLATE_NOOP("FormatMenu", "&Caption (<caption>)"),
     .start = "<caption",
     .end = "</caption>"},
    {.caption = QT_TRANSLATE_NOOP("FormatMenu", "&Row (<tr>)"),
     .start = "<tr",
     .end = "{</tr>}",
     .flags = kRow,
     .flagsWithoutEndTags = kRowWithoutEndTags},
    {.caption = QT_TRANSLATE_NOOP("FormatMenu", "Column &Heading (<th scope=\"col\">)"),
     .build = B::LinesOrInline,
     .start = " <th",
     .end = "{</th>}"},
    {.caption = QT_TRANSLATE_NOOP("FormatMenu", "R&ow Heading (<th scope=\"row\">)"),
     .build = B::LinesOrInline,
     .start = " <th",
     .end = "{</th>}"},
    {.caption = QT_TRANSLATE_NOOP("FormatMenu", "&Data Cell (<td>)"),
     .build = B::LinesOrInline,
     .start = " <td",
     .end = "{</td>}"},
};

// The sections share the flags of a table row. With a selection, turning End Tags off drops
// BreakBeforeEnd and keeps BreakAfterStart; without a selection it drops both breaks. An item that
// combines a braced end tag with a flag for that tag needs flagsWithoutEndTags as well.
const HtmlElementItem kTableSection[] = {
    {.caption = QT_TRANSLATE_NOOP("FormatMenu", "Header &Section (thead)"),
     .start = "<thead",
     .end = "{</thead>}",
     .flags = kRow,
     .flagsWithoutEndTags = kRowWithoutEndTags},
    {.caption = QT_TRANSLATE_NOOP("FormatMenu", "&Body Section (<tbody>)"),
     .start = "<tbody",
     .end = "{</tbody>}",
     .flags = kRow,
     .flagsWithoutEndTags = kRowWithoutEndTags},
    {.caption = QT_TRANSLATE_NOOP("FormatMenu", "&Footer Section (<tfoot>)"),
     .start = "<tfoot",
     .end = "{</tfoot>}",
     .flags = kRow,
     .flagsWithoutEndTags = kRowWithoutEndTags},
};

// These write their attributes whatever Common Attributes says: they are part of the tags.
const HtmlElementItem kCustom[] = {
    {.caption = QT_TRANSLATE_NOOP("FormatMenu", "&Image (<div class=\"img\">)"),
     .start = "<div class=\"img\">\r\n<img width=\"\" height=\"\" src=\"\" alt=\"\"",
     .end = "\r\n</div>"},
    {.caption = QT_TRANSLATE_NOOP("FormatMenu", "&Photograph (<div class=\"picture\">)"),
     .start = "<div class=\"picture\">\r\n<img width=\"\" height=\"\" src=\"\" alt=\"\"",
     .end = "\r\n</div>"},
    {.caption = QT_TRANSLATE_NOOP("FormatMenu", "P&oetry (<blockquote class=\"poem\">)"),
     .start = "<blockquote class=\"poem\">\r\n<p",
     .end = "{</p>}\r\n</blockquote>"},
    {.caption = QT_TRANSLATE_NOOP("FormatMenu", "Navigation List (<ul><li><a href>)"),
     .build = B::List,
     .start = "<ul",
     .end = "</ul>",
     .innerStart = " <li><a href=\"\"",
     .innerEnd = "</a>{</li>}"},
    {.caption = "-", .build = B::Separator},
    {.caption = QT_TRANSLATE_NOOP("FormatMenu", "&Custom..."), .build = B::Inactive},
};

} // namespace

namespace HtmlElementTables {
// The array has static storage, so the span and references into it stay valid for the whole run;
// runItem relies on this when it keeps a reference to an item.
std::span<const HtmlElementItem> blockItems() {
    return kBlock;
}
std::span<const HtmlElementItem> headingItems() {
    return kHeading;
}
std::span<const HtmlElementItem> formItems() {
    return kForm;
}
// Checkbox and Radio Button work line by line, so each selected line gets its own control; the
// other items make one element for the whole selection.
std::span<const HtmlElementItem> inputItems() {
    return kInput;
}
std::span<const HtmlElementItem> selectItems() {
    return kSelect;
}
std::span<const HtmlElementItem> labelItems() {
    return kLabel;
}
std::span<const HtmlElementItem> inlineItems() {
    return kInline;
}
std::span<const HtmlElementItem> listItems() {
    return kList;
}
// The automatic table is not among these items; its text comes from buildAutomaticTable. Heading
// and data cells work line by line, so three selected lines make three cells.
std::span<const HtmlElementItem> tableItems() {
    return kTable;
}
std::span<const HtmlElementItem> tableSectionItems() {
    return kTableSection;
}
// Index 4 is the separator and 5 the inactive item. Navigation List closes its link outside the
// braces, so each link is closed even with End Tags off.
std::span<const HtmlElementItem> customItems() {
    return kCustom;
}
} // namespace HtmlElementTables
