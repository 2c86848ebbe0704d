// The words the HTML and CSS lexers know, from the lists in data/keywords compiled in as
// resources: one blank-separated, lower-case string per list, as Scintilla takes it.
#pragma once

namespace KeywordLists {

// HTML elements and attributes with those of SVG and MathML inside HTML.
const char* html();
const char* cssProperties();
const char* cssPseudoClasses();
const char* cssPseudoElements();

} // namespace KeywordLists
