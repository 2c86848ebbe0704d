// The language-to-lexer table and the palette-aware configuration of a lexer's styles.
#include "syntax/LexerFactory.h"

#include "platform/EditorFont.h"
#include "platform/EditorFontQt.h"
#include "platform/SystemColor.h"
#include "syntax/KeywordLists.h"
#include "syntax/SyntaxColours.h"

// QScintilla's headers use the bare signals/slots keywords that this build switches off.
#define signals Q_SIGNALS
#define slots Q_SLOTS
#include <Qsci/qscilexerbash.h>
#include <Qsci/qscilexercpp.h>
#include <Qsci/qscilexercss.h>
#include <Qsci/qscilexerdiff.h>
#include <Qsci/qscilexerhtml.h>
#include <Qsci/qscilexerjavascript.h>
#include <Qsci/qscilexerjson.h>
#include <Qsci/qscilexermakefile.h>
#include <Qsci/qscilexermarkdown.h>
#include <Qsci/qscilexerperl.h>
#include <Qsci/qscilexerproperties.h>
#include <Qsci/qscilexerpython.h>
#include <Qsci/qscilexersql.h>
#include <Qsci/qscilexerxml.h>
#include <Qsci/qscilexeryaml.h>
#undef signals
#undef slots

#include <QPalette>
#include <QSignalBlocker>

namespace {

// The HTML lexer with today's elements and attributes; its script languages keep their own.
class HtmlLexer : public QsciLexerHTML {
  public:
    using QsciLexerHTML::QsciLexerHTML;
    const char* keywords(int set) const override {
        return set == 1 ? KeywordLists::html() : QsciLexerHTML::keywords(set);
    }
};

// The CSS lexer with the properties of the current modules, all coloured as one kind, and
// today's pseudo-classes and pseudo-elements.
class CssLexer : public QsciLexerCSS {
  public:
    using QsciLexerCSS::QsciLexerCSS;
    const char* keywords(int set) const override {
        switch (set) {
        case 1:
            return KeywordLists::cssProperties();
        case 2:
            return KeywordLists::cssPseudoClasses();
        case 5:
            return KeywordLists::cssPseudoElements();
        default:
            return QsciLexerCSS::keywords(set);
        }
    }
};

// Scintilla keeps 256 styles; the predefined ones from 32 to 39 are the box's own.
constexpr int kStyleCount = 256;

QsciLexer* newLexer(Language language, QObject* parent) {
    switch (language) {
    case Language::Plain:
        return nullptr;
    case Language::Html:
    case Language::Php:
        return new HtmlLexer(parent);
    case Language::Css:
        return new CssLexer(parent);
    case Language::JavaScript:
        return new QsciLexerJavaScript(parent);
    case Language::Json:
        return new QsciLexerJSON(parent);
    case Language::Xml:
        return new QsciLexerXML(parent);
    case Language::Python:
        return new QsciLexerPython(parent);
    case Language::Shell:
        return new QsciLexerBash(parent);
    case Language::Perl:
        return new QsciLexerPerl(parent);
    case Language::Makefile:
        return new QsciLexerMakefile(parent);
    case Language::Ini:
        return new QsciLexerProperties(parent);
    case Language::Markdown:
        return new QsciLexerMarkdown(parent);
    case Language::Diff:
        return new QsciLexerDiff(parent);
    case Language::Cpp:
        return new QsciLexerCPP(parent);
    case Language::Sql:
        return new QsciLexerSQL(parent);
    case Language::Yaml:
        return new QsciLexerYAML(parent);
    }
    return nullptr;
}

} // namespace

QsciLexer* makeLexer(Language language, const EditorFont& font, const QPalette& palette,
                     QObject* parent) {
    QsciLexer* lexer = newLexer(language, parent);
    if (lexer) configureLexer(*lexer, font, palette);
    return lexer;
}

QList<int> lexerStyles(const QsciLexer& lexer) {
    QList<int> styles;
    for (int style = 0; style < kStyleCount; ++style)
        if (!lexer.description(style).isEmpty()) styles.append(style);
    return styles;
}

void configureLexer(QsciLexer& lexer, const EditorFont& font, const QPalette& palette) {
    // The box sets the styles itself; the lexer only keeps what they are.
    const QSignalBlocker quiet(&lexer);
    const QColor base = palette.color(QPalette::Base);
    const QColor text = colorFromNumber(font.color, palette);
    const QFont qfont = toQFont(font);
    lexer.setDefaultFont(qfont);
    lexer.setDefaultColor(text);
    lexer.setDefaultPaper(base);
    for (int style : lexerStyles(lexer)) {
        const QColor designed = lexer.defaultColor(style);
        lexer.setColor(isPlainTextColour(designed) ? text : readableOn(designed, base), style);
        lexer.setPaper(base, style);
        lexer.setFont(qfont, style);
        lexer.setEolFill(false, style);
    }
}
