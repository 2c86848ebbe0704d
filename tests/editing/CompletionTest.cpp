// What completion offers at the caret, as tables of texts with the caret at their end, and the
// word lists it offers from.
#include "editing/Completion.h"
#include "syntax/CompletionWords.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

using Completion::Kind;
using Completion::Vocabulary;

struct RequestCase {
    const char* before;
    Vocabulary vocabulary;
    char typed; // 0: Ctrl+Space
    Kind kind;
    const char* prefix;
    const char* element = "";
};

TEST(Completion, ThePlaceChoosesWhatIsOffered) {
    const auto M = Vocabulary::Markup;
    const auto C = Vocabulary::Css;
    const auto W = Vocabulary::WordsOnly;
    const RequestCase cases[] = {
        // While typing: "<" offers the elements, a blank in a start tag the attributes.
        {"<p>text <", M, '<', Kind::Elements, ""},
        {"<a ", M, ' ', Kind::Attributes, "", "a"},
        {"<img src=\"a.png\" ", M, ' ', Kind::Attributes, "", "img"},
        {"<a href", M, 'f', Kind::None, ""}, // the list came at the blank and narrows itself
        {"<d", M, 'd', Kind::None, ""},
        {"</", M, '/', Kind::None, ""},
        {"</p ", M, ' ', Kind::None, ""},
        // CSS properties at a property's first letter, in a style attribute, element or sheet.
        {"<p style=\"c", M, 'c', Kind::CssProperties, "c"},
        {"<p style=\"color: red; b", M, 'b', Kind::CssProperties, "b"},
        {"<p style=\"color: r", M, 'r', Kind::None, ""}, // a value, not a property
        {"<style>\np { m", M, 'm', Kind::CssProperties, "m"},
        {"<style>\np", M, 'p', Kind::None, ""}, // a selector
        {"h1 { font-size: 2em; l", C, 'l', Kind::CssProperties, "l"},
        {"h1 { font-size: 2em; } l", C, 'l', Kind::None, ""},
        {"h1 { col", C, 'l', Kind::None, ""},
        // The words of the text at a word's third character, in text, comments and scripts.
        {"<p>Some lor", M, 'r', Kind::Words, "lor"},
        {"<!-- tod", M, 'd', Kind::Words, "tod"},
        {"<script>docu", M, 'u', Kind::None, ""},
        {"<script>doc", M, 'c', Kind::Words, "doc"},
        {"<a class=\"nav", M, 'v', Kind::Words, "nav"},
        {"h1 { font-size: 2em; } lor", C, 'r', Kind::Words, "lor"},
        {"def fun", W, 'n', Kind::Words, "fun"},
        {"def fu", W, 'u', Kind::None, ""},
        {"def func", W, 'c', Kind::None, ""},
        {"x = 123", W, '3', Kind::None, ""}, // numbers are no words
        {"<p>text ", M, ' ', Kind::None, ""},
        // Ctrl+Space offers what fits the place, whatever was typed.
        {"<h", M, 0, Kind::Elements, "h"},
        {"<p>a</", M, 0, Kind::Elements, ""},
        {"<a hr", M, 0, Kind::Attributes, "hr", "a"},
        {"<input type=\"text\" ", M, 0, Kind::Attributes, "", "input"},
        {"<p style=\"", M, 0, Kind::CssProperties, ""},
        {"<p style=\"margin: 0; padding-", M, 0, Kind::CssProperties, "padding-"},
        {"p { ", C, 0, Kind::CssProperties, ""},
        {"<p>lo", M, 0, Kind::Words, "lo"},
        {"", W, 0, Kind::Words, ""},
        {"plain te", W, 0, Kind::Words, "te"},
    };
    for (const RequestCase& c : cases) {
        SCOPED_TRACE(c.before);
        const Completion::Request r = Completion::requestAt(
            QString::fromUtf8(c.before), c.vocabulary, c.typed ? QChar(c.typed) : QChar());
        EXPECT_EQ(int(r.kind), int(c.kind));
        if (r.kind == Kind::None) continue;
        EXPECT_EQ(r.prefix, QString::fromUtf8(c.prefix));
        EXPECT_EQ(r.element, QString::fromUtf8(c.element));
    }
    // The attributes a tag already has are not offered again.
    EXPECT_EQ(
        Completion::requestAt(u"<img src=\"a.png\" alt=\"\" ", Vocabulary::Markup, u' ').written,
        (QStringList{"src", "alt"}));
}

TEST(Completion, WordsComeFromTheTextAroundTheCaret) {
    const QString text =
        QStringLiteral("Lorem ipsum lorem-ipsum lore lorem Lorem longer lo 4lo _low");
    // The word being typed ("lo" at the caret) is not offered; each word once, sorted.
    const qsizetype caret = text.indexOf(QLatin1String(" lo ")) + 3;
    EXPECT_EQ(Completion::wordsOf(text, caret, u"lo"),
              (QStringList{"longer", "lore", "Lorem", "lorem", "lorem-ipsum"}));
    EXPECT_EQ(Completion::wordsOf(text, caret, u"LOREM"), QStringList{"lorem-ipsum"});
    EXPECT_EQ(Completion::wordsOf(text, caret, u"_"), QStringList{"_low"});
    EXPECT_EQ(Completion::wordsOf(text, caret, u"lo", 2), (QStringList{"longer", "lore"}));
    // A trailing hyphen is no part of a word.
    EXPECT_EQ(Completion::wordsOf(u"well- wellness x", 16, u"wel"),
              (QStringList{"well", "wellness"}));
    EXPECT_TRUE(Completion::wordsOf(u"", 0, u"a").isEmpty());
}

TEST(CompletionWords, TheListsAreTodaysHtmlAndCss) {
    const QStringList& elements = CompletionWords::elementNames();
    for (const char* e : {"a", "div", "search", "template", "h1"})
        EXPECT_TRUE(elements.contains(QLatin1String(e))) << e;
    for (const char* obsolete : {"font", "center", "marquee"})
        EXPECT_FALSE(elements.contains(QLatin1String(obsolete))) << obsolete;

    const QStringList a = CompletionWords::attributesOf(u"a");
    for (const char* attribute : {"href", "target", "class", "id", "onclick", "aria-label"})
        EXPECT_TRUE(a.contains(QLatin1String(attribute))) << attribute;
    for (const char* other : {"src", "colspan", "bgcolor"})
        EXPECT_FALSE(a.contains(QLatin1String(other))) << other;
    EXPECT_TRUE(CompletionWords::attributesOf(u"IMG").contains(QLatin1String("srcset")));
    // An element the lists do not know takes the common attributes.
    const QStringList custom = CompletionWords::attributesOf(u"my-widget");
    EXPECT_TRUE(custom.contains(QLatin1String("class")));
    EXPECT_FALSE(custom.contains(QLatin1String("href")));
    EXPECT_TRUE(std::is_sorted(a.begin(), a.end()));

    const QStringList& css = CompletionWords::cssProperties();
    for (const char* property : {"color", "grid-template-areas", "margin-inline"})
        EXPECT_TRUE(css.contains(QLatin1String(property))) << property;

    EXPECT_EQ(Completion::startingWith(css, u"BORDER-TOP-L"),
              (QStringList{"border-top-left-radius"}));
    EXPECT_TRUE(Completion::startingWith(elements, u"div").isEmpty()); // nothing to add
}

// Every attribute an element takes is one the HTML lexer knows too.
TEST(CompletionWords, ElementAttributesAreKnownAttributes) {
    QFile known(QStringLiteral(":/keywords/html-attributes.txt"));
    ASSERT_TRUE(known.open(QIODevice::ReadOnly));
    const QString all = QString::fromUtf8(known.readAll());
    const QStringList knownWords = all.simplified().split(QLatin1Char(' '));
    for (const QString& element : CompletionWords::elementNames())
        for (const QString& attribute : CompletionWords::attributesOf(element))
            EXPECT_TRUE(knownWords.contains(attribute))
                << element.toStdString() << " " << attribute.toStdString();
}

} // namespace
