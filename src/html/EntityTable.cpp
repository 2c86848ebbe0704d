// Entity texts for codes 128-255: named where HTML 4.01 has a name, numeric for the florin and
// Z/z caron, "?" for the five codes Windows-1252 leaves unassigned.
#include "html/EntityTable.h"

#include <iterator>

namespace {

// Joins two arrays into one list of 128 texts on first use and shares that list with later
// callers. A code's place in the list is the code minus 128, so the order of the entries carries
// their meaning. The entries here are complete texts, while the names in the second array still
// need their "&" and ";".
constexpr const char* kTypographic[] = {
    "&euro;",  "?",        "&sbquo;",  "&#402;",   "&bdquo;", "&hellip;", "&dagger;", "&Dagger;",
    "&circ;",  "&permil;", "&Scaron;", "&lsaquo;", "&OElig;", "?",        "&#381;",   "?",
    "?",       "&lsquo;",  "&rsquo;",  "&ldquo;",  "&rdquo;", "&bull;",   "&ndash;",  "&mdash;",
    "&tilde;", "&trade;",  "&scaron;", "&rsaquo;", "&oelig;", "?",        "&#382;",   "&Yuml;"};

// HTML 4.01 names of the ISO 8859-1 characters 160-255, in code order.
constexpr const char* kLatin1Names[] = {
    "nbsp",   "iexcl",  "cent",   "pound",  "curren", "yen",    "brvbar", "sect",   "uml",
    "copy",   "ordf",   "laquo",  "not",    "shy",    "reg",    "macr",   "deg",    "plusmn",
    "sup2",   "sup3",   "acute",  "micro",  "para",   "middot", "cedil",  "sup1",   "ordm",
    "raquo",  "frac14", "frac12", "frac34", "iquest", "Agrave", "Aacute", "Acirc",  "Atilde",
    "Auml",   "Aring",  "AElig",  "Ccedil", "Egrave", "Eacute", "Ecirc",  "Euml",   "Igrave",
    "Iacute", "Icirc",  "Iuml",   "ETH",    "Ntilde", "Ograve", "Oacute", "Ocirc",  "Otilde",
    "Ouml",   "times",  "Oslash", "Ugrave", "Uacute", "Ucirc",  "Uuml",   "Yacute", "THORN",
    "szlig",  "agrave", "aacute", "acirc",  "atilde", "auml",   "aring",  "aelig",  "ccedil",
    "egrave", "eacute", "ecirc",  "euml",   "igrave", "iacute", "icirc",  "iuml",   "eth",
    "ntilde", "ograve", "oacute", "ocirc",  "otilde", "ouml",   "divide", "oslash", "ugrave",
    "uacute", "ucirc",  "uuml",   "yacute", "thorn",  "yuml"};

// 32 entries for 128-159 and 96 for 160-255. A missing or extra entry would shift the codes after
// it; this catches a wrong count, not two swapped entries.
static_assert(std::size(kTypographic) == 32 && std::size(kLatin1Names) == 96);

QStringList fillEntityTable() {
    QStringList table;
    table.reserve(128);
    // These must go in first, as they hold the lower codes.
    for (const char* text : kTypographic)
        table.append(QString::fromLatin1(text));
    // "copy" is name 9, so it lands at 32 + 9 = 41, the place of code 169.
    for (const char* name : kLatin1Names)
        table.append(u'&' + QString::fromLatin1(name) + u';');
    return table;
}

} // namespace

const QStringList& entityTable() {
    // Initialised by the first call only, so references into the list stay good until the program
    // ends.
    static const QStringList table = fillEntityTable();
    return table;
}

const QString& entityText(int code) {
    // Code 128 reads entry 0 and 255 reads entry 127. The caller keeps to that range, as
    // escapeNonAsciiText does by testing for 128 or more first.
    return entityTable().at(code - 128);
}
