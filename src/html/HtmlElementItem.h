// One item of an HTML element menu array: its caption and what it passes to the wrap
// operations. Tag and attribute texts are templates: every '"' stands for the attribute mark
// (so '""' is an empty value), and text in braces is written only while End Tags is on.
#pragma once

enum class ElementBuild {
    Inline,         // wrapInline with flags.selected or flags.empty
    LinesOrInline,  // selection: wrapLines with linesFlags; no selection: wrapInline, flags 0
    List,           // start/end around wrapLines of the inner pair; no selection: empty element
    DefinitionList, // start/end around alternating inner pairs
    Hyperlink,      // a list of addresses becomes links; otherwise Inline
    Abbreviation,   // title from the expansion dictionary
    InlineCode,     // a selection spanning lines becomes a code sample
    Separator,
    Inactive, // shown disabled, does nothing
};

// What a non-empty selection goes through before it is wrapped.
enum class Prepare { None, Escape, StripQuotes, StripQuotesThenEscape };

struct ElementFlags {
    int selected = 0;
    int empty = 0;
};

struct HtmlElementItem {
    const char* caption = "";
    ElementBuild build = ElementBuild::Inline;
    const char* start = "";
    const char* end = "";
    const char* attributes = ""; // added only under Common Attributes
    ElementFlags flags{};
    ElementFlags flagsWithoutEndTags{-1, -1}; // -1: same as flags
    int linesFlags = 0;
    Prepare prepare = Prepare::None;
    const char* innerStart = "";
    const char* innerEnd = "";
    const char* innerStart2 = "";
    const char* innerEnd2 = "";
};
