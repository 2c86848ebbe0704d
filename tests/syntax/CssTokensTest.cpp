// The CSS scanner behind the colouring of style elements.
#include "syntax/CssTokens.h"

#include <QByteArray>
#include <gtest/gtest.h>

namespace {

// The sheet with each token written as kind letter and text: S selector, P property, V value,
// C comment, Q string, A at-rule, I important.
std::string picture(const QByteArray& css) {
    std::string out;
    for (const CssToken& t : cssTokens(css)) {
        static const char kLetters[] = "SPVCQAI";
        if (!out.empty()) out += ' ';
        out += kLetters[int(t.kind)];
        out += ':';
        out += css.mid(t.start, t.length).toStdString();
    }
    return out;
}

} // namespace

TEST(CssTokens, KindsOfWords) {
    const struct {
        const char* css;
        const char* picture;
    } cases[] = {
        {"body { color: red; }", "S:body P:color V:red"},
        {"h1.title, #main > p:hover{margin:0 auto}",
         "S:h1.title S:#main S:> S:p:hover P:margin V:0 V:auto"},
        {"/* note */ a { b: c !important }", "C:/* note */ S:a P:b V:c I:!important"},
        {"p { font-family: \"DejaVu Sans\", 'x'; }", "S:p P:font-family Q:\"DejaVu Sans\" Q:'x'"},
        {"@media screen { p { width: 50%; } }", "A:@media V:screen S:p P:width V:50%"},
        {"@import url(a.css);\np{}", "A:@import V:url(a.css) S:p"},
        {"a { color: #fff; width: 1.5em }", "S:a P:color V:#fff P:width V:1.5em"},
        // Cut off anywhere: tokens up to the cut.
        {"p { color: re", "S:p P:color V:re"},
        {"/* open", "C:/* open"},
        {"p { content: \"open", "S:p P:content Q:\"open"},
        {"}} p { a: b", "S:p P:a V:b"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(picture(c.css), c.picture) << c.css;
}
