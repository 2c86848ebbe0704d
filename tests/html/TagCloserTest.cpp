// Tags that close themselves, as tables of texts with the caret written as "|" just after the
// character typed.
#include "html/TagCloser.h"
#include "TextPicture.h"
#include "html/MarkupContext.h"

#include <gtest/gtest.h>

namespace {

struct CloseCase {
    const char* text; // "|" marks the caret
    const char* inserted;
    bool html = true;
};

QString before(const char* text) {
    return QString::fromUtf8(text).section(QLatin1Char('|'), 0, 0);
}
QString after(const char* text) {
    return QString::fromUtf8(text).section(QLatin1Char('|'), 1);
}

TEST(TagCloser, TheGreaterThanOfAStartTagInsertsItsEndTag) {
    const CloseCase cases[] = {
        {"<p>|", "</p>"},
        {"<div class=\"a b\" id=x>|", "</div>"},
        {"<DIV>|", "</DIV>"},             // the end tag in the case the start tag was typed
        {"<my-widget>|", "</my-widget>"}, // custom elements
        {"<a title=\"1 > 0\">|", "</a>"}, // a ">" inside a value is no end of the tag
        {"<a title='it\"s'>|", "</a>"},
        {"<p>text</p><p>|", "</p>"},
        {"<ul>\n  <li>|\n</ul>", "</li>"},
        {"<script>|", "</script>"}, // the start tag itself is outside the script
        {"<style media=\"print\">|", "</style>"},
        {"<!-- old --><b>|", "</b>"},
        {"<?php echo 1; ?><em>|", "</em>"},
        // Void elements and empty-element tags have none.
        {"<br>|", ""},
        {"<img src=\"a.png\">|", ""},
        {"<INPUT type=text>|", ""},
        {"<br/>|", ""},
        {"<div />|", ""},
        // Not a start tag at all.
        {"a > b|", ""},
        {"</p>|", ""},
        {"<!DOCTYPE html>|", ""},
        {"<>|", ""},
        {"< p>|", ""},
        {"<1>|", ""},
        // Inside comments, scripts, styles, values and processing instructions.
        {"<!-- <p>|", ""},
        {"<script>if (a <b>|", ""},
        {"<script type=\"module\">x = \"<p>|", ""},
        {"<style>a<b>|", ""},
        {"<a title=\"<b>|", ""},
        {"<a title='x>|'", ""},
        {"<?php $a = '<b>|", ""},
        {"<![CDATA[ <b>|", ""},
        // The end tag is already there.
        {"<p>|</p>", ""},
        {"<p>|text</p>", ""},
        {"<li>|one<br><b>bold</b></li></ul>", ""},
        {"<td>|<!-- </tr> --></td>", ""},
        // An end tag after the caret that closes another element is not this one's.
        {"<ul><li>|</ul>", "</li>"},
        {"<p>|<p>more</p>", "</p>"}, // the p after it closes only itself
        // Inside an element of the same name the end tag that follows is the outer one's.
        {"<div><div>|</div>", "</div>"},
        // XML: names keep their case and every element needs its end tag.
        {"<Item>|", "</Item>", false},
        {"<br>|", "</br>", false},
        {"<svg:rect x=\"1\">|", "</svg:rect>", false},
        {"<a/>|", "", false},
        {"<Item>|</Item>", "", false},
        {"<Item>|</item>", "</Item>", false}, // XML names compare with case
    };
    for (const CloseCase& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(TagCloser::endTagFor(before(c.text), after(c.text), c.html),
                  QString::fromUtf8(c.inserted));
    }
}

TEST(TagCloser, SlashAfterLessThanCompletesTheInnermostOpenElement) {
    const CloseCase cases[] = {
        {"<p>text</|", "p>"},
        {"<div><p>a</p></|", "div>"},
        {"<ul><li>one</|", "li>"},
        {"<div>\n  <span class=\"x\">a</|", "span>"},
        {"<Section><br></|", "Section>"}, // a void element stays out of the way
        {"<div><img src=x/></|", "div>"},
        {"<div><!-- <p> --></|", "div>"},
        {"<div><p>an end tag closes what it left open</div><b></|", "b>"},
        {"<html><body><main>a</main></|", "body>"},
        {"<a>x</b></|", "a>"}, // an end tag of nothing open is ignored
        // Nothing open, or not in text.
        {"</|", ""},
        {"<p>a</p></|", ""},
        {"<div><!-- </|", ""},
        {"<div><script>x = \"</|", ""},
        {"<div title=\"</|", ""},
        // A name already follows.
        {"<p>a</|p>", ""},
        {"<p>a</|>", ""},
        {"<p>a</| more", "p>"},
        // XML keeps the case.
        {"<Root><Item>a</|", "Item>", false},
        {"<Root><br></|", "br>", false},
    };
    for (const CloseCase& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(TagCloser::endTagCompletion(before(c.text), after(c.text), c.html),
                  QString::fromUtf8(c.inserted));
    }
}

TEST(MarkupContext, TellsThePlaceAtTheEnd) {
    const struct {
        const char* text;
        MarkupPlace place;
        const char* element;
        const char* attribute;
    } cases[] = {
        {"plain", MarkupPlace::Text, "", ""},
        {"<", MarkupPlace::TagName, "", ""},
        {"<di", MarkupPlace::TagName, "di", ""},
        {"<p>a</sp", MarkupPlace::TagName, "sp", ""},
        {"<a ", MarkupPlace::InTag, "a", ""},
        {"<a hr", MarkupPlace::InTag, "a", "hr"},
        {"<a href=\"x\" ", MarkupPlace::InTag, "a", ""},
        {"<a href=\"x", MarkupPlace::AttributeValue, "a", "href"},
        {"<a href = 'x", MarkupPlace::AttributeValue, "a", "href"},
        {"<p style=\"color: red; ", MarkupPlace::AttributeValue, "p", "style"},
        {"<td width=12", MarkupPlace::AttributeValue, "td", "width"},
        {"<td width=12 ", MarkupPlace::InTag, "td", ""},
        {"<!-- a", MarkupPlace::Comment, "", ""},
        {"<!-- a --> b", MarkupPlace::Text, "", ""},
        {"<script>var a = 1 < 2;", MarkupPlace::RawText, "script", ""},
        {"<STYLE>p {", MarkupPlace::RawText, "style", ""},
        {"<style>p {}</style>", MarkupPlace::Text, "", ""},
        {"<?php echo", MarkupPlace::Processing, "", ""},
        {"<!DOCTYPE html", MarkupPlace::Declaration, "", ""},
        {"</p ", MarkupPlace::EndTag, "p", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const MarkupContext context = markupContextAt(QString::fromUtf8(c.text), true);
        EXPECT_EQ(int(context.place), int(c.place));
        if (c.place != MarkupPlace::Text) {
            EXPECT_EQ(context.element, QString::fromUtf8(c.element));
        }
        EXPECT_EQ(context.attribute, QString::fromUtf8(c.attribute));
    }
}

TEST(MarkupContext, KeepsTheOpenElements) {
    const MarkupContext context = markupContextAt(
        u"<html><head><meta charset=utf-8><title>t</title></head><body><ul><li>a<li>b<br>", true);
    EXPECT_EQ(context.open, (QStringList{"html", "body", "ul", "li", "li"}));
    // The attributes a tag already has, the one being written left out.
    EXPECT_EQ(markupContextAt(u"<a href=\"x\" Title id=y cl", true).tagAttributes,
              (QStringList{"href", "Title", "id"}));
    EXPECT_TRUE(markupContextAt(u"<a href>x", true).tagAttributes.isEmpty());
    // An end tag closes what was left open inside its element.
    EXPECT_EQ(markupContextAt(u"<ul><li>a<li>b</ul><p>", true).open, QStringList{"p"});
}

} // namespace
