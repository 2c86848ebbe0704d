// The view options on a real document box: lexers, the editor font and palette on every
// style, the margin, wrapping, colouring only what is shown, and the matching highlights.
#include "syntax/ViewOptions.h"
#include "platform/DocumentBox.h"
#include "platform/SystemColor.h"
#include "syntax/EmbeddedCss.h"
#include "syntax/MatchHighlighter.h"
#include "syntax/SyntaxColours.h"

// The Qsci headers declare their signals and slots with the lowercase keywords, so both words are
// defined around these three includes. They are undefined again straight after, which leaves them
// free as ordinary names in the code that follows.
#define signals Q_SIGNALS
#define slots Q_SLOTS
#include <Qsci/qscilexer.h>
#include <Qsci/qscilexercss.h>
#include <Qsci/qscilexerhtml.h>
#undef signals
#undef slots

#include <QApplication>
#include <QImage>
#include <QPalette>
#include <QTest>
#include <gtest/gtest.h>

namespace {
using Base = QsciScintillaBase;

// The tests find places in this page by the first occurrence of a word such as "<p", "class" or
// "var". Text added above those places must not contain the same words, or the tests will read the
// style of the wrong spot.
const char* const kPage = "<!DOCTYPE html>\n"
                          "<html>\n"
                          "<head><title>Test</title></head>\n"
                          "<body>\n"
                          "<!-- a comment -->\n"
                          "<p class=\"intro\">Some words &amp; more.</p>\n"
                          "<script>var x = (1 + 2) * 3; // note\n</script>\n"
                          "</body>\n"
                          "</html>\n";

// Five roles are set and the others keep the default palette's values. The Text colour appears
// again as a literal in the palette test below, so the two must change together.
QPalette darkPalette() {
    QPalette p;
    p.setColor(QPalette::Window, QColor(0x2a, 0x2e, 0x32));
    p.setColor(QPalette::WindowText, QColor(0xfc, 0xfc, 0xfc));
    p.setColor(QPalette::Base, QColor(0x1b, 0x1e, 0x20));
    p.setColor(QPalette::Text, QColor(0xfc, 0xfc, 0xfc));
    p.setColor(QPalette::Highlight, QColor(0x3d, 0xae, 0xe9));
    return p;
}

// A box on the screen holding the text, painted as the user would see it.
struct ShownBox {
    DocumentBox box;
    // Palette, size and font are in place before the text is loaded and the box shown. No language
    // is applied here, so a test can look at the box before any colouring.
    explicit ShownBox(const QByteArray& utf8, const QPalette& palette = QApplication::palette()) {
        box.setPalette(palette);
        // The small fixed size keeps the visible part to a few dozen lines, which the tests about
        // lexing only the shown text depend on.
        box.resize(640, 400);
        box.setEditorFont(EditorFont{});
        box.loadUtf8(utf8);
        box.show();
        QCoreApplication::processEvents();
    }
    // Applying options alone colours nothing: the lexer goes in when the box paints. The paint
    // here lets a test read styles straight after the call.
    void apply(Language language, ViewOptions options = {}) {
        applyViewOptions(box, language, options);
        paint();
    }
    // A paint that changes what the box paints with asks for another; both happen here.
    void paint() {
        box.viewport()->repaint();
        // repaint() paints at once, but any paint it asks for is queued. Several rounds of events
        // let such a follow-up, and one more asked for by it, arrive before the test looks.
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }
    // The integer arguments pick the numeric overload of SendScintilla. Messages that pass a text
    // or a buffer call the box directly instead.
    long sci(unsigned int message, unsigned long w = 0, long l = 0) const {
        return box.SendScintilla(message, w, l);
    }
    // Scintilla positions count bytes of UTF-8, so the search runs on the bytes and not on a
    // QString. The first occurrence wins. An absent needle gives -1, which styleAt would turn into
    // a huge unsigned position.
    long at(const char* needle) const { return long(box.utf8().indexOf(needle)); }
    // This reads the style byte already stored for the position and asks for no lexing, so text
    // not yet lexed shows as style 0.
    int styleAt(long position) const {
        return int(sci(Base::SCI_GETSTYLEAT, static_cast<unsigned long>(position)));
    }
    QColor fore(int style) const {
        return QColor::fromRgb(QRgb(0xff000000 | rgbOf(sci(Base::SCI_STYLEGETFORE, style))));
    }
    QColor back(int style) const {
        return QColor::fromRgb(QRgb(0xff000000 | rgbOf(sci(Base::SCI_STYLEGETBACK, style))));
    }
    // Scintilla keeps red in the lowest byte and blue in the third, the reverse of QRgb. For
    // example 0x800000 gives red 0, green 0 and blue 128, which is navy.
    static QRgb rgbOf(long bgr) {
        return qRgb(int(bgr & 0xff), int(bgr >> 8 & 0xff), int(bgr >> 16 & 0xff));
    }
    QString fontOf(int style) const {
        // The message writes the name into this buffer. The zero fill ends the string, since
        // fromUtf8 on constData() stops at the first zero byte.
        QByteArray name(256, '\0');
        box.SendScintilla(Base::SCI_STYLEGETFONT, style, name.data());
        return QString::fromUtf8(name.constData());
    }
    // The colour is worked out from the box's present font and palette at each call, so the
    // expected value moves along when a test changes either.
    QColor textColour() const { return colorFromNumber(box.editorFont().color, box.palette()); }
};

// A QScintilla lexer gives an empty description for a style number it doesn't use, so walking all
// 256 numbers finds its styles without needing text that shows each of them.
QList<int> usedStyles(const QsciLexer& lexer) {
    QList<int> styles;
    for (int s = 0; s < 256; ++s)
        if (!lexer.description(s).isEmpty()) styles.append(s);
    return styles;
}

// Each line comes to 32 bytes, so 2000 lines make 64,000. The class runs from c0 to c6 and round
// again. Reserving 60 bytes a line leaves room to spare, so the loop appends without growing the
// buffer.
QByteArray bigPage(int lines) {
    QByteArray text;
    text.reserve(lines * 60);
    for (int i = 0; i < lines; ++i)
        text += "<p class=\"c" + QByteArray::number(i % 7) + "\">line of words</p>\n";
    return text;
}

} // namespace

TEST(ViewOptions, HtmlIsColouredOncePaintedAndPlainTextIsNot) {
    ShownBox shown(kPage);
    // The helper's apply() would also paint, so the options are applied directly here to catch the
    // state before the first paint.
    applyViewOptions(shown.box, Language::Html, {});
    EXPECT_EQ(shown.sci(Base::SCI_GETLEXER), Base::SCLEX_CONTAINER)
        << "nothing is lexed before the box paints";
    shown.paint();
    EXPECT_EQ(shown.sci(Base::SCI_GETLEXER), Base::SCLEX_HTML);
    // An ASSERT and not an EXPECT, because the next line dereferences the lexer.
    ASSERT_NE(colouringLexer(shown.box), nullptr);
    EXPECT_STREQ(colouringLexer(shown.box)->language(), "HTML");
    const int tag = shown.styleAt(shown.at("<p"));
    const int attribute = shown.styleAt(shown.at("class"));
    const int words = shown.styleAt(shown.at("Some"));
    const int comment = shown.styleAt(shown.at("a comment"));
    const int script = shown.styleAt(shown.at("var"));
    EXPECT_NE(tag, words);
    EXPECT_NE(attribute, tag);
    EXPECT_NE(comment, words);
    EXPECT_NE(script, words);
    // The words between tags are plain text, in the editor font's colour.
    EXPECT_EQ(shown.fore(words), shown.textColour());
    EXPECT_NE(shown.fore(tag), shown.textColour());

    shown.apply(Language::Plain);
    EXPECT_EQ(colouringLexer(shown.box), nullptr);
    // The colour is compared and not the style number, so the check holds whether the old style
    // bytes are cleared or the styles themselves are reset.
    EXPECT_EQ(shown.fore(shown.styleAt(shown.at("<p"))), shown.textColour());
}

// The editor font, bold and italic included, on every style of every language; every
// coloured style readable on a light and on a dark palette.
TEST(ViewOptions, EveryLanguageUsesTheEditorFontAndReadableColours) {
    EditorFont font;
    font.name = QStringLiteral("DejaVu Sans Mono");
    font.size = 11;
    font.bold = true;
    font.italic = true;
    const Language languages[] = {
        Language::Html, Language::Php,      Language::Css,    Language::JavaScript,
        Language::Json, Language::Xml,      Language::Python, Language::Shell,
        Language::Perl, Language::Makefile, Language::Ini,    Language::Markdown,
        Language::Diff, Language::Cpp,      Language::Sql,    Language::Yaml};
    // The lexers' colours are made for a white page, so the dark palette is the harder case: a
    // colour that passes on light may be unreadable there.
    for (const QPalette& palette : {QApplication::palette(), darkPalette()}) {
        ShownBox shown("text\n", palette);
        shown.box.setEditorFont(font);
        for (Language language : languages) {
            // One box goes through all sixteen languages in turn, so a font or colour left over
            // from the language before would show up in the next.
            shown.apply(language);
            ASSERT_NE(colouringLexer(shown.box), nullptr) << int(language);
            const QColor base = palette.color(QPalette::Base);
            // The styles come from the lexer's own list, since the box's single word would reach
            // hardly any of them.
            for (int style : usedStyles(*colouringLexer(shown.box))) {
                const std::string where = std::string(colouringLexer(shown.box)->language()) +
                                          " style " + std::to_string(style);
                EXPECT_EQ(shown.fontOf(style), font.name) << where;
                // Scintilla gives this size in hundredths of a point, so 11 points read as 1100.
                EXPECT_EQ(shown.sci(Base::SCI_STYLEGETSIZEFRACTIONAL, style), 1100) << where;
                EXPECT_TRUE(shown.sci(Base::SCI_STYLEGETBOLD, style)) << where;
                EXPECT_TRUE(shown.sci(Base::SCI_STYLEGETITALIC, style)) << where;
                EXPECT_EQ(shown.back(style), base) << where;
                EXPECT_GE(contrastRatio(shown.fore(style), base), kReadableContrast) << where;
            }
        }
    }
}

TEST(ViewOptions, ANewFontOrPaletteKeepsTheColours) {
    ShownBox shown(kPage);
    shown.apply(Language::Html);
    // The text doesn't change in this test, so the position stays valid through the changes of
    // font and palette.
    const long tagAt = shown.at("<p");
    const QColor lightTag = shown.fore(shown.styleAt(tagAt));

    EditorFont larger;
    larger.name = QStringLiteral("DejaVu Serif");
    larger.size = 14;
    shown.box.setEditorFont(larger);
    shown.paint();
    const int tag = shown.styleAt(tagAt);
    EXPECT_EQ(shown.fontOf(tag), "DejaVu Serif");
    EXPECT_EQ(shown.fore(tag), lightTag) << "the font changes, the colours stay";

    shown.box.setPalette(darkPalette());
    shown.paint();
    const QColor base = darkPalette().color(QPalette::Base);
    EXPECT_EQ(shown.back(tag), base);
    // The light palette's tag colour must be worked out anew for the dark base. Keeping it would
    // pass the font step above but fail here.
    EXPECT_NE(shown.fore(tag), lightTag);
    EXPECT_GE(contrastRatio(shown.fore(tag), base), kReadableContrast);
    EXPECT_EQ(shown.fore(shown.styleAt(shown.at("Some"))), QColor(0xfc, 0xfc, 0xfc))
        << "plain text follows the palette's text colour";
}

TEST(ViewOptions, TheMarginIsAsWideAsTheLargestLineNumber) {
    // Nine lines without a final line break, so the largest number has one digit and a single
    // Return brings it to ten.
    ShownBox shown("1\n2\n3\n4\n5\n6\n7\n8\n9");
    shown.apply(Language::Plain);
    const auto width = [&] { return shown.sci(Base::SCI_GETMARGINWIDTHN, 0); };
    // Widths are measured in the line number style itself, so the expected values follow whatever
    // font the machine provides.
    const auto textWidth = [&](const char* sample) {
        return shown.box.SendScintilla(Base::SCI_TEXTWIDTH, Base::STYLE_LINENUMBER, sample);
    };
    // The margin holds the digits of the largest number and one digit's width of space: "9" and
    // "9" for nine lines, "99" and "9" for ten.
    EXPECT_EQ(width(), textWidth("9") + textWidth("9"));
    shown.box.setSelStart(shown.box.length());
    QTest::keyClick(&shown.box, Qt::Key_Return);
    shown.paint();
    EXPECT_EQ(width(), textWidth("99") + textWidth("9")) << "ten lines need two digits";
    // Removing the tenth line must narrow the margin again, so the width can't simply keep the
    // largest value it has had.
    QTest::keyClick(&shown.box, Qt::Key_Backspace);
    shown.paint();
    EXPECT_EQ(width(), textWidth("9") + textWidth("9"));

    const long narrow = width();
    EditorFont large;
    large.name = QStringLiteral("DejaVu Sans Mono"); // an installed family keeps its size
    large.size = 20;
    shown.box.setEditorFont(large);
    shown.paint();
    EXPECT_GT(width(), narrow) << "the margin is in the editor font";

    ViewOptions off;
    off.lineNumbers = false;
    shown.apply(Language::Plain, off);
    EXPECT_EQ(width(), 0);
}

TEST(ViewOptions, WrappingAndTheCurrentLine) {
    ShownBox shown(kPage);
    ViewOptions wrap;
    wrap.wordWrap = true;
    shown.apply(Language::Html, wrap);
    EXPECT_EQ(shown.box.wrapMode(), QsciScintilla::WrapWord);
    EXPECT_TRUE(shown.sci(Base::SCI_GETCARETLINEVISIBLE));
    // Default options must undo the wrapping set before, and not merely leave it as it was.
    shown.apply(Language::Html, {});
    EXPECT_EQ(shown.box.wrapMode(), QsciScintilla::WrapNone);
}

TEST(ViewOptions, ColouringChangesNothingInTheText) {
    ShownBox shown(kPage);
    // A typed letter makes the box modified and gives it something to undo. Without it, a lexer
    // change that cleared either state would go unnoticed.
    QTest::keyClicks(&shown.box, "x");
    const QString text = shown.box.text();
    // A QScintilla lexer can bring its own set of word characters, which decides where a double
    // click or a word jump stops. The set is noted before any language is applied.
    const QByteArray words = [&] {
        QByteArray chars(512, '\0');
        shown.box.SendScintilla(Base::SCI_GETWORDCHARS, 0UL, chars.data());
        return QByteArray(chars.constData());
    }();
    // Three applications in a row, so a side effect that shows only when a lexer is replaced is
    // caught as well.
    for (ViewOptions options : {ViewOptions{}, ViewOptions{false, false, true}, ViewOptions{}}) {
        shown.apply(Language::Html, options);
        EXPECT_EQ(shown.box.text(), text);
        EXPECT_TRUE(shown.box.isModified());
        EXPECT_TRUE(shown.box.canUndo());
        QByteArray now(512, '\0');
        shown.box.SendScintilla(Base::SCI_GETWORDCHARS, 0UL, now.data());
        EXPECT_EQ(QByteArray(now.constData()), words) << "words end where they ended";
    }
    // One undo must take back the typed letter and nothing else. Had colouring added an undo step
    // of its own, the letter would still be there.
    shown.box.undoEdit();
    EXPECT_EQ(shown.box.text(), QString::fromUtf8(kPage));
}

// A jump to the end of a large page lexes what is shown there, not everything before it; the
// text jumped over is coloured once it is shown.
TEST(ViewOptions, OnlyWhatIsShownIsLexed) {
    ShownBox shown(bigPage(100000)); // about 4 MB
    shown.apply(Language::Html);
    const int tag = shown.styleAt(0);
    // Style 0 is also what text not yet lexed has. If tags had that style, the comparisons below
    // couldn't tell coloured from uncoloured.
    ASSERT_NE(tag, 0);
    const long length = shown.sci(Base::SCI_GETLENGTH);
    shown.sci(Base::SCI_DOCUMENTEND);
    shown.paint();
    const long lastTag = long(shown.box.utf8().lastIndexOf("<p"));
    EXPECT_EQ(shown.styleAt(lastTag), tag) << "the end is coloured";
    // The styled part must end less than 4096 bytes after the first visible line, which is 128 of
    // these 32-byte lines.
    EXPECT_LT(shown.sci(Base::SCI_GETENDSTYLED) -
                  shown.sci(Base::SCI_POSITIONFROMLINE,
                            static_cast<unsigned long>(shown.sci(Base::SCI_GETFIRSTVISIBLELINE))),
              4096);
    // The search starts at half the length, far from both the first screen and the last, so
    // neither paint so far had a reason to reach it.
    const long middle = long(shown.box.utf8().indexOf("<p", length / 2));
    EXPECT_NE(shown.styleAt(middle), tag) << "the middle was never lexed";

    shown.sci(Base::SCI_GOTOPOS, static_cast<unsigned long>(middle));
    shown.paint();
    EXPECT_EQ(shown.styleAt(middle), tag) << "shown now, coloured now";

    // Typing there keeps it coloured.
    QTest::keyClicks(&shown.box, "<b>x</b>");
    shown.paint();
    // The typed text went in at this very position, so the byte read is now the "<" of "<b>". It
    // has the same style as the "<" of the "<p" it pushed along.
    EXPECT_EQ(shown.styleAt(middle), tag);
}

// A line of many megabytes is kept in pieces, which the lexer colours one at a time: such a
// line is coloured like any other, where it is shown, also after typing on it.
TEST(ViewOptions, AVeryLongLineIsColouredLikeOthers) {
    // The piece is 12 bytes long. Dividing by 12 and multiplying by 4 can lose up to 44 bytes to
    // rounding, and the 10 extra pieces add 120, so the line is longer than four times the limit.
    const QByteArray line =
        QByteArray("<b>word</b> ").repeated(int(kLongestColouredLine / 12 * 4 + 10));
    ShownBox longLine("<p>short</p>\n" + line + "<i>end</i>");
    longLine.apply(Language::Html);
    ASSERT_NE(colouringLexer(longLine.box), nullptr);
    // The tag style is taken from the short first line and serves as the reference for both boxes,
    // since a style number means the same in each.
    const int tag = longLine.styleAt(longLine.at("<p"));
    EXPECT_NE(longLine.fore(tag), longLine.textColour());
    longLine.box.setSelStart(longLine.box.length());
    longLine.paint();
    EXPECT_EQ(longLine.styleAt(longLine.at("<i>end")), tag) << "the line's end, where it is shown";

    ShownBox typed(kPage);
    typed.apply(Language::Html);
    ASSERT_NE(colouringLexer(typed.box), nullptr);
    typed.box.setSelStart(0);
    // With nothing selected this inserts at the start. The inserted text has no line break, so the
    // page's first line grows past the limit while its lexer is already at work, unlike the line
    // above that was loaded whole.
    typed.box.setSelText(QString::fromLatin1(line));
    typed.paint();
    EXPECT_NE(colouringLexer(typed.box), nullptr) << "a line grown long keeps its colouring";
    typed.box.setSelStart(typed.box.length());
    typed.paint();
    EXPECT_EQ(typed.styleAt(typed.at("</html>")), tag);
}

TEST(ViewOptions, TheTagUnderTheCaretAndItsPartnerAreMarked) {
    ShownBox shown("<div>\n<p class=\"a\">text</p>\n</div>\n");
    shown.apply(Language::Html);
    // The offset moves from the start of the needle into the tag's name: 1 passes "<" and 2 passes
    // "</".
    const auto marked = [&](const char* needle, int offset) {
        return shown.sci(Base::SCI_INDICATORVALUEAT, MatchHighlighter::kTagIndicator,
                         shown.at(needle) + offset) != 0;
    };
    shown.box.setSelStart(int(shown.at("<p") + 1));
    shown.paint();
    EXPECT_TRUE(marked("<p", 1));
    EXPECT_TRUE(marked("</p>", 2));
    EXPECT_FALSE(marked("<div>", 1));
    EXPECT_FALSE(marked("text", 0));

    // This time the caret is in the end tag, so the partner has to be found by looking backwards.
    shown.box.setSelStart(int(shown.at("</div>") + 3));
    shown.paint();
    EXPECT_FALSE(marked("<p", 1)) << "the old marks go";
    EXPECT_TRUE(marked("<div>", 1));
    EXPECT_TRUE(marked("</div>", 2));

    // The caret is inside the div but in no tag, so an enclosing element alone must not be marked.
    shown.box.setSelStart(int(shown.at("text") + 1));
    shown.paint();
    EXPECT_FALSE(marked("<div>", 1));

    shown.apply(Language::Plain);
    shown.box.setSelStart(int(shown.at("<p") + 1));
    shown.paint();
    EXPECT_FALSE(marked("</p>", 2)) << "only markup has tags";
}

// Every key looks for a partner only near the caret: one farther away is marked once the keys
// stop, where a search from scratch would put the marks, also after typing beside the tag.
TEST(ViewOptions, AFarPartnerIsMarkedOnceTheKeysStop) {
    const QByteArray far = bigPage(2000); // more than the first stretch looked at
    // One text serves three cases: a pair with 64,000 bytes between its tags, a pair close
    // together, and an end tag that has no start.
    ShownBox shown("<div>\n" + far + "</div>\n<i>near</i>\n</section>\n");
    shown.apply(Language::Html);
    // This takes a position and not a needle, because typing shifts the text and callers look the
    // tag up again each time.
    const auto marked = [&](long position) {
        return shown.sci(Base::SCI_INDICATORVALUEAT, MatchHighlighter::kTagIndicator, position) !=
               0;
    };
    const auto settled = [&] {
        // The condition is tried until the distant start tag is marked or qWaitFor gives up, so
        // the test waits no longer than the search takes.
        return QTest::qWaitFor([&] { return marked(shown.at("<div>") + 1); });
    };
    shown.box.setSelStart(int(shown.at("</div>") + 2));
    shown.paint();
    // The tag at the caret stays unmarked too: the pair gets its marks together, once the partner
    // is found.
    EXPECT_FALSE(marked(shown.at("</div>") + 2)) << "not while the keys may go on";
    ASSERT_TRUE(settled());
    EXPECT_TRUE(marked(shown.at("</div>") + 2));

    // Typing just before the end tag: the caret stays at it.
    shown.box.setSelStart(int(shown.at("</div>")));
    shown.box.setFocus();
    for (const char* typed : {"a", "b", "c"}) {
        QTest::keyClicks(&shown.box, typed);
        QCoreApplication::processEvents();
        EXPECT_FALSE(marked(shown.at("</div>") + 2)) << "no search of the far text on a key";
    }
    ASSERT_TRUE(settled());
    EXPECT_TRUE(marked(shown.at("</div>") + 2));
    // The three letters stand directly before the end tag, which shows that the caret was still
    // touching it when the marks came back.
    EXPECT_EQ(shown.box.utf8().indexOf("abc</div>"), shown.at("</div>") - 3);

    // A near partner is marked at once, and the far one's marks go.
    shown.box.setSelStart(int(shown.at("</i>") + 1));
    shown.paint();
    EXPECT_TRUE(marked(shown.at("<i>") + 1));
    EXPECT_FALSE(marked(shown.at("<div>") + 1));

    // An end tag without a start tag marks nothing, then or later.
    shown.box.setSelStart(int(shown.at("</section>") + 3));
    shown.paint();
    // Here no mark is expected, so there is nothing to wait for. Twice the settling time gives a
    // delayed search the chance to run and wrongly mark something.
    QTest::qWait(MatchHighlighter::kSettleMs * 2);
    EXPECT_FALSE(marked(shown.at("</section>") + 3));
    EXPECT_FALSE(marked(shown.at("<i>") + 1));
}

TEST(ViewOptions, TheMatchingBracketIsHighlighted) {
    ShownBox shown("call(a, (b)) + 1\n");
    shown.apply(Language::Plain);
    const QColor light = shown.back(Base::STYLE_BRACELIGHT);
    // The text is a single line and holds the caret, so its ordinary background is the colour of
    // the caret line and not the palette's base.
    const QColor base = QColor::fromRgb(ShownBox::rgbOf(shown.sci(Base::SCI_GETCARETLINEBACK)));
    ASSERT_NE(light, base);
    // The highlight is looked for in the painted picture, because it is drawn over the text and
    // leaves the stored style bytes alone. One pixel in from the character's top left corner is
    // meant to hit background and not the glyph.
    const auto backgroundAt = [&](long position) {
        const int x = int(shown.sci(Base::SCI_POINTXFROMPOSITION, 0, position));
        const int y = int(shown.sci(Base::SCI_POINTYFROMPOSITION, 0, position));
        const QImage image = shown.box.viewport()->grab().toImage();
        return image.pixelColor(x + 1, y + 1);
    };
    // The caret goes to position 5, just after the outer "(" at 4. Its partner is the ")" at 11,
    // which ") +" finds, while the inner pair at 8 and 10 stays plain.
    shown.box.setSelStart(int(shown.at("(")) + 1);
    shown.paint();
    EXPECT_EQ(backgroundAt(shown.at(") +")), light);
    EXPECT_EQ(backgroundAt(shown.at("(")), light);
    EXPECT_EQ(backgroundAt(shown.at("(b")), base);
}

// The HTML lexer leaves a style element's CSS plain; its words get the CSS lexer's colours.
TEST(ViewOptions, TheCssOfStyleElementsIsColoured) {
    // The same words stand once in the style element and once in the paragraph, so the test can
    // tell colouring by place from colouring by word.
    ShownBox shown("<style>\np { color: red; }\n</style>\n<p>color: red;</p>\n");
    shown.apply(Language::Html);
    // The CSS colours are kept as an indicator's value over the lexer's styles. Zero means no mark
    // at that position.
    const auto colourAt = [&](long position) {
        return shown.sci(Base::SCI_INDICATORVALUEAT, EmbeddedCss::kIndicator, position);
    };
    const long property = shown.at("color");
    const long value = shown.at("red");
    EXPECT_NE(colourAt(property), 0);
    EXPECT_NE(colourAt(value), 0);
    EXPECT_NE(colourAt(property), colourAt(value));
    EXPECT_EQ(colourAt(shown.at("{")), 0);
    const long inText = long(shown.box.utf8().lastIndexOf("color"));
    EXPECT_EQ(colourAt(inText), 0) << "words outside the style element stay as the lexer has them";

    shown.apply(Language::Plain);
    EXPECT_EQ(colourAt(property), 0) << "plain text loses the CSS colours too";
}

// Marking the CSS again at every paint would ask for the next paint, for ever.
TEST(ViewOptions, AColouredPageStopsPaintingOnceShown) {
    ShownBox shown("<style>\np { color: red; }\n</style>\n<p>a (b) <i>c</i></p>\n");
    // A blinking caret would repaint the box at intervals and spoil the count.
    shown.box.SendScintilla(Base::SCI_SETCARETPERIOD, 0UL, 0L); // no blinking caret
    shown.box.setSelStart(int(shown.at("(")) + 1);
    shown.apply(Language::Html);
    struct PaintCount : QObject {
        int paints = 0;
        bool eventFilter(QObject*, QEvent* event) override {
            paints += event->type() == QEvent::Paint;
            // Returning false passes each event on, so the box still paints as usual while being
            // counted.
            return false;
        }
    } count;
    // The filter goes in after the first paints, so these aren't counted. The counter is destroyed
    // before the box, and Qt drops the filters of a destroyed object.
    shown.box.viewport()->installEventFilter(&count);
    // A fixed time: the test is that no paint comes, so there is nothing to wait for.
    for (int i = 0; i < 20; ++i) {
        QCoreApplication::processEvents();
        QTest::qWait(10);
    }
    // One or two late paints may still be queued from the start. A box that asked for a paint at
    // each paint would go well past two in the 200 milliseconds.
    EXPECT_LE(count.paints, 2);
}

// Today's HTML and CSS are coloured as known words, not as errors: the elements and attributes
// of the living standard, ARIA, SVG inside HTML, current CSS properties, pseudo-classes and
// pseudo-elements, and custom properties in the property colour. A misspelt word still shows.
TEST(ViewOptions, ModernHtmlAndCssAreKnownWords) {
    // Each name is looked up by its first occurrence, with case: "Main" in the label has a capital
    // so that "main" finds the tag. New words here must not put a searched name earlier.
    ShownBox page("<header><nav aria-label=\"Main\"><main><section><article><footer>\n"
                  "<dialog open><search><picture><source srcset=\"a.webp\"><template>\n"
                  "<img loading=\"lazy\" decoding=\"async\" fetchpriority=\"high\">\n"
                  "<div popover inert hidden=\"until-found\" enterkeyhint=\"go\">\n"
                  "<svg viewBox=\"0 0 4 4\"><circle cx=\"2\" cy=\"2\" r=\"1\"/>"
                  "<lineargradient gradientunits=\"x\"/></svg>\n"
                  "<math><mrow><mi>x</mi></mrow></math>\n"
                  "<heder><p colour=\"x\">\n");
    page.apply(Language::Html);
    for (const char* tag :
         {"header", "nav", "main", "section", "article", "footer", "dialog", "search", "picture",
          "source", "template", "img", "div", "svg", "circle", "lineargradient", "math", "mrow"})
        EXPECT_EQ(page.styleAt(page.at(tag)), QsciLexerHTML::Tag) << tag;
    for (const char* attribute :
         {"aria-label", "open", "srcset", "loading", "decoding", "fetchpriority", "popover",
          "inert", "hidden", "enterkeyhint", "viewBox", "cx", "cy", "gradientunits"})
        EXPECT_EQ(page.styleAt(page.at(attribute)), QsciLexerHTML::Attribute) << attribute;
    // The misspelt names show that the word lists still tell known from unknown. Without them, a
    // lexer that accepted every word would pass.
    EXPECT_EQ(page.styleAt(page.at("heder")), QsciLexerHTML::UnknownTag);
    EXPECT_EQ(page.styleAt(page.at("colour")), QsciLexerHTML::UnknownAttribute);

    ShownBox sheet(":root { --brand-colour: #0a6; }\n"
                   ".card { display: grid; gap: 1rem; border-radius: 4px; aspect-ratio: 1;\n"
                   "  inset-inline-start: 0; container-type: inline-size; accent-color: red;\n"
                   "  color: var(--brand-colour); colr: red; }\n"
                   "a:focus-visible, li:has(a), p:is(.x)::marker, ::backdrop { }\n");
    sheet.apply(Language::Css);
    for (const char* property : {"display", "gap", "border-radius", "aspect-ratio",
                                 "inset-inline-start", "container-type", "accent-color"})
        EXPECT_EQ(sheet.styleAt(sheet.at(property)), QsciLexerCSS::CSS1Property) << property;
    // The position moves past the colon to the first letter of the name, and past both colons for
    // the pseudo-elements below.
    for (const char* pseudo : {":focus-visible", ":has", ":is"})
        EXPECT_EQ(sheet.styleAt(sheet.at(pseudo) + 1), QsciLexerCSS::PseudoClass) << pseudo;
    for (const char* pseudo : {"::marker", "::backdrop"})
        EXPECT_EQ(sheet.styleAt(sheet.at(pseudo) + 2), QsciLexerCSS::PseudoElement) << pseudo;
    EXPECT_EQ(sheet.styleAt(sheet.at("colr")), QsciLexerCSS::UnknownProperty);

    // A custom property is drawn in the property colour wherever it stands.
    const QColor propertyColour = sheet.fore(QsciLexerCSS::CSS1Property);
    // The colour a reader sees comes from the indicator where it is set and from the lexer's style
    // elsewhere. The mask keeps the low 24 bits of the value, which hold the colour with red
    // lowest, as rgbOf expects.
    const auto drawnIn = [&](long position) {
        const long value = sheet.sci(Base::SCI_INDICATORVALUEAT, EmbeddedCss::kIndicator,
                                     static_cast<long>(position));
        return value ? QColor::fromRgb(ShownBox::rgbOf(value & 0xffffff))
                     : sheet.fore(sheet.styleAt(position));
    };
    const long declared = sheet.at("--brand-colour");
    const long used = long(sheet.box.utf8().lastIndexOf("--brand-colour"));
    // The name is 14 characters long, so adding 13 reaches its last letter. Checking both ends, at
    // the declaration and inside var(), catches a mark that covers just part of the name.
    for (long position : {declared, declared + 13, used, used + 13})
        EXPECT_EQ(drawnIn(position), propertyColour) << position;
    EXPECT_EQ(sheet.sci(Base::SCI_INDICATORVALUEAT, EmbeddedCss::kIndicator, sheet.at("#0a6")), 0)
        << "only the custom property is marked";
}
